#pragma once
// A value typed into a panel field from outside the window (the command line, a reopened
// record): the field's own text and commit, and a note when the value used is not the one given.

#include <QString>
#include <string>

class ParameterPanel;

// Puts the text into the named field as typing would (a field that takes only so many characters
// keeps the first ones) and commits it as leaving the field does. Returns what differs between
// the text given and the value used — cut to the field's width, kept at one of its limits — as
// one line ending in the value used, or an empty string when the value is used as given or the
// commit failed (its error goes to the error display).
QString TypeIntoField(ParameterPanel& panel, const std::string& name, const QString& text);
