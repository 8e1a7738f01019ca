#pragma once
// Rademacher and Walsh functions on normalised time, Walsh numbered in Paley order.

// Sign of sin(2^k * pi * t): -1, 0 or +1.
int Rademacher(int k, float t);
// Product of the Rademacher functions r_(j+1) over the set bits j of n; 1 for n <= 0.
int WalshFunction(int n, float t);
