#pragma once
// The teacher's options of the command line: --solution writes the model journal of a variant,
// --check recomputes a handed-in journal (with --key, against the answer key as well). The logic
// is in practice/JournalCheck.h; here the options are checked and the outcome printed.

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/FileReplace.h"
#include "export/Protocol.h"

struct CommandLine;
class CommandTarget;

// Exit codes of --check: the journal agrees, a step disagrees, the file cannot be read.
constexpr int kJournalAgrees = 0;
constexpr int kJournalDisagrees = 1;
constexpr int kJournalUnreadable = 2;

// Why the journal options cannot go together with the others given, or empty.
QString CheckJournalOptions(const CommandLine& options);

struct CheckOutcome {
  int exitCode = kJournalAgrees;
  QStringList lines;  // the summary, then one line per step that disagrees; or the reason
};

// Reads and checks the journal (and the key, when named). font: the drawing font.
CheckOutcome CheckJournalFile(const QString& journal, const QString& key, const QFont& font);

// --check: the outcome printed (a summary and the disagreeing steps on standard output, an
// unreadable file's reason on standard error); returns the exit code.
int RunJournalCheck(const CommandLine& options, const QFont& font);

// --solution: every step of the variant done as the key says, as the protocol shows it and as
// the journal file holds it. Throws LabError when a step's settings are refused.
ProtocolJournal SolutionJournal(const CommandLine& options, CommandTarget& target);
