#pragma once
// The numbers behind each display's graphs, one struct per work in its folder, computed by the
// work's model (ComputeLab) and drawn by its view. Series are in the units of the drawn axes,
// voltages in volts, at full single precision.

#include <array>
#include <vector>

#include "plot/DataSeries.h"
#include "works/fourier/FourierData.h"
#include "works/modulation/ModulationData.h"
#include "works/sampling/SamplingData.h"
#include "works/walsh/WalshData.h"
