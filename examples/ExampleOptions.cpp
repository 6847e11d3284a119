#include "ExampleOptions.h"

#include "platform/zox/NQxXmlElement.h"
#include "services/QLxOptionsEnv.h"

ExampleOptions::ExampleOptions() {
  // The import defaults and keys. The channel only picks the key of one option
  // (surface creation); the registry's is the one a saved file uses too.
  InitOptionsDefaultData(QLxRegistryDataType, true, false);
  AddCommonOptionsFilter(true);
  // The report options are no common options: an importer that writes a
  // report supports them itself.
  AddOptionFilter(eQLxOptions::EmbedInDocument);
  AddOptionFilter(eQLxOptions::SaveToDisk);
}

bool ExampleOptions::ReadSavedOptions(const std::wstring& file, const std::wstring& inputFile, std::wstring& error) {
  NQxXmlElement saved;
  if (!saved.load(file, &error)) return false;
  if (saved.find(L"QLxOptions") == saved.end()) {
    error = L"no QLxOptions element in " + file;
    return false;
  }
  ReadXMLOptionsData(saved, false);

  // A plain import: not into an open document, not dropped, not placed as a
  // component. The XML channel has no channel number of its own; saved
  // settings are corrected as the registry's are, so no value the user chose
  // is replaced by an importer's preset.
  QLxOptionsEnv environment;
  CorrectCommonOptionsData(QLxRegistryDataType, CString(inputFile), true, false, &environment);
  return true;
}
