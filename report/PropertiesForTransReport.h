#pragma once
// Facts of the source file that a translator hands to the report: who made it,
// in which system, and how many triangles its tessellation has.
#include <cstdint>
#include <string>

struct PropertiesForTransReport {
  std::wstring author;
  std::wstring sendingSystem;
  std::uint32_t triangleNumber = 0;
};
