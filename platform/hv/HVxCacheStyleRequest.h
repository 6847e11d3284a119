#pragma once
// The request that caches a library style in a document: it copies the style
// (name, internal name and properties) into the document's collection of its
// kind as a new own, cached style, added last; the library style is left as it
// is and gives the copy from GetCachedStyle. Material styles only: any other
// style, a style already cached, or a document without a material collection
// fails with HVX_E_CANNOT_CACHE_STYLE. Journaled
// "Execute HVxCacheStyleRequest(style=<name>)"; a test makes it fail with
// standin::FailNext("HVxCacheStyleRequest").
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/YKxChangeRequest.h"
#include "platform/yk/YKxStyle.h"

inline constexpr DWORD HVX_E_CANNOT_CACHE_STYLE = 0xE0610100;

class HVxCacheStyleRequest : public YKxChangeRequest {
 public:
  explicit HVxCacheStyleRequest(YKxStyle* style) : m_style(style) {}
  const char* GetRequestName() const override { return "HVxCacheStyleRequest"; }
  std::string GetJournalText() const override;
  const NHeRef<YKxStyle>& GetStyle() const { return m_style; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  NHeRef<YKxStyle> m_style;
};
