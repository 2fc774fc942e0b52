#pragma once
// Live and peak heap bytes of the whole process (every thread), counted by this program's own
// operator new and delete, so a benchmark can report the peak memory of one phase.
#include <cstddef>

namespace heap_usage {

std::size_t LiveBytes();
std::size_t PeakBytes();
// Starts a new phase: the peak becomes the bytes live now.
void ResetPeak();

}  // namespace heap_usage
