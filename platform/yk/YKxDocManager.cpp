/*
 * Plays the host's document manager over two fixed templates and the list of open documents from
 * standin::OpenDocuments. The template calls and OpenAsTemplate test for a forced failure, journal
 * the call, make a part or an assembly, and let PrepareNewDocument apply the settings a test has
 * chosen. Those settings, the document being opened and the factory call log share one
 * ManagerState, which the reset hook clears. Walks over templates and documents use one-based
 * positions, with 0 as the end.
 */
#include "platform/yk/YKxDocManager.h"

#include <algorithm>
#include <cwctype>
#include <memory>
#include <optional>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/WnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/detail/YkHooks.h"
#include "platform/wn/WNxUpdate.h"
#include "platform/yk/KJxUtil.h"

namespace standin::detail {
// Reaches private members of YKxSceneDoc for the test controls below. Both functions return
// references, so a control can replace or empty what the document holds.
struct DocHostAccess {
  static YKx::InterfaceSet& Interfaces(YKxSceneDoc* document) { return document->m_interfaces; }
  static std::unique_ptr<YKxDesignViewManager>& Views(YKxSceneDoc* document) { return document->m_designViews; }
};
}  // namespace standin::detail

namespace {

using standin::detail::Narrow;
using standin::detail::Record;
using standin::detail::ShouldFail;

// The view and units settings are read when a document is prepared, so changing them does not
// touch documents already made. An empty view name or unset units leave a new document as it was
// created.
struct ManagerState {
  std::wstring templatesFolder;
  std::wstring newDocumentView;
  std::optional<YKxUnitsSystem> newDocumentUnits;
  NHeRef<YKxSceneDoc> beingOpened;
  std::vector<standin::PartDocFactoryCall> factoryCalls;
};

ManagerState& state() {
  static auto* s = new ManagerState();  // outlives module unloads
  return *s;
}

// Assigns into the existing object rather than making a new one, so the reference
// PartDocFactoryCalls handed out stays valid and then shows an empty list.
const standin::detail::ResetHook g_reset([] { state() = ManagerState(); });

// The part template first, then the assembly template; they live as long as the process.
YKxDocTemplate* const* templates() {
  static YKxDocTemplate* const list[2] = {new YKxDocTemplate(kYKxPartTemplateClassId, kYKxPartDocument),
                                          new YKxDocTemplate(kYKxAssemblyTemplateClassId, kYKxAssemblyDocument)};
  return list;
}
// Must match the length of the list in templates(), which returns a bare pointer and so carries no
// length.
constexpr std::size_t kTemplateCount = 2;

// The folding follows the current C locale, so letters outside ASCII change only where that locale
// maps them.
std::wstring lower(std::wstring text) {
  for (wchar_t& ch : text) ch = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(ch)));
  return text;
}

// Only the text is lowered, so the suffix must be given in lower case. For "Bolt.VHP" and ".vhp"
// the cut is at 8 - 4 = 4, and ".VHP" lowered matches. The size test must come first: with a
// shorter text the subtraction would wrap and substr would throw.
bool endsWith(const std::wstring& text, const wchar_t* suffix) {
  std::wstring tail(suffix);
  return text.size() >= tail.size() && lower(text.substr(text.size() - tail.size())) == tail;
}

// Any other type gives null, which PrepareNewDocument accepts, so the template methods pass the
// result on untested.
YKxSceneDoc* newDocumentOfKind(YKxDocumentType type, const std::wstring& path) {
  if (type == kYKxPartDocument) return standin::NewPartDoc(path);
  if (type == kYKxAssemblyDocument) return standin::NewAssemblyDoc(path);
  return nullptr;
}

// The first argument only decides the kind; the second becomes the document's path. They differ
// for OpenAsTemplate, which passes an empty path to get an unsaved document.
YKxSceneDoc* newDocumentForFile(const std::wstring& file, const std::wstring& savedPath) {
  if (endsWith(file, L".vha")) return standin::NewAssemblyDoc(savedPath);
  if (endsWith(file, L".vhp")) return standin::NewPartDoc(savedPath);
  return nullptr;
}

}  // namespace

// --- templates ------------------------------------------------------------------

YKxPosition YKxDocTemplate::next(std::size_t from) const {
  // Returns one more than the index found, so that 0 can mean none is left. With a part, an
  // assembly and a part open, the part template gets next(0) = 1, next(1) = 3 and next(3) = 0.
  const auto& open = standin::OpenDocuments();
  for (std::size_t i = from; i < open.size(); ++i)
    if (open[i]->GetDocumentType() == m_type) return i + 1;
  return 0;
}

YKxPosition YKxDocTemplate::GetFirstDocPosition() const { return next(0); }

