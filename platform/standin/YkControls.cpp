/*
 * Keeps the documents a test opens in one process-wide record: an owning list, a matching list of
 * plain pointers and the active document. The builders work out a title, construct the document
 * and pass it to keep, which enters it in both lists; CloseDocument and the reset hook take it out
 * of both again. The other controls write or read document fields through small access structs, or
 * add explosions to a presentation document.
 */
#include "platform/standin/YkControls.h"

#include <algorithm>
#include <memory>

#include "platform/standin/Controls.h"
#include "platform/yk/HVxSceneDoc.h"
#include "platform/yk/QJxExplosionDoc.h"

namespace standin::detail {

// The document fields a test sets or reads back.
struct DocAccess {
  // The setters' accessors return references, so a control assigns straight into the document's
  // field; the read-back ones take a const document and return copies.
  static std::wstring& PathName(YKxSceneDoc* d) { return d->m_pathName; }
  static std::wstring& Title(YKxSceneDoc* d) { return d->m_title; }
  static YKxDocumentType& Type(YKxSceneDoc* d) { return d->m_type; }
  static YKxDocSubType& SubType(YKxSceneDoc* d) { return d->m_subType; }
  static bool& HasBeenDisplayed(YKxSceneDoc* d) { return d->m_hasBeenDisplayed; }
  static bool& HasView(YKxSceneDoc* d) { return d->m_hasView; }
  static int& PathKind(YKxSceneDoc* d) { return d->m_pathKind; }
  static int UpdateAllViews(const YKxSceneDoc* d) { return d->m_updateAllViews; }
  static int DontDeleteMe(const YKxSceneDoc* d) { return d->m_dontDeleteMe; }
  static bool TranslatedFromAddIn(const YKxSceneDoc* d) { return d->m_translatedFromAddIn; }
};

}  // namespace standin::detail

