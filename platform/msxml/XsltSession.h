#pragma once
// The frame of every libxml2/libxslt call the MSXML stand-in makes. libxslt
// keeps its message handler and its document loader in process-wide
// variables, so one session runs at a time (a process-wide lock), and for its
// length:
//  - libxml2's and libxslt's messages come to the session (the first line
//    becomes FirstError), never to stderr;
//  - the document loader refuses everything: xsl:import, xsl:include and
//    document() read no file and no URL;
//  - the handlers and the loader in place before are restored at its end.
// Forbid arms a transform context: every file read, write, folder creation and
// network access is refused by its security preferences, and document() by
// a function of that name that only refuses; each refusal is noted (Denied).
#include <memory>
#include <mutex>
#include <string>

struct _xsltTransformContext;

namespace msxml {

class XsltSession {
 public:
  XsltSession();
  ~XsltSession();
  XsltSession(const XsltSession&) = delete;
  XsltSession& operator=(const XsltSession&) = delete;

  // Arms the context as said above. The session owns the security
  // preferences: the context must end before the session does.
  void Forbid(_xsltTransformContext* context);

  // Whether a read of another document or a write was asked for and refused,
  // and (the first) what.
  bool Denied() const { return !m_denial.empty(); }
  const std::wstring& Denial() const { return m_denial; }
  // The first message libxml2 or libxslt gave in this session (empty when none).
  const std::wstring& FirstError() const { return m_firstError; }

  // Called by the handlers.
  void Message(const char* text);
  void Deny(const char* what);

 private:
  struct Saved;
  std::unique_ptr<Saved> m_saved;
  void* m_preferences = nullptr;
  std::wstring m_denial;
  std::string m_line;
  bool m_complete = false;
  std::wstring m_firstError;
};

// Held by every session, and by whoever replaces a document's tree.
std::mutex& LibraryLock();

// What standin::LastMsxmlError gives: set by a call that fails, with its reason.
void SetLastFailure(std::wstring reason);

}  // namespace msxml
