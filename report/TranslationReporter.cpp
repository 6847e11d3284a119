/*
 * Connects one translation to the process-wide report, from construction to the path of the
 * finished HTML file. The constructor takes the report, and a share in its lifetime, only when the
 * options call for one; events and the translation type can be set before GetTranslationReport.
 * That call collects the messages, then records the output files, then hands the document and its
 * details to the report, an order the later steps depend on. The events are owned here and only
 * lent to the message collector.
 */
#include "report/TranslationReporter.h"

#include <algorithm>

#include "platform/kn/KNxUnitManager.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/yk/YKxUnitsSystem.h"
#include "platform/zep/Event.h"
#include "report/QLxTransReportBase.h"
#include "report/QLxTransReportSingleton.h"
#include "report/TranslationReporterMessages.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxMessageIds.h"
#include "services/QLxOptionListTypes.h"
#include "services/QLxOptionsManager.h"

using namespace QLxMessageIds;

// One share per process-wide report: every reporter that uses the report holds
// it, and the last one to let go destroys the report (unless it was replaced
// meanwhile).
struct TranslationReporter::ReportShare {
  explicit ReportShare(QLxTransReportBase* r) : report(r) {}
  ~ReportShare() {
    // If the singleton now holds another report or none, this share's report is no longer its to
    // destroy, and Destroy would delete the wrong one.
    if (QLxTransReportSingleton::m_pOnlyTranslationReport == report) QLxTransReportSingleton::Destroy();
  }
  ReportShare(const ReportShare&) = delete;
  ReportShare& operator=(const ReportShare&) = delete;

  QLxTransReportBase* report;

  static std::shared_ptr<ReportShare> Of(QLxTransReportBase* report) {
    // Weak, so that this static does not itself keep the report alive after the last reporter has
    // gone.
    static std::weak_ptr<ReportShare> current;
    std::shared_ptr<ReportShare> share = current.lock();
    if (!share || share->report != report) {
      share = std::make_shared<ReportShare>(report);
      current = share;
    }
    return share;
  }
};

namespace {

bool boolOption(const QLxOptionsManager* options, eQLxOptions id) {
  return options && options->GetOptionValue(id).as_bool();
}

}  // namespace

TranslationReporter::TranslationReporter(const std::wstring& file, int translationType, QLxOptionsManager* options)
    : m_options(options), m_file(file) {
  const bool embed = boolOption(m_options, eQLxOptions::EmbedInDocument);
  const bool save = boolOption(m_options, eQLxOptions::SaveToDisk);
  if (!QLxCommonUtils::NeedCreateTransReport(embed, save)) return;
  m_report = QLxTransReportSingleton::GetTranslationReport(m_options);
  if (!m_report) return;
  m_reportShare = ReportShare::Of(m_report);
  // Runs for a report that already existed too, so the latest reporter's file and type are passed
  // to it.
  m_report->SetTranslationFile(file, static_cast<QLxTransReportBase::ETranslationType>(translationType));
}

TranslationReporter::~TranslationReporter() {
  // Cleared before the share is released, since that release may delete the report it points to.
  m_report = nullptr;
  m_reportShare.reset();
  m_events.clear();
}

void TranslationReporter::SetZEPEvents(const std::vector<ZEP::Event*>& events) {
  // An event held already (or given twice) keeps one owner, so it is deleted once.
  std::vector<std::shared_ptr<ZEP::Event>> next;
  next.reserve(events.size());
  auto heldIn = [](const std::vector<std::shared_ptr<ZEP::Event>>& list, const ZEP::Event* event) {
    return std::find_if(list.begin(), list.end(), [event](const auto& held) { return held.get() == event; });
  };
  for (ZEP::Event* event : events) {
    if (!event) {
      // A null keeps its place, so positions in the list match the caller's.
      next.emplace_back();
    } else if (auto held = heldIn(next, event); held != next.end()) {
      next.push_back(*held);
    } else if (auto before = heldIn(m_events, event); before != m_events.end()) {
      next.push_back(*before);
    } else {
      next.emplace_back(event);
    }
  }
  // The old list is let go only now, because the loop still looks up owners in it. With A and B
  // held and B, null, B, C given, both B entries share the old owner, C gets a new one and A's is
  // dropped here.
  m_events = std::move(next);
}

void TranslationReporter::SetTranslationType(DWORD type) {
  if (m_report) m_report->SetTranslationType(static_cast<QLxTransReportBase::ETranslationType>(type));
}

