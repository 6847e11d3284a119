#pragma once
// The channel of a bulk read or write of options. It also chooses the key of
// option 24 (see QLxOptionKeys::ImportKey).
#include <cstdint>

enum QLxOptionsDataType : std::int32_t {
  QLxRegistryDataType = 0,
  QLxTranscriptDataType = 1,
  QLxNameValueMapDataType = 2,
};
