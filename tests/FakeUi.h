#pragma once
// Services for tests: scripted answers, recorded messages, a chosen file name, a fixed screen.

#include <QImage>
#include <QStringList>
#include <deque>

#include "core/UiServices.h"

class FakeUi : public UiServices {
 public:
  struct Question {
    QString text, caption;
  };

  FakeUi() { SetUi(this); }
  ~FakeUi() override { SetUi(nullptr); }

  // Answers to the next questions, in order; when none is left the answer is defaultAnswer.
  std::deque<bool> answers;
  bool defaultAnswer = false;
  std::vector<Question> questions;
  QStringList messages;
  QStringList errors;

  // The save dialog: the name it returns (nothing = cancel), and what it was offered.
  std::optional<QString> saveName;
  QStringList proposedNames;
  QString lastFilter, lastSuffix;

  QImage screen = DefaultScreen();

  bool AskYesNo(QWidget*, const QString& text, const QString& caption) override {
    questions.push_back({text, caption});
    if (answers.empty()) return defaultAnswer;
    const bool a = answers.front();
    answers.pop_front();
    return a;
  }
  void ShowMessage(QWidget*, const QString& text) override { messages << text; }
  void ShowError(const QString& text) override { errors << text; }
  std::optional<QString> AskSaveFileName(QWidget*, const QString& proposedName,
                                         const QString& filter,
                                         const QString& defaultSuffix) override {
    proposedNames << proposedName;
    lastFilter = filter;
    lastSuffix = defaultSuffix;
    return saveName;
  }
  // The open dialog: the file it returns (nothing = cancel), and the folders it started in.
  std::optional<QString> openName;
  QStringList openFolders;
  std::optional<QString> AskOpenFileName(QWidget*, const QString& folder, const QString&) override {
    openFolders << folder;
    return openName;
  }
  QImage GrabPrimaryScreen() override { return screen; }

  static QImage DefaultScreen() {
    QImage img(320, 200, QImage::Format_RGB32);
    img.fill(QColor(10, 120, 200));
    return img;
  }
};
