#pragma once
// The parameter panel on the right of the main window: per work a group of selectors and
// numeric fields, over a painted gradient.

#include <QWidget>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QScrollBar;

class ParameterPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kWidth = 216;

  // redrawLab is called as the last step of every handler that changes the picture.
  ParameterPanel(QWidget* parent, std::function<void()> redrawLab);

  // Paints the gradient for the current height and tints the groups.
  void PanelResize();

  QLabel* iPanel = nullptr;
  // Work 1.
  QGroupBox* frSettings1 = nullptr;
  QLabel* lbl_Type1 = nullptr;
  QComboBox* cb_Type1 = nullptr;
  // Work 2.
  QGroupBox* frSettings2 = nullptr;
  QLabel* lbl_Type2 = nullptr;
  QComboBox* cb_Type2 = nullptr;
  // Works 3 and 4.
  QGroupBox* frType = nullptr;
  QGroupBox* frModulation = nullptr;
  QGroupBox* frForm = nullptr;
  QGroupBox* frSM = nullptr;
  QGroupBox* frFM = nullptr;
  // Work 5.
  QWidget* panel4 = nullptr;
  QComboBox* cb_Type4 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  std::function<void()> redrawLab_;
};
