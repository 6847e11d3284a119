#pragma once
// The host's request that adds an OLE container item to a document: it reads
// the whole file at `path` and adds it, under `name`, as a new embedded item
// (a fixed entry) of the document's OLE link/embed folder (HVxOleUtil). A
// second item of a name already there is added beside the first.
// The OLE object type is stored with the item; the three flags and the GUID
// are kept as given and mean nothing more here.
// Journaled "Execute YKxCreateCntrItemRequest(path=<path>, type=<type>,
// name=<name>)". A file that cannot be read (unmapped path, missing, a folder,
// a link in the last place, held open by another process) fails the request
// with YKX_E_FILE_UNREADABLE naming the path, and nothing is added.
#include <optional>
#include <string>

#include "platform/yk/YKxChangeRequest.h"
#include "platform/zox/ZOxGUID.h"

class YKxCreateCntrItemRequest : public YKxChangeRequest {
 public:
  YKxCreateCntrItemRequest(const std::wstring& path, int oleObjectType, bool a, const ZOxGUID* guid, bool b,
                           bool c, const std::wstring& name);

  const char* GetRequestName() const override { return "YKxCreateCntrItemRequest"; }
  std::string GetJournalText() const override;

  const std::wstring& GetPath() const { return m_path; }
  int GetOleObjectType() const { return m_oleObjectType; }
  bool GetFlagA() const { return m_a; }
  // Null when the request was given none.
  const ZOxGUID* GetGuid() const { return m_guid ? &*m_guid : nullptr; }
  bool GetFlagB() const { return m_b; }
  bool GetFlagC() const { return m_c; }
  const std::wstring& GetName() const { return m_name; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  std::wstring m_path;
  int m_oleObjectType;
  bool m_a;
  std::optional<ZOxGUID> m_guid;
  bool m_b;
  bool m_c;
  std::wstring m_name;
};
