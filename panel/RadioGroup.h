#pragma once
// A titled group of radio buttons of which exactly one is selected, read by its item index. Tab
// comes into the group at its selected item and leaves it from there; the arrows move within.

#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;

class RadioGroup : public QGroupBox {
  Q_OBJECT
 public:
  RadioGroup(const QString& title, const QStringList& items, QWidget* parent);

  int ItemIndex() const;
  // Selects an item without running the click handler.
  void SetItemIndex(int index);
  QRadioButton* Button(int index) const;
  int Count() const { return static_cast<int>(buttons_.size()); }

  // Runs when the user selects another item (mouse or keyboard), once per change.
  void SetOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceButtons();
  // The one item Tab stops at: the selected one, the first with none selected.
  QRadioButton* TabStop() const;
  void ShowTabStop();

  QButtonGroup* group_ = nullptr;
  std::vector<QRadioButton*> buttons_;
  std::function<void()> onClick_;
};
