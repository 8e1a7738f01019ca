#pragma once
// Work 1, the picture: draws what ComputeWalsh computed, nothing more.

#include "plot/Canvas.h"
#include "works/walsh/WalshModel.h"

// The whole picture: the left column (signal, Walsh spectrum, the 16 Walsh functions), then the
// synthesis column.
void DrawWalsh(Canvas& canvas, const WalshData& data);
// The synthesis column alone (cleared first), as a scroll step redraws it.
void DrawWalshSynthesisColumn(Canvas& canvas, const WalshData& data);
