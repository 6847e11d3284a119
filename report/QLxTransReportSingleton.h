#pragma once
// The one translation report of the process. The first caller creates it with
// its options (later callers get the same report, whatever options they give);
// Destroy deletes it. Not locked: one translation runs at a time.
class QLxOptionsManager;
class QLxTransReportBase;

class QLxTransReportSingleton {
 public:
  static QLxTransReportBase* GetTranslationReport(QLxOptionsManager* options);
  static void Destroy();

  static QLxTransReportBase* m_pOnlyTranslationReport;
};
