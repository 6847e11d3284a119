#pragma once
// A fresh Linux folder for one test, removed with everything in it when the
// object ends. Tests map a drive or share onto it (standin::MapDrive) and reach
// its files by Windows path; the helpers here read and write them directly.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/qlx-scratch-XXXXXX";
    if (mkdtemp(pattern.data())) m_path = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Empty when the folder could not be made.
  const std::string& Path() const { return m_path; }
  std::string PathOf(const std::string& relative) const { return m_path + "/" + relative; }

  // Writes the file (and its missing folders).
  void Write(const std::string& relative, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(PathOf(relative)).parent_path());
    std::ofstream(PathOf(relative), std::ios::binary) << text;
  }
  std::string Read(const std::string& relative) const {
    std::ifstream in(PathOf(relative), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void MakeFolder(const std::string& relative) const {
    std::filesystem::create_directories(PathOf(relative));
  }
  bool Exists(const std::string& relative) const {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(PathOf(relative), ignored));
  }
  bool IsFolder(const std::string& relative) const {
    std::error_code ignored;
    return std::filesystem::is_directory(PathOf(relative), ignored);
  }

 private:
  std::string m_path;
};
