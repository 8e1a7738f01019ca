#pragma once
// What reading a journal must keep, whatever bytes the file holds: no crash; either a refusal
// with a one-line reason, or a journal of a known work whose steps are in range, each once and
// in order, naming only the work's parameters (every field text one its parser reads, every
// selector item one the selector offers), with finite values. Shared by the fuzz target and the
// corpus test of the ordinary suite.

#include <QByteArray>
#include <string>

// Reads the bytes against a fixed work (the real fields of work 2 and its list, 32 steps).
// Returns the first broken property, or an empty string.
std::string CheckJournalReading(const QByteArray& bytes);
