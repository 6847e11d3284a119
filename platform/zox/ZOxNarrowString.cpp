/*
 * Converts wide text in two passes, one to measure and one to fill.
 */
#include <string>
#include <string_view>

#include "platform/win/CodePage.h"
#include "platform/zox/ZOx.h"

std::string ZOx::MakeNarrowString(std::wstring_view text) {
  if (text.empty()) return {};
  const int chars = static_cast<int>(text.size());
  // The explicit length means no terminator is counted, so bytes is the exact result size.
  const int bytes = WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), chars, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return {};
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), chars, narrow.data(), bytes, nullptr, nullptr);
  return narrow;
}
