#include "platform/msxml/XsltSession.h"

#include <libxml/globals.h>
#include <libxml/xmlerror.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <libxml/xmlversion.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "platform/standin/Controls.h"
#include "platform/standin/MsxmlControls.h"
#include "platform/zox/NQxXmlText.h"

namespace {

// The session in progress; sessions never overlap (they hold the lock).
msxml::XsltSession* g_current = nullptr;

struct LastFailure {
  std::mutex lock;
  std::wstring reason;
};

LastFailure& lastFailure() {
  static LastFailure failure;
  return failure;
}

const standin::detail::ResetHook g_reset([] {
  std::lock_guard guard(lastFailure().lock);
  lastFailure().reason.clear();
});

void onGenericMessage(void*, const char* format, ...) {
  char text[1024];
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  if (g_current) g_current->Message(text);
}

// libxslt's tracing output says nothing that went wrong: it is dropped.
void onDebugMessage(void*, const char*, ...) {}

#if LIBXML_VERSION >= 21200
void onStructuredMessage(void*, const xmlError* error) {
#else
void onStructuredMessage(void*, xmlErrorPtr error) {
#endif
  if (g_current && error && error->message) {
    g_current->Message(error->message);
    g_current->Message("\n");
  }
}

int refuse(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* what) {
  if (g_current) g_current->Deny(what);
  return 0;
}

// document() in any form, document('') included (which libxslt answers from
// memory, past the security preferences): MSXML 6 refuses the function itself.
void refuseDocumentFunction(xmlXPathParserContextPtr parser, int arguments) {
  std::string what = "document()";
  for (int i = arguments - 1; i >= 0; --i) {
    xmlXPathObjectPtr argument = valuePop(parser);
    // The first argument comes off the stack last; a text names what was asked.
    if (i == 0 && argument && argument->type == XPATH_STRING && argument->stringval)
      what = "document('" + std::string(reinterpret_cast<const char*>(argument->stringval)) + "')";
    xmlXPathFreeObject(argument);
  }
  if (g_current) g_current->Deny(what.c_str());
  valuePush(parser, xmlXPathNewNodeSet(nullptr));
}

xmlDocPtr refuseDocument(const xmlChar* uri, xmlDictPtr, int, void*, xsltLoadType type) {
  if (g_current) {
    const char* what = uri ? reinterpret_cast<const char*>(uri) : "";
    if (type == XSLT_LOAD_DOCUMENT)
      g_current->Deny(what);
    else
      g_current->Message("another stylesheet is not read: ");
    g_current->Message(what);
    g_current->Message("\n");
  }
  return nullptr;
}

void initialiseOnce() {
  static const bool initialised = [] {
    xmlInitParser();
    xsltInit();
    return true;
  }();
  (void)initialised;
}

}  // namespace

namespace msxml {

std::mutex& LibraryLock() {
  static std::mutex lock;
  return lock;
}

struct XsltSession::Saved {
  std::unique_lock<std::mutex> lock{LibraryLock()};
  xmlGenericErrorFunc xsltError = xsltGenericError;
  void* xsltErrorContext = xsltGenericErrorContext;
  xmlGenericErrorFunc xsltDebug = xsltGenericDebug;
  void* xsltDebugContext = xsltGenericDebugContext;
  xsltDocLoaderFunc loader = xsltDocDefaultLoader;
  xmlGenericErrorFunc xmlError = xmlGenericError;
  void* xmlErrorContext = xmlGenericErrorContext;
  xmlStructuredErrorFunc xmlStructured = xmlStructuredError;
  void* xmlStructuredContext = xmlStructuredErrorContext;
};

XsltSession::XsltSession() {
  initialiseOnce();
  m_saved = std::make_unique<Saved>();
  g_current = this;
  xsltSetGenericErrorFunc(nullptr, onGenericMessage);
  xsltSetGenericDebugFunc(nullptr, onDebugMessage);
  xsltSetLoaderFunc(refuseDocument);
  xmlSetGenericErrorFunc(nullptr, onGenericMessage);
  xmlSetStructuredErrorFunc(nullptr, onStructuredMessage);
}

XsltSession::~XsltSession() {
  xmlSetStructuredErrorFunc(m_saved->xmlStructuredContext, m_saved->xmlStructured);
  xmlSetGenericErrorFunc(m_saved->xmlErrorContext, m_saved->xmlError);
  xsltSetLoaderFunc(m_saved->loader);
  xsltSetGenericDebugFunc(m_saved->xsltDebugContext, m_saved->xsltDebug);
  xsltSetGenericErrorFunc(m_saved->xsltErrorContext, m_saved->xsltError);
  if (m_preferences) xsltFreeSecurityPrefs(static_cast<xsltSecurityPrefsPtr>(m_preferences));
  g_current = nullptr;
}

void XsltSession::Forbid(_xsltTransformContext* context) {
  if (!m_preferences) {
    xsltSecurityPrefsPtr preferences = xsltNewSecurityPrefs();
    if (!preferences) return;
    for (xsltSecurityOption option : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE,
                                      XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
                                      XSLT_SECPREF_WRITE_NETWORK})
      xsltSetSecurityPrefs(preferences, option, refuse);
    m_preferences = preferences;
  }
  xsltSetCtxtSecurityPrefs(static_cast<xsltSecurityPrefsPtr>(m_preferences), context);
  const xmlChar* document = reinterpret_cast<const xmlChar*>("document");
  xmlXPathRegisterFunc(context->xpathCtxt, document, nullptr);
  xmlXPathRegisterFunc(context->xpathCtxt, document, refuseDocumentFunction);
}

// Messages arrive in pieces. The first complete non-blank line is kept; when
// it only says where libxslt was ("runtime error: file ... element ..."), the
// line after it, which says what went wrong, is added.
void XsltSession::Message(const char* text) {
  if (m_complete) return;
  for (const char* c = text; *c; ++c) {
    if (*c != '\n') {
      if (m_line.size() < 1024) m_line += *c;
      continue;
    }
    if (m_line.find_first_not_of(" \t\r") != std::string::npos) {
      const bool where = m_firstError.empty() && (m_line.rfind("runtime error", 0) == 0 ||
                                                  m_line.rfind("compilation error", 0) == 0);
      m_firstError += (m_firstError.empty() ? L"" : L": ") + NQxXmlText::FromUtf8(m_line);
      if (!where) {
        m_complete = true;
        return;
      }
    }
    m_line.clear();
  }
}

void XsltSession::Deny(const char* what) {
  if (m_denial.empty()) m_denial = L"access denied: " + NQxXmlText::FromUtf8(what ? what : "");
}

void SetLastFailure(std::wstring reason) {
  std::lock_guard guard(lastFailure().lock);
  lastFailure().reason = std::move(reason);
}

}  // namespace msxml

namespace standin {
std::wstring LastMsxmlError() {
  std::lock_guard guard(lastFailure().lock);
  return lastFailure().reason;
}
}  // namespace standin
