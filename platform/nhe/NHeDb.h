#pragma once
// A document's object-store database: owns the document's storage segments,
// starting with its main segment. Transactions and the transaction wrapper are
// handed the database of the document they change.
#include <memory>
#include <string>
#include <vector>

#include "platform/nhe/NHeSegment.h"

class NHeDb {
 public:
  explicit NHeDb(std::wstring name = L"");
  NHeDb(const NHeDb&) = delete;
  NHeDb& operator=(const NHeDb&) = delete;

  // The name the database was opened under (its document's title).
  const std::wstring& GetName() const { return m_name; }
  NHeSegment* GetMainSegment() const { return m_segments.front().get(); }
  NHeSegment* CreateSegment();
  std::size_t GetSegmentCount() const { return m_segments.size(); }
  // A value the host sets on a new document's database (its meaning is the
  // host's); journaled "NHeDb::SetDbValue <name> <value hex>".
  void SetDbValue(unsigned value);
  unsigned GetDbValue() const { return m_value; }

 private:
  std::wstring m_name;
  unsigned m_value = 0;
  std::vector<std::unique_ptr<NHeSegment>> m_segments;
};
