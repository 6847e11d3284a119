/*
 * Reads milliseconds since load from the steady clock, or a frozen value when one is set. Each
 * access to the frozen value takes the same mutex, so readings and changes do not interleave.
 */
#include "platform/win/WinClock.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"

namespace {

using Steady = std::chrono::steady_clock;

// Taken when the platform library is loaded.
const Steady::time_point g_start = Steady::now();

struct Frozen {
  std::mutex lock;
  std::optional<std::int64_t> at;  // milliseconds; empty while the clock runs
};

Frozen& frozen() {
  static Frozen f;
  return f;
}

const standin::detail::ResetHook g_reset([] {
  std::lock_guard guard(frozen().lock);
  frozen().at.reset();
});

std::int64_t runningMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - g_start).count();
}

// A Windows long holds the low 32 bits.
wincrt::clock_t toClock(std::int64_t ms) {
  // Wraps modulo 2^32: 2147483648 ms comes out as -2147483648.
  return static_cast<wincrt::clock_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms)));
}

}  // namespace

namespace wincrt {
clock_t clock() {
  std::lock_guard guard(frozen().lock);
  return toClock(frozen().at ? *frozen().at : runningMs());
}
}  // namespace wincrt

namespace standin {
void SetClock(std::int64_t ms) {
  std::lock_guard guard(frozen().lock);
  frozen().at = ms;
}
void AdvanceClock(std::int64_t ms) {
  std::lock_guard guard(frozen().lock);
  // A running clock is stopped here at its present reading plus ms; reading and storing under one
  // lock keeps parallel advances from losing a step.
  frozen().at = (frozen().at ? *frozen().at : runningMs()) + ms;
}
}  // namespace standin
