#pragma once
// A named quantity of a work's data, shared by everything that shows or writes it.

// A quantity as the program names it everywhere: readout, protocol, CSV header, JSON key.
struct Quantity {
  const char* key;     // the name in files, ASCII (today's CSV/JSON names: "C_k", "t_ms", "f_kHz", "a_k", "phi_rad", ...)
  const char* symbol;  // as the screen writes it, e.g. "C", "t", "f" (Russian where the screen is)
  const char* unit;    // "В", "мс", "кГц", "рад" or "" as the axis writes it
};
