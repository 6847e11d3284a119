#pragma once
// The request that makes a named group of a part: YWxCreateGroupRequest(part,
// name, first, flag, text). It makes a collector labelled with the name in the
// document's segment and lists it on the part's explicit-environment instance
// node (made first when the part has none); GetCollector gives it afterwards
// (empty before, or when the request failed). Journaled "Execute
// YWxCreateGroupRequest(name=<name>, <flag>)"; fails without a part, and
// throws std::runtime_error when a test asks ("YWxCreateGroupRequest::Throw").
#include <string>

#include "platform/kn/KNxPart.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"
#include "platform/yw/YWxCollector.h"

class YWxCreateGroupRequest : public YKxChangeRequest {
 public:
  YWxCreateGroupRequest(const NHeRef<KNxPart>& part, std::wstring name, bool first, bool flag, std::wstring text)
      : m_part(part), m_name(std::move(name)), m_first(first), m_flag(flag), m_text(std::move(text)) {}
  const char* GetRequestName() const override { return "YWxCreateGroupRequest"; }
  std::string GetJournalText() const override;
  NHeRef<YWxCollector> GetCollector() const { return m_collector; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  NHeRef<KNxPart> m_part;
  std::wstring m_name;
  bool m_first;
  bool m_flag;
  std::wstring m_text;
  NHeRef<YWxCollector> m_collector;
};
