#pragma once
// Small measuring tools: percentiles of samples, the process's resident memory and its CPU time.

#include <vector>

namespace bench {

// The value below which `share` (0 to 1) of the samples fall; 0 for none.
double percentile(std::vector<double> samples, double share);
inline double median(const std::vector<double>& samples) {
    return percentile(samples, 0.5);
}

// Resident memory in MiB, as the system counts it.
double residentMiB();
// Resident memory in MiB after the allocator has handed back what it holds free, so that a change
// between two readings is memory kept, not memory cached.
double liveMiB();
// CPU time used by this process so far, user and system, in milliseconds.
double cpuMillis();

}  // namespace bench
