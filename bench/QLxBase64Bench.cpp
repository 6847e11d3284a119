// How fast Base64 runs on large binary blocks (embedded previews, attachments).
// Both directions report the rate of the 64 MiB of binary data, so encode and
// decode figures compare directly. The argument is the line length (0: one line).
//
// glibc serves a block as large as the 85 MiB text from freshly mapped pages
// and unmaps it on free, so every plain encode call also pays the kernel for
// first touching those pages (few faults where the kernel grants the huge
// pages the codec asks for on such results, many more where it does not). The
// warm-heap run keeps freed memory in the heap, as a host process that has
// handled such blocks before does, and so shows the codec itself. Decoding
// reuses its vector's memory across calls anyway.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "services/QLxBase64.h"

namespace {

constexpr std::size_t kDataSize = std::size_t{64} << 20;

const std::vector<unsigned char>& RandomData() {
  static const std::vector<unsigned char> data = [] {
    std::vector<unsigned char> bytes(kDataSize);
    std::mt19937_64 rng(64);
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
      const std::uint64_t word = rng();
      for (std::size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<unsigned char>(word >> (8 * k));
    }
    return bytes;
  }();
  return data;
}

// While alive, large blocks come from the heap and freed memory stays there;
// glibc's defaults come back afterwards.
class WarmHeap {
 public:
  WarmHeap() {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
  }
  ~WarmHeap() {
    mallopt(M_MMAP_MAX, 65536);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    malloc_trim(0);
  }
  WarmHeap(const WarmHeap&) = delete;
  WarmHeap& operator=(const WarmHeap&) = delete;
};

void EncodeLoop(benchmark::State& state) {
  const std::vector<unsigned char>& data = RandomData();
  const auto lineLength = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    std::string text = QLxBase64::DoEncode(data, lineLength);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kDataSize));
}

void Base64Encode(benchmark::State& state) { EncodeLoop(state); }
BENCHMARK(Base64Encode)->Arg(0)->Arg(76)->Unit(benchmark::kMillisecond);

void Base64EncodeWarmHeap(benchmark::State& state) {
  const WarmHeap heap;
  EncodeLoop(state);
}
BENCHMARK(Base64EncodeWarmHeap)->Arg(0)->Arg(76)->Unit(benchmark::kMillisecond);

void Base64Decode(benchmark::State& state) {
  const std::string text = QLxBase64::DoEncode(RandomData(), static_cast<std::size_t>(state.range(0)));
  std::vector<unsigned char> data;
  for (auto _ : state) {
    benchmark::DoNotOptimize(QLxBase64::DoDecode(text, data));
    benchmark::DoNotOptimize(data.data());
  }
  if (data != RandomData()) state.SkipWithError("decoded data differs");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kDataSize));
}
BENCHMARK(Base64Decode)->Arg(0)->Arg(76)->Unit(benchmark::kMillisecond);

}  // namespace
