#pragma once
// "Ход работы": the pane beside the parameter panel that lists the open work's assignment step
// by step. Choosing a step sets its parameters the way typing and choosing in the panel would
// (with the panel's limits and messages) and redraws once; "Записать" keeps the current state in
// the work's journal (parameters, the step's values, the picture of the graphs) and ticks the
// step. Where the assignment asks for a graph built from the recorded steps, the pane draws it.

#include <QFrame>
#include <QImage>
#include <QStringList>
#include <memory>
#include <vector>

#include "practice/Journal.h"
#include "practice/PracticeTargets.h"

class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;
class ParameterPanel;
class WorkData;
struct WorkRow;

// What the pane needs of the window.
class PracticeHost {
 public:
  virtual ~PracticeHost() = default;
  // Commits the settings into the open work as the panel would and redraws once. Returns the
  // error that stopped it, or empty; values used otherwise than given are added to notes.
  virtual QString Apply(int work, const std::vector<StepSetting>& settings, QStringList& notes) = 0;
  // The model of the last redraw; nullptr when nothing is drawn.
  virtual const WorkData* Model() const = 0;
  // The picture of the graphs as export writes it.
  virtual QImage GraphPicture() = 0;
  virtual ParameterPanel& Panel() = 0;
  // Redraws the open work once as it stands (a target's ghost over it).
  virtual void Redraw() {}
};

class PracticePane : public QFrame {
 public:
  static constexpr int kWidth = 300;

  PracticePane(QWidget* parent, std::unique_ptr<PracticeHost> host);
  ~PracticePane() override;

  // Lists the steps of the work (none for 0 or a work without assignment); the choice is
  // cleared.
  void ShowWork(int work);
  // ShowWork when the work (0: none is open) is another than the one listed.
  void FollowWork(int work);
  int ListedWork() const { return work_; }
  // Chooses the step as a click on it would: its parameters set, one redraw.
  void ChooseStep(int index);
  // "Записать": the chosen step into the journal. Nothing without a chosen step.
  void RecordStep();
  // "Вариант №": lists the steps with that variant's numbers (0: the task's own). A work with
  // recorded steps starts its journal afresh, after asking; false when declined or not possible.
  bool ChooseVariant(int variant);
  int Variant() const;
  // The chosen step, -1 for none.
  int ChosenStep() const;

  const Journal& WorkJournal() const { return journal_; }
  // The chosen step's target or the training's, its ghost and match.
  PracticeTargets& Targets() { return *targets_; }
  // The steps read back from a journal in place of the work's entries, in the variant given.
  void RestoreJournal(int work, int variant, std::vector<RecordedStep> steps);
  // The open work's derived graph as last drawn (null when the assignment has none).
  const QImage& DerivedPicture() const { return derived_; }
  // The recorded lines of that graph.
  std::vector<DerivedSeries> DerivedLines() const;

  QSpinBox* VariantBox = nullptr;  // "Вариант №"
  QListWidget* Steps = nullptr;
  QPushButton* RecordButton = nullptr;
  QLabel* Note = nullptr;            // the outcome of the last choice or recording
  QLabel* DerivedCaption = nullptr;  // the task window's words for it
  QLabel* Derived = nullptr;         // the derived graph

 protected:
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  const WorkRow* Row() const;
  int DerivedWidth() const;
  // The text of a step in the list: its number, tick, title and what it sets.
  QString StepText(int index) const;
  QString Describe(const std::vector<StepSetting>& settings) const;
  // One parameter as the panel labels it: "fпп = 8", a selector by its item.
  QString Brief(const std::string& name, const QString& text) const;
  void RefreshTexts();
  void DrawDerived();

  std::unique_ptr<PracticeHost> host_;
  Journal journal_;
  std::unique_ptr<PracticeTargets> targets_;
  int work_ = 0;
  Assignment assignment_;  // the listed work's, with its variant's numbers
  QImage derived_;
};
