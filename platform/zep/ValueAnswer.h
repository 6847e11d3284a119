#pragma once
// IsValueSpecifiedEnum: how the framework's object model answers a question
// that may have no answer: kNotSpecified (the output is left alone) or
// kSpecified (the output holds the answer).
#include <cstdint>

namespace ZEP {

enum IsValueSpecifiedEnum : std::int32_t {
  kNotSpecified = 0,
  kSpecified = 1,
};

}  // namespace ZEP
