#include "platform/win/DriveMapping.h"

#include <cwctype>
#include <map>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/CodePage.h"

namespace {

std::map<wchar_t, std::string> defaultDrives() { return {{L'Z', "/"}}; }

std::map<wchar_t, std::string>& drives() {
  static std::map<wchar_t, std::string> map = defaultDrives();
  return map;
}

standin::detail::ResetHook g_reset([] { drives() = defaultDrives(); });

std::string toUtf8(std::wstring_view text) {
  if (text.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

std::wstring fromUtf8(std::string_view text) {
  if (text.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string withoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

namespace winpath {

std::optional<std::string> ToLinux(std::wstring_view windowsPath) {
  if (windowsPath.size() < 2 || windowsPath[1] != L':') return std::nullopt;
  auto it = drives().find(static_cast<wchar_t>(std::towupper(windowsPath[0])));
  if (it == drives().end()) return std::nullopt;
  std::string rest = toUtf8(windowsPath.substr(2));
  for (char& c : rest)
    if (c == '\\') c = '/';
  std::string root = withoutTrailingSlash(it->second);
  if (rest.empty() || rest[0] != '/') rest.insert(rest.begin(), '/');
  return root == "/" ? rest : root + rest;
}

std::wstring FromLinux(std::string_view linuxPath) {
  const std::pair<const wchar_t, std::string>* best = nullptr;
  std::size_t bestLength = 0;
  for (const auto& entry : drives()) {
    std::string root = withoutTrailingSlash(entry.second);
    bool inside = root == "/" ||
                  (linuxPath.substr(0, root.size()) == root &&
                   (linuxPath.size() == root.size() || linuxPath[root.size()] == '/'));
    std::size_t length = root == "/" ? 0 : root.size();
    if (inside && (!best || length > bestLength)) {
      best = &entry;
      bestLength = length;
    }
  }
  if (!best) return fromUtf8(linuxPath);
  std::wstring rest = fromUtf8(linuxPath.substr(bestLength));
  for (wchar_t& c : rest)
    if (c == L'/') c = L'\\';
  if (rest.empty()) rest = L"\\";
  return std::wstring(1, best->first) + L":" + rest;
}

}  // namespace winpath

namespace standin {
void MapDrive(wchar_t letter, std::string linuxFolder) {
  drives()[static_cast<wchar_t>(std::towupper(letter))] = std::move(linuxFolder);
}
void UnmapDrive(wchar_t letter) { drives().erase(static_cast<wchar_t>(std::towupper(letter))); }
}  // namespace standin
