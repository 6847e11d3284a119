#pragma once
// The host's request that makes a part document derive from a file of a newer
// host version. Made with Create (null when the host cannot make one, or as
// "GVxDerivedFuturePartRequest::Create") with the file, the further sources (a
// list the library leaves empty) and whether a component is derived; the
// design view and positional representation to derive are set afterwards.
// Held by SmartPtr and run through the document's ProcessChangeRequest.
// Journaled "Execute GVxDerivedFuturePartRequest(file=<file>, sources=<count>,
// component=<0|1>, designView=<text>, positional=<text>)"; fails as
// "GVxDerivedFuturePartRequest".
#include <string>
#include <vector>

#include "platform/yk/YKxChangeRequest.h"

class GVxDerivedFuturePartRequest : public YKxChangeRequest {
 public:
  static GVxDerivedFuturePartRequest* Create(const std::wstring& file, const std::vector<std::wstring>& sources,
                                             bool deriveComponent);

  const char* GetRequestName() const override { return "GVxDerivedFuturePartRequest"; }
  std::string GetJournalText() const override;

  void SetDesignView(const std::wstring& name) { m_designView = name; }
  void SetPositionalRep(const std::wstring& name) { m_positionalRep = name; }
  const std::wstring& GetFile() const { return m_file; }
  const std::wstring& GetDesignView() const { return m_designView; }
  const std::wstring& GetPositionalRep() const { return m_positionalRep; }
  bool GetDeriveComponent() const { return m_deriveComponent; }

 private:
  GVxDerivedFuturePartRequest(const std::wstring& file, const std::vector<std::wstring>& sources,
                              bool deriveComponent)
      : m_file(file), m_sources(sources), m_deriveComponent(deriveComponent) {}

  std::wstring m_file;
  std::vector<std::wstring> m_sources;
  bool m_deriveComponent;
  std::wstring m_designView;
  std::wstring m_positionalRep;
};
