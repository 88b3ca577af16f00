#include "draw/wheel_labels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace tarkon {
namespace {

constexpr double kTolerance = 1e-9;

double Normalised(double degrees) {
  const double d = std::fmod(degrees, 360.0);
  return d < 0 ? d + 360.0 : d;
}

// A run of labels spread evenly as one: the sum and count of their shifted
// positions (longitude less separation times rank), whose mean places them.
struct Run {
  double sum = 0;
  int count = 0;
  double mean() const { return sum / count; }
};

}  // namespace

double LabelSeparation(double ringRadius, double labelRadius, double gap) {
  const double chord = 2 * labelRadius + gap;
  return 2 * std::asin(std::min(1.0, chord / (2 * ringRadius))) * 180 / std::numbers::pi;
}

std::vector<double> SpreadLabelLongitudes(std::span<const double> longitudes, double separation) {
  const size_t n = longitudes.size();
  std::vector<double> out(longitudes.begin(), longitudes.end());
  if (n < 2) return out;

  // The bodies round the ring, cut open at the widest gap between neighbours.
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return Normalised(longitudes[a]) < Normalised(longitudes[b]); });
  size_t widest = n - 1;
  double widestGap = Normalised(longitudes[order[0]]) + 360 - Normalised(longitudes[order[n - 1]]);
  for (size_t i = 0; i + 1 < n; ++i) {
    const double gap = Normalised(longitudes[order[i + 1]]) - Normalised(longitudes[order[i]]);
    if (gap > widestGap) {
      widestGap = gap;
      widest = i;
    }
  }
  std::vector<size_t> ring(n);
  std::vector<double> along(n);  // longitudes increasing from the cut
  for (size_t k = 0; k < n; ++k) {
    ring[k] = order[(widest + 1 + k) % n];
    const double l = Normalised(longitudes[ring[k]]);
    along[k] = k == 0 ? l : along[k - 1] + Normalised(l - Normalised(longitudes[ring[k - 1]]));
  }

  // Pooling adjacent violators: position k less k separations must not
  // decrease; runs that would are merged and placed at their mean.
  std::vector<Run> runs;
  for (size_t k = 0; k < n; ++k) {
    runs.push_back({along[k] - static_cast<double>(k) * separation, 1});
    while (runs.size() > 1 && runs[runs.size() - 2].mean() > runs.back().mean() + kTolerance) {
      runs[runs.size() - 2].sum += runs.back().sum;
      runs[runs.size() - 2].count += runs.back().count;
      runs.pop_back();
    }
  }
  std::vector<double> spread(n);
  size_t k = 0;
  for (const Run& run : runs)
    for (int i = 0; i < run.count; ++i, ++k) spread[k] = run.mean() + static_cast<double>(k) * separation;

  // Spread along the cut ring, the last label may reach round to the first;
  // then all go evenly round the ring about their mean, still in order.
  if (spread[0] + 360 - spread[n - 1] + kTolerance < separation) {
    const double mean = std::accumulate(along.begin(), along.end(), 0.0) / static_cast<double>(n);
    const double step = 360.0 / static_cast<double>(n);
    const double middle = static_cast<double>(n - 1) / 2;
    for (size_t i = 0; i < n; ++i) spread[i] = mean + (static_cast<double>(i) - middle) * step;
  }
  for (size_t i = 0; i < n; ++i) out[ring[i]] = Normalised(spread[i]);
  return out;
}

}  // namespace tarkon
