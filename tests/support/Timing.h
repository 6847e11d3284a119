#pragma once
// Timing for tests that guard against a quadratic build: the best times of two
// calls (the work for N and for 4N), in seconds of the thread's own CPU time
// (so a run that another process preempts does not count the wait), their runs
// taken in turn so that both meet the same load. Comparing them under a generous bound (6x, where
// linear work gives about 4x and quadratic 16x) keeps such a test steady on a
// loaded machine. Runs stop once they have taken `budget` seconds in all (one
// pair at least), so a quadratic build fails the test in one slow run instead
// of many.
#include <time.h>

#include <algorithm>
#include <functional>
#include <utility>

// Sanitizers add a cost to every memory access that grows unevenly with the
// size of the data (shadow memory, cache), so the ratio is bounded only in
// builds without them; the sanitized runs still run the work and its checks.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kTimingIsFaithful = false;
#else
inline constexpr bool kTimingIsFaithful = true;
#endif

inline std::pair<double, double> BestSecondsOfEach(const std::function<void()>& first,
                                                   const std::function<void()>& second, int runs = 9,
                                                   double budget = 3.0) {
  const auto now = [] {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
  };
  const auto seconds = [&now](const std::function<void()>& call) {
    const double start = now();
    call();
    return now() - start;
  };
  std::pair<double, double> best{1e300, 1e300};
  double spent = 0;
  for (int run = 0; run < runs && spent < budget; ++run) {
    const double a = seconds(first), b = seconds(second);
    best = {std::min(best.first, a), std::min(best.second, b)};
    spent += a + b;
  }
  return best;
}
