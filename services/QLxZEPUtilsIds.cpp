// Persistent ids of bodies, geometric sets, colour styles and work features.
#include <cstdio>
#include <string>

#include "platform/zep/ObjectIdUtil.h"
#include "services/QLxIdText.h"
#include "services/QLxZEPUtils.h"

namespace QLxZEPUtils {
namespace {

// The format must take exactly one double. With %.6f even the largest finite double needs about
// 316 characters, so the buffer holds it uncut.
std::string Printed(const char* format, double value) {
  char text[512];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The four bytes of `bytes` from `at` as a little-endian word.
std::uint32_t Word(const std::uint8_t* bytes, int at) {
  // Each byte is widened before its shift, because a byte promoted to a signed int could be
  // shifted into the sign bit. The bytes 78 56 34 12 (hex) give 0x12345678.
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

}  // namespace

// On an empty prefix or node id 0 it returns false and leaves out unchanged.
bool CreateBodyGPID(const ZEP::UTF8String& prefix, LONG nodeId, ZEP::UTF8String& out) {
  if (prefix.empty() || nodeId == 0) return false;
  out = QLxIdText::Upper(ZEP::ObjectIdUtil::ComposeTripleSegmentId(prefix, QLxIdText::Decimal(nodeId)));
  return true;
}

// The index and the name enter as two separate parts of the local id, and the whole result is put
// in upper case.
ZEP::UTF8String CreateGeometricSetGPID(const ZEP::UTF8String& prefix, LONG index, const ZEP::UTF16String& name) {
  ZEP::IdSet local{QLxIdText::Decimal(index), ZEP::UTF8String(name)};
  return QLxIdText::Upper(ZEP::ObjectIdUtil::ComposeTripleSegmentId(prefix, local));
}

// Channels are compared by their printed text: 0.5 becomes 0.500000, and colours that differ only
// beyond the sixth decimal get the same id.
bool CreateRenderStyleGPID(const WLxColor& color, ZEP::UTF8String& out) {
  ZEP::IdSet channels{Printed("%.6f", color.Red()), Printed("%.6f", color.Green()), Printed("%.6f", color.Blue()),
                      Printed("%.6f", color.Alpha())};
  out = QLxIdText::Upper(ZEP::ObjectIdUtil::ComposeSingleSegmentId(channels));
  return true;
}

bool CreateRenderStyleGPID(YKxRenderingStyle* style, ZEP::UTF8String& out) {
  if (!style) return false;
  // The GUID's bytes as they lie in memory on the host: Data1, Data2 and Data3
  // little-endian, then Data4.
  const ZOxGUID& guid = style->GetMaterialAssetGUID();
  // Shifts fix the byte order whatever the host's own order is. The last eight bytes start as zero
  // and are filled from Data4 below.
  std::uint8_t bytes[16] = {
      static_cast<std::uint8_t>(guid.Data1), static_cast<std::uint8_t>(guid.Data1 >> 8),
      static_cast<std::uint8_t>(guid.Data1 >> 16), static_cast<std::uint8_t>(guid.Data1 >> 24),
      static_cast<std::uint8_t>(guid.Data2), static_cast<std::uint8_t>(guid.Data2 >> 8),
      static_cast<std::uint8_t>(guid.Data3), static_cast<std::uint8_t>(guid.Data3 >> 8),
  };
  for (int i = 0; i < 8; ++i) bytes[8 + i] = guid.Data4[i];
  std::string text = "LustrinGUID";
  // Each group of four bytes is written as an unsigned decimal. The second group joins Data2 as
  // its low half and Data3 as its high half, so Data2 = 1 and Data3 = 2 add _131073. Changing the
  // order or the base would change the ids of all styles.
  for (int word = 0; word < 4; ++word) text += "_" + std::to_string(Word(bytes, 4 * word));
  out = QLxIdText::Upper(ZEP::ObjectIdUtil::ComposeSingleSegmentId(ZEP::UTF8String(text)));
  return true;
}

// A reference without a target gives an empty id, which callers have to tell apart from a real
// one.
ZEP::UTF8String CreateWorkfeatureGPID(const ZEP::UTF8String& prefix, NHeRef<JPxSceneNode> node) {
  if (!node.HasTarget()) return {};
  return QLxIdText::Upper(ZEP::ObjectIdUtil::ComposeTripleSegmentId(prefix, QLxIdText::Decimal(node->GetNodeId())));
}

}  // namespace QLxZEPUtils
