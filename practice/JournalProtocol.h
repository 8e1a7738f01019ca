#pragma once
// The work's journal in the protocol: each recorded step with its caption, its parameters as the
// panel labels them, its values and tables with their units and the picture recorded with it;
// the graph built from the recorded steps after them; and the journal as JSON to write beside
// the PDF.

#include <QFont>

#include "export/Protocol.h"
#include "practice/Journal.h"

class ParameterPanel;

// What the protocol carries of the work's journal; nothing (no sections, no JSON) when no step
// of the work was recorded. The panel names the selectors' items; font: the drawing font, which
// the journal records with the values.
ProtocolJournal ProtocolJournalOf(const Journal& journal, int work, const ParameterPanel& panel,
                                  const QFont& font);
