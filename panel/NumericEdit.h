#pragma once
// An edit field that is committed when the keyboard focus moves from it to another control of
// the same window. Enter, a popup menu or another window taking over commit nothing: the field
// keeps its text until the focus moves on inside the window.

#include <QLineEdit>
#include <functional>
#include <limits>

class NumericEdit : public QLineEdit {
  Q_OBJECT
 public:
  // Takes text of any length (a line edit's default cut is 32,767 characters); fields that
  // hold fewer characters set their own maximum.
  NumericEdit(const QString& text, QWidget* parent) : QLineEdit(text, parent) {
    setMaxLength(std::numeric_limits<int>::max());
  }

  void SetOnExit(std::function<void()> onExit) { onExit_ = std::move(onExit); }

 protected:
  void focusOutEvent(QFocusEvent* event) override;

 private:
  std::function<void()> onExit_;
};
