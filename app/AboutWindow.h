#pragma once
// "О программе": the program's name, version, licence, the Qt it runs on and what it is for.

#include <QDialog>

class QLabel;

class AboutWindow : public QDialog {
  Q_OBJECT
 public:
  explicit AboutWindow(QWidget* parent);

  QLabel* Text() const { return text_; }

 private:
  QLabel* text_ = nullptr;
};

// Shows the window over the owner, without making it modal; one window however often asked.
void ShowAboutWindow(QWidget* owner);
