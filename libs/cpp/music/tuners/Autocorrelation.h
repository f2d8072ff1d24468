#pragma once

namespace QMMusic {

// The lag products of the first n values, out[lag] = sum over i from 0 to
// n - lag - 1 of x[i] * x[i + lag], for every lag from first to last
// (0 <= first <= last < n), computed through a double-precision FFT. Cells
// whose rounding error could reach 1e-13 of the normalised correlation
// (a stretch far quieter than the block) are summed directly. Reads only
// x[0 .. n - 1]; head and tail are the running energies of the search.
void lagProducts(const double* x, int n, int first, int last, const double* head, const double* tail, double* out);

} // namespace QMMusic
