#pragma once

namespace QMMusic {

// The lag products of the first n values, out[lag] = sum over i from 0 to
// n - lag - 1 of x[i] * x[i + lag], for every lag from first to last
// (0 <= first <= last < n), computed through a double-precision FFT. Cells
// whose rounding error could reach 1e-13 of the normalised correlation
// (a stretch far quieter than the block) are summed directly. Reads only
// x[0 .. n - 1]; head and tail are the running energies of the search.
//
// When half is given, half[lag] receives the products at lag + 0.5 for
// every lag from first to last: the band-limited interpolation of the
// integer lags, which is the correlation of the signal's smooth
// reconstruction. Where a neighbouring cell is summed directly, or the
// block is too long for the transform, it is the mean of its two integer
// neighbours.
void lagProducts(const double* x, int n, int first, int last, const double* head, const double* tail, double* out,
                 double* half = nullptr);

} // namespace QMMusic
