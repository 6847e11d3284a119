#pragma once
// The text keys of the options: the name of each option in the command
// transcript, name/value maps, XML (with its blanks removed) and the registry.
// An options manager knows only the keys of its direction: 77 import options
// (76 for translation type 1, which has no option 43 "Link Visibility") or 56
// export options. Option 24 is stored as "CreateSurfMultiIndex" by a
// multi-index manager of the registry or transcript channel, and as
// "CreateSurfIndex" otherwise (always so in name/value maps).
//
// Identifiers outside 0 to 132 have no key.
#include <map>

#include "platform/mfc/CString.h"
#include "services/QLxOptionsDataType.h"
#include "services/eNeutralTransType.h"
#include "services/eQLxOptions.h"

// Keys by identifier (as int), as an options manager holds them.
using QLxOptionKeyMap = std::map<int, CString>;

namespace QLxOptionKeys {

// The key of an import option for a manager of this channel, multi-index flag
// and translation type; null when the identifier has none there.
const wchar_t* ImportKey(eQLxOptions id, QLxOptionsDataType channel, bool multiIndex, eNeutralTransType transType);
// The key of an export option; null when the identifier has none.
const wchar_t* ExportKey(eQLxOptions id);

// Fills an empty map with the import keys (ImportKey of every identifier that
// has one). A map that holds any entry is left as it is.
void BuildImportKeys(QLxOptionKeyMap& keys, QLxOptionsDataType channel, bool multiIndex, eNeutralTransType transType);
// Adds the export keys; an identifier already in the map keeps its key.
void BuildExportKeys(QLxOptionKeyMap& keys);

}  // namespace QLxOptionKeys
