#include "platform/com/Bstr.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

// The block is [prefix][characters][NUL], all in wchar_t units: the prefix is
// one wchar_t wide because wchar_t has the prefix's four bytes, so the string
// stays aligned without any pointer arithmetic in bytes.
static_assert(sizeof(wchar_t) == sizeof(std::uint32_t), "the length prefix fills one wchar_t");

namespace {

std::atomic<long long> g_live{0};

constexpr UINT kMaxLength = 0x3FFFFFFEu;  // keeps the byte length within 32 bits

BSTR allocate(const OLECHAR* text, UINT length) {
  if (length > kMaxLength) return nullptr;
  auto* block = static_cast<wchar_t*>(std::malloc((std::size_t{length} + 2) * sizeof(wchar_t)));
  if (!block) return nullptr;
  const std::uint32_t bytes = length * static_cast<std::uint32_t>(sizeof(wchar_t));
  std::memcpy(block, &bytes, sizeof bytes);
  BSTR result = block + 1;
  if (text)
    std::wmemcpy(result, text, length);
  else
    std::wmemset(result, L'\0', length);
  result[length] = L'\0';
  ++g_live;
  return result;
}

}  // namespace

const standin::detail::FailurePoint g_failsSysAllocString("SysAllocString");

BSTR SysAllocString(LPCOLESTR text) {
  if (standin::detail::ShouldFail("SysAllocString") || !text) return nullptr;
  const std::size_t length = std::wcslen(text);
  if (length > kMaxLength) return nullptr;
  return allocate(text, static_cast<UINT>(length));
}

const standin::detail::FailurePoint g_failsSysAllocStringLen("SysAllocStringLen");

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  if (standin::detail::ShouldFail("SysAllocStringLen")) return nullptr;
  return allocate(text, length);
}

void SysFreeString(BSTR text) {
  if (!text) return;
  --g_live;
  std::free(text - 1);
}

UINT SysStringByteLen(BSTR text) {
  if (!text) return 0;
  std::uint32_t bytes = 0;
  std::memcpy(&bytes, text - 1, sizeof bytes);
  return bytes;
}

UINT SysStringLen(BSTR text) {
  return SysStringByteLen(text) / static_cast<UINT>(sizeof(wchar_t));
}

long long standin::LiveBstrs() { return g_live.load(); }
