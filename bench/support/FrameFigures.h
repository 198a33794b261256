#pragma once
// Frame CPU times summed up the same way by every benchmark: mean, median,
// the 95th percentile and the worst frame, in milliseconds of process CPU time.
#include <algorithm>
#include <cstddef>
#include <ctime>
#include <numeric>
#include <vector>

namespace freecell::bench {

inline double CpuMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct FrameFigures {
  double mean = 0, median = 0, p95 = 0, max = 0;
  std::size_t frames = 0;
};

inline FrameFigures Summarise(std::vector<double> ms) {
  FrameFigures f;
  if (ms.empty()) return f;
  std::sort(ms.begin(), ms.end());
  f.frames = ms.size();
  f.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
  f.median = ms[ms.size() / 2];
  f.p95 = ms[static_cast<std::size_t>(0.95 * static_cast<double>(ms.size() - 1))];
  f.max = ms.back();
  return f;
}

}  // namespace freecell::bench
