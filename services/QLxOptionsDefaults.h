#pragma once
// The default records that an options manager starts from: one set for import
// managers (73 records, 72 for translation type 1, which has no option 43) and
// one for export managers (39 records). Options of a direction without a record
// here (import 37, 38, 82, 83 and 17 export options) are known by key only; a
// translator that uses one adds its own record.
//
// Installing inserts one record per identifier; an identifier already in the map
// keeps its record. Some import defaults are read from the host when the set is
// installed:
//   2, 3    the host's default project folder (ZOx::GetDefaultProjectDir)
//   9       true when the host is variant X (ZOxUtil::IsVarnholtX) and its file
//           preference for saving translation reports is 1
//   10      true when that preference is 2, or 1 on a host that is not variant X
//   30      the localised text of IDS_QL_CONSTRUCTION_GROUP_PREFIX (the message
//           facility of the module must be registered, as it is once the
//           module is attached)
//   113     the running language id (ZOxSharedUtil::GetRunningLanguageID)
// A host without preferences (KJxUtil::GetPreferences or GetFilePreferences
// null) counts as having no report preference: 9 and 10 are false.
#include <functional>

#include "services/QLxOptionKeys.h"
#include "services/QLxOptionsData.h"
#include "services/QLxOptionsDataType.h"
#include "services/eNeutralTransType.h"

namespace QLxOptionsDefaults {

// Installs the import set into an empty map; a map that holds any record is left
// as it is, and the host is then not asked.
void InstallImportDefaults(QLxOptionsDataMap& defaults, eNeutralTransType transType);
// Installs the export set; what the map holds already stays.
void InstallExportDefaults(QLxOptionsDataMap& defaults);

// What QLxOptionsManager::InitOptionsDefaultData does, on the manager's default
// and key maps. For import: asks transType() for the translation type, installs
// the import defaults, asks transType() again and builds the import keys for the
// channel and multi-index flag. For export: installs the export defaults and
// builds the export keys; transType is not called. A second call changes
// nothing: the first defaults and keys stay.
void InitDefaultsAndKeys(QLxOptionsDataMap& defaults, QLxOptionKeyMap& keys, QLxOptionsDataType channel,
                         bool import, bool multiIndex, const std::function<eNeutralTransType()>& transType);

}  // namespace QLxOptionsDefaults
