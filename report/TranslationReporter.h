#pragma once
// What a translator holds for the length of one translation to get its HTML
// report: it decides whether a report is wanted (options "EmbedInDocument" and
// "SaveToDisk", or the override "TRANS_REPORT_OPTION_LOCAL"), keeps the
// process-wide report (QLxTransReportSingleton) while it lives, and at the end
// gathers the run's messages under their files, records the output documents,
// writes the HTML file, embeds it in the translated document, opens it for the
// user when the run had errors, and deletes it when nobody asked to keep it.
//
//  1. TranslationReporter reporter(inputFile, translationType, &options);
//  2. during the run: SetZEPEvents (the reporter then owns those events),
//     SetEventHistoryListener, SetAssemblyFlag, SetTranslationType;
//  3. after it: std::wstring html = reporter.GetTranslationReport(doc, ...);
//     empty when no report file remains (none wanted, nothing recordable, the
//     save failed, or the file was embedded and deleted);
//  4. destroying the reporter destroys the report and the events.
//
// Copies share the report and the events; each event is deleted once, when no
// reporter holds it any more, and the report is destroyed when the last
// reporter sharing it goes (a second reporter made while one lives shares its
// report too). Never throws to the translator.
// A reporter, and every reporter sharing its report, is used by one thread at a time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"
#include "platform/zep/UTF8String.h"
#include "report/PropertiesForTransReport.h"
#include "services/QLxTransErrorList.h"

class QLxOptionsManager;
class QLxTransReportBase;
class QLxValidationPropertiesReporter;
class YKxSceneDoc;
namespace ZEP {
class Event;
class EventHistoryListener;
}  // namespace ZEP

class TranslationReporter {
 public:
  // options must not be null; the reporter keeps it, not owning it.
  TranslationReporter(const std::wstring& file, int translationType, QLxOptionsManager* options);
  virtual ~TranslationReporter();
  TranslationReporter(const TranslationReporter&) = default;
  TranslationReporter& operator=(const TranslationReporter&) = default;

  // The reporter owns these events from now on (events it held before and that
  // are not given again are let go, deleted when no copy holds them).
  void SetZEPEvents(const std::vector<ZEP::Event*>& events);
  void SetAssemblyFlag(bool assembly) { m_assembly = assembly; }
  void SetEventHistoryListener(ZEP::EventHistoryListener* listener) { m_listener = listener; }
  void SetTranslationType(DWORD type);

  // The main entry, once after the translation. The arguments, in order:
  //  doc             the translated document; null gives ""
  //  replaying       the translation runs while a command transcript is replayed
  //  objectIds       per component name, the framework object ids made for it
  //  fileLists       per file or component name, its message list
  //  properties      author, sending system, triangle count (null: none)
  //  showUnits       show Units even when option "ImportUnit" is 0
  //  tessellation    add "TessellationDetail" to Options
  //  nameMappings    (optional) the collection key of a component's messages
  //                  in automation calls
  //  color           add "Color" to Options
  //  doc2            the embedding target when doc's path is a library path
  //  importTypeKnown fill ImportType; associative: its text
  //  meshGroup       add "MeshGroup" to Options
  //  validation      (optional) validation data
  //  migrationWarnings (optional)
  // Returns the HTML report's full path, or "" when no report file remains.
  std::wstring GetTranslationReport(YKxSceneDoc*& doc, bool replaying,
                                    const std::map<std::wstring, std::vector<ZEP::UTF8String>>& objectIds,
                                    const std::map<std::wstring, QLxTransErrorList>& fileLists,
                                    const PropertiesForTransReport* properties, bool showUnits, bool tessellation,
                                    const std::map<std::wstring, std::wstring>* nameMappings, bool color,
                                    YKxSceneDoc* doc2, bool importTypeKnown, bool associative, bool meshGroup,
                                    QLxValidationPropertiesReporter* validation,
                                    const std::vector<std::wstring>* migrationWarnings);

 private:
  friend struct TranslationReporterTestAccess;

  // Holds the process-wide report for the reporters that share it; the last
  // one to let go destroys the report.
  struct ReportShare;

  // The localised length unit of the translation; empty without options.
  std::wstring GetUnitString(YKxSceneDoc* doc) const;

  QLxTransReportBase* m_report = nullptr;
  QLxOptionsManager* m_options;
  bool m_assembly = false;
  ZEP::EventHistoryListener* m_listener = nullptr;
  std::wstring m_file;
  std::vector<std::shared_ptr<ZEP::Event>> m_events;
  std::shared_ptr<ReportShare> m_reportShare;
};
