#include "signals/Walsh.h"

int Rademacher(int, float) { return 0; }
int WalshFunction(int, float) { return 1; }
