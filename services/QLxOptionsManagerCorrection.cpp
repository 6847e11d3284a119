// QLxOptionsManager: correction of the values read, and the destination folders.
#include "services/QLxDocumentHooks.h"
#include "services/QLxOptionListTypes.h"
#include "services/QLxOptionsManager.h"
#include "services/QLxOptionsUtils.h"
#include "services/QLxStrUtils.h"

namespace {

using enum eQLxOptions;

// Mends import options after a channel has filled them and works out the destination folders. The
// read flag steers most steps: a stored value that is out of range goes back to its default, and
// some options that no store supplied get a fixed value. The environment is taken first, because
// the insert-import option then decides whether the saving options are switched off or checked and
// the folders computed. SetDestPath runs after the save location has been range-checked, since it
// branches on that value.
bool outOfRange(const QLxOptionsValue& value, LONG bound) {
  LONG n = value.m_lValue;
  return n < 0 || n > bound;
}

}  // namespace

void QLxOptionsManager::ResetWhenOutOfRange(eQLxOptions id, LONG bound) {
  // Only a value that a store supplied is tested. With bound 1, a read 0 or 1 stays and a read 2
  // or -1 goes back to the default record's value.
  QLxOptionsValue value;
  if (ExistedOption(id, value, true) && outOfRange(value, bound)) UpdateOptionValue(id);
}

void QLxOptionsManager::CorrectCommonOptionsData(QLxOptionsDataType type, const CString& sourcePath, bool import,
                                                 bool extendedSurfaceChoices, QLxOptionsEnv* env) {
  if (import) CorrectImportOptionsData(type, sourcePath, extendedSurfaceChoices, env);
}

void QLxOptionsManager::CorrectImportOptionsData(QLxOptionsDataType type, const CString& sourcePath,
                                                 bool extendedSurfaceChoices, QLxOptionsEnv* env) {
  if (env) {
    // A transcript can carry the environment options itself, so here the caller's description only
    // fills in PlaceComponent when the line did not give it; the other two flags are not taken.
    if (type == QLxTranscriptDataType) {
      if (!WasRead(m_envOptions, PlaceComponent)) SetOptionEnvValue(PlaceComponent, env->m_bPlaceComponent);
    } else {
      SetOptionEnvValue(InsertImport, env->m_bInsertImport);
      SetOptionEnvValue(DragAndDrop, env->m_bDragAndDrop);
      SetOptionEnvValue(PlaceComponent, env->m_bPlaceComponent);
    }
  }

  // With a transcript or a name/value map, an absent CreateIFO means off; with the registry the
  // current value stays.
  if (!WasRead(m_supportedOptions, CreateIFO) && type != QLxRegistryDataType) SetOptionValue(CreateIFO, false);
  ResetWhenOutOfRange(ImportKELBIndex, 1);

  // Surface creation: 0 to 2 and 5 are always choices, 3 and 4 only in the
  // construction environment, 2 and 4 only in the extended set.
  QLxOptionsValue surf;
  const bool surfRead = ExistedOption(CreateSurfIndex, surf, true);
  // Taken once, before any reset: the tests below all judge the value as it arrived, not the one a
  // reset has put in its place.
  const LONG v = surf.m_lValue;
  if (surfRead) {
    // A read 3 stays only with the construction environment enabled. A read 4 needs that and, by
    // the next test, the extended choices as well. A read 7 or -1 is always reset.
    bool keep = (v >= 0 && v <= 2) || v == 5 ||
                ((v == 3 || v == 4) && QLxDocumentHooks::Get().isConstructionEnvironmentEnabled());
    if (!keep) UpdateOptionValue(CreateSurfIndex);
  }
  // Does not ask for the read flag, so an unread 2 or 4 goes back to the default record's value as
  // well.
  if (!extendedSurfaceChoices && (v == 2 || v == 4)) UpdateOptionValue(CreateSurfIndex);
  QLxOptionsValue ifo;
  // When both options were read and CreateIFO is on, only 1 and 2 agree with it: a read 0 or 5 is
  // reset here.
  if (ExistedOption(CreateIFO, ifo, true) && ifo.m_bValue && surfRead && v != 1 && v != 2)
    UpdateOptionValue(CreateSurfIndex);

  ResetWhenOutOfRange(GroupNameIndex, 1);
  ResetWhenOutOfRange(CEGroupLevel, 1);

  // An insert import has its saving options forced off and skips SetDestPath, so folders 2 and 3
  // keep the values they had.
  if (GetOptionEnvValue(InsertImport).m_bValue) {
    SetOptionValue(EnableSaveComponentDuringLoad, false);
    SetOptionValue(CheckDuringLoad, false);
    SetOptionValue(ImportKELB, true);
    SetOptionValue(ExplodeMSB2Assm, false);
    SetOptionValue(SaveToDisk, false);
  } else {
    ResetWhenOutOfRange(SaveLocationIndex, 2);
    ResetWhenOutOfRange(ImportUnit, 7);
    QLxOptionsValue kelb;
    // Applies only when ImportKELB was read as true; a default of true does not switch
    // ExplodeMSB2Assm off.
    if (ExistedOption(ImportKELB, kelb, true) && kelb.m_bValue) SetOptionValue(ExplodeMSB2Assm, false);
    SetDestPath(sourcePath);
    QLxOptionsValue saveToDisk, saveDuringLoad;
    // A transcript that says nothing about SaveToDisk gets it switched off when saving during load
    // is supported and off; a SaveToDisk that was read is respected.
    if (type == QLxTranscriptDataType && SupportedOption(SaveToDisk, saveToDisk) &&
        !WasRead(m_supportedOptions, SaveToDisk) && SupportedOption(EnableSaveComponentDuringLoad, saveDuringLoad) &&
        !saveDuringLoad.m_bValue)
      SetOptionValue(SaveToDisk, false);
  }

  // The opposite of CreateIFO above: outside the registry, an absent value means on, for insert
  // imports too.
  if (!WasRead(m_supportedOptions, AutoStitchAndPromote) && type != QLxRegistryDataType)
    SetOptionValue(AutoStitchAndPromote, true);
}

