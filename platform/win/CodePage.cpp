#include "platform/win/CodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <cwchar>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"

namespace {

UINT g_threadCodePage = CP_UTF8;

standin::detail::ResetHook g_reset([] { g_threadCodePage = CP_UTF8; });

const char* iconvName(UINT codePage) {
  if (codePage == CP_ACP || codePage == CP_THREAD_ACP) codePage = g_threadCodePage;
  switch (codePage) {
    case CP_UTF8: return "UTF-8";
    case CP_WINDOWS_1252: return "CP1252";
    default: return nullptr;
  }
}

// Converts all of `in` (inBytes bytes) or fails; strict: nothing is replaced.
bool convert(const char* to, const char* from, const char* in, std::size_t inBytes,
             std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out.assign(inBytes * 4 + 16, '\0');
  char* src = const_cast<char*>(in);
  std::size_t srcLeft = inBytes;
  char* dst = out.data();
  std::size_t dstLeft = out.size();
  bool ok = true;
  while (srcLeft > 0) {
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) {
      if (errno == E2BIG) {
        std::size_t used = out.size() - dstLeft;
        out.resize(out.size() * 2);
        dst = out.data() + used;
        dstLeft = out.size() - used;
        continue;
      }
      ok = false;
      break;
    }
  }
  if (ok && iconv(cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1)) ok = false;
  out.resize(out.size() - dstLeft);
  iconv_close(cd);
  return ok;
}

}  // namespace

int MultiByteToWideChar(UINT codePage, DWORD /*flags*/, const char* source, int sourceBytes,
                        wchar_t* target, int targetChars) {
  const char* name = iconvName(codePage);
  if (!name || !source || sourceBytes == 0 || targetChars < 0) return 0;
  std::size_t bytes = sourceBytes < 0 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceBytes);
  std::string wide;
  if (!convert("WCHAR_T", name, source, bytes, wide)) return 0;
  std::size_t chars = wide.size() / sizeof(wchar_t);
  if (targetChars == 0) return static_cast<int>(chars);
  if (!target || chars > static_cast<std::size_t>(targetChars)) return 0;
  std::memcpy(target, wide.data(), chars * sizeof(wchar_t));
  return static_cast<int>(chars);
}

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, const wchar_t* source, int sourceChars,
                        char* target, int targetBytes, const char* /*defaultChar*/,
                        BOOL* usedDefaultChar) {
  if (usedDefaultChar) *usedDefaultChar = FALSE;
  const char* name = iconvName(codePage);
  if (!name || !source || sourceChars == 0 || targetBytes < 0) return 0;
  std::size_t chars = sourceChars < 0 ? std::wcslen(source) + 1 : static_cast<std::size_t>(sourceChars);
  std::string narrow;
  if (!convert(name, "WCHAR_T", reinterpret_cast<const char*>(source), chars * sizeof(wchar_t),
               narrow))
    return 0;
  if (targetBytes == 0) return static_cast<int>(narrow.size());
  if (!target || narrow.size() > static_cast<std::size_t>(targetBytes)) return 0;
  std::memcpy(target, narrow.data(), narrow.size());
  return static_cast<int>(narrow.size());
}

namespace standin {
void SetThreadCodePage(UINT codePage) { g_threadCodePage = codePage; }
UINT ThreadCodePage() { return g_threadCodePage; }
}  // namespace standin
