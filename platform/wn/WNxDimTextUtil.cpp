/*
 * Answers line questions from the string list the text itself holds, through one shared object
 * registered during static initialisation.
 */
#include "platform/wn/WNxDimTextUtil.h"

namespace {

WNxDimTextUtil& hostUtility() {
  static WNxDimTextUtil utility;
  return utility;
}

// Registered when the platform library loads, as the host does at start.
[[maybe_unused]] const bool g_registered = [] {
  NHeStaticInterfaceSet::RegisterInterface(ZOxGuidForWNxDimTextUtil, &hostUtility());
  return true;
}();

}  // namespace

int WNxDimTextUtil::GetNumberOfLines(const NHeRef<LWxComplexString>& text) const {
  return text.HasTarget() ? static_cast<int>(text->GetLineStrings().size()) : 0;
}

NHeRef<LWxComplexString> WNxDimTextUtil::GetLineString(const NHeRef<LWxComplexString>& text,
                                                       int line) const {
  // Negative numbers must go before the cast to std::size_t, which would turn -1 into a huge
  // index. With two lines, 0 and 1 give a string and 2 gives an empty reference.
  if (!text.HasTarget() || line < 0) return {};
  const auto& lines = text->GetLineStrings();
  return static_cast<std::size_t>(line) < lines.size() ? lines[static_cast<std::size_t>(line)]
                                                       : NHeRef<LWxComplexString>();
}
