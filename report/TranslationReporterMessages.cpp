/*
 * Turns a run's message lists, kernel conversion messages and exception events into lists keyed by
 * name, then hands them to the report and, in automation calls, to the process-wide collection.
 * The event passes go first: they file lists for failed files and set conversion messages aside by
 * object id. The translator's own lists are then appended, and the conversion messages are filed
 * last, through the component that lists their id.
 */
#include "report/TranslationReporterMessages.h"

#include <cwctype>

#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zep/EventHistoryListener.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"
#include "platform/zep/QBLConversionEvent.h"
#include "platform/zep/TranslationFailedException.h"
#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxPath.h"
#include "platform/zox/ZOxUtil.h"
#include "report/QLxTransReportBase.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxOptionsManager.h"
#include "services/QLxQBLConverterResult.h"
#include "services/TranslationErrorsSingleton.h"

namespace {

using Severity = QLxErrorClass::errorSeverity;

constexpr ZEP::ComponentRoleEnum kProducerRole = ZEP::kComponentRoleProducer;
// Tested before the message type, so it also wins for messages of type 50.
constexpr std::int32_t kKernelDebugSeverity = 5;
constexpr std::int32_t kPerObjectMessageType = 50;

// A copy of the list's messages in list order (the list itself stays as it is).
std::list<QLxBaseMsg> MessagesOf(const QLxErrorListBase& list) {
  QLxErrorListBase copy(list);
  return copy.GetErrorList();
}

// The name a document's messages are filed under. A null document gives an empty name, which still
// serves as a key.
std::wstring DocumentName(const YKxSceneDoc* doc) {
  if (!doc) return {};
  return doc->GetPathName().empty() ? doc->GetTitle() : doc->GetPathName();
}

// Null options and an unsupported option both count as off, so neither makes an import kind look
// selected.
bool OptionOn(const QLxOptionsManager* options, eQLxOptions id) {
  QLxOptionsValue value;
  return options && options->SupportedOption(id, value) && value.as_bool();
}

bool OptionSupported(const QLxOptionsManager* options, eQLxOptions id) {
  QLxOptionsValue ignored;
  return options && options->SupportedOption(id, ignored);
}

void AddToCollection(const std::wstring& key, const std::list<QLxBaseMsg>& messages) {
  TranslationErrorsSingleton::GetInstance()->AddResutlToTransErrorList(key, messages);
}

// Appends to the list under name, or files a new list there.
void AddToLocalList(TranslationReporterMessages::FileLists& localLists, const std::wstring& name,
                    const std::list<QLxBaseMsg>& messages) {
  auto found = localLists.find(name);
  if (found != localLists.end()) {
    // The event passes may already have filed a list under this name; emplace would leave these
    // messages out.
    found->second.AppendErrors(messages);
    return;
  }
  QLxTransErrorList list;
  list.AppendErrors(messages);
  localLists.emplace(name, list);
}

// Compares the extension with its dot and in lower case, so ".EXP" matches ".exp".
bool IsExchangeExtension(const std::wstring& file) {
  std::wstring extension = QLxCommonUtils::GetFileExtensionName(CString(file.c_str())).GetString();
  for (wchar_t& c : extension) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return extension == L".exp" || extension == L".dlv3";
}

}  // namespace

// file is copied but events is kept by reference, so the caller's vector must outlive this object.
TranslationReporterMessages::TranslationReporterMessages(QLxTransReportBase* report,
                                                         const QLxOptionsManager* options, bool assembly,
                                                         const ZEP::EventHistoryListener* listener,
                                                         const std::wstring& file,
                                                         const std::vector<ZEP::Event*>& events)
    : m_report(report), m_options(options), m_assembly(assembly), m_listener(listener), m_file(file),
      m_events(events) {}

