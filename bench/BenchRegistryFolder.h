#pragma once
// A registry store of the benchmarks' own, in a fresh temporary folder that is
// removed again at the end; Ready() is false when no folder could be made.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/standin/WinControls.h"

class BenchRegistryFolder {
 public:
  BenchRegistryFolder() {
    std::string pattern = std::filesystem::temp_directory_path().string() + "/qlx-bench-registry-XXXXXX";
    if (mkdtemp(pattern.data())) m_folder = pattern;
    standin::SetRegistryFolder(m_folder);
  }
  ~BenchRegistryFolder() {
    standin::ReloadRegistry();
    std::error_code ignored;
    if (!m_folder.empty()) std::filesystem::remove_all(m_folder, ignored);
  }
  BenchRegistryFolder(const BenchRegistryFolder&) = delete;
  BenchRegistryFolder& operator=(const BenchRegistryFolder&) = delete;

  bool Ready() const { return !m_folder.empty(); }

 private:
  std::string m_folder;
};
