#pragma once
// The graphics library's native line patterns: 28101 to 28114 are the host's
// fourteen patterns, 28100 is no pattern. The numbers are stored in documents,
// so they are fixed.
#include <cstdint>

struct NQxLineStyleEnum {
  enum ENativeStylePattern : std::int32_t {
    kNoPattern = 28100,
    kFirstPattern = 28101,
    kLastPattern = 28114,
  };
};
