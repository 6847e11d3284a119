#pragma once
// One body an exporting translator writes (QLxVrnUtils::GetAssemblyGeometries):
// the kernel body, whether it is a solid and shown, its name, its body node
// with the node's 32-bit value and its colour style. The flags, texts and
// values the library leaves alone are the translator's own; they keep their
// initial values until it sets them. A plain value, copied member by member.
#include <cstdint>
#include <string>

#include "platform/kernel/PYxTypes.h"

class KYxBodyNode;
class YKxRenderingStyle;

struct QLxBodyExportInfo {
  PYxBODY body;
  bool solid = false;
  bool visible = false;
  bool flag = false;
  std::wstring name;
  std::wstring firstText;
  std::wstring secondText;
  KYxBodyNode* bodyNode = nullptr;
  YKxRenderingStyle* colorStyle = nullptr;
  std::uint32_t bodyNodeValue = 0;
  std::int64_t firstValue = 0;
  bool secondFlag = true;
  std::int64_t secondValue = 0;
};
