/*
 * Checks how an option record is put together from a value, a kind, a subkey, a text limit and a
 * set of supported channels. FieldsOf turns a record into comparable fields, so one comparison
 * covers construction, copying and assignment alike.
 */
#include "services/QLxOptionsData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "QLxOptionsValueFields.h"

namespace {

class OptionRecord : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};


TEST_F(OptionRecord, ConstructorsSetKindSubkeyLimitAndSupport) {
  const QLxWStringList strings{L"a"};
  const std::vector<int> ints{1};
  const std::vector<std::int64_t> int64s{2};
  // Kind and support are written as plain numbers, so renumbering either one fails here. Support
  // is a bit set: registry is 1, the name/value map 4, and transcript with the map 6, which makes
  // transcript 2 and all three 7. A default record supports the registry only.
  struct Case {
    const char* name;
    QLxOptionsData record;
    QLxOptionsValue value;
    int kind;
    std::wstring subKey;
    int textLimit;
    int support;
  } cases[] = {
      {"default", QLxOptionsData(), QLxOptionsValue(), 0, L"", 0, 1},
      {"bool", QLxOptionsData(true), QLxOptionsValue(true), 0, L"", 0, 7},
      {"long", QLxOptionsData(LONG(3), L"StepTranslator"), QLxOptionsValue(LONG(3)), 1, L"StepTranslator", 0, 7},
      {"int64", QLxOptionsData(std::int64_t(-1)), QLxOptionsValue(std::int64_t(-1)), 2, L"", 0, 7},
      {"double", QLxOptionsData(0.5, L"", QLxSupportRegistry), QLxOptionsValue(0.5), 4, L"", 0, 1},
      {"strings", QLxOptionsData(strings, L"Sub", QLxSupportNameValueMap), QLxOptionsValue(strings), 5, L"Sub", 0, 4},
      {"ints", QLxOptionsData(ints), QLxOptionsValue(ints), 6, L"", 0, 7},
      {"int64s", QLxOptionsData(int64s), QLxOptionsValue(int64s), 7, L"", 0, 7},
      {"text", QLxOptionsData(CString(L"t"), L"Sub", 256, QLxSupportTranscript | QLxSupportNameValueMap),
       QLxOptionsValue(CString(L"t")), 3, L"Sub", 256, 6},
      {"text from literals", QLxOptionsData(L"t", L"", 0, QLxSupportAll), QLxOptionsValue(L"t"), 3, L"", 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FieldsOf(c.record), (RecordFields{::FieldsOf(c.value), c.kind, c.subKey, c.textLimit, false, c.support}));
  }
}

TEST_F(OptionRecord, CopyAndAssignmentTakeEveryField) {
  QLxOptionsData record(CString(L"D:\\Out\\"), L"Sub", 256, QLxSupportTranscript);
  record.m_bRead = true;
  // Fills a list that a text record does not use, so that a copy limited to the member matching
  // the kind would differ.
  record.m_value.m_intList = {5};
  const RecordFields original = FieldsOf(record);

  QLxOptionsData copy(record);
  EXPECT_EQ(FieldsOf(copy), original);
  // Starts as a bool record, so assignment has to replace the kind as well as the value.
  QLxOptionsData assigned(false);
  assigned = record;
  EXPECT_EQ(FieldsOf(assigned), original);
  // Going through the reference makes this a self-assignment, which must leave the record intact.
  QLxOptionsData& alias = assigned;
  assigned = alias;
  EXPECT_EQ(FieldsOf(assigned), original);
}

}  // namespace
