// The options manager's XML channel on any document: for import and for export,
// a manager supporting every option of its direction reads the document's
// "QLxOptions" element without an exception, and what it then writes (as
// markup, loaded again) reads into a fresh manager as the very same values.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "platform/zox/NQxXmlElement.h"
#include "services/QLxOptionsManager.h"

namespace {

class AllOptionsManager : public QLxOptionsManager {
 public:
  explicit AllOptionsManager(bool import) {
    InitOptionsDefaultData(QLxRegistryDataType, import, false);
    for (std::int32_t id = 0; id < 133; ++id) AddOptionFilter(static_cast<eQLxOptions>(id));
  }
};

bool SameValue(const QLxOptionsValue& a, const QLxOptionsValue& b) {
  if (a.m_type != b.m_type) return false;
  switch (a.m_type) {
    case eQLxBoolValue: return a.m_bValue == b.m_bValue;
    case eQLxLongValue: return a.m_lValue == b.m_lValue;
    case eQLxInt64Value: return a.m_llValue == b.m_llValue;
    case eQLxStringValue: return a.m_strValue == b.m_strValue;
    case eQLxDoubleValue:
      return std::isnan(a.m_dValue) ? std::isnan(b.m_dValue)
                                    : a.m_dValue == b.m_dValue && std::signbit(a.m_dValue) == std::signbit(b.m_dValue);
    default: return true;  // lists do not travel through XML
  }
}

void RoundTrip(const NQxXmlElement& document, bool import) {
  NQxXmlElement host(document);
  AllOptionsManager read(import);
  read.ReadXMLOptionsData(host, false);

  NQxXmlElement written(L"Host");
  read.WriteXMLOptionsData(written);
  NQxXmlElement loaded;
  FUZZ_CHECK(loaded.loadXml(written.xml()));
  AllOptionsManager again(import);
  again.ReadXMLOptionsData(loaded, false);
  for (std::int32_t id = 0; id < 133; ++id) {
    const auto option = static_cast<eQLxOptions>(id);
    FUZZ_CHECK(SameValue(read.GetOptionValue(option), again.GetOptionValue(option)));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  try {
    NQxXmlElement document;
    if (!document.loadXml(FuzzWideText(bytes, size))) return 0;
    RoundTrip(document, true);
    RoundTrip(document, false);
  } catch (...) {
    FUZZ_CHECK(!"an exception left the XML options channel");
  }
  return 0;
}
