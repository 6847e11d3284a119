#pragma once
// The Windows C runtime's clock: milliseconds of wall time since the process
// began (the platform library's loading, at process start for its users), not
// processor time as the C library's ::clock counts it. The library calls
// wincrt::clock() where the Windows code calls clock(), and divides by
// wincrt::clocks_per_sec (1000, CLOCKS_PER_SEC of that runtime). clock_t is a
// Windows long: 32 bits, so it wraps after about 24.8 days, as there.
//
// A test freezes the clock at a value and moves it on by hand:
// standin::SetClock(ms), standin::AdvanceClock(ms) (WinControls.h); Reset
// lets it run again.
#include "platform/win/WinTypes.h"

namespace wincrt {

using clock_t = LONG;
inline constexpr clock_t clocks_per_sec = 1000;

clock_t clock();

}  // namespace wincrt
