#pragma once
// The request that gives a group of the explicit environment a rendering
// style: GVxEEGroupColorRequest(collector, style, flag). Stores its arguments;
// journaled "Execute GVxEEGroupColorRequest(style=<style>, <flag>)"; fails as
// "GVxEEGroupColorRequest".
#include <string>

#include "platform/nhe/NHeRef.h"
#include "platform/standin/Controls.h"
#include "platform/yk/YKxChangeRequest.h"
#include "platform/yw/YWxCollector.h"

class GVxEEGroupColorRequest : public YKxChangeRequest {
 public:
  GVxEEGroupColorRequest(const NHeRef<YWxCollector>& collector, std::wstring style, bool flag)
      : m_collector(collector), m_style(std::move(style)), m_flag(flag) {}
  const char* GetRequestName() const override { return "GVxEEGroupColorRequest"; }
  std::string GetJournalText() const override {
    return std::string(GetRequestName()) + "(style=" + standin::detail::Narrow(m_style) + ", " +
           (m_flag ? "1" : "0") + ")";
  }

 private:
  NHeRef<YWxCollector> m_collector;
  std::wstring m_style;
  bool m_flag;
};
