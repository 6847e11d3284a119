#pragma once
// One option record: its value (the default until a store supplies another), its
// kind, the registry subkey that holds it (empty: the translators' key itself),
// a text limit that is carried along and never interpreted, whether a store
// supplied the value, and the channels it is stored in.
//
// A record is made from its value: QLxOptionsData(true),
// QLxOptionsData(LONG(3), L"StepTranslator"), or for text
// QLxOptionsData(CString(), L"", 256, QLxSupportAll). Every constructor leaves
// the read flag false; the non-text ones the text limit 0.
#include <cstdint>
#include <map>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/win/WinTypes.h"
#include "services/QLxOptionsValue.h"
#include "services/QLxSupportType.h"
#include "services/eQLxOptions.h"
#include "services/eQLxOptionsValueType.h"

struct QLxOptionsData {
  // A default value, kind 0, registry only.
  QLxOptionsData();
  QLxOptionsData(const bool& value, const CString& subKey = L"", QLxSupportType support = QLxSupportAll);
  QLxOptionsData(const LONG& value, const CString& subKey = L"", QLxSupportType support = QLxSupportAll);
  QLxOptionsData(const std::int64_t& value, const CString& subKey = L"", QLxSupportType support = QLxSupportAll);
  QLxOptionsData(const double& value, const CString& subKey = L"", QLxSupportType support = QLxSupportAll);
  QLxOptionsData(const QLxWStringList& value, const CString& subKey = L"",
                 QLxSupportType support = QLxSupportAll);
  QLxOptionsData(const std::vector<int>& value, const CString& subKey = L"",
                 QLxSupportType support = QLxSupportAll);
  QLxOptionsData(const std::vector<std::int64_t>& value, const CString& subKey = L"",
                 QLxSupportType support = QLxSupportAll);
  QLxOptionsData(const CString& text, const CString& subKey, int textLimit, QLxSupportType support);
  // A literal would otherwise make a bool record; text records take all four
  // arguments.
  QLxOptionsData(const wchar_t* text, const CString& subKey = L"", QLxSupportType support = QLxSupportAll) = delete;

  QLxOptionsData(const QLxOptionsData& other) = default;
  QLxOptionsData& operator=(const QLxOptionsData& other);
  ~QLxOptionsData() = default;

  QLxOptionsValue m_value;
  eQLxOptionsValueType m_type = eQLxBoolValue;
  CString m_strSubKey;
  int m_nTextLimit = 0;
  bool m_bRead = false;
  QLxSupportType m_supportType = QLxSupportRegistry;
};

// Option records by identifier, as an options manager holds them.
using QLxOptionsDataMap = std::map<eQLxOptions, QLxOptionsData>;
