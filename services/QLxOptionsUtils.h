#pragma once
// Destination folders of imported components and assemblies, from the
// save-location options (1 "SaveLocationIndex", 2 "ComponentDestFolder", 3
// "AssemDestFolder", 123 "SaveInSubFolder") and the source file's path. The
// options manager's correction uses them, and the translators' dialogs.
//
// Every folder given back ends in a backslash. The display folders are what a
// dialog shows for the workspace destinations: the localised workspace root
// (IDS_QL_WORKSPACE_ROOT) in place of the workspace folder.
#include "platform/mfc/CString.h"

class QLxOptionsManager;

namespace QLxOptionsUtils {

// The workspace destinations of a source file:
//   workspace folder + imported folder name + source name without extension
// for components and for assemblies, and the display folders built the same
// way on the display root. The imported folder names are the host's
// (ZOx::GetImportedFolderName), else both the localised text of
// IDS_QL_IMPORTED_COMPONENTS_FOLDER. When the manager supports option 123,
// neither the folder names nor the source name are added.
void GetWorkspaceDest(const CString& source, QLxOptionsManager* manager, CString& componentFolder,
                      CString& assemblyFolder, CString& componentDisplay, CString& assemblyDisplay);

// The destinations for the manager's save location (option 1):
//   0  GetWorkspaceDest;
//   1  the component folder is option 2 made valid (GetValidDestPath), the
//      assembly folder option 3 made valid when that is supported; the display
//      folders stay;
//   2  both folders are the source file's folder;
// otherwise (option 1 not supported included) nothing changes.
void GetDestPath(const CString& source, QLxOptionsManager* manager, CString& componentFolder,
                 CString& assemblyFolder, CString& componentDisplay, CString& assemblyDisplay);

// Replaces an invalid folder (QLxStrUtils::DirectoryIsInvalid) with the host's
// default project folder, then gives it a trailing backslash; true when the
// folder was replaced. A valid folder comes back in its normal form.
bool GetValidDestPath(CString& folder);

}  // namespace QLxOptionsUtils
