/*
 * Both Walsh drawing functions have empty bodies and leave the canvas untouched.
 */
#include "labs/WalshLab.h"

void DrawWalshLab(Canvas&) {}
void DrawWalshSynthesis(Canvas&, int) {}