void QLxOptionsManager::SetDestPath(const CString& sourcePath) {
  QLxOptionsValue location;
  if (sourcePath.IsEmpty() || !SupportedOption(SaveLocationIndex, location)) return;
  LONG where = location.m_lValue;
  // Without a stored location, the mere support of SaveInSubFolder selects the source's folder;
  // its value is not looked at.
  if (!WasRead(m_supportedOptions, SaveLocationIndex)) {
    QLxOptionsValue subFolder;
    where = SupportedOption(SaveInSubFolder, subFolder) ? eSaveBesideSource : eSaveInUserFolder;
  }

  QLxOptionsValue separate;
  const bool hasSeparate = SupportedOption(SaveAssemSeperateFolder, separate);
  switch (where) {
    case eSaveInProjectWorkspace: {
      CString component, assembly, componentDisplay, assemblyDisplay;
      QLxOptionsUtils::GetWorkspaceDest(sourcePath, this, component, assembly, componentDisplay, assemblyDisplay);
      SetOptionValue(ComponentDestFolder, component);
      // With separate folders off, assemblies go where the components go; if the separate option
      // is not supported, the assembly folder is left alone.
      if (hasSeparate) SetOptionValue(AssemDestFolder, separate.m_bValue ? assembly : component);
      break;
    }
    case eSaveInUserFolder: {
      CString component = GetOptionValue(ComponentDestFolder).m_strValue;
      // Only a folder that was read is tested. The fallback must come before the next statement,
      // which fetches the value again to add the backslash.
      if (WasRead(m_supportedOptions, ComponentDestFolder) && QLxStrUtils::DirectoryIsInvalid(component))
        UpdateOptionValue(ComponentDestFolder);
      SetOptionValue(ComponentDestFolder,
                     QLxStrUtils::AddTrailingBackslash(GetOptionValue(ComponentDestFolder).m_strValue));
      if (!hasSeparate) break;
      if (!separate.m_bValue) {
        // Copies the component folder after its own correction, so both options name the same
        // place.
        SetOptionValue(AssemDestFolder, GetOptionValue(ComponentDestFolder));
      } else {
        CString assembly = GetOptionValue(AssemDestFolder).m_strValue;
        if (WasRead(m_supportedOptions, AssemDestFolder) && QLxStrUtils::DirectoryIsInvalid(assembly))
          UpdateOptionValue(AssemDestFolder);
      }
      SetOptionValue(AssemDestFolder, QLxStrUtils::AddTrailingBackslash(GetOptionValue(AssemDestFolder).m_strValue));
      break;
    }
    case eSaveBesideSource: {
      // Both folders become the source's location here, whatever the separate-folder option says.
      CString folder = QLxStrUtils::GetImportLocation(sourcePath);
      SetOptionValue(ComponentDestFolder, folder);
      QLxOptionsValue assembly;
      if (SupportedOption(AssemDestFolder, assembly)) SetOptionValue(AssemDestFolder, folder);
      break;
    }
    default:
      break;
  }
}