namespace standin {
namespace {

using detail::DocAccess;

// The host's open documents, in creation order, and the active one.
struct World {
  std::vector<std::unique_ptr<YKxSceneDoc>> owned;
  std::vector<YKxSceneDoc*> open;
  YKxSceneDoc* active = nullptr;
  int unsavedParts = 0;
  int unsavedAssemblies = 0;
  int unsavedOthers = 0;
};

// Built on first use, so it is ready whichever static initializer or test asks for it first.
World& world() {
  static auto* w = new World();  // outlives module unloads at process exit
  return *w;
}

void resetWorld() {
  World& w = world();
  // The plain pointers go before the documents, so neither OpenDocuments nor ActiveDocument names
  // a document whose destructor has begun.
  w.active = nullptr;
  w.open.clear();
  // Newest first, as the host closes them.
  while (!w.owned.empty()) w.owned.pop_back();
  // Numbering starts again: the first unsaved part after a reset is Part1.
  w.unsavedParts = w.unsavedAssemblies = w.unsavedOthers = 0;
}

const detail::ResetHook g_reset(&resetWorld);

// With an empty path the counter is raised first and then used: stem Part and count 0 give Part1
// and leave the count at 1. Otherwise the text after the last backslash is the title, and a path
// without one is used whole; the count stays as it is.
std::wstring titleFor(const std::wstring& path, const wchar_t* unsavedStem, int& unsavedCount) {
  if (path.empty()) return unsavedStem + std::to_wstring(++unsavedCount);
  std::size_t slash = path.find_last_of(L'\\');
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

template <class Doc>
Doc* keep(std::unique_ptr<Doc> document) {
  // Taken before the move, which leaves `document` empty. It also keeps the concrete class for the
  // caller, while the lists hold the base class.
  Doc* raw = document.get();
  world().owned.push_back(std::move(document));
  world().open.push_back(raw);
  return raw;
}

}  // namespace

KYxPartDoc* NewPartDoc(const std::wstring& path) {
  return keep(std::make_unique<KYxPartDoc>(path, titleFor(path, L"Part", world().unsavedParts)));
}

HJxAssmDoc* NewAssemblyDoc(const std::wstring& path) {
  return keep(
      std::make_unique<HJxAssmDoc>(path, titleFor(path, L"Assembly", world().unsavedAssemblies)));
}

// Every type made here shares one counter with NewExplosionDoc, so a presentation made right after
// Document1 is titled Presentation2.
YKxSceneDoc* NewSceneDoc(YKxDocumentType type, const std::wstring& path) {
  return keep(std::make_unique<YKxSceneDoc>(type, path,
                                            titleFor(path, L"Document", world().unsavedOthers)));
}

const std::vector<YKxSceneDoc*>& OpenDocuments() { return world().open; }

bool CloseDocument(YKxSceneDoc* document) {
  World& w = world();
  auto owned = std::find_if(w.owned.begin(), w.owned.end(),
                            [document](const auto& held) { return held.get() == document; });
  // A null or unknown pointer changes nothing. Past this point the document is also in the open
  // list, because keep, resetWorld and this function change both lists together.
  if (!document || owned == w.owned.end()) return false;
  w.open.erase(std::find(w.open.begin(), w.open.end(), document));
  if (w.active == document) w.active = nullptr;
  // Destroys the document, so it comes after the open list and the active pointer have let go of
  // it. The caller's pointer is dangling from here on.
  w.owned.erase(owned);
  return true;
}

void SetActiveDocument(YKxSceneDoc* document) { world().active = document; }
YKxSceneDoc* ActiveDocument() { return world().active; }

// This and the field controls down to IsTranslatedFromAddIn need a non-null document, because
// DocAccess dereferences it unchecked.
void SetPathName(YKxSceneDoc* document, const std::wstring& path) {
  DocAccess::PathName(document) = path;
}
void SetTitle(YKxSceneDoc* document, const std::wstring& title) {
  DocAccess::Title(document) = title;
}
void SetDocumentType(YKxSceneDoc* document, YKxDocumentType type) {
  DocAccess::Type(document) = type;
}
void SetDocSubType(YKxSceneDoc* document, YKxDocSubType subType) {
  DocAccess::SubType(document) = subType;
}
void SetHasBeenDisplayed(YKxSceneDoc* document, bool displayed) {
  DocAccess::HasBeenDisplayed(document) = displayed;
}
void SetPathKind(YKxSceneDoc* document, int kind) { DocAccess::PathKind(document) = kind; }
void SetHasView(YKxSceneDoc* document, bool hasView) { DocAccess::HasView(document) = hasView; }

int UpdateAllViewsCount(const YKxSceneDoc* document) {
  return DocAccess::UpdateAllViews(document);
}
int DontDeleteMeCount(const YKxSceneDoc* document) {
  return DocAccess::DontDeleteMe(document);
}
bool IsTranslatedFromAddIn(const YKxSceneDoc* document) {
  return DocAccess::TranslatedFromAddIn(document);
}

}  // namespace standin

namespace standin::detail {
struct ClientFeatureAccess {
  static void SetAvailable(HVxSceneDoc* document, bool available) { document->m_entriesAvailable = available; }
};
}  // namespace standin::detail

namespace standin {

void SetClientFeatureEntriesAvailable(HVxSceneDoc* document, bool available) {
  if (document) detail::ClientFeatureAccess::SetAvailable(document, available);
}

}  // namespace standin

namespace standin {

QJxExplosionDoc* NewExplosionDoc(bool withSet) {
  auto* document =
      keep(std::make_unique<QJxExplosionDoc>(L"", titleFor(L"", L"Presentation", world().unsavedOthers)));
  // Called for its effect on the document; the set it returns is not needed here.
  document->GetExplosionSet(withSet);
  return document;
}

void AddExplosion(QJxExplosionDoc* document, const std::wstring& name, const std::wstring& designView,
                  const std::wstring& positionalRep, KNxAssembly* root) {
  if (QJxExplosionSet* set = document ? document->GetExplosionSet(true) : nullptr)
    set->AddExplosion({name, designView, positionalRep, NHeRef<KNxAssembly>(root)});
}

}  // namespace standin
