// Output documents and messages: the File and QblResults elements kept by key.
#include <algorithm>
#include <string_view>

#include "platform/win/CodePage.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOxPath.h"
#include "report/QLxTransReportBase.h"
#include "report/QLxReportText.h"
#include "report/TranslationReporterDiagnostics.h"
#include "services/QLxErrorLog.h"

// --- Named-element maps ---------------------------------------------------------------

std::shared_ptr<NQxXmlElement> QLxTransReportBase::FindNamedElement(const std::wstring& key,
                                                                    const NamedElements& map) {
  // Uses find rather than the index operator, so that asking for an unknown key leaves no empty
  // entry behind.
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

// The name is used only when the element is created; an element already under the key is returned
// as it is.
std::shared_ptr<NQxXmlElement> QLxTransReportBase::CreateOrGetNamedElement(const std::wstring& key,
                                                                           NamedElements& map,
                                                                           const std::wstring& name) {
  // The index operator adds a null entry for a new key, and the reference lets the next line fill
  // that same entry.
  std::shared_ptr<NQxXmlElement>& entry = map[key];
  if (!entry) entry = std::make_shared<NQxXmlElement>(name);
  return entry;
}

std::shared_ptr<NQxXmlElement> QLxTransReportBase::FindFileElement(const std::wstring& key) const {
  return FindNamedElement(key, m_fileElements);
}

std::shared_ptr<NQxXmlElement> QLxTransReportBase::FindTransResultsElement(const std::wstring& key) const {
  return FindNamedElement(key, m_resultElements);
}

// An empty key is accepted here, but AddTranslationResultsToComponentOutput skips results stored
// under it.
std::shared_ptr<NQxXmlElement> QLxTransReportBase::CreateOrGetTransResultsElement(const std::wstring& key) {
  return CreateOrGetNamedElement(key, m_resultElements, L"QblResults");
}

// --- Output documents ----------------------------------------------------------------------

std::shared_ptr<NQxXmlElement> QLxTransReportBase::CreateFileElement(const std::wstring& source,
                                                                     const std::wstring& key,
                                                                     bool withFullPath) {
  // FullPath is present in each File element, with empty text when withFullPath is false. The
  // element replaces whatever the map held under the key; SetOutputFile checks for an existing
  // entry first.
  auto file = std::make_shared<NQxXmlElement>(L"File");
  NQxXmlElement fileName(L"Filename");
  fileName.text(QLxReportText::ForXml(source));
  file->push_back(fileName);
  NQxXmlElement fullPath(L"FullPath");
  fullPath.text(withFullPath ? QLxReportText::ForXml(key) : std::wstring());
  file->push_back(fullPath);
  m_fileElements[key] = file;
  return file;
}

void QLxTransReportBase::SetOutputFile(const std::wstring& source, const std::wstring& destination,
                                       EOutputFileType type) {
  if (source.empty()) return;
  const std::wstring key = ZOxPath::FriendlyFilePath(destination.empty() ? source : destination);
  // The first record of a key wins: a later call with the same destination changes neither the
  // source nor the type.
  if (m_fileElements.count(key) != 0) return;
  // In an associative run the full path is left blank, although the key still holds it for
  // matching messages to files.
  std::shared_ptr<NQxXmlElement> file = CreateFileElement(source, key, !m_associative);
  NQxXmlElement typeElement(L"Type");
  typeElement.text(QLxReportText::ForXml(GetOutputFileTypeText(type)));
  file->push_back(typeElement);
  m_output.push_back(*file);
}

// Only the map keys change. Texts already written into a moved element, such as FullPath, keep the
// old value. The two maps are handled separately, so a key that has messages but no File element
// moves its messages alone.
void QLxTransReportBase::ChangeFileMappings(const CString& oldKey, const CString& newKey) {
  if (oldKey == newKey) return;
  for (NamedElements* map : {&m_fileElements, &m_resultElements}) {
    auto it = map->find(oldKey.str());
    if (it == map->end()) continue;
    // Taken out before the erase, which destroys the map entry and would otherwise leave the
    // iterator dangling.
    std::shared_ptr<NQxXmlElement> moved = it->second;
    map->erase(it);
    (*map)[newKey.str()] = std::move(moved);
  }
}

// --- Messages --------------------------------------------------------------------------------

void QLxTransReportBase::AddTranslationResults(const std::wstring& key, const std::list<QLxBaseMsg>& messages) {
  if (messages.empty()) return;
  std::shared_ptr<NQxXmlElement> results = CreateOrGetTransResultsElement(key);
  // Lives for one call, so texts are loaded again for the next list.
  MessageTexts texts;
  for (const QLxBaseMsg& message : messages) {
    // Tested before AddQblResultElement filters anything. The flag is not reset here, and one
    // error in any list is enough for SetItemsAndAddIntoDoc to treat the run as failed.
    if (message.GetErrorSeverity() == QLxErrorClass::SeverityError) m_error = true;
    AddQblResultElement(*results, message, texts);
  }
}

void QLxTransReportBase::AddTranslationResults(const YKxSceneDoc* doc, const std::list<QLxBaseMsg>& messages) {
  // A null document gives an empty key: its messages are still logged and counted, but are not
  // joined to an output file.
  std::wstring key = doc ? doc->GetPathName() : std::wstring();
  if (key.empty() && doc) key = doc->GetTitle();
  // Set before the messages are added, so that the log has the part name when their lines are
  // appended.
  QLxErrorLog::SetPartName(key.c_str());
  AddTranslationResults(key, messages);
}

namespace {

// The entity id (8-bit text in the thread's ANSI code page) as wide text in
// out, each ill-formed sequence shown as U+FFFD; empty when it does not
// convert. ASCII reads the same in every ANSI code page, so an ASCII id (nearly
// every one) is widened as it is.
void entityIdText(const char* entityId, std::wstring& out) {
  // The buffer is reused from message to message; clearing it first keeps a null id from showing
  // the previous one.
  out.clear();
  if (!entityId) return;
  const std::string_view id(entityId);
  // The length limit makes both ways agree: the conversion needs room for the terminator, so an id
  // of kTextCapacity characters or more does not fit and comes out empty.
  if (id.size() < QLxBaseMsg::kTextCapacity &&
      std::all_of(id.begin(), id.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    out.assign(id.begin(), id.end());
    return;
  }
  // The length -1 below converts up to and including the terminator, so the buffer can be assigned
  // as a C string.
  wchar_t converted[QLxBaseMsg::kTextCapacity] = {};
  if (MultiByteToWideChar(CP_THREAD_ACP, 0, entityId, -1, converted, QLxBaseMsg::kTextCapacity) > 0)
    out.assign(converted);
}

// The message's own text in out. A typed message shows its type's text, the
// same for every message of that type: loaded once per list.
void messageText(const QLxBaseMsg& message, std::map<QLxMsgType, std::wstring>& types, std::wstring& out) {
  out.clear();
  // A default type means the message is untyped; its text is its own and must not be cached for
  // others.
  if (message.GetMsgType() == QLxMsgType()) {
    message.GetErrString(out);
    return;
  }
  // Three messages of one type thus call GetErrString once, and the second and third copy the
  // stored text.
  auto known = types.find(message.GetMsgType());
  if (known == types.end()) {
    std::wstring loaded;
    message.GetErrString(loaded);
    known = types.emplace(message.GetMsgType(), std::move(loaded)).first;
  }
  out.assign(known->second);
}

}  // namespace

// Sends one message two ways: a plain line to the error log and a QblResult element to the tree. A
// message filtered out at the top reaches neither, though its caller has already counted an error.
void QLxTransReportBase::AddQblResultElement(NQxXmlElement& results, const QLxBaseMsg& message,
                                             MessageTexts& texts) {
  const int severity = message.GetErrorSeverity();
  if (severity == QLxErrorClass::SeverityNeverReported) return;
  if (severity == QLxErrorClass::SeverityDebug && !IsDiagnosticsEnabled()) return;

  std::wstring& entityId = texts.entityId;
  entityIdText(message.GetEntityId(), entityId);
  // Severities 0 to 5 have a slot each and all others share slot 6: severity 3 uses slot 3, while
  // -1 and 9 both use slot 6, with the text of whichever came first.
  SeverityText& known = texts.severities[severity >= 0 && severity < 6 ? severity : 6];
  // An empty text marks a slot not yet loaded.
  if (known.loaded.empty()) {
    known.loaded = GetSeverityText(severity);
    known.forXml = QLxReportText::ForXml(known.loaded);
  }
  const std::wstring& severityText = known.loaded;
  std::wstring& text = texts.text;
  messageText(message, texts.types, text);

  // "    Entity: {}  {}  {}" with the entity id, severity and text as they
  // came, built in one go.
  static constexpr std::wstring_view kEntity = L"    Entity: ", kGap = L"  ";
  std::wstring& line = texts.line;
  line.clear();
  // The exact length, so the appends need no further allocation: a 2-character id, a 5-character
  // severity and a 10-character text take 12 + 2 + 5 + 10 + 4 = 33.
  line.reserve(kEntity.size() + entityId.size() + severityText.size() + text.size() + 2 * kGap.size());
  line.append(kEntity).append(entityId).append(kGap).append(severityText).append(kGap).append(text);
  QLxErrorLog::AppendMsg(line.c_str());

  NQxXmlElement result(L"QblResult");
  result[L"Severity"] = known.forXml;
  result[L"EntityId"] = QLxReportText::MakeXmlSafe(entityId);
  result[L"ErrorCode"] = message.GetErrorCode();
  // A message without text still gets its element, with the attributes alone.
  if (!text.empty()) result.text(QLxReportText::MakeXmlSafe(text));
  results.push_back(result);
}

// Joins messages to output documents by equal keys; results whose key has no File element are left
// out. Each call appends again, so a second call would repeat the messages. Keys must be final by
// then, with ChangeFileMappings already done.
void QLxTransReportBase::AddTranslationResultsToComponentOutput() {
  for (const auto& [key, results] : m_resultElements) {
    if (key.empty() || !results || results->size() == 0) continue;
    if (std::shared_ptr<NQxXmlElement> file = FindFileElement(key)) file->push_back(*results);
  }
}
