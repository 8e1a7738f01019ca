/*
 * Holds the shared lab record and fills it in steps: SetWork5Defaults sets values the struct
 * leaves without initialisers, ApplyLabEntry selects a work's code, grid and parameters, and
 * ApplyClientLayout sizes the cells. The layout reads the grid from the state, so it must follow
 * the entry for a new grid to count.
 */
#include "state/LabState.h"

#include "state/CellLayout.h"

#include <string>

LabState labState;

int GroupDigit(int32_t signalCode) {
  const std::string text = std::to_string(signalCode);
  const char c = text[0];
  return (c >= '0' && c <= '9') ? c - '0' : 0;
}

// A one-digit code such as 3 has no variant and gives -1, while 43 gives 3.
int VariantDigit(int32_t signalCode) {
  const std::string text = std::to_string(signalCode);
  if (text.size() < 2) return -1;
  const char c = text[1];
  return (c >= '0' && c <= '9') ? c - '0' : -1;
}

void SetWork5Defaults(LabState& s) {
  s.E41 = 1;
  s.tz41 = 0;
  s.U041 = 0;
  s.E42 = 1;
  s.Q42 = 2;
  s.tz42 = 0;
  s.U042 = 0;
  s.E43 = 1;
  s.tz43 = 0;
  s.ti43 = 0.5f;
  s.U043 = 0;
  s.E44 = 1;
  s.tz44 = 0;
  s.ti44 = 0.5f;
  s.U044 = 0;
  s.E45 = 1;
  s.N45 = 10;
  s.tz45 = 0;
  s.U045 = 0;
  s.E46 = 1;
  s.M46 = 0.5f;
  s.r46 = 10;
  s.E47 = 1;
  s.r47 = 10;
  s.E48 = 1;
  s.m48 = 3;
  for (float& c : s.walshCoeffs) c = 0;
  s.spectrumStep = 1;
}

namespace {

void WriteWork34Carrier(LabState& s) {
  s.lfAmplitude = 1;
  s.lfFrequency = 5;
  s.lfPhase = 0;
  s.lfDuration = 0.1f;
  s.hfAmplitude = 1;
  s.hfFrequency = 100;
  s.hfPhase = 0;
  s.hfOffset = 0;
}

}  // namespace

// Fields a case does not write keep their values, so work 5 reopens with its earlier edits, while
// work 1 resets amplitude, width and phase.
void ApplyLabEntry(LabState& s, int work, int cbType4Index) {
  switch (work) {
    case 1:
      s.signalCode = 11;
      s.labNumber = 1;
      s.gridCols = 2;
      s.gridRows = 3;
      s.amplitudeE = 1;
      s.pulseWidthTi = 1;
      s.startPhase = 0;
      break;
    case 2:
      s.signalCode = 21;
      s.labNumber = 2;
      s.gridCols = 1;
      s.gridRows = 4;
      s.amplitudeE = 1;
      s.pulseWidthTi = 0.25f;
      s.sampleCountN = 25;
      s.bandFpp = 8;
      s.delayTz = 0;
      break;
    case 3:
    case 4:
      s.signalCode = 3;
      s.labNumber = work;
      s.gridCols = 1;
      s.gridRows = 2;
      WriteWork34Carrier(s);
      break;
    case 5:
      // Index 2, for example, selects code 43.
      s.signalCode = 41 + cbType4Index;
      s.labNumber = 5;
      s.gridCols = 1;
      s.gridRows = 4;
      break;
    default:
      break;
  }
}

void ApplyClientLayout(LabState& s, int width, int height) {
  ApplyCellLayout(s, LayOutCells(width, height, 0, s.gridCols, s.gridRows));
}
