#pragma once
// Timing for tests that guard against a quadratic build: the best of a few runs
// of one call, in seconds. Comparing the time for 4N with the time for N under a
// generous bound (6x, where linear work gives about 4x and quadratic 16x) keeps
// such a test steady on a loaded machine.
#include <algorithm>
#include <chrono>
#include <functional>

inline double BestSeconds(const std::function<void()>& call, int runs = 5) {
  double best = 1e300;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    call();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}
