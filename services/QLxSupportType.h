#pragma once
// The storage channels in which an option is read and written, as a bit set.
// XML ignores it: every option with a key goes to XML.
#include <cstdint>

enum QLxSupportType : std::int32_t {
  QLxSupportRegistry = 1,
  QLxSupportTranscript = 2,
  QLxSupportNameValueMap = 4,
  QLxSupportAll = 7,
};

constexpr QLxSupportType operator|(QLxSupportType a, QLxSupportType b) {
  return static_cast<QLxSupportType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
