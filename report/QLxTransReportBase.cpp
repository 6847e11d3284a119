// The report tree: construction, the Input texts, the timer, date and time,
// the texts of severities and kinds, and the completion of the tree.
#include "report/QLxTransReportBase.h"

#include <iterator>
#include <locale>
#include <mutex>
#include <sstream>

#include "platform/win/DateTime.h"
#include "platform/win/WinClock.h"
#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxLocaleEnglishSwitch.h"
#include "platform/zox/ZOxUtil.h"
#include "report/QLxReportText.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxErrorLog.h"
#include "services/QLxMessageIds.h"
#include "services/QLxOptionsManager.h"

using namespace QLxMessageIds;

// Input and Output are filled as separate elements and join the root only in EndReport. Null
// options are allowed and count as not associative. The timer object must exist before
// StartTranslationTimer writes to it, and because it starts here, the reported time runs from
// construction to EndReport. The product edition becomes the first child of Input, for example
// "VRN1" for edition 1.
QLxTransReportBase::QLxTransReportBase(QLxOptionsManager* options)
    : m_timer(std::make_unique<TranslationTimer>()),
      m_root(L"TranslationResults"),
      m_output(L"Output"),
      m_input(L"Input"),
      m_options(options),
      m_associative(options && options->GetOptionValue(eQLxOptions::AssociativeImport).as_bool()) {
  StartTranslationTimer();
  int edition = 1;
  ZOxUtil::GetProductEdition(edition);
  SetProductEdition(ZOxUtil::GetProductCode(edition));
}

QLxTransReportBase::~QLxTransReportBase() = default;

std::wstring QLxTransReportBase::GetReportTemplateName() const { return L"TranslationReport"; }
std::wstring QLxTransReportBase::GetReportBaseXslVersion() const { return L"ver1"; }

// --- Input --------------------------------------------------------------------------

void QLxTransReportBase::SetTranslationFile(const std::wstring& path, ETranslationType type) {
  NQxXmlElement file(L"File");
  NQxXmlElement fullPath(L"FullPath");
  fullPath.text(QLxReportText::ForXml(path));
  file.push_back(fullPath);
  NQxXmlElement typeElement(L"Type");
  typeElement.text(QLxReportText::ForXml(GetTranslationTypeText(type)));
  file.push_back(typeElement);
  m_input.push_back(file);

  // Three messages of a single space set this file's entries apart from what the error log already
  // holds.
  for (int i = 0; i < 3; ++i) QLxErrorLog::AppendMsg(L" ");
  QLxErrorLog::AppendMsg(path.c_str());
}

void QLxTransReportBase::SetTranslationType(ETranslationType type) {
  auto file = m_input.find(L"File");
  // Without an earlier SetTranslationFile there is no File to change, and the call does nothing.
  if (file == m_input.end()) return;
  auto typeElement = file->find(L"Type");
  // An existing Type gets a new text instead of a sibling, so repeated calls do not pile up Type
  // elements; one is added only when File has none.
  if (typeElement != file->end()) {
    typeElement->text(GetTranslationTypeText(type));
    return;
  }
  NQxXmlElement added(L"Type");
  added.text(QLxReportText::ForXml(GetTranslationTypeText(type)));
  file->push_back(added);
}

namespace {

// Passes the text through ForXml, so the setters built on it can take texts from outside the
// library as they come.
NQxXmlElement textElement(const wchar_t* name, const std::wstring& text) {
  NQxXmlElement element(name);
  element.text(QLxReportText::ForXml(text));
  return element;
}

}  // namespace

void QLxTransReportBase::SetProductEdition(const std::wstring& text) {
  m_input.push_back(textElement(L"ProductEdition", text));
}

void QLxTransReportBase::SetSendingSystem(const std::wstring& text) {
  try {
    m_input.push_back(textElement(L"SendingSystem", text));
  } catch (...) {
    // The sending system is a courtesy; a failure here must not stop the report.
  }
}

void QLxTransReportBase::SetUnits(const std::wstring& text) { m_input.push_back(textElement(L"Units", text)); }

void QLxTransReportBase::SetAuthor(const std::wstring& text) { m_input.push_back(textElement(L"Author", text)); }

