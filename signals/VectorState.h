#pragma once
// Qt's drawing routines may return with the upper halves of the AVX registers still in use.
// Until they are cleared, every SSE instruction of the scalar maths that follows pays for the
// mixed state: on the AVX-512 machines we build on, SignalValue ran about 15 times slower after
// a single QImage fill. The inner calls of the displays clear it on entry; on processors
// without AVX there is nothing to clear.

void ClearUpperVectorState();