YKxSceneDoc* YKxDocTemplate::GetNextDoc(YKxPosition& position) const {
  const auto& open = standin::OpenDocuments();
  // The list may have shrunk since the position was given; one past its end finishes the walk
  // instead of indexing out of range.
  if (position == 0 || position > open.size()) {
    position = 0;
    return nullptr;
  }
  YKxSceneDoc* document = open[position - 1];
  // The one-based position of this document is also the zero-based index of the entry after it, so
  // the search resumes there without adding one.
  position = next(position);
  return document;
}

const standin::detail::FailurePoint g_failsOpenDocumentFile("YKxDocTemplate::OpenDocumentFile");

YKxSceneDoc* YKxDocTemplate::OpenDocumentFile(const wchar_t* path, bool makeVisible) {
  // A forced failure returns before the journal entry below and makes no document.
  if (ShouldFail("YKxDocTemplate::OpenDocumentFile")) return nullptr;
  Record("YKxDocTemplate::OpenDocumentFile " + (path ? Narrow(path) : std::string("none")) +
         (makeVisible ? " 1" : " 0"));
  YKxSceneDoc* document = newDocumentOfKind(m_type, path ? path : L"");
  standin::detail::PrepareNewDocument(document, true);
  return document;
}

const standin::detail::FailurePoint g_failsCreateNewDocument("YKxDocTemplate::CreateNewDocument");

YKxSceneDoc* YKxDocTemplate::CreateNewDocument() {
  if (ShouldFail("YKxDocTemplate::CreateNewDocument")) return nullptr;
  Record("YKxDocTemplate::CreateNewDocument");
  YKxSceneDoc* document = newDocumentOfKind(m_type, L"");
  standin::detail::PrepareNewDocument(document, true);
  return document;
}

const standin::detail::FailurePoint g_failsGetDocTemplate("KJxUtil::GetDocTemplate");

YKxDocTemplate* KJxUtil::GetDocTemplate(const ZOxGUID& classId, bool /*flag*/) {
  if (ShouldFail("KJxUtil::GetDocTemplate")) return nullptr;
  return YKxDocManager::Get().FindTemplate(classId);
}

// --- the manager ------------------------------------------------------------------

YKxDocManager& YKxDocManager::Get() {
  static auto* manager = new YKxDocManager();  // outlives module unloads
  return *manager;
}

YKxDocManager* KJxUtil::GetDocManager() { return &YKxDocManager::Get(); }

YKxPosition YKxDocManager::GetFirstDocTemplatePosition() const { return 1; }

YKxDocTemplate* YKxDocManager::GetNextDocTemplate(YKxPosition& position) const {
  if (position == 0 || position > kTemplateCount) {
    position = 0;
    return nullptr;
  }
  YKxDocTemplate* result = templates()[position - 1];
  // From position 1 the first call returns the part template and sets 2; the second returns the
  // assembly template and sets 0, because 2 < 2 is false.
  position = position < kTemplateCount ? position + 1 : 0;
  return result;
}

YKxDocTemplate* YKxDocManager::FindTemplate(const ZOxGUID& classId) const {
  for (std::size_t i = 0; i < kTemplateCount; ++i)
    if (templates()[i]->GetClassId() == classId) return templates()[i];
  return nullptr;
}

std::wstring YKxDocManager::GetDefaultTemplatePath(YKxDocTemplate* /*docTemplate*/,
                                                   const std::wstring& defaultFileName, const ZOxGUID* /*guid*/,
                                                   const std::wstring& /*name*/) {
  Record("GetDefaultTemplatePath " + Narrow(defaultFileName));
  if (state().templatesFolder.empty()) return L"";
  // No separator is inserted, so the folder must bring its own: "T/" and "Part.vhp" give
  // "T/Part.vhp", but "T" gives "TPart.vhp".
  return state().templatesFolder + defaultFileName;
}

const standin::detail::FailurePoint g_failsOpenAsTemplate("YKxDocManager::OpenAsTemplate");

YKxSceneDoc* YKxDocManager::OpenAsTemplate(const std::wstring& path, bool withView, bool flag) {
  if (ShouldFail("YKxDocManager::OpenAsTemplate")) return nullptr;
  Record("OpenAsTemplate " + Narrow(path) + (withView ? " 1" : " 0") + (flag ? " 1" : " 0"));
  YKxSceneDoc* document = newDocumentForFile(path, L"");
  // Passing false keeps this document from being registered as the one being opened, unlike those
  // the templates make.
  if (document) standin::detail::PrepareNewDocument(document, false);
  return document;
}

const standin::detail::FailurePoint g_failsOpenDocumentPath("YKxDocManager::OpenDocumentPath");

