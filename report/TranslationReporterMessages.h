#pragma once
// The end-of-translation gathering of every message of a run into per-file
// message lists for the report, and in automation calls into the process-wide
// translation-error collection. Messages come from the translator's lists per
// file, from the kernel conversion messages the framework attached to its
// objects (conversion events), and from the framework's exception events
// (missing or unreadable files, failed translations).
//
// A view over the reporter's state: it holds the report, the options, the
// assembly flag, the event listener, the input file and the events without
// owning any of them; the reporter builds one when it writes its report.
//  1. construct it from the reporter's fields;
//  2. AddTransErrors (doc, object ids, file lists, name mappings, toReport,
//     nameMap): gathers everything; the caller then records one output File
//     per nameMap entry (file -> name), under the friendly form of the name.
// CollectErrorsFromLog and CollectErrorsFromEvent are the event passes that
// AddTransErrors runs first.
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/zep/GeomProcessMessageSet.h"
#include "platform/zep/UTF8String.h"
#include "services/QLxBaseMsg.h"
#include "services/QLxTransErrorList.h"

class QLxOptionsManager;
class QLxTransReportBase;
class YKxSceneDoc;
namespace ZEP {
class Event;
class EventHistoryListener;
class FileException;
}  // namespace ZEP

class TranslationReporterMessages {
 public:
  // Component name -> the ids of the framework objects produced for it.
  using ObjectIds = std::map<std::wstring, std::vector<ZEP::UTF8String>>;
  // File or component name -> its messages.
  using FileLists = std::map<std::wstring, QLxTransErrorList>;
  // Name -> the key its messages go under in the translation-error collection.
  using NameMappings = std::map<std::wstring, std::wstring>;
  using ConversionMessages = std::map<ZEP::UTF8String, ZEP::GeomProcessMessageSet>;
  // File name of a file exception -> the name its File is recorded under.
  using NameMap = std::map<std::wstring, std::wstring>;

  TranslationReporterMessages(QLxTransReportBase* report, const QLxOptionsManager* options, bool assembly,
                              const ZEP::EventHistoryListener* listener, const std::wstring& file,
                              const std::vector<ZEP::Event*>& events);

  // toReport false still feeds the translation-error collection in automation
  // calls, and still fills nameMap.
  void AddTransErrors(YKxSceneDoc*& doc, const ObjectIds& objectIds, const FileLists& fileLists,
                      const NameMappings* nameMappings, bool toReport, NameMap& nameMap) const;
  // One pass over the reporter's events, then one over the listener's.
  void CollectErrorsFromLog(YKxSceneDoc* doc, const ObjectIds& objectIds, FileLists& localLists,
                            ConversionMessages& conversionMessages, NameMap& nameMap, bool noKindSelected) const;
  // copy and name belong to the running pass.
  void CollectErrorsFromEvent(const ZEP::Event* event, YKxSceneDoc* doc, const ObjectIds& objectIds,
                              ObjectIds& copy, FileLists& localLists, ConversionMessages& conversionMessages,
                              NameMap& nameMap, std::wstring& name, bool noKindSelected) const;

 private:
  void CollectFileException(const ZEP::FileException& ex, YKxSceneDoc* doc, ObjectIds& copy,
                            FileLists& localLists, NameMap& nameMap, std::wstring& name, bool noKindSelected,
                            bool& dropEvent) const;

  QLxTransReportBase* m_report;
  const QLxOptionsManager* m_options;
  bool m_assembly;
  const ZEP::EventHistoryListener* m_listener;
  std::wstring m_file;
  const std::vector<ZEP::Event*>& m_events;
};

// The kernel conversion messages of one object as report messages, in the
// set's order: severity 5 becomes a debug message with the debug text; type 50
// (with an object id) appears once per set, under the object id. The object
// id is the framework's (UTF-8); ids and texts become 8-bit text in the thread's
// ANSI code page, as a message keeps them.
std::list<QLxBaseMsg> ConvertGeomProcessMessageSet(const ZEP::GeomProcessMessageSet& set, const char* objectId);
