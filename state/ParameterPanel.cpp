/*
 * Creates the widgets of the parameter panel, with the groups, captions and selectors hidden at
 * first, and keeps the background label fitted to the panel on each resize.
 */
#include "state/ParameterPanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

ParameterPanel::ParameterPanel(QWidget* parent, std::function<void()> redrawLab)
    : QWidget(parent), redrawLab_(std::move(redrawLab)) {
  // Created first because Qt stacks later children of a parent above earlier ones, so the label
  // stays behind the groups.
  iPanel = new QLabel(this);
  frSettings1 = new QGroupBox(QStringLiteral("Параметры сигнала"), this);
  lbl_Type1 = new QLabel(QStringLiteral("Вид сигнала"), this);
  cb_Type1 = new QComboBox(this);
  frSettings2 = new QGroupBox(QStringLiteral("Параметры сигнала"), this);
  lbl_Type2 = new QLabel(QStringLiteral("Вид сигнала"), this);
  cb_Type2 = new QComboBox(this);
  frType = new QGroupBox(QStringLiteral("Тип сигнала"), this);
  frModulation = new QGroupBox(QStringLiteral("Модуляция"), this);
  frForm = new QGroupBox(QStringLiteral("Форма сигнала"), this);
  frSM = new QGroupBox(QStringLiteral("НЧ колебания"), this);
  frFM = new QGroupBox(QStringLiteral("ВЧ колебания"), this);
  panel4 = new QWidget(this);
  // A child of panel4, so it is hidden and shown with it and needs no place in the loop below.
  cb_Type4 = new QComboBox(panel4);
  // An explicit hide() keeps these hidden when the panel itself is shown; iPanel is left out and
  // appears with it.
  for (QWidget* w : {static_cast<QWidget*>(frSettings1), static_cast<QWidget*>(lbl_Type1),
                     static_cast<QWidget*>(cb_Type1), static_cast<QWidget*>(frSettings2),
                     static_cast<QWidget*>(lbl_Type2), static_cast<QWidget*>(cb_Type2),
                     static_cast<QWidget*>(frType), static_cast<QWidget*>(frModulation),
                     static_cast<QWidget*>(frForm), static_cast<QWidget*>(frSM),
                     static_cast<QWidget*>(frFM), panel4})
    w->hide();
}

// At a width of 216 the label covers 215 columns and the full height.
void ParameterPanel::PanelResize() { iPanel->setGeometry(0, 0, width() - 1, height()); }

void ParameterPanel::resizeEvent(QResizeEvent*) { PanelResize(); }