void TranslationReporterMessages::AddTransErrors(YKxSceneDoc*& doc, const ObjectIds& objectIds,
                                                 const FileLists& fileLists, const NameMappings* nameMappings,
                                                 bool toReport, NameMap& nameMap) const {
  // Picks the message for file exceptions of code 5: 11 when no kind is on, otherwise 14.
  bool noKindSelected = true;
  for (eQLxOptions kind : {eQLxOptions::ImportSolid, eQLxOptions::ImportSurface, eQLxOptions::ImportWire,
                           eQLxOptions::ImportPoint, eQLxOptions::ImportWorkPlane, eQLxOptions::ImportWorkAxe,
                           eQLxOptions::ImportWorkPoint, eQLxOptions::ImportMeshes,
                           eQLxOptions::ImportValidationProperties, eQLxOptions::ImportGraphicalPMI}) {
    if (OptionOn(m_options, kind)) noKindSelected = false;
  }

  FileLists localLists;
  ConversionMessages conversionMessages;
  // Must run before the loops below: the second one looks its ids up in conversionMessages, which
  // is filled here.
  CollectErrorsFromLog(doc, objectIds, localLists, conversionMessages, nameMap, noKindSelected);

  // False only when ImportKELB is supported but off and InsertImport is not set; null options
  // therefore merge. Without merging, docName takes the name of each file list or component in
  // turn.
  const bool mergeAll = (m_options && m_options->GetOptionEnvValue(eQLxOptions::InsertImport).as_bool()) ||
                        OptionOn(m_options, eQLxOptions::ImportKELB) ||
                        !OptionSupported(m_options, eQLxOptions::ImportKELB);
  std::wstring docName = mergeAll ? DocumentName(doc) : std::wstring();
  std::wstring fileKey = m_file;
  const bool inApiCall = ZOxUtil::GetInAPICall();

  // The collection's key follows the name mappings; a key once mapped stays for
  // the names after it until another mapping applies.
  auto toCollection = [&](const std::list<QLxBaseMsg>& messages) {
    // If only B is mapped, to K, the names A, B and C file under m_file, K and K. The key also
    // carries over from the file lists to the object ids.
    if (nameMappings && !nameMappings->empty()) {
      auto mapped = nameMappings->find(docName);
      if (mapped != nameMappings->end()) fileKey = mapped->second;
    }
    AddToCollection(fileKey, messages);
  };

  for (const auto& [name, list] : fileLists) {
    if (!mergeAll) docName = name;
    const std::list<QLxBaseMsg> messages = MessagesOf(list);
    if (toReport) AddToLocalList(localLists, docName, messages);
    if (inApiCall) toCollection(messages);
  }

  for (const auto& [name, ids] : objectIds) {
    if (!mergeAll) docName = name;
    for (const ZEP::UTF8String& id : ids) {
      // An id without a conversion event is skipped. A set whose id no component lists is dropped
      // when the method returns.
      auto found = conversionMessages.find(id);
      if (found == conversionMessages.end()) continue;
      const std::list<QLxBaseMsg> messages = ConvertGeomProcessMessageSet(found->second, id.c_str());
      if (toReport) AddToLocalList(localLists, docName, messages);
      if (inApiCall) toCollection(messages);
      // A set belongs to the first component that lists its id.
      conversionMessages.erase(found);
    }
  }

  if (!toReport || !m_report) return;
  for (const auto& [name, list] : localLists)
    m_report->AddTranslationResults(ZOxPath::FriendlyFilePath(name), MessagesOf(list));
}

// Each source starts with a fresh copy of the object ids and an empty running name, so components
// used up in the first pass are available again in the second. The lists and maps carry over.
void TranslationReporterMessages::CollectErrorsFromLog(YKxSceneDoc* doc, const ObjectIds& objectIds,
                                                       FileLists& localLists, ConversionMessages& conversionMessages,
                                                       NameMap& nameMap, bool noKindSelected) const {
  if (!m_events.empty()) {
    ObjectIds copy = objectIds;
    std::wstring name;
    for (const ZEP::Event* event : m_events) {
      if (event)
        CollectErrorsFromEvent(event, doc, objectIds, copy, localLists, conversionMessages, nameMap, name,
                               noKindSelected);
    }
  }
  if (m_listener) {
    ObjectIds copy = objectIds;
    std::wstring name;
    for (std::size_t i = 0; i < m_listener->EventsCount(); ++i) {
      if (const ZEP::Event* event = m_listener->EventAt(i))
        CollectErrorsFromEvent(event, doc, objectIds, copy, localLists, conversionMessages, nameMap, name,
                               noKindSelected);
    }
  }
}

