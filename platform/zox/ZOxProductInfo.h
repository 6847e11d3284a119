#pragma once
// The utility library's product information of the running host: the maker's
// name, the product's name and the year of the current release.
#include <string>

namespace ZOxProductInfo {
std::wstring GetCompanyName();   // "Holmgate"
std::wstring GetProductName();   // "Varnholt"
std::wstring GetCurrentReleaseYear();  // "2025"
}  // namespace ZOxProductInfo
