#pragma once
// The request that adds a kernel body to a collector of the explicit
// environment: YWxAddEntitiesRequest(body, collector, flag). Journaled as
// "Execute YWxAddEntitiesRequest(body=<tag>, <flag>)"; fails without a collector.
#include "platform/kernel/PYxTypes.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"
#include "platform/yw/YWxExplicitEnv.h"

class YWxAddEntitiesRequest : public YKxChangeRequest {
 public:
  YWxAddEntitiesRequest(PYxBODY body, const NHeRef<YWxCollector>& collector, bool flag)
      : m_body(body), m_collector(collector), m_flag(flag) {}
  const char* GetRequestName() const override { return "YWxAddEntitiesRequest"; }
  std::string GetJournalText() const override {
    return std::string(GetRequestName()) + "(body=" + std::to_string(PYxEntityTag(m_body)) + ", " +
           (m_flag ? "1" : "0") + ")";
  }
  PYxBODY GetBody() const { return m_body; }
  bool GetFlag() const { return m_flag; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  PYxBODY m_body;
  NHeRef<YWxCollector> m_collector;
  bool m_flag;
};
