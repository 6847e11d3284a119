/*
 * Pins down how an option value stores its data: a kind number next to separate fields for each
 * type, of which a constructor fills one. FieldsOf reads the fields directly and Converted reads
 * them through the conversion operators, and both must give the same record. Later tests change
 * fields by hand to show that the kind does not steer a conversion, then follow copies and moves
 * through whole-record comparisons.
 */
#include "services/QLxOptionsValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/standin/Controls.h"
#include "QLxOptionsValueFields.h"

namespace {

// Two to the power 40 does not fit in 32 bits, so a conversion that passes through a narrower type
// would show up as a different number.
constexpr std::int64_t kBig = std::int64_t{1} << 40;

class OptionValue : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

// What each conversion returns; every one reads its own field, whatever the kind.
ValueFields Converted(const QLxOptionsValue& v) {
  // The type of each variable picks the conversion operator, so these lines must stay separate,
  // explicitly typed variables; auto would just copy the value.
  bool b = v;
  int l = v;
  std::int64_t ll = v;
  double d = v;
  CString text = v;
  QLxWStringList strings = v;
  std::vector<int> ints = v;
  std::vector<std::int64_t> int64s = v;
  EXPECT_EQ(v.as_bool(), b);
  return {v.m_type, b, l, ll, d, text.str(), strings, ints, int64s};
}

// The neutral number is not the same for every kind. The long constructor leaves the int64 field
// at 0 and the int64 constructor leaves the long field at 0, while the other constructors leave
// both at -1. A default value equals one built from false, kind 0 included.
TEST_F(OptionValue, EachConstructorSetsItsKindAndFieldAndLeavesTheRestNeutral) {
  struct Case {
    const char* name;
    QLxOptionsValue value;
    ValueFields expected;
  } cases[] = {
      {"default", QLxOptionsValue(), {0, false, -1, -1, 0.0, L"", {}, {}, {}}},
      {"true", QLxOptionsValue(true), {0, true, -1, -1, 0.0, L"", {}, {}, {}}},
      {"false", QLxOptionsValue(false), {0, false, -1, -1, 0.0, L"", {}, {}, {}}},
      {"long 5", QLxOptionsValue(LONG(5)), {1, false, 5, 0, 0.0, L"", {}, {}, {}}},
      {"long -1", QLxOptionsValue(LONG(-1)), {1, false, -1, 0, 0.0, L"", {}, {}, {}}},
      {"int64", QLxOptionsValue(kBig), {2, false, 0, kBig, 0.0, L"", {}, {}, {}}},
      {"int64 -1", QLxOptionsValue(std::int64_t(-1)), {2, false, 0, -1, 0.0, L"", {}, {}, {}}},
      {"CString", QLxOptionsValue(CString(L"C:\\Parts\\")), {3, false, -1, -1, 0.0, L"C:\\Parts\\", {}, {}, {}}},
      {"literal", QLxOptionsValue(L"Imported"), {3, false, -1, -1, 0.0, L"Imported", {}, {}, {}}},
      {"empty text", QLxOptionsValue(CString()), {3, false, -1, -1, 0.0, L"", {}, {}, {}}},
      {"double", QLxOptionsValue(0.001), {4, false, -1, -1, 0.001, L"", {}, {}, {}}},
      {"strings", QLxOptionsValue(QLxWStringList{L"a", L"b,c"}), {5, false, -1, -1, 0.0, L"", {L"a", L"b,c"}, {}, {}}},
      {"ints", QLxOptionsValue(std::vector<int>{1, -2}), {6, false, -1, -1, 0.0, L"", {}, {1, -2}, {}}},
      {"int64s", QLxOptionsValue(std::vector<std::int64_t>{3, kBig}), {7, false, -1, -1, 0.0, L"", {}, {}, {3, kBig}}},
      {"empty int64s", QLxOptionsValue(std::vector<std::int64_t>()), {7, false, -1, -1, 0.0, L"", {}, {}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(FieldsOf(c.value), c.expected);
    EXPECT_EQ(Converted(c.value), c.expected);
  }
}

// The bool and the long are separate fields. A value built from true still converts to int as -1,
// and one built from LONG 1 still converts to bool as false.
TEST_F(OptionValue, IntOfABoolValueIsTheLongFieldNotTheBool) {
  EXPECT_EQ(static_cast<int>(QLxOptionsValue(true)), -1);
  EXPECT_EQ(static_cast<int>(QLxOptionsValue(false)), -1);
  EXPECT_FALSE(static_cast<bool>(QLxOptionsValue(LONG(1))));
  QLxOptionsValue changed(true);
  changed.m_lValue = 7;  // fields are independent of the kind
  EXPECT_EQ(static_cast<int>(changed), 7);
  EXPECT_TRUE(static_cast<bool>(changed));
}

TEST_F(OptionValue, CopiesAreIndependentAndAMoveEmptiesTheSourcesLists) {
  QLxOptionsValue full(QLxWStringList{L"x"});
  full.m_intList = {1, 2};
  full.m_llList = {kBig};
  full.m_strValue = L"text";
  full.m_lValue = 9;
  full.m_llValue = 10;
  full.m_dValue = 1.5;
  full.m_bValue = true;
  const ValueFields original = FieldsOf(full);
  // This is the expected state of a moved-from value: the three lists are empty, but the kind and
  // the plain fields keep what they had.
  ValueFields emptied = original;
  emptied.strings.clear();
  emptied.ints.clear();
  emptied.int64s.clear();

  QLxOptionsValue copy(full);
  // Growing the copy's list must not reach the original, which still holds two ints.
  copy.m_intList.push_back(3);
  EXPECT_EQ(FieldsOf(full), original);
  QLxOptionsValue assigned;
  assigned = full;
  EXPECT_EQ(FieldsOf(assigned), original);
  // The conversion hands out a copy of the list, so clearing it leaves the value intact.
  std::vector<int> ints = full;
  ints.clear();
  EXPECT_EQ(FieldsOf(full), original);

  QLxOptionsValue source = full;
  QLxOptionsValue moved(std::move(source));
  EXPECT_EQ(FieldsOf(moved), original);
  ValueFields left = FieldsOf(source);
  left.text.clear();  // the moved-from text is unspecified
  emptied.text.clear();
  EXPECT_EQ(left, emptied);

  QLxOptionsValue target(LONG(4));
  // The earlier move emptied the lists of source, so it is filled again before it serves the move
  // assignment.
  source = full;
  target = std::move(source);
  EXPECT_EQ(FieldsOf(target), original);
  left = FieldsOf(source);
  left.text.clear();
  EXPECT_EQ(left, emptied);

  // Assignment to itself goes through a reference to the same object. The self-move must keep the
  // lists, although a move between two objects empties those of the source.
  QLxOptionsValue& alias = target;
  target = alias;
  EXPECT_EQ(FieldsOf(target), original);
  target = std::move(alias);
  EXPECT_EQ(FieldsOf(target), original);
}

}  // namespace
