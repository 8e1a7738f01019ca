#include "panel/RadioGroup.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_->addButton(button, i);
    button->installEventFilter(this);
    buttons_.push_back(button);
  }
  // Only a newly checked button counts: clicking the selected item again changes nothing, and
  // programmatic selections are made with the group's signals blocked.
  connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (!checked) return;
    ShowTabStop();
    if (onClick_) onClick_();
  });
  PlaceButtons();
  ShowTabStop();
}

int RadioGroup::ItemIndex() const { return group_->checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  const QSignalBlocker quiet(group_);
  if (index >= 0 && index < Count()) {
    buttons_[index]->setChecked(true);
  } else if (QAbstractButton* checked = group_->checkedButton()) {
    group_->setExclusive(false);
    checked->setChecked(false);
    group_->setExclusive(true);
  }
  ShowTabStop();
}

QRadioButton* RadioGroup::TabStop() const {
  const int checked = ItemIndex();
  return buttons_.empty() ? nullptr : buttons_[checked >= 0 ? checked : 0];
}

void RadioGroup::ShowTabStop() {
  const QRadioButton* stop = TabStop();
  for (QRadioButton* b : buttons_) b->setFocusPolicy(b == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool RadioGroup::eventFilter(QObject* watched, QEvent* event) {
  // Focus that Tab brings to another item (one that held it last) moves on to the stop.
  if (event->type() == QEvent::FocusIn) {
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    QRadioButton* stop = TabStop();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && stop &&
        watched != stop && stop->isVisibleTo(this))
      stop->setFocus(reason);
  }
  return QGroupBox::eventFilter(watched, event);
}

QRadioButton* RadioGroup::Button(int index) const {
  return index >= 0 && index < Count() ? buttons_[index] : nullptr;
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  PlaceButtons();
}

void RadioGroup::PlaceButtons() {
  // The items share the height below the title evenly, one column.
  if (buttons_.empty()) return;
  const int top = 16, bottom = 4, left = 8;
  const int slot = std::max(1, (height() - top - bottom) / Count());
  for (int i = 0; i < Count(); ++i)
    buttons_[i]->setGeometry(left, top + i * slot, width() - left - 4, std::min(slot, 20));
}
