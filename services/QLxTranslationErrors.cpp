/*
 * Collects translation messages per component and renders them as one tagged text.
 * AddResutlToTransErrorList has GetTransErrorList filter and label the messages, then merges them
 * into the component's entries; GetTransErrorString reads the collected entries without changing
 * them. Utf16Less orders wide text by UTF-16 units, whatever the width of wchar_t.
 */
#include "services/QLxTranslationErrors.h"

#include <cstdint>

#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxMessageIds.h"

using namespace QLxMessageIds;

namespace {


// The UTF-16 code units of wide text, one at a time.
class Utf16Units {
 public:
  explicit Utf16Units(std::wstring_view text) : m_text(text) {}

  bool AtEnd() const { return m_trail == 0 && m_next == m_text.size(); }

  // Must not be called at the end of the text. A pending trail unit goes out before the next
  // character is read.
  char16_t Next() {
    if (m_trail != 0) {
      char16_t unit = m_trail;
      m_trail = 0;
      return unit;
    }
    auto value = static_cast<std::uint32_t>(m_text[m_next++]);
    if (value > 0x10FFFF) return u'\uFFFD';
    if (value < 0x10000) return static_cast<char16_t>(value);
    value -= 0x10000;
    // For 0x1F600 the remainder is 0xF600: its low ten bits, 0x200, give the trail 0xDE00, and the
    // upper bits, 0x3D, give the lead 0xD83D.
    m_trail = static_cast<char16_t>(0xDC00 + (value & 0x3FF));
    return static_cast<char16_t>(0xD800 + (value >> 10));
  }

 private:
  std::wstring_view m_text;
  std::size_t m_next = 0;
  char16_t m_trail = 0;  // never 0 while pending: trail units are 0xDC00 and up
};

bool diagnosticsEnabled() {
  static const bool enabled = ZOxUtil::IsEnvVarDefined(L"VarnholtDiagnostics");
  return enabled;
}

}  // namespace

// The order differs from that of 32-bit characters: U+1F600 starts with 0xD83D and so sorts before
// U+E000.
bool QLxTranslationErrors::Utf16Less::operator()(std::wstring_view a, std::wstring_view b) const {
  Utf16Units left(a), right(b);
  while (!left.AtEnd() && !right.AtEnd()) {
    char16_t x = left.Next(), y = right.Next();
    if (x != y) return x < y;
  }
  // A text that is a prefix of the other comes first; equal texts give false, as a strict ordering
  // requires.
  return left.AtEnd() && !right.AtEnd();
}

void QLxTranslationErrors::GetTransErrorList(const std::list<QLxBaseMsg>& messages, Entries& out) {
  const bool diagnostics = diagnosticsEnabled();
  for (const QLxBaseMsg& message : messages) {
    QLxErrorClass::errorSeverity severity = message.GetErrorSeverity();
    if (severity == QLxErrorClass::SeverityNeverReported) continue;
    if (severity == QLxErrorClass::SeverityDebug && !diagnostics) continue;
    // Every severity other than error gets the warning label, including debug messages let through
    // by diagnostics.
    DWORD label = severity == QLxErrorClass::SeverityError ? IDS_QL_REPORT_STATUSERR : IDS_QL_REPORT_STATUSWARN;
    std::wstring text;  // fresh for each message: GetErrString may leave it alone
    message.GetErrString(text);
    out.emplace(ZOx::LoadZOxMessage(label), std::move(text));
  }
}

void QLxTranslationErrors::AddResutlToTransErrorList(const std::wstring& component,
                                                     const std::list<QLxBaseMsg>& messages) {
  if (messages.empty()) return;
  Entries entries;
  GetTransErrorList(messages, entries);
  // When every message was filtered out, no component is created, so none appears in the text
  // without entries.
  if (entries.empty()) return;
  auto found = m_components.find(component);
  if (found == m_components.end()) {
    m_components.emplace(component, std::move(entries));
    return;
  }
  // A multimap inserts after the entries of an equal label, so call order holds.
  for (auto& entry : entries) found->second.insert(std::move(entry));
}

bool QLxTranslationErrors::GetTransErrorString(std::wstring& out) const {
  // With nothing collected the caller's string keeps its old value.
  if (m_components.empty()) return false;
  std::wstring text = L"<Model>";
  for (const auto& [name, entries] : m_components) {
    text += L"<Component>";
    text += L"<Component name=\" ";
    text += name;
    text += L"\">";
    for (const auto& [label, message] : entries) {
      text += L'<' + label + L'>';
      text += message;
      text += L"<\\" + label + L'>';
    }
    text += L"<\\Component>";
  }
  text += L"<\\Model>";
  out = std::move(text);
  return true;
}