void QLxTransReportBase::SetTriangleNumber(ULONG n) {
  // FormatReportNumber writes plain digits without grouping: 1234567 goes in as "1234567".
  m_input.push_back(textElement(L"TriangleNumber", FormatReportNumber(n)));
}

void QLxTransReportBase::SetMigrationWarnings(const std::vector<std::wstring>* warnings) {
  // A null or empty list adds nothing, so no MigrationWarnings element without a warning is
  // written here.
  if (!warnings || warnings->empty()) return;
  NQxXmlElement list(L"MigrationWarnings");
  for (const std::wstring& warning : *warnings) list.push_back(textElement(L"MigrationWarning", warning));
  m_input.push_back(list);
}

// The element goes in as given: its texts must already have been through ForXml.
void QLxTransReportBase::AddElementToInput(const NQxXmlElement& element) { m_input.push_back(element); }

// --- Date, time and the timer ----------------------------------------------------------

void QLxTransReportBase::SaveDateAndTime() {
  std::wstring date, time;
  GetLocalDateAndTimeText(date, time);
  // Date and Time go straight under the root, not into Input, so they stand before Input and
  // Output when this runs before EndReport.
  m_root.push_back(textElement(L"Date", date));
  m_root.push_back(textElement(L"Time", time));
}

void QLxTransReportBase::GetLocalDateAndTimeText(std::wstring& date, std::wstring& time) {
  // The clock is read once for both texts, so they cannot fall on different sides of midnight.
  SYSTEMTIME now{};
  GetLocalTime(&now);
  // LOCALE_NOUSEROVERRIDE takes the locale's standard formats and ignores the user's own changes
  // to them.
  constexpr DWORD kDateFlags = LOCALE_NOUSEROVERRIDE | DATE_LONGDATE;
  constexpr DWORD kTimeFlags = LOCALE_NOUSEROVERRIDE | TIME_NOSECONDS;
  wchar_t buffer[256] = {};
  // Both format functions return 0 on failure, and the text is then empty.
  date = GetDateFormatW(LOCALE_USER_DEFAULT, kDateFlags, &now, nullptr, buffer, 256) > 0 ? buffer : L"";
  buffer[0] = L'\0';
  time = GetTimeFormatW(LOCALE_USER_DEFAULT, kTimeFlags, &now, nullptr, buffer, 256) > 0 ? buffer : L"";
}

void QLxTransReportBase::StartTranslationTimer() { m_timer->start = static_cast<std::int32_t>(wincrt::clock()); }

void QLxTransReportBase::StopAndRecordTranslationTimer() {
  m_timer->stop = static_cast<std::int32_t>(wincrt::clock());
  // The subtraction is unsigned so that it stays right when the 32-bit tick count wraps: start
  // 2147483647 and stop -2147483648 give 1, where a signed subtraction would overflow. It holds
  // for runs shorter than 2^31 ticks, about 24.8 days at 1000 ticks a second.
  const std::int32_t ticks = static_cast<std::int32_t>(static_cast<std::uint32_t>(m_timer->stop) -
                                                       static_cast<std::uint32_t>(m_timer->start));
  m_timer->seconds = ticks / 1000.0;
  std::wstring text;
  {
    // The block confines the switch to the formatting of the number; it ends before the element is
    // added.
    ZOxLocaleEnglishSwitch english;
    // Turns the seconds back into whole milliseconds. The cast cuts off the fraction, so 0.5 is
    // added first: 1234 ticks become 1.234, then about 1234.5, then 1234, even if the product
    // falls a hair below 1234.
    text = FormatReportNumber(static_cast<int>(m_timer->seconds * 1000.0 + 0.5));
  }
  m_root.push_back(textElement(L"TranslationTime", text));
}

namespace {

// The stream behind FormatReportNumber: one per process, made on first use, in
// the classic locale so that no grouping creeps in.
std::wostringstream& numberStream() {
  static std::wostringstream stream = [] {
    std::wostringstream made;
    made.imbue(std::locale::classic());
    return made;
  }();
  return stream;
}

template <typename Number>
std::wstring formatNumber(Number n) {
  std::wostringstream& stream = numberStream();
  // The stream outlives the call, so the last number is emptied out first; otherwise 12 followed
  // by 5 would read "125". clear then drops any error state, which would make the insertion write
  // nothing.
  stream.str(std::wstring());
  stream.clear();
  stream << n;
  return stream.str();
}

}  // namespace

