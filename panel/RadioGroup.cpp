#include "panel/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
  group_->setExclusive(true);
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_->addButton(button, i);
    buttons_.push_back(button);
  }
  // Only a newly checked button counts: clicking the selected item again changes nothing, and
  // programmatic selections are made with the group's signals blocked.
  connect(group_, &QButtonGroup::idToggled, this, [this](int, bool checked) {
    if (checked && onClick_) onClick_();
  });
  PlaceButtons();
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
