#pragma once
// The report caption map: report key (for example "IDS_QL_REPORT_TITLE") to the
// message id of its localised caption. The stylesheet template names captions by
// these keys. There is one map, process-wide, reached through
// QLxReportResourceHandle::Get(): empty after static initialisation, filled
// with its 66 keys when the module attaches.
// Filled once, at module attach; after that only read, from any thread.
#include <map>
#include <string>

#include "platform/win/WinTypes.h"

class QLxReportResourceHandle;

class QLxReportResourceMap {
 public:
  QLxReportResourceMap(const QLxReportResourceMap&) = default;
  QLxReportResourceMap(QLxReportResourceMap&&) = default;
  QLxReportResourceMap& operator=(const QLxReportResourceMap&) = default;
  QLxReportResourceMap& operator=(QLxReportResourceMap&&) = default;

  // Enters the 66 keys; a key already there gets its id again.
  void InitReportResMap();
  // The caption of the key; empty when the map has no such key.
  std::wstring FindResourceW(const std::wstring& key) const;

 private:
  friend class QLxReportResourceHandle;
  friend struct QLxModuleStatics;
  friend struct QLxReportResourceMapTestAccess;  // defined only by the tests
  QLxReportResourceMap() = default;

  std::map<std::wstring, ULONG> m_ids;  // ordinal, case-sensitive order
};

class QLxReportResourceHandle {
 public:
  static QLxReportResourceMap& Get();

 private:
  friend struct QLxModuleStatics;
  static QLxReportResourceMap m_reportResourceInterface;
};
