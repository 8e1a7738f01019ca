#pragma once
// Qt's drawing routines and its string hashing may return with the upper halves of the AVX
// registers still in use. Until they are cleared, every SSE instruction of the scalar maths
// that follows pays for the mixed state: on the AVX-512 machines we build on, SignalValue ran
// about 15 times slower after a single QImage fill (70 times after a QPainter fill or a QHash
// lookup of a string). The maths itself never calls Qt, so the state is cleared where control
// comes back from Qt code into a computation: when a canvas is made and when a canvas call
// returns, at the start of a sampling pass and of a job on another thread. On processors
// without AVX there is nothing to clear.

void ClearUpperVectorState();