YKxSceneDoc* YKxDocManager::OpenDocumentPath(const YKxDocPath& path, void* /*reserved*/, int flags) {
  if (ShouldFail("YKxDocManager::OpenDocumentPath")) return nullptr;
  const std::wstring& text = path.GetDocPath();
  Record("OpenDocumentPath " + Narrow(text) + " " + std::to_string(path.GetKind()) + " " + std::to_string(flags));
  // The paths are compared as text, so two different spellings of one location do not match.
  for (YKxSceneDoc* open : standin::OpenDocuments())
    if (lower(open->GetPathName()) == lower(text)) return open;
  // There is no PrepareNewDocument call here, so this method applies neither the chosen view nor
  // the units, and registers nothing as being opened.
  return newDocumentForFile(text, text);
}

YKxSceneDoc* YKxDocManager::GetDocBeingOpened() const { return state().beingOpened.GetTarget(); }

void YKxDocManager::UnregisterDocBeingOpened(YKxSceneDoc* document) {
  Record("UnregisterDocBeingOpened " + (document ? Narrow(document->GetTitle()) : std::string()));
  // Another document's registration is left alone: unregistering A while B is being opened only
  // adds the journal entry.
  if (state().beingOpened.GetTarget() == document) state().beingOpened.Clear();
}

void YKxDocManager::CloseUnreferencedDocuments() {
  // Works on a copy, because closing a document may change the list being walked.
  std::vector<YKxSceneDoc*> open = standin::OpenDocuments();
  for (YKxSceneDoc* document : open) {
    if (document->DontDeleteMe() || document->GetFirstViewPosition()) continue;
    // The title is read before the close, while the document is certain to exist.
    Record("CloseDocument " + Narrow(document->GetTitle()));
    standin::CloseDocument(document);
  }
}

YKxMultiDocCloser::YKxMultiDocCloser() { Record("YKxMultiDocCloser begin"); }
YKxMultiDocCloser::~YKxMultiDocCloser() {
  // The flag starts false, so a scope left early by a return or an exception is journaled as
  // failed unless SetSucceeded was called before.
  Record(std::string("YKxMultiDocCloser end ") + (m_succeeded ? "succeeded" : "failed"));
}

// --- test controls ------------------------------------------------------------------

namespace standin {

void SetTemplatesFolder(std::wstring folder) { state().templatesFolder = std::move(folder); }
void SetNewDocumentUnitsSystem(std::optional<YKxUnitsSystem> units) { state().newDocumentUnits = units; }
void SetNewDocumentActiveDesignView(std::wstring name) { state().newDocumentView = std::move(name); }
const std::vector<PartDocFactoryCall>& PartDocFactoryCalls() { return state().factoryCalls; }

void SetUpdateInterface(YKxSceneDoc* document, bool updateState) {
  if (document) detail::DocHostAccess::Interfaces(document).SetUpdate(std::make_unique<WNxUpdate>(updateState));
}

void SetDocumentInterface(YKxSceneDoc* document, std::optional<int> kind) {
  if (!document) return;
  detail::DocHostAccess::Interfaces(document).SetDocument(kind ? std::make_unique<WNxDocument>(*kind) : nullptr);
}

void RemoveDesignViewManager(YKxSceneDoc* document) {
  // Resetting the owning pointer destroys the manager, so a pointer to it taken earlier must not
  // be used afterwards.
  if (document) detail::DocHostAccess::Views(document).reset();
}

std::vector<int> UpdateInterfaceCalls(YKxSceneDoc* document) {
  // A null document, a missing interface and an interface without recorded updates all give an
  // empty list.
  WNxUpdate* update = document ? detail::DocHostAccess::Interfaces(document).GetUpdate() : nullptr;
  return update ? update->GetUpdates() : std::vector<int>();
}

namespace detail {

void PrepareNewDocument(YKxSceneDoc* document, bool beingOpened) {
  if (!document) return;
  const std::wstring& view = state().newDocumentView;
  if (!view.empty()) {
    if (YKxDesignViewManager* views = document->GetDesignViewManager()) {
      // The view must exist before it can be activated. The add answers false when the name is
      // already there, as with the master's own name; that is ignored, since activation then finds
      // the existing view.
      views->AddDesignView(view);
      views->ActivateDesignView(view);
    }
  }
  if (state().newDocumentUnits) standin::SetUnitsSystem(document, *state().newDocumentUnits);
  // Only one document is remembered, so preparing a second one replaces the first even if it was
  // never unregistered.
  if (beingOpened) state().beingOpened = NHeRef<YKxSceneDoc>(document);
}

void RecordPartDocFactoryCall(PartDocFactoryCall call) { state().factoryCalls.push_back(std::move(call)); }

}  // namespace detail
}  // namespace standin