void TranslationReporterMessages::CollectErrorsFromEvent(const ZEP::Event* event, YKxSceneDoc* doc,
                                                         const ObjectIds& /*objectIds*/, ObjectIds& copy,
                                                         FileLists& localLists,
                                                         ConversionMessages& conversionMessages, NameMap& nameMap,
                                                         std::wstring& name, bool noKindSelected) const {
  const auto* exceptionEvent = dynamic_cast<const ZEP::ExceptionEvent*>(event);
  if (!exceptionEvent) {
    if (const auto* conversion = dynamic_cast<const ZEP::QBLConversionEvent*>(event))
      conversionMessages.emplace(conversion->ObjectId(), conversion->QBLErrorList());  // the earlier set stays
    return;
  }
  const ZEP::Exception* ex = exceptionEvent->ExceptionObject();
  if (const auto* fileException = dynamic_cast<const ZEP::FileException*>(ex)) {
    bool dropEvent = false;
    CollectFileException(*fileException, doc, copy, localLists, nameMap, name, noKindSelected, dropEvent);
    // Skips the next test too, which otherwise sees the same exception: one of both kinds would
    // add both messages.
    if (dropEvent) return;
  }
  if (dynamic_cast<const ZEP::TranslationFailedException*>(ex)) {
    QLxTransErrorList list;
    list.AddResultMessage(QLxErrorClass::SeverityError, 1, "0");
    const std::wstring title = doc ? doc->GetTitle() : std::wstring();
    const std::list<QLxBaseMsg> messages = MessagesOf(list);
    // Filed under the title even when the document has a path, unlike file exceptions. A list
    // already under that title stays.
    localLists.emplace(title, list);
    if (ZOxUtil::GetInAPICall()) AddToCollection(title, messages);
  }
}

