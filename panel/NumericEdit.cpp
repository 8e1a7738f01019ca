#include "panel/NumericEdit.h"

#include <QApplication>
#include <QFocusEvent>

void NumericEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
    return;
  // The application's focus widget is already the one the focus went to.
  const QWidget* next = QApplication::focusWidget();
  if (onExit_ && next && next != this && next->window() == window()) onExit_();
}
