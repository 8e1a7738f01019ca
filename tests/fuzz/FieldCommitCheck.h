#pragma once
// What every commit of a numeric edit field must keep, whatever text the user typed or pasted:
// no crash; either the value stored into the field's target, finite and within the field's
// limits, with nothing else changed, or the conversion error, exactly when a digit run is too
// long for a 32-bit integer, naming that run and changing nothing. Shared by the fuzz target
// and the corpus test of the ordinary suite.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <string>

// Commits the text into each of the 41 fields, in each of the states that between them reach
// every target of the fields that choose one. Returns the first broken property, or an empty
// string.
std::string CheckFieldCommits(const QString& text);

// One commit: a selector picks the field and the state (every value of one byte picks one), and
// the rest of the bytes, read as UTF-8 with invalid sequences replaced, is the text. The fuzz
// target's form: one commit per input keeps the run fast.
std::string CheckFieldCommit(uint8_t selector, const uint8_t* text, std::size_t size);
