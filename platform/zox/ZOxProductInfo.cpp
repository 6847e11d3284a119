/*
 * Returns fixed texts for the maker, product and release year, without any lookup.
 */
#include "platform/zox/ZOxProductInfo.h"

namespace ZOxProductInfo {
std::wstring GetCompanyName() { return L"Holmgate"; }
std::wstring GetProductName() { return L"Varnholt"; }
std::wstring GetCurrentReleaseYear() { return L"2025"; }
}  // namespace ZOxProductInfo
