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
  // The dialog with file types: the type it answers with (empty: the one it opened with), and
  // the request it was given last.
  QString saveType;
  SaveRequest lastRequest;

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
  std::optional<SaveAnswer> AskSaveFile(QWidget*, const SaveRequest& request) override {
    lastRequest = request;
    proposedNames << request.proposedName;
    lastFilter = request.types.join(QStringLiteral(";;"));
    if (!saveName) return std::nullopt;
    return SaveAnswer{*saveName, saveType.isEmpty() ? request.type : saveType};
  }
  // The open dialog: the file it returns (nothing = cancel), and the folders it started in.
  std::optional<QString> openName;
  QStringList openFolders;
  std::optional<QString> AskOpenFileName(QWidget*, const QString& folder, const QString&) override {
    openFolders << folder;
    return openName;
  }
  QImage GrabPrimaryScreen() override { return screen; }
  // The small form: the values it was offered; it confirms textsAnswer, or the offered values.
  QStringList offeredTexts;
  std::optional<std::optional<QStringList>> textsAnswer;  // holding nothing: cancel
  std::optional<QStringList> AskTexts(QWidget*, const QString&, const QStringList&,
                                      const QStringList& values) override {
    offeredTexts = values;
    return textsAnswer ? *textsAnswer : std::optional(values);
  }

  static QImage DefaultScreen() {
    QImage img(320, 200, QImage::Format_RGB32);
    img.fill(QColor(10, 120, 200));
    return img;
  }
};
