#pragma once
// What reading back a record must keep, whatever bytes the file holds: no crash; either a
// refusal with a one-line reason, or a record of a known work naming only its fields and
// selectors, the selectors first with an item they offer, every field's text one its parser
// reads without error and, within the range a person types, as the number the file holds.
// Shared by the fuzz target and the corpus test of the ordinary suite.

#include <QByteArray>
#include <string>

// Reads the bytes against a fixed set of works (the real field table, selectors as the works
// have them). Returns the first broken property, or an empty string.
std::string CheckRecordReading(const QByteArray& bytes);
