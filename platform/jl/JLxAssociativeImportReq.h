#pragma once
// The host's associative-import request: brings a foreign file into a
// document so that it stays linked to its source. Made with Create (null when
// the host cannot make one, or as "JLxAssociativeImportReq::Create"), held by
// SmartPtr and run through the document's ProcessChangeRequest. It keeps its
// arguments: the file, the translator's id, the further sources (a list the
// library leaves empty) and the option block. Journaled
// "Execute JLxAssociativeImportReq(file=<file>, translator=<id name>,
// sources=<count>, designView=<text|none>)"; fails as "JLxAssociativeImportReq".
#include <string>
#include <vector>

#include "platform/jl/JLxAssociativeImportOptions.h"
#include "platform/yk/YKxChangeRequest.h"
#include "platform/zox/ZOxGUID.h"

class JLxAssociativeImportReq : public YKxChangeRequest {
 public:
  static JLxAssociativeImportReq* Create(const std::wstring& file, const ZOxGUID& translatorId,
                                         const std::vector<std::wstring>& sources,
                                         const JLxAssociativeImportOptions& options);

  const char* GetRequestName() const override { return "JLxAssociativeImportReq"; }
  std::string GetJournalText() const override;

  const std::wstring& GetFile() const { return m_file; }
  const ZOxGUID& GetTranslatorId() const { return m_translatorId; }
  const std::vector<std::wstring>& GetSources() const { return m_sources; }
  const JLxAssociativeImportOptions& GetOptions() const { return m_options; }

 private:
  JLxAssociativeImportReq(const std::wstring& file, const ZOxGUID& translatorId,
                          const std::vector<std::wstring>& sources, const JLxAssociativeImportOptions& options)
      : m_file(file), m_translatorId(translatorId), m_sources(sources), m_options(options) {}

  std::wstring m_file;
  ZOxGUID m_translatorId;
  std::vector<std::wstring> m_sources;
  JLxAssociativeImportOptions m_options;
};
