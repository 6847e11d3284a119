/*
 * Works out the folders that receive imported components and assemblies. GetDestPath reads the
 * save location from the options manager and either hands over to GetWorkspaceDest, validates the
 * folders the user chose, or takes the source file's own folder. The results go into the caller's
 * strings, and a branch that does not set one leaves its old content, so callers must give them a
 * sensible start value.
 */
#include "services/QLxOptionsUtils.h"

#include <string>

#include "platform/zox/ZOx.h"
#include "services/QLxMessageIds.h"
#include "services/QLxOptionsManager.h"
#include "services/QLxStrUtils.h"
#include "services/eQLxOptions.h"

using namespace QLxMessageIds;

namespace QLxOptionsUtils {

namespace {


// Only the presence of the option counts; its value is dropped. A null manager counts as no
// support, so GetWorkspaceDest then adds the folder and source names.
bool supports(QLxOptionsManager* manager, eQLxOptions id) {
  QLxOptionsValue ignored;
  return manager && manager->SupportedOption(id, ignored);
}

}  // namespace

// With the workspace D:\ws, a component folder name Parts and the source C:\in\gear.x, the
// component folder becomes D:\ws\Parts\gear\.
void GetWorkspaceDest(const CString& source, QLxOptionsManager* manager, CString& componentFolder,
                      CString& assemblyFolder, CString& componentDisplay, CString& assemblyDisplay) {
  CString folder, name;
  QLxStrUtils::SplitFullFilePath(source, folder, name);
  const CString workspace = QLxStrUtils::GetWorkspacePath(source);

  // These stay empty when SaveInSubFolder is supported, which makes both destinations the bare
  // workspace.
  CString subFolder, componentName, assemblyName;
  if (!supports(manager, eQLxOptions::SaveInSubFolder)) {
    subFolder = QLxStrUtils::TrimFileNameExt(name);
    std::wstring component, assembly;
    if (ZOx::GetImportedFolderName(component, assembly)) {
      componentName = CString(std::move(component));
      assemblyName = CString(std::move(assembly));
    } else {
      componentName = assemblyName = CString(ZOx::LoadZOxMessage(IDS_QL_IMPORTED_COMPONENTS_FOLDER));
    }
    // AddTrailingBackslash keeps an empty name empty, so the joins below get no doubled separator.
    componentName = QLxStrUtils::AddTrailingBackslash(componentName);
    assemblyName = QLxStrUtils::AddTrailingBackslash(assemblyName);
  }

  componentFolder = QLxStrUtils::AddTrailingBackslash(workspace + componentName + subFolder);
  assemblyFolder = QLxStrUtils::AddTrailingBackslash(workspace + assemblyName + subFolder);

  const CString displayRoot = CString(ZOx::LoadZOxMessage(IDS_QL_WORKSPACE_ROOT)) + L"\\";
  componentDisplay = QLxStrUtils::AddTrailingBackslash(displayRoot + componentName + subFolder);
  assemblyDisplay = QLxStrUtils::AddTrailingBackslash(displayRoot + assemblyName + subFolder);
}

void GetDestPath(const CString& source, QLxOptionsManager* manager, CString& componentFolder,
                 CString& assemblyFolder, CString& componentDisplay, CString& assemblyDisplay) {
  if (!manager) return;
  const int location = manager->GetOptionValue(eQLxOptions::SaveLocationIndex);
  switch (location) {
    case 0:
      GetWorkspaceDest(source, manager, componentFolder, assemblyFolder, componentDisplay, assemblyDisplay);
      break;
    case 1: {
      CString component = manager->GetOptionValue(eQLxOptions::ComponentDestFolder);
      GetValidDestPath(component);
      componentFolder = component;
      // Fetched through SupportedOption because the assembly folder must keep the caller's text
      // when the option is not supported.
      QLxOptionsValue assembly;
      if (manager->SupportedOption(eQLxOptions::AssemDestFolder, assembly)) {
        CString text = assembly;
        GetValidDestPath(text);
        assemblyFolder = text;
      }
      break;
    }
    case 2:
      componentFolder = QLxStrUtils::GetImportLocation(source);
      assemblyFolder = componentFolder;
      break;
    default:
      break;
  }
}

// DirectoryIsInvalid rewrites a valid folder into its normal form but leaves an invalid one alone.
// The backslash is added last so that the default project folder gets one too.
bool GetValidDestPath(CString& folder) {
  const bool invalid = QLxStrUtils::DirectoryIsInvalid(folder);
  if (invalid) folder = CString(ZOx::GetDefaultProjectDir());
  folder = QLxStrUtils::AddTrailingBackslash(folder);
  return invalid;
}

}  // namespace QLxOptionsUtils
