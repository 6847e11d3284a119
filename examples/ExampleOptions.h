#pragma once
// The options manager of the example importer: the import defaults, the
// common import options plus the two report options ("EmbedInDocument",
// "SaveToDisk"), and the values the user saved in an options file.
//  1. ExampleOptions options;            // defaults installed, options chosen
//  2. options.ReadSavedOptions(file, input): the saved values, corrected for
//     an import of `input`;
//  3. hand &options to the translator object and the reporter, which keep it
//     without owning it.
#include <string>

#include "services/QLxOptionsManager.h"

class ExampleOptions : public QLxOptionsManager {
 public:
  ExampleOptions();

  // Reads the XML file at the Windows path `file` (its root element holds one
  // "QLxOptions" element, as WriteXMLOptionsData writes it) and corrects the
  // values for an import of `inputFile`. False, with `error` set, when the file
  // cannot be read or holds no options; the defaults stay then.
  bool ReadSavedOptions(const std::wstring& file, const std::wstring& inputFile, std::wstring& error);
};
