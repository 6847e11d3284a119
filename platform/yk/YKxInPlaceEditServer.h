#pragma once
// The in-place editing side of a document that another application embeds:
// the server knows the container it is connected to and holds the editor that
// runs inside it. A document has one only while a test gives it one
// (standin::SetInPlaceEditServer); the document owns it.
//   if (server->IsConnectedTo(doc)) server->GetInPlaceEditor()->Disconnect();
// Disconnect journals "YKxInPlaceEditor::Disconnect <title>" and leaves the
// server unconnected.
#include <string>
#include <utility>

class YKxSceneDoc;

class YKxInPlaceEditor {
 public:
  explicit YKxInPlaceEditor(bool& connected, std::wstring title)
      : m_connected(connected), m_title(std::move(title)) {}
  void Disconnect();

 private:
  bool& m_connected;
  std::wstring m_title;
};

class YKxInPlaceEditServer {
 public:
  YKxInPlaceEditServer(const YKxSceneDoc* document, bool connected);
  YKxInPlaceEditServer(const YKxInPlaceEditServer&) = delete;
  YKxInPlaceEditServer& operator=(const YKxInPlaceEditServer&) = delete;

  // Whether the server is connected and serves that document.
  bool IsConnectedTo(const YKxSceneDoc* document) const { return m_connected && document == m_document; }
  YKxInPlaceEditor* GetInPlaceEditor() { return &m_editor; }

 private:
  const YKxSceneDoc* m_document;
  bool m_connected;
  YKxInPlaceEditor m_editor;
};
