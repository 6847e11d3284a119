// What the client context asks of a document: its automation interfaces,
// closing it with its views, and its in-place edit server.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/com/IDispatch.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxInPlaceEditServer.h"
#include "platform/yk/YKxSceneDoc.h"

namespace {

using Servers = std::map<std::uint64_t, std::unique_ptr<YKxInPlaceEditServer>>;
// Servers are keyed by document serial, not by address, and the map is built on first use,
// whichever caller comes first.
Servers& servers() {
  static auto* map = new Servers();  // outlives module unloads
  return *map;
}
const standin::detail::ResetHook g_reset([] { servers().clear(); });

}  // namespace

const standin::detail::FailurePoint g_failsExternalQueryInterface("YKxSceneDoc::ExternalQueryInterface");

// The out pointer is cleared before the first E_NOINTERFACE exit, so a caller that ignores the
// result finds null. A forced failure returns before the journal entry; unavailable automation
// returns after it.
HRESULT YKxSceneDoc::ExternalQueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (standin::detail::ShouldFail("YKxSceneDoc::ExternalQueryInterface")) return E_NOINTERFACE;
  standin::detail::Record("ExternalQueryInterface " + standin::detail::Narrow(m_title) +
                          " autoDelete=" + (m_autoDelete ? "1" : "0"));
  // Borrowed without a reference, so the one QueryInterface adds is the only one the caller has to
  // release.
  IDispatch* automation = GetIDispatch(false);
  if (!automation) return E_NOINTERFACE;
  return automation->QueryInterface(iid, object);
}

void YKxSceneDoc::CloseDocumentAndViews(YKxSceneDoc* document) {
  if (!document) return;
  // The title is read before the close, which destroys the document. When the document is this
  // object, no member may be touched afterwards.
  standin::detail::Record("CloseDocumentAndViews " + standin::detail::Narrow(document->GetTitle()));
  standin::CloseDocument(document);
}

// Uses find rather than operator[], so asking about a document without a server adds no empty
// entry.
YKxInPlaceEditServer* YKxSceneDoc::GetInPlaceEditServer() {
  auto it = servers().find(GetSerial());
  return it == servers().end() ? nullptr : it->second.get();
}

YKxInPlaceEditServer::YKxInPlaceEditServer(const YKxSceneDoc* document, bool connected)
    : m_document(document), m_connected(connected), m_editor(m_connected, document ? document->GetTitle() : L"") {}

void YKxInPlaceEditor::Disconnect() {
  standin::detail::Record("YKxInPlaceEditor::Disconnect " + standin::detail::Narrow(m_title));
  m_connected = false;
}

namespace standin {

// An empty optional removes the server, while false installs one that is not connected. Setting
// again replaces and destroys the earlier server, so pointers from GetInPlaceEditServer do not
// outlive this call.
void SetInPlaceEditServer(YKxSceneDoc* document, std::optional<bool> connected) {
  if (!document) return;
  if (connected)
    servers()[document->GetSerial()] = std::make_unique<YKxInPlaceEditServer>(document, *connected);
  else
    servers().erase(document->GetSerial());
}

}  // namespace standin
