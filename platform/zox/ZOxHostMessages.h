#pragma once
// The stand-in host's own localised texts: message facility 75 (ids 0x604Bxxxx
// and the error ids 0xE04Bxxxx). The real host ships them in a resource library
// of its own; here they are built into the platform library, and the message
// loader falls back to this table while no library is registered for the
// facility. The wording is the stand-in's own. Add a row where a caller needs
// another host text; the table stays sorted by id.
#include <cstddef>

#include "platform/win/WinTypes.h"
#include "platform/zox/ZOxMessageTable.h"

inline constexpr DWORD kZOxHostFacility = 75;

// The same form as a resource library's table (ZOxMessageTableFn).
const ZOxMessageEntry* ZOxHostMessageTable(std::size_t* count);