std::wstring QLxTransReportBase::FormatReportNumber(int n) { return formatNumber(n); }
// A separate overload keeps large unsigned counts intact: 3000000000 passed through the int one
// would come out as -1294967296.
std::wstring QLxTransReportBase::FormatReportNumber(ULONG n) { return formatNumber(n); }

// --- Texts by message id ----------------------------------------------------------------

std::wstring QLxTransReportBase::GetSeverityText(int severity) {
  // The unknown caption stands for any severity outside 1 to 5, such as 0 or 6.
  DWORD id = IDS_QL_REPORT_UNKNOWN;
  switch (severity) {
    case 1: id = IDS_QL_REPORT_STATUSERR; break;
    case 2: id = IDS_QL_REPORT_STATUSWARN; break;
    case 3: id = IDS_QL_REPORT_MESSAGE; break;
    case 4: id = IDS_QL_REPORT_STATUSINFO; break;
    case 5: id = IDS_QL_REPORT_STATUSDBG; break;
    default: break;
  }
  return ZOx::LoadZOxMessage(id);
}

std::wstring QLxTransReportBase::GetTranslationTypeText(ETranslationType type) {
  // The texts of the translation types 1 to 21.
  static constexpr DWORD kTypeIds[] = {
      IDS_QL_REPORT_TRANSTYPE_1,  IDS_QL_REPORT_TRANSTYPE_2,  IDS_QL_REPORT_TRANSTYPE_3,  IDS_QL_REPORT_TRANSTYPE_4,
      IDS_QL_REPORT_TRANSTYPE_5,  IDS_QL_REPORT_TRANSTYPE_6,  IDS_QL_REPORT_TRANSTYPE_7,  IDS_QL_REPORT_TRANSTYPE_8,
      IDS_QL_REPORT_TRANSTYPE_9,  IDS_QL_REPORT_TRANSTYPE_10, IDS_QL_REPORT_TRANSTYPE_11, IDS_QL_REPORT_TRANSTYPE_12,
      IDS_QL_REPORT_TRANSTYPE_13, IDS_QL_REPORT_TRANSTYPE_14, IDS_QL_REPORT_TRANSTYPE_15, IDS_QL_REPORT_TRANSTYPE_16,
      IDS_QL_REPORT_TRANSTYPE_17, IDS_QL_REPORT_TRANSTYPE_18, IDS_QL_REPORT_TRANSTYPE_19, IDS_QL_REPORT_TRANSTYPE_20,
      IDS_QL_REPORT_TRANSTYPE_21,
  };
  const int n = static_cast<int>(type);
  // Types count from 1 and the table from 0, so type 1 reads entry 0 and type 21 entry 20. The
  // upper limit comes from the table's own size; 0 and 22 get the unknown caption.
  const bool known = n >= 1 && n <= static_cast<int>(std::size(kTypeIds));
  return ZOx::LoadZOxMessage(known ? kTypeIds[n - 1] : IDS_QL_REPORT_UNKNOWN);
}

std::wstring QLxTransReportBase::GetOutputFileTypeText(EOutputFileType type) {
  DWORD id = IDS_QL_REPORT_UNKNOWN;
  // Values other than 0, 1 and 2 keep the unknown caption.
  switch (static_cast<int>(type)) {
    case 0: id = IDS_QL_REPORT_PART; break;
    case 1: id = IDS_QL_REPORT_ASSEMBLY; break;
    case 2: id = IDS_QL_REPORT_DRAWING; break;
    default: break;
  }
  return QLxCommonUtils::LoadZOxString(id);
}

// --- Completion -----------------------------------------------------------------------------

bool QLxTransReportBase::EndReport() {
  // The timer stops first, so the reported time leaves out the completion and saving of the
  // report, and TranslationTime enters the root ahead of Input and Output. Call EndReport once per
  // report: a second call would add all three again.
  StopAndRecordTranslationTimer();
  m_root.push_back(m_input);
  m_root.push_back(m_output);
  // Runs after both parts have joined the root and before Save, so what it adds can still reach
  // the saved report.
  AddTranslationResultsToComponentOutput();
  const bool saved = Save();
  // After a failed save the path is emptied, so it does not name a report that was not written.
  if (!saved) m_reportPath.clear();
  return saved;
}
