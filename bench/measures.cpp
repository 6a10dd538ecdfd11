/*
 * Picks percentiles from samples by nearest rank, and asks Linux for this process's own memory and
 * CPU use.
 */
#include "measures.h"

#include <malloc.h>
#include <sys/resource.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace bench {

double percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // Ranks count from 1: of 10 samples, share 0.5 gives the 5th and 0.99 the 10th, the largest.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    // The clamp keeps share 0 on the smallest sample.
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // in kB
    // Without a readable VmRSS line the size is 0.
    return 0;
}

double liveMiB() {
    malloc_trim(0);
    return residentMiB();
}

double cpuMillis() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(use.ru_utime) + ms(use.ru_stime);
}

}  // namespace bench
