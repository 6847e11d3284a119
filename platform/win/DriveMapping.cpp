#include "platform/win/DriveMapping.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/CodePage.h"

namespace {

std::map<wchar_t, std::string> defaultDrives() { return {{L'Z', "/"}}; }

std::map<wchar_t, std::string>& drives() {
  static std::map<wchar_t, std::string> map = defaultDrives();
  return map;
}

// "\\SERVER\SHARE" (upper case) -> Linux folder
std::map<std::wstring, std::string>& shares() {
  static std::map<std::wstring, std::string> map;
  return map;
}

standin::detail::ResetHook g_reset([] {
  drives() = defaultDrives();
  shares().clear();
});

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// Case folding of drive letters, servers and shares: ASCII only, whatever the
// locale, so that no other letter ("\u017F", dotless "\u0131") folds onto one.
wchar_t upperAscii(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c; }

std::wstring upper(std::wstring_view text) {
  std::wstring out(text);
  for (wchar_t& c : out) c = upperAscii(c);
  return out;
}

// The drive a letter names: only A to Z, in either case.
std::optional<wchar_t> driveOf(wchar_t letter) {
  const wchar_t upperLetter = upperAscii(letter);
  if (upperLetter < L'A' || upperLetter > L'Z') return std::nullopt;
  return upperLetter;
}

// Characters no Windows path holds: control characters (U+0000 included), < > "
// | ? * and a colon (the drive's colon is not looked at here).
bool isForbidden(wchar_t c) {
  return static_cast<std::uint32_t>(c) < 0x20 || c == L'<' || c == L'>' || c == L'"' || c == L'|' ||
         c == L'?' || c == L'*' || c == L':';
}

// The mapping key of "\\server\share..." and the length of that prefix; nothing
// when the path does not start with a server and a share.
std::optional<std::pair<std::wstring, std::size_t>> shareOf(std::wstring_view path) {
  if (path.size() < 2 || !isSeparator(path[0]) || !isSeparator(path[1])) return std::nullopt;
  std::size_t server = 2;
  std::size_t serverEnd = server;
  while (serverEnd < path.size() && !isSeparator(path[serverEnd])) ++serverEnd;
  if (serverEnd == server || serverEnd == path.size()) return std::nullopt;
  std::size_t share = serverEnd + 1;
  std::size_t shareEnd = share;
  while (shareEnd < path.size() && !isSeparator(path[shareEnd])) ++shareEnd;
  if (shareEnd == share) return std::nullopt;
  std::wstring key = L"\\\\" + upper(path.substr(server, serverEnd - server)) + L"\\" +
                     upper(path.substr(share, shareEnd - share));
  return std::make_pair(key, shareEnd);
}

// Resolves "." and ".." and repeated slashes of a rooted Linux text ("/a/./b/..");
// ".." at the root stays at the root. A trailing slash is kept.
std::string normalised(const std::string& rest) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  bool endsAsFolder = rest.empty() || rest.back() == '/';
  while (start <= rest.size()) {
    std::size_t slash = rest.find('/', start);
    if (slash == std::string::npos) slash = rest.size();
    std::string part = rest.substr(start, slash - start);
    bool dots = part == "." || part == "..";
    if (dots && slash == rest.size()) endsAsFolder = true;
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!dots && !part.empty()) {
      parts.push_back(std::move(part));
    }
    start = slash + 1;
  }
  std::string out;
  for (const std::string& part : parts) out += "/" + part;
  if (out.empty() || endsAsFolder) out += '/';
  return out;
}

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
  const std::string* folder = nullptr;
  std::wstring_view after;
  if (auto share = shareOf(windowsPath)) {
    auto it = shares().find(share->first);
    if (it == shares().end()) return std::nullopt;
    folder = &it->second;
    after = windowsPath.substr(share->second);
  } else if (windowsPath.size() >= 2 && windowsPath[1] == L':') {
    std::optional<wchar_t> drive = driveOf(windowsPath[0]);
    auto it = drive ? drives().find(*drive) : drives().end();
    if (it == drives().end()) return std::nullopt;
    folder = &it->second;
    after = windowsPath.substr(2);
  } else {
    return std::nullopt;
  }
  // Such a character would become part of a Linux name (or, U+0000, cut the
  // Linux path short, after "." and ".." were resolved): the path names nothing.
  const std::size_t checkFrom = windowsPath[1] == L':' ? 2 : 0;  // a share's names too
  for (wchar_t c : windowsPath.substr(checkFrom))
    if (isForbidden(c)) return std::nullopt;
  // A text without a UTF-8 form names no file; it must never fall back to the root.
  for (wchar_t c : after)
    if (static_cast<std::uint32_t>(c) > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
  std::string rest = toUtf8(after);
  if (rest.empty() != after.empty()) return std::nullopt;
  for (char& c : rest)
    if (c == '\\') c = '/';
  std::string root = withoutTrailingSlash(*folder);
  rest = normalised(rest);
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
  if (std::optional<wchar_t> drive = driveOf(letter)) drives()[*drive] = std::move(linuxFolder);
}
void UnmapDrive(wchar_t letter) {
  if (std::optional<wchar_t> drive = driveOf(letter)) drives().erase(*drive);
}
bool MapShare(const std::wstring& serverShare, std::string linuxFolder) {
  auto share = shareOf(serverShare);
  if (!share || share->second != serverShare.size()) return false;
  shares()[share->first] = std::move(linuxFolder);
  return true;
}
void UnmapShare(const std::wstring& serverShare) {
  if (auto share = shareOf(serverShare)) shares().erase(share->first);
}
}  // namespace standin
