#pragma once
// Reaches the report's private steps, which the reporter drives in a real run
// (Input texts, options, date and time, the end of the report), and its tree.
#include <string>
#include <vector>

#include "report/QLxTransReportBase.h"

struct QLxTransReportBaseTestAccess {
  using Report = QLxTransReportBase;

  static void SetSendingSystem(Report& r, const std::wstring& t) { r.SetSendingSystem(t); }
  static void SetUnits(Report& r, const std::wstring& t) { r.SetUnits(t); }
  static void SetAuthor(Report& r, const std::wstring& t) { r.SetAuthor(t); }
  static void SetTriangleNumber(Report& r, ULONG n) { r.SetTriangleNumber(n); }
  static void SetMigrationWarnings(Report& r, const std::vector<std::wstring>* w) { r.SetMigrationWarnings(w); }
  static void AddElementToInput(Report& r, const NQxXmlElement& e) { r.AddElementToInput(e); }
  static void SaveDateAndTime(Report& r) { r.SaveDateAndTime(); }
  static void RecordImportOptions(Report& r, bool f1, bool f2, bool f3, bool f4, bool f5, bool f6, bool f7) {
    r.RecordImportOptions(f1, f2, f3, f4, f5, f6, f7);
  }
  static void StartTranslationTimer(Report& r) { r.StartTranslationTimer(); }
  static void StopAndRecordTranslationTimer(Report& r) { r.StopAndRecordTranslationTimer(); }
  static bool EndReport(Report& r) { return r.EndReport(); }
  static bool HaveTranalationError(const Report& r) { return r.HaveTranalationError(); }
  // The HTML path as SetOutputFiles sets it, for a chosen base name.
  static void SetReportPath(Report& r, const std::wstring& baseName, const std::wstring& folder) {
    r.m_baseName = baseName;
    r.SetReportPath(folder);
  }

  static CString MakeUniqueItemName(YKxSceneDoc* doc) { return Report::MakeUniqueItemName(doc); }

  static const NQxXmlElement& Root(const Report& r) { return r.m_root; }
  static const NQxXmlElement& Input(const Report& r) { return r.m_input; }
  static const NQxXmlElement& Output(const Report& r) { return r.m_output; }
  static bool HasFileKey(const Report& r, const std::wstring& key) { return r.FindFileElement(key) != nullptr; }
  static bool HasResultsKey(const Report& r, const std::wstring& key) {
    return r.FindTransResultsElement(key) != nullptr;
  }
  // "Severity ErrorCode EntityId" of each QblResult under the key, in order.
  static std::vector<std::wstring> ResultsOf(const Report& r, const std::wstring& key) {
    std::vector<std::wstring> out;
    if (std::shared_ptr<NQxXmlElement> results = r.FindTransResultsElement(key)) {
      for (const NQxXmlElement& result : *results)
        out.push_back(result[L"Severity"].as_str() + L" " + result[L"ErrorCode"].as_str() + L" " +
                      result[L"EntityId"].as_str());
    }
    return out;
  }
};