// Maps the error code to a message, then picks its place: the document, a name of its own, the
// file or a component. name is shared by the whole pass, so a call starts from what the previous
// one left.
void TranslationReporterMessages::CollectFileException(const ZEP::FileException& ex, YKxSceneDoc* doc,
                                                       ObjectIds& copy, FileLists& localLists, NameMap& nameMap,
                                                       std::wstring& name, bool noKindSelected,
                                                       bool& dropEvent) const {
  const std::int32_t code = ex.ErrorCode();
  const std::wstring file = ex.FileName().ToWString();
  QLxTransErrorList list;
  auto add = [&list](int severity, int messageCode) {
    list.AddResultMessage(static_cast<Severity>(severity), messageCode, "0");
  };

  // A list under a name that is already taken does not reach the report; the
  // collection still gets it.
  auto merge = [&]() {
    const std::list<QLxBaseMsg> messages = MessagesOf(list);
    localLists.emplace(name, list);
    if (ZOxUtil::GetInAPICall()) AddToCollection(file, messages);
  };
  auto underDocument = [&]() {
    name = DocumentName(doc);
    merge();
  };
  // Every such file gets a name of its own: the running name grows by a blank.
  auto underOwnName = [&](bool alwaysMerge) {
    // Starting from an empty name, the first file gets one blank and the next two; after a list
    // filed under "Part" it is "Part" and a blank. A repeated file also lengthens the name, but
    // nameMap keeps its first one.
    name += L' ';
    const bool inserted = nameMap.emplace(file, name).second;
    if (alwaysMerge || inserted) merge();
  };
  const bool assemblyDocument = m_assembly && dynamic_cast<const HJxAssmDoc*>(doc) != nullptr;

  switch (code) {
    // With false, a file met again adds nothing; with true, merge runs at every occurrence.
    case 1: add(1, 2); underOwnName(false); return;
    case 2: add(2, 23); underDocument(); return;
    case 3: add(1, 9); underDocument(); return;
    case 4:
      add(1, 18);
      if (assemblyDocument) underOwnName(true);
      else underDocument();
      return;
    case 5: break;
    case 7: add(2, 21); underDocument(); return;
    case 8: add(2, 8); underDocument(); return;
    case 10:
      add(1, 10);
      if (assemblyDocument) underOwnName(false);
      else underDocument();
      return;
    case 11: add(1, 7); underDocument(); return;
    case 12:
      add(1, 17);
      // The assembly flag alone decides here, whatever the document's type. Later names of their
      // own then grow from this file name.
      if (m_assembly) {
        name = file;
        merge();
      } else {
        underDocument();
      }
      return;
    case 13: add(1, 20); underDocument(); return;
    case 14: add(2, 22); underDocument(); return;
    case 16: add(1, 24); underOwnName(true); return;
    // Other codes add no message, yet an empty list is still filed under the document.
    default: underDocument(); return;
  }

  // Code 5: only the producer's report counts.
  if (ex.Reporter() != kProducerRole) {
    dropEvent = true;
    return;
  }
  if (IsExchangeExtension(file)) {
    add(1, 15);
    underDocument();
    return;
  }
  add(2, noKindSelected ? 11 : 14);
  // copy is empty when there were no components, or when all of them lacked ids and each has had
  // its message.
  if (!m_assembly || copy.empty()) {
    underDocument();
    return;
  }
  // The message goes to the first component that produced nothing.
  for (auto it = copy.begin(); it != copy.end(); ++it) {
    // With ids for A but none for B and C, the first such event goes to B and the second to C,
    // because a named component is erased. Its name is copied first, and the loop must stop since
    // the iterator is no longer valid.
    if (it->second.empty()) {
      name = it->first;
      copy.erase(it);
      break;
    }
  }
  merge();
}

std::list<QLxBaseMsg> ConvertGeomProcessMessageSet(const ZEP::GeomProcessMessageSet& set, const char* objectId) {
  // A message keeps its texts in the thread's ANSI code page, the framework's
  // are Unicode: narrowed here, so that the report widens them back the same way.
  const auto narrow = [](const ZEP::UTF8String& text) { return ZOx::MakeNarrowString(text.ToWString()); };
  const std::string objectEntity = objectId ? narrow(ZEP::UTF8String(objectId)) : std::string();
  std::list<QLxBaseMsg> messages;
  // Covers the whole set, whatever the data ids. With a null objectId it stays false, and messages
  // of type 50 keep their own data ids.
  bool perObjectSeen = false;
  for (std::size_t i = 0; i < set.Size(); ++i) {
    const ZEP::GeomProcessMessage& m = set.At(i);
    const std::string entity = narrow(m.DataId());
    // Given an object id, a set of one severity 5 message of type 50, two milder ones of type 50
    // and one of type 12 yields three messages: debug, 50 and 12.
    if (m.ErrSeverity() == kKernelDebugSeverity) {
      const std::string debug = ZOx::MakeNarrowString(m.DebugString().ToWString());
      messages.push_back(QLxQBLConverterResult(debug.c_str(), entity.c_str()));
    } else if (m.MessageType() == kPerObjectMessageType && objectId) {
      if (perObjectSeen) continue;
      perObjectSeen = true;
      messages.push_back(
          QLxQBLConverterResult(static_cast<Severity>(m.ErrSeverity()), kPerObjectMessageType, objectEntity.c_str()));
    } else {
      messages.push_back(
          QLxQBLConverterResult(static_cast<Severity>(m.ErrSeverity()), m.MessageType(), entity.c_str()));
    }
  }
  return messages;
}
