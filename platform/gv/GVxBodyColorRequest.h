#pragma once
// The request that gives bodies of a part one rendering style as a whole:
// GVxBodyColorRequest(nodes, style). Stores its arguments; journaled
// "Execute GVxBodyColorRequest(nodes=[<node ids>], style=<style name|none>)";
// fails as "GVxBodyColorRequest". Nothing the library reads back depends on
// the style it sets, so executing applies nothing more.
#include <string>

#include "platform/kn/KNxNodes.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"
#include "platform/yk/YKxRenderingStyle.h"

class GVxBodyColorRequest : public YKxChangeRequest {
 public:
  GVxBodyColorRequest(KNxNodes nodes, NHeRef<YKxRenderingStyle> style)
      : m_nodes(std::move(nodes)), m_style(std::move(style)) {}
  const char* GetRequestName() const override { return "GVxBodyColorRequest"; }
  std::string GetJournalText() const override;
  const KNxNodes& GetNodes() const { return m_nodes; }
  const NHeRef<YKxRenderingStyle>& GetStyle() const { return m_style; }

 private:
  KNxNodes m_nodes;
  NHeRef<YKxRenderingStyle> m_style;
};
