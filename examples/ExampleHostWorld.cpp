/*
 * Sets up the workspace in the constructor and leaves m_ready false as soon as a needed step
 * fails. The folder is made absolute and its subfolders created before the drive and host folders
 * point at them; COM is entered last. Write relies on that drive mapping to find the file on disk.
 */
#include "ExampleHostWorld.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/com/ComRuntime.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/DriveMapping.h"

namespace {

constexpr wchar_t kDrive = L'W';

std::string makeTemporaryFolder() {
  std::error_code error;
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path(error) / "qlx-example-XXXXXX").string();
  if (error || !mkdtemp(pattern.data())) return {};
  return pattern;
}

}  // namespace

ExampleHostWorld::ExampleHostWorld(std::string folder) : m_folder(std::move(folder)) {
  if (m_folder.empty()) m_folder = makeTemporaryFolder();
  if (m_folder.empty()) return;
  std::error_code error;
  m_folder = std::filesystem::absolute(m_folder, error).lexically_normal().string();
  // Normalising keeps a trailing slash: "/tmp/run/" becomes "/tmp/run", so appending "/Temp" gives
  // no double slash.
  if (!m_folder.empty() && m_folder.back() == '/') m_folder.pop_back();
  for (const char* sub : {"AppData", "Temp", "Registry"})
    std::filesystem::create_directories(m_folder + "/" + sub, error);
  // Each pass above overwrites error, so the folder itself is tested.
  if (!std::filesystem::is_directory(m_folder + "/Temp", error)) return;

  // Every Windows path the library is given or makes below W:\ lands in the
  // workspace; the drive mapping is the only place a path becomes a Linux path.
  standin::MapDrive(kDrive, m_folder);
  standin::SetAppDataFolder(m_folder + "/AppData");  // the localised report stylesheet goes here
  standin::SetTempFolder(m_folder + "/Temp");
  standin::SetRegistryFolder(m_folder + "/Registry");
  standin::SetVarnholtX(true);

  // S_FALSE, COM already entered on this thread, counts as success too and also needs its
  // CoUninitialize.
  m_comEntered = SUCCEEDED(CoInitializeEx(nullptr, 0));
  m_ready = m_comEntered;
}

ExampleHostWorld::~ExampleHostWorld() {
  if (m_comEntered) CoUninitialize();
}

std::wstring ExampleHostWorld::WindowsPath(const std::wstring& relative) {
  return std::wstring{kDrive, L':', L'\\'} + relative;
}

bool ExampleHostWorld::Write(const std::wstring& relative, const std::string& content) const {
  const std::optional<std::string> path = winpath::ToLinux(WindowsPath(relative));
  if (!path) return false;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(*path).parent_path(), error);
  std::ofstream out(*path, std::ios::binary | std::ios::trunc);
  out << content;
  // Flushing first makes a failed open or buffered write show in the result.
  return static_cast<bool>(out.flush());
}
