/*
 * Tells library paths from physical ones by their scheme and translates the former through a
 * process-wide map of library folders. PhysicalFilePath relies on SplitLibraryPath for the name
 * and the remainder, then joins the mapped folder and the remainder.
 */
#include "platform/zox/ZOxPath.h"

#include <cwctype>
#include <map>

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"

namespace {

constexpr std::wstring_view kLibraryScheme = L"lib://";

// library name -> its Windows folder
std::map<std::wstring, std::wstring>& libraries() {
  static std::map<std::wstring, std::wstring> map;
  return map;
}

standin::detail::ResetHook g_reset([] { libraries().clear(); });

bool startsWithScheme(const std::wstring& path) {
  if (path.size() < kLibraryScheme.size()) return false;
  // Only the path is lowered, so the scheme constant must stay in lower case.
  for (std::size_t i = 0; i < kLibraryScheme.size(); ++i)
    if (static_cast<wchar_t>(std::towlower(path[i])) != kLibraryScheme[i]) return false;
  return true;
}

}  // namespace

EZOxPathType ZOxPath::GetPathType() const {
  return startsWithScheme(m_path) ? kZOxLibraryPath : kZOxPhysicalPath;
}

bool ZOxPath::SplitLibraryPath(std::wstring& library, std::wstring& inside) const {
  if (!startsWithScheme(m_path)) return false;
  std::wstring rest = m_path.substr(kLibraryScheme.size());
  std::size_t slash = rest.find_first_of(L"/\\");
  std::wstring name = rest.substr(0, slash);
  if (name.empty()) return false;
  library = name;
  inside = slash == std::wstring::npos ? std::wstring() : rest.substr(slash + 1);
  return true;
}

std::wstring ZOxPath::PhysicalFilePath() const {
  if (GetPathType() == kZOxPhysicalPath) return m_path;
  std::wstring library, inside;
  if (!SplitLibraryPath(library, inside)) return {};
  // The lookup is exact, so "Parts" and "parts" are different libraries.
  auto it = libraries().find(library);
  if (it == libraries().end()) return {};
  std::wstring physical = it->second;
  // A folder may be mapped with or without its closing backslash; the join gets one either way.
  if (!physical.empty() && physical.back() != L'\\') physical += L'\\';
  for (wchar_t& c : inside)
    if (c == L'/') c = L'\\';
  return physical + inside;
}

std::wstring ZOxPath::FileName() const {
  std::size_t slash = m_path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? m_path : m_path.substr(slash + 1);
}

namespace standin {
void MapLibrary(const std::wstring& library, const std::wstring& windowsFolder) {
  libraries()[library] = windowsFolder;
}
}  // namespace standin