std::wstring TranslationReporter::GetTranslationReport(
    YKxSceneDoc*& doc, bool replaying, const std::map<std::wstring, std::vector<ZEP::UTF8String>>& objectIds,
    const std::map<std::wstring, QLxTransErrorList>& fileLists, const PropertiesForTransReport* properties,
    bool showUnits, bool tessellation, const std::map<std::wstring, std::wstring>* nameMappings, bool color,
    YKxSceneDoc* doc2, bool importTypeKnown, bool associative, bool meshGroup,
    QLxValidationPropertiesReporter* validation, const std::vector<std::wstring>* migrationWarnings) {
  // An empty result covers a missing document or report, no file wanted, output files that could
  // not be recorded, and an exception; the caller cannot tell them apart.
  if (!doc || !m_report) return {};
  try {
    // The options are read again, so a change since construction decides whether a file is
    // written.
    const bool need = QLxCommonUtils::NeedCreateTransReport(boolOption(m_options, eQLxOptions::EmbedInDocument),
                                                            boolOption(m_options, eQLxOptions::SaveToDisk));
    std::vector<ZEP::Event*> events;
    events.reserve(m_events.size());
    for (const auto& event : m_events) events.push_back(event.get());
    // Runs even when no file is wanted: automation callers still get the
    // run's messages in the translation-error collection.
    TranslationReporterMessages::NameMap nameMap;
    TranslationReporterMessages(m_report, m_options, m_assembly, m_listener, m_file, events)
        .AddTransErrors(doc, objectIds, fileLists, nameMappings, need, nameMap);
    if (!need) return {};
    // Must come before the report is filled and its filename read, since it sets the base name and
    // path. It fails if the top document cannot be walked, but not for a failure in a referenced
    // one.
    if (!m_report->SetOutputFiles(m_file, doc)) return {};
    for (const auto& [name, key] : nameMap) m_report->SetOutputFile(name, key, QLxTransReportBase::kPartOutput);

    std::wstring units;
    if (showUnits || (m_options && m_options->GetOptionValue(eQLxOptions::ImportUnit).m_lValue != 0))
      units = GetUnitString(doc);
    const std::wstring author = properties ? properties->author : std::wstring();
    const std::wstring sendingSystem = properties ? properties->sendingSystem : std::wstring();
    const DWORD triangles = properties ? properties->triangleNumber : 0;

    m_report->SetItemsAndAddIntoDoc(doc, replaying, !m_assembly, units, triangles, author, sendingSystem, false,
                                    importTypeKnown, associative, tessellation, color, doc2, meshGroup, validation,
                                    migrationWarnings);
    return m_report->GetHTMLReportFilename();
  } catch (...) {
    return {};
  }
}

// An explicit import unit is used as it is; 0, the document unit or an insert import is resolved
// from the document's current length unit. A document in metric lengths with scale 0.01 thus gives
// the centimetre string.
std::wstring TranslationReporter::GetUnitString(YKxSceneDoc* doc) const {
  if (!m_options) return {};
  LONG unit = m_options->GetOptionEnvValue(eQLxOptions::InsertImport).as_bool()
                  ? eImportUnitDocument
                  : m_options->GetOptionValue(eQLxOptions::ImportUnit).m_lValue;
  if ((unit == 0 || unit == eImportUnitDocument) && doc) {
    KNxUnitManager* units = doc->GetUnitManager();
    const KNxUnitSystem* system = units ? units->System().CurrentUnitSystem() : nullptr;
    const KNxUnit* length = system ? system->Length() : nullptr;
    if (length) {
      // A non-null length implies a non-null unit manager, so the dereference needs no test of its
      // own.
      const KNxUnitContext context(*units);
      const double scale = length->Scale(context);
      switch (length->Kind()) {
        case kYKxMetricLength:
          // The host keeps these scales as exact constants.
          if (scale == 1.0) unit = eImportUnitMeter;
          else if (scale == 0.01) unit = eImportUnitCentimeter;
          else if (scale == 0.001) unit = eImportUnitMillimeter;
          // Another metric scale, such as 0.1, leaves the unit unresolved, and the switch below
          // then returns an empty string.
          break;
        case kYKxMicrometreLength: unit = eImportUnitMicrometer; break;
        case kYKxInchLength: unit = eImportUnitInch; break;
        case kYKxFootLength: unit = eImportUnitFoot; break;
        // Length kinds not listed above are reported as millimetres.
        default: unit = eImportUnitMillimeter; break;
      }
    }
  }
  DWORD id = 0;
  switch (unit) {
    case eImportUnitInch: id = IDS_QL_UNIT_INCH; break;
    case eImportUnitFoot: id = IDS_QL_UNIT_FOOT; break;
    case eImportUnitCentimeter: id = IDS_QL_UNIT_CENTIMETER; break;
    case eImportUnitMillimeter: id = IDS_QL_UNIT_MILLIMETER; break;
    case eImportUnitMeter: id = IDS_QL_UNIT_METER; break;
    case eImportUnitMicrometer: id = IDS_QL_UNIT_MICROMETER; break;
    default: return {};
  }
  return QLxCommonUtils::LoadStringW(id).str();
}
