// Base64 of whole blocks against OpenSSL's EVP_EncodeBlock and EVP_DecodeBlock
// on the same random bytes, one line of text, at 64 KiB, 1 MiB and 64 MiB.
// Every call on either side allocates its result as a caller would (the 64 MiB
// results come from fresh pages each time on both sides). Rates are of the
// binary data, so encode and decode figures compare directly.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "services/QLxBase64.h"

namespace {

// The bytes are made once per size and kept for the life of the process, so all four benchmarks at
// one size read the very same block. The generator is seeded with the size, which makes the data
// repeat from run to run. The returned reference stays valid when other sizes are added later,
// since std::map never moves its elements.
const std::vector<unsigned char>& RandomData(std::size_t size) {
  static std::map<std::size_t, std::vector<unsigned char>> made;
  std::vector<unsigned char>& bytes = made[size];
  if (bytes.size() != size) {
    bytes.resize(size);
    std::mt19937_64 rng(size);
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(rng());
  }
  return bytes;
}

void SetRate(benchmark::State& state) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

void Base64EncodeQLx(benchmark::State& state) {
  const std::vector<unsigned char>& data = RandomData(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    std::string text = QLxBase64::DoEncode(data, 0);
    benchmark::DoNotOptimize(text.data());
  }
  SetRate(state);
}

void Base64EncodeOpenSsl(benchmark::State& state) {
  const std::vector<unsigned char>& data = RandomData(static_cast<std::size_t>(state.range(0)));
  // Each started group of three bytes gives four characters: 65,536 bytes make 21,846 groups and
  // 87,384 characters. The extra byte allocated below takes the NUL that EVP_EncodeBlock writes
  // after the text.
  const std::size_t length = (data.size() + 2) / 3 * 4;
  for (auto _ : state) {
    auto text = std::make_unique_for_overwrite<unsigned char[]>(length + 1);
    EVP_EncodeBlock(text.get(), data.data(), static_cast<int>(data.size()));
    benchmark::DoNotOptimize(text.get());
  }
  SetRate(state);
}

void Base64DecodeQLx(benchmark::State& state) {
  const std::vector<unsigned char>& data = RandomData(static_cast<std::size_t>(state.range(0)));
  const std::string text = QLxBase64::DoEncode(data, 0);
  bool same = true;
  for (auto _ : state) {
    // Declared inside the loop so that each decode allocates anew; a vector kept outside would
    // reuse its memory and spare this side a cost that the OpenSSL loop pays.
    std::vector<unsigned char> decoded;
    QLxBase64::DoDecode(text, decoded);
    benchmark::DoNotOptimize(decoded.data());
    same = same && decoded.size() == data.size();
  }
  if (!same) state.SkipWithError("decoded data differs");
  SetRate(state);
}

void Base64DecodeOpenSsl(benchmark::State& state) {
  const std::vector<unsigned char>& data = RandomData(static_cast<std::size_t>(state.range(0)));
  const std::string text = QLxBase64::DoEncode(data, 0);
  // EVP_DecodeBlock counts padding as decoded zero bytes, so the buffer and the expected result
  // are three bytes per four characters and not data.size(): for 65,536 bytes the 87,384
  // characters give 65,538. A failed decode returns -1 and so fails the comparison too.
  const std::size_t length = text.size() / 4 * 3;
  bool same = true;
  for (auto _ : state) {
    auto decoded = std::make_unique_for_overwrite<unsigned char[]>(length);
    const int got = EVP_DecodeBlock(decoded.get(), reinterpret_cast<const unsigned char*>(text.data()),
                                    static_cast<int>(text.size()));
    benchmark::DoNotOptimize(decoded.get());
    same = same && got == static_cast<int>(length);
  }
  if (!same) state.SkipWithError("decoding failed");
  SetRate(state);
}

constexpr std::int64_t kSizes[] = {std::int64_t{64} << 10, std::int64_t{1} << 20, std::int64_t{64} << 20};

void Sizes(benchmark::internal::Benchmark* b) {
  for (const std::int64_t size : kSizes) b->Arg(size);
  b->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Base64EncodeQLx)->Apply(Sizes);
BENCHMARK(Base64EncodeOpenSsl)->Apply(Sizes);
BENCHMARK(Base64DecodeQLx)->Apply(Sizes);
BENCHMARK(Base64DecodeOpenSsl)->Apply(Sizes);

}  // namespace
