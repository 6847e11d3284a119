#pragma once
// Hears the events of a file-reference crawl and keeps the name of every file
// the framework reported as not found (a ZEP::FileException of code 1 with a
// name), each once, in the order reported. Every other event is ignored.
#include <vector>

#include "platform/zep/ITranslationEventListener.h"
#include "platform/zep/UTF16String.h"
#include "services/QLxZEPIdIndex.h"

class QLxFileReferenceEventListener : public ZEP::ITranslationEventListener {
 public:
  QLxFileReferenceEventListener() = default;
  QLxFileReferenceEventListener(const QLxFileReferenceEventListener&) = default;
  QLxFileReferenceEventListener& operator=(const QLxFileReferenceEventListener&) = default;
  ~QLxFileReferenceEventListener() override;

  void OnEvent(const ZEP::ExceptionEvent* event) override;
  using ZEP::ITranslationEventListener::OnEvent;

  // Appends every name recorded to out; false (out untouched) when none.
  bool AllMissingFiles(std::vector<ZEP::UTF16String>& out) const;

 private:
  std::vector<ZEP::UTF16String> m_missingFiles;
  QLxZEPIdIndex m_seen;  // the same names, for the duplicate test
};
