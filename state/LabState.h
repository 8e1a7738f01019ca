#pragma once
// The one process-wide record of the trainer: the open work, the graph grid, the scales of the
// last graph frame, the selector mirrors and every signal parameter of the five works.
// float is IEEE single precision and int32_t a 32-bit integer; both matter for the numbers.

#include <cstdint>

struct LabState {
  // Work and layout.
  int32_t signalCode = 0;  // first decimal digit: display group; second: signal kind
  int32_t labNumber = 0;   // 1 … 5 once a work has been entered
  int32_t panelShown = 0;  // 1 while the parameter panel is shown
  int32_t plotWidth = 0;   // px
  int32_t plotHeight = 0;  // px
  int32_t gridCols = 0;
  int32_t gridRows = 0;
  float cellWidth = 0;   // px, always a whole number
  float cellHeight = 0;  // px, always a whole number
  float scaleX = 0;      // px per x unit of the last graph frame
  float scaleY = 0;      // px per y unit of the last graph frame
  int32_t walshStep = 0;
  int32_t spectrumStep;  // set to 1 when the main window is created

  // Selector mirrors (item indexes of the panel's radio groups).
  int32_t signalType = 0;  // 0 radio, 1 video
  int32_t modulation = 1;  // 0 none, 1 amplitude, 2 phase, 3 frequency
  int32_t waveShape = 0;   // 0 sine, 1 rectangle, 2 triangle, 3 sawtooth

  // Works 1 and 2.
  float amplitudeE = 0;    // V
  float pulseWidthTi = 0;  // ms
  float startPhase = 0;    // degrees
  float delayTz = 0;       // ms
  int32_t sampleCountN = 25;
  int32_t bandFpp = 8;
  float walshCoeffs[17];  // C0 … C16, V; cleared when the main window is created

  // Works 3 and 4: the modulating (LF) and carrier (HF) oscillations.
  float lfAmplitude = 1;      // V
  float lfFrequency = 5;      // kHz
  float lfPhase = 0;          // degrees
  float lfDuration = 0.1f;    // ms
  float hfAmplitude = 1;      // V
  float hfFrequency = 100;    // kHz
  float hfPhase = 0;          // degrees
  float hfOffset = 0;         // V
  float phaseDeviation = 90;  // degrees
  float freqDeviation = 25;   // kHz

  // Work 5, one field per edit of its panel; filled when the main window is created.
  float E41, tz41, U041;
  float E42, Q42, tz42, U042;
  float E43, tz43, ti43, U043;
  float E44, tz44, ti44, U044;
  float E45, N45, tz45, U045;
  float E46, M46, r46;
  float E47, r47;
  float E48, m48;
};

// The record. Static storage: fields without an initialiser above start at 0.
extern LabState labState;

// The display group: the first character of the decimal text of the code (0 when none).
int GroupDigit(int32_t signalCode);
// The signal kind: the second character of the decimal text, or -1 when there is none.
int VariantDigit(int32_t signalCode);

// Values at program start of the 26 work-5 parameters, spectrumStep and walshCoeffs
// (the main window's creation handler calls this).
void SetWork5Defaults(LabState& s);

// What entering a work writes (works 1 … 5). cbType4Index is the item the work-5 kind
// selector shows; it is used for work 5 only.
void ApplyLabEntry(LabState& s, int work, int cbType4Index);

// The main window's layout of the cells over a client area of width x height with the panel
// hidden: plotWidth, plotHeight, and with a work open cellWidth and cellHeight.
void ApplyClientLayout(LabState& s, int width, int height);
