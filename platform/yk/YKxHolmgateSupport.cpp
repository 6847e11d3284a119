/*
 * Keeps two process-wide lookup tables for supports, one by id and one by lower-cased file
 * extension, and gives the base class its do-nothing preview defaults. Both tables hold bare
 * pointers that are not deleted here, so a support has to be unregistered before it is destroyed.
 * Registering again under the same key replaces the earlier entry.
 */
#include "platform/yk/YKxHolmgateSupport.h"

#include <cwctype>
#include <map>
#include <string>

#include "platform/standin/Controls.h"

namespace {

std::map<ZOxGUID, YKxHolmgateSupport*>& supports() {
  static std::map<ZOxGUID, YKxHolmgateSupport*> map;
  return map;
}

std::map<std::wstring, YKxHolmgateSupport*>& extensions() {
  static std::map<std::wstring, YKxHolmgateSupport*> map;
  return map;
}

// Registering, removing and lookup all pass through here; the keys match only while the three fold
// case the same way.
std::wstring lower(std::wstring text) {
  for (wchar_t& ch : text) ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
  return text;
}

const standin::detail::ResetHook g_reset([] {
  supports().clear();
  extensions().clear();
});

}  // namespace

YKxPreviewObject::~YKxPreviewObject() = default;

YKxHolmgateSupport::~YKxHolmgateSupport() = default;

YKxHolmgateSupport* YKxHolmgateSupport::GetSupport(const ZOxGUID& id) {
  auto it = supports().find(id);
  return it == supports().end() ? nullptr : it->second;
}

void YKxHolmgateSupport::RegisterSupport(const ZOxGUID& id, YKxHolmgateSupport* support) {
  if (support)
    supports()[id] = support;
  else
    supports().erase(id);
}

YKxHolmgateSupport* YKxHolmgateSupport::Find(const wchar_t* file) {
  if (!file) return nullptr;
  std::wstring text(file);
  std::size_t dot = text.find_last_of(L'.');
  // A separator after the last dot puts that dot in a folder name: "a.b\c" has no extension and
  // gives null, while "a.b\c.STEP" looks up "step".
  if (dot == std::wstring::npos || text.find_first_of(L"\\/", dot) != std::wstring::npos) return nullptr;
  auto it = extensions().find(lower(text.substr(dot + 1)));
  return it == extensions().end() ? nullptr : it->second;
}

void YKxHolmgateSupport::RegisterExtension(const std::wstring& extension, YKxHolmgateSupport* support) {
  if (support)
    extensions()[lower(extension)] = support;
  else
    extensions().erase(lower(extension));
}

DocumentTypeEnum YKxHolmgateSupport::GetDocumentType(const wchar_t*, DWORD) const { return kPartDocumentObject; }

LONG YKxHolmgateSupport::GetPreviewMode() const { return 0; }

YKxPreviewObject* YKxHolmgateSupport::CreatePreviewObject(const wchar_t*, YKxSceneDoc*) { return nullptr; }

JLxRootDerivedNode* YKxHolmgateSupport::CreatePreviewNode(const wchar_t*, YKxPreviewObject*, YKxSceneDoc*, LONG) {
  return nullptr;
}
