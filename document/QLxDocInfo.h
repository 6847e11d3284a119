#pragma once
// One document a translator made or opened while replaying a transcript: the
// id the transcript knows it by and the path it was written to. Translators
// hand these to QLxVrnUtils::WriteDocumentInfoIntoTF and WriteLogInfo by
// pointer; the library keeps none of them.
#include <string>

struct QLxDocInfo {
  std::wstring docId;
  std::wstring docPath;
};
