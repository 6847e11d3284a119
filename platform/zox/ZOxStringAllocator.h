#pragma once
// The utility library's allocator for the library's wide strings. On this
// platform it is the standard allocator, so a ZOxWString is a std::wstring and
// the two mix freely.
#include <memory>
#include <string>

template <class T>
using ZOxStringAllocator = std::allocator<T>;

using ZOxWString = std::basic_string<wchar_t, std::char_traits<wchar_t>, ZOxStringAllocator<wchar_t>>;
