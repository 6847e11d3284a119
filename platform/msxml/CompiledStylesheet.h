#pragma once
// A stylesheet compiled by libxslt, shared by a template and the processors it
// made. Compile parses nothing: it compiles a copy of a document already
// parsed safely (the document itself stays as it is). It is freed under
// msxml::LibraryLock, so the last holder must not hold that lock.
#include <memory>
#include <string>

struct _xmlDoc;
struct _xsltStylesheet;

namespace msxml {

class XsltSession;

class CompiledStylesheet {
 public:
  // Null, with the reason, when the document is not a stylesheet libxslt takes.
  static std::shared_ptr<const CompiledStylesheet> Compile(_xmlDoc* document, XsltSession& session,
                                                           std::wstring& reason);
  ~CompiledStylesheet();
  CompiledStylesheet(const CompiledStylesheet&) = delete;
  CompiledStylesheet& operator=(const CompiledStylesheet&) = delete;

  _xsltStylesheet* Get() const { return m_stylesheet; }

 private:
  explicit CompiledStylesheet(_xsltStylesheet* stylesheet) : m_stylesheet(stylesheet) {}
  _xsltStylesheet* m_stylesheet;
};

}  // namespace msxml
