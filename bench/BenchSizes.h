#pragma once
// The sizes of the walks that should cost the same per item at any size, in
// two forms, both registered for 1,000, 10,000 and 100,000 items:
//  - warm: one copy of the fixture, walked again and again. A copy of 1,000
//    items then stays in the core's cache while one of 100,000 comes from
//    memory, so the two sizes are not read from the same place.
//  - cold: every size keeps kColdItems items in memory, as kColdItems / N
//    copies of N items, and each iteration walks the next copy. The copy it
//    reads was last read that many items of work ago, so at every size the
//    data comes from memory, as it does when a translator makes its one call
//    on a document it loaded earlier.
// A benchmark reads the size as state.range(0) and the number of copies to
// build and walk in turn as state.range(1).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace bench {

inline constexpr std::int64_t kColdItems = 100000;

inline void Sizes(benchmark::internal::Benchmark* benchmark, const std::string& items, bool cold) {
  benchmark->ArgNames({items, "copies"});
  for (const std::int64_t size : {1000, 10000, 100000})
    benchmark->Args({size, cold ? std::max<std::int64_t>(1, kColdItems / size) : 1});
}

}  // namespace bench
