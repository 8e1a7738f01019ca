#pragma once
// The parameter panel on the right of the main window: per work a group of selectors and
// numeric fields, over a painted gradient.

#include <QFrame>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "panel/NumericEdit.h"
#include "panel/RadioGroup.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QScrollBar;
struct FieldSlot;
struct NumericField;

class ParameterPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 216;

  // redrawLab is called as the last step of every handler that changes the picture.
  ParameterPanel(QWidget* parent, std::function<void()> redrawLab);

  // Paints the gradient for the current height and tints the groups.
  void PanelResize();

  // Makes every shown field, caption and selector show what the state holds and the drawing
  // uses. Run on entering a work, whose entry resets parameters and the kind list without
  // running their handlers.
  void ShowState();

  // Selector handlers; each runs on a change made by the user and ends with the redraw.
  void cb_Type1Change();
  void cb_Type2Change();
  void cb_Type4Change();
  void frTypeClick();
  void frFormClick();
  void frModulationClick();
  void sb_Step4Change();

  // The exit handler of a numeric field: parse, store, clamp, write back, redraw. A conversion
  // error is shown by the error display and leaves the state, the text and the picture as
  // they were.
  void FieldExit(std::string_view name);

  // The edit field of that name ("txt_E1" …) and the label left of it; nullptr if none.
  NumericEdit* Field(std::string_view name) const;
  // The control of that name ("frSettings1", "cb_Type1", "panel4" …); nullptr if none.
  QWidget* Control(std::string_view name) const;
  // The item a selector (combo box or radio group) of that name shows; -1 if there is none.
  int SelectorItem(std::string_view name) const;
  // A selector's caption (a radio group's title, a list's label) and the text of its item.
  QString SelectorCaption(std::string_view name) const;
  QString SelectorText(std::string_view name) const;
  // Shows the item without running the selector's change handler.
  void ShowSelectorItem(std::string_view name, int index);
  // Chooses the item as a click would, running the selector's change handler.
  void ChooseItem(std::string_view name, int index);
  QLabel* FieldLabel(std::string_view name) const;

  // The picture iPanel shows.
  const QImage& Picture() const { return picture_; }

  QLabel* iPanel = nullptr;
  // Work 1.
  QGroupBox* frSettings1 = nullptr;
  QLabel* lbl_ti1 = nullptr;
  NumericEdit* txt_ti1 = nullptr;
  QLabel* lbl_Type1 = nullptr;
  QComboBox* cb_Type1 = nullptr;
  // Work 2.
  QGroupBox* frSettings2 = nullptr;
  QLabel* lbl_ti2 = nullptr;
  NumericEdit* txt_ti2 = nullptr;
  QLabel* lbl_tz = nullptr;
  NumericEdit* txt_tz = nullptr;
  QLabel* lbl_Type2 = nullptr;
  QComboBox* cb_Type2 = nullptr;
  // Works 3 and 4.
  RadioGroup* frType = nullptr;
  RadioGroup* frModulation = nullptr;
  RadioGroup* frForm = nullptr;
  QGroupBox* frSM = nullptr;
  QLabel* lbl_A1 = nullptr;
  NumericEdit* txt_A1 = nullptr;
  QGroupBox* frFM = nullptr;
  // Work 5.
  QFrame* panel4 = nullptr;
  QLabel* lblType4 = nullptr;
  QComboBox* cb_Type4 = nullptr;
  QLabel* lbl_Step4 = nullptr;
  QScrollBar* sb_Step4 = nullptr;
  QGroupBox* fr_Settings41 = nullptr;
  QGroupBox* fr_Settings42 = nullptr;
  QGroupBox* fr_Settings43 = nullptr;
  QGroupBox* fr_Settings44 = nullptr;
  QGroupBox* fr_Settings45 = nullptr;
  QGroupBox* fr_Settings46 = nullptr;
  QGroupBox* fr_Settings47 = nullptr;
  QGroupBox* fr_Settings48 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct FieldWidgets {
    const NumericField* field;
    QLabel* label;
    NumericEdit* edit;
  };

  void BuildWork1();
  void BuildWork2();
  void BuildWork34();
  void BuildWork5();
  void BuildFields();
  QGroupBox* GroupNamed(std::string_view name) const;
  const FieldWidgets* FindField(std::string_view name) const;
  void CommitField(const FieldWidgets& widgets);
  std::optional<FieldSlot> ShownSlot(const FieldWidgets& widgets) const;
  // The captions, fields and groups that follow each selector's current item.
  void ShowKind1();
  void ShowKind2();
  void ShowKind4();
  void ShowModulationField();
  void ShowStepCaption(int step);
  // Each field's hint names the parameter it edits now, with its unit and limits.
  void ShowFieldHints();
  std::array<QGroupBox*, 8> Settings4Groups() const;

  std::function<void()> redrawLab_;
  QImage picture_;
  std::vector<FieldWidgets> fields_;
  // The modulation whose parameter txt_A1 and its label show (1 … 3); with no modulation they
  // keep the last one.
  int a1Modulation_ = 1;
};
