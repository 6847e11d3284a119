#pragma once
// Whether the kernel was asked to back the memory at an address with huge
// pages: the "hg" flag of the mapping that holds it in /proc/self/smaps
// (Linux only; false elsewhere or when the mapping is not found).
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

inline bool AdvisedForHugePages(const void* address) {
#if defined(__linux__)
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  std::ifstream maps("/proc/self/smaps");
  bool inside = false;
  for (std::string line; std::getline(maps, line);) {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    char dash = 0;
    std::istringstream range(line);
    if (range >> std::hex >> begin >> dash >> end && dash == '-') {
      inside = begin <= at && at < end;
    } else if (inside && line.rfind("VmFlags:", 0) == 0) {
      return (line + " ").find(" hg ") != std::string::npos;
    }
  }
#else
  (void)address;
#endif
  return false;
}
