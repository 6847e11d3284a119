// Options by integer id as VARIANTs.
#include <gtest/gtest.h>

#include "support/VariantArrays.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "OptionsManagerFixture.h"
#include "platform/com/Bstr.h"
#include "platform/com/CComVariant.h"
#include "platform/com/SafeArray.h"
#include "platform/standin/Controls.h"
#include "services/QLxOptionsManager.h"

namespace {

using enum eQLxOptions;


// An array of BSTR; a null item is a null element.
CComVariant Strings(const std::vector<const wchar_t*>& items) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(items.size()));
  for (LONG i = 0; i < static_cast<LONG>(items.size()); ++i) {
    const wchar_t* item = items[static_cast<std::size_t>(i)];
    // A null item skips the allocation and is stored as a null element, which differs from an
    // empty string; freeing a null BSTR is allowed.
    BSTR text = item ? SysAllocString(item) : nullptr;
    // The array stores its own copy of the string, so text is freed in each round.
    SafeArrayPutElement(array, &i, text);
    SysFreeString(text);
  }
  // The variant takes a copy of the array, which is why the local one is destroyed before
  // returning.
  CComVariant v(array);
  SafeArrayDestroy(array);
  return v;
}

// Writes the type tag and the payload directly, without conversion, which allows a BSTR variant
// with a null pointer or a type number the platform does not know. The variant is cleared by its
// tag, so a payload for a type that owns memory must be zero or a pointer it may free.
CComVariant WithType(VARTYPE vt, LONGLONG payload) {
  CComVariant v;
  v.vt = vt;
  v.llVal = payload;
  return v;
}

// One option of each kind, with its record's value.
struct Kinds {
  // The records are given explicitly, so each test knows its starting values. The two bools start
  // at opposite values so a change in either direction shows, and the lists are not empty so
  // appending can be told from replacing.
  static void Support(ExposedOptionsManager& manager) {
    manager.AddOptionFilter(ImportSolid, QLxOptionsData(false));
    manager.AddOptionFilter(ImportSurface, QLxOptionsData(true));
    manager.AddOptionFilter(ImportUnit, QLxOptionsData(LONG(3)));
    manager.AddOptionFilter(ViewId, QLxOptionsData(std::int64_t(-5)));
    manager.AddOptionFilter(ViewName, QLxOptionsData(CString(L"Front"), L"", 256, QLxSupportAll));
    manager.AddOptionFilter(export_fit_tolerance, QLxOptionsData(0.25));
    manager.AddOptionFilter(Author, QLxOptionsData(QLxWStringList{L"ann"}));
    manager.AddOptionFilter(ExpModelIndex, QLxOptionsData(std::vector<int>{1}));
    manager.AddOptionFilter(Categories, QLxOptionsData(std::vector<std::int64_t>{10}));
  }
};

// googletest builds a new fixture for each test, so changes a test makes to the manager do not
// reach the next one.
class OptionsManagerVariant : public OptionsManagerFixture {
 protected:
  void SetUp() override {
    OptionsManagerFixture::SetUp();
    Kinds::Support(manager);
    manager.SupportEnv({InsertImport});
  }
  ExposedOptionsManager manager;
};

TEST_F(OptionsManagerVariant, GetValueOffersTheScalarKinds) {
  struct Case {
    eQLxOptions id;
    bool offered;
    // Left null for options that are not offered; the output variant must then still be VT_EMPTY.
    std::function<void(const VARIANT&)> check;
  };
  const Case cases[] = {
      {ImportSolid, true, [](const VARIANT& v) { EXPECT_EQ(v.vt, VT_BOOL); EXPECT_EQ(v.boolVal, VARIANT_FALSE); }},
      {ImportSurface, true, [](const VARIANT& v) { EXPECT_EQ(v.vt, VT_BOOL); EXPECT_EQ(v.boolVal, VARIANT_TRUE); }},
      {ImportUnit, true, [](const VARIANT& v) { EXPECT_EQ(v.vt, VT_I4); EXPECT_EQ(v.lVal, 3); }},
      {ViewId, true, [](const VARIANT& v) { EXPECT_EQ(v.vt, VT_I8); EXPECT_EQ(v.llVal, -5); }},
      {ViewName, true, [](const VARIANT& v) {
         ASSERT_EQ(v.vt, VT_BSTR);
         // The length comes from the BSTR itself, so the comparison covers the whole string and
         // not just the part before a null character.
         EXPECT_EQ(std::wstring(v.bstrVal, SysStringLen(v.bstrVal)), L"Front");
       }},
      {export_fit_tolerance, true, [](const VARIANT& v) { EXPECT_EQ(v.vt, VT_R8); EXPECT_EQ(v.dblVal, 0.25); }},
      {Author, false, nullptr},
      {ExpModelIndex, false, nullptr},
      {Categories, false, nullptr},
      {ImportWire, false, nullptr},    // not supported
      {InsertImport, false, nullptr},  // an environment option
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    CComVariant out;
    EXPECT_EQ(manager.GetValue(static_cast<int>(c.id), &out), c.offered);
    if (c.check) c.check(out);
    else EXPECT_EQ(out.vt, VT_EMPTY);
  }
  // The option is supported, so the missing destination alone causes the refusal.
  EXPECT_FALSE(manager.GetValue(static_cast<int>(ImportSolid), nullptr));
}

// SetValue answers true for each row, even where the variant's type does not suit the option and
// the value stays as it was. The result therefore does not tell a caller whether the value was
// taken; only reading it back does.
TEST_F(OptionsManagerVariant, SetValueTakesWhatEachKindAcceptsAndLeavesTheRest) {
  struct Case {
    const char* name;
    eQLxOptions id;
    CComVariant in;
    // Each row states only the change from the starting value, and the comparison covers the other
    // fields too, so a write to a wrong field fails the row.
    std::function<void(QLxOptionsValue&)> expect;  // applied to the value before
  };
  const auto same = [](QLxOptionsValue&) {};
  const auto on = [](QLxOptionsValue& v) { v.m_bValue = true; };
  // Some numbers are chosen to expose a wrong width. 65536 has its low 16 bits at zero, so a bool
  // taken from those bits alone would be false; 70000 does not fit in 16 bits, and 1 shifted by 40
  // does not fit in 32. The refused 0.0 targets ImportSurface, which starts as true, so an
  // unwanted conversion would turn it off.
  const Case cases[] = {
      {"bool from VT_BOOL", ImportSolid, CComVariant(true), on},
      {"bool from VT_I2 -1", ImportSolid, CComVariant(short(-1)), on},
      {"bool from VT_I4 65536 is true", ImportSolid, CComVariant(65536), on},
      {"bool from VT_INT 1", ImportSolid, CComVariant(1, VT_INT), on},
      {"bool from VT_I4 0", ImportSurface, CComVariant(0), [](QLxOptionsValue& v) { v.m_bValue = false; }},
      {"bool from text: unchanged", ImportSolid, CComVariant(L"x"), same},
      {"bool from VT_R8 0.0: unchanged", ImportSurface, CComVariant(0.0), same},
      {"long from VT_I2, sign-extended", ImportUnit, CComVariant(short(-5)),
       [](QLxOptionsValue& v) { v.m_lValue = -5; }},
      {"long from VT_I4", ImportUnit, CComVariant(70000), [](QLxOptionsValue& v) { v.m_lValue = 70000; }},
      {"long from VT_INT", ImportUnit, CComVariant(6, VT_INT), [](QLxOptionsValue& v) { v.m_lValue = 6; }},
      {"long from VT_R8: unchanged", ImportUnit, CComVariant(6.0), same},
      {"long from VT_I8: unchanged", ImportUnit, CComVariant(LONGLONG(6)), same},
      {"int64 from VT_I8", ViewId, CComVariant(LONGLONG(1) << 40),
       [](QLxOptionsValue& v) { v.m_llValue = LONGLONG(1) << 40; }},
      {"int64 from VT_I2, sign-extended", ViewId, CComVariant(short(-2)), [](QLxOptionsValue& v) { v.m_llValue = -2; }},
      {"int64 from text: unchanged", ViewId, CComVariant(L"7"), same},
      {"text from VT_BSTR", ViewName, CComVariant(L"Top"), [](QLxOptionsValue& v) { v.m_strValue = L"Top"; }},
      {"text from a null BSTR is empty", ViewName, WithType(VT_BSTR, 0),
       [](QLxOptionsValue& v) { v.m_strValue = L""; }},
      {"text from VT_I4: unchanged", ViewName, CComVariant(0x1000), same},
      {"double from VT_R8", export_fit_tolerance, CComVariant(0.5), [](QLxOptionsValue& v) { v.m_dValue = 0.5; }},
      {"double from VT_I4: unchanged", export_fit_tolerance, CComVariant(2), same},
      {"double from VT_R4: unchanged", export_fit_tolerance, CComVariant(2.0f), same},
      {"string list from VT_BSTR: unchanged", Author, CComVariant(L"bob"), same},
      {"string list from an array of BSTR: appended, null elements skipped", Author,
       Strings({L"bob", nullptr, L"", L"cy"}),
       [](QLxOptionsValue& v) { v.m_strList = {L"ann", L"bob", L"", L"cy"}; }},
      {"string list from an array of VT_I4: unchanged", Author, ArrayOf<LONG>(VT_I4, {1}), same},
      {"int list from an array of VT_INT: appended", ExpModelIndex, ArrayOf<INT>(VT_INT, {2, -3}),
       [](QLxOptionsValue& v) { v.m_intList = {1, 2, -3}; }},
      {"int list from an array of VT_I4: unchanged", ExpModelIndex, ArrayOf<LONG>(VT_I4, {2}), same},
      {"int64 list from an array of VT_INT: widened", Categories, ArrayOf<INT>(VT_INT, {-1}),
       [](QLxOptionsValue& v) { v.m_llList = {10, -1}; }},
      {"int64 list from an array of VT_I8", Categories, ArrayOf<LONGLONG>(VT_I8, {LONGLONG(1) << 33}),
       [](QLxOptionsValue& v) { v.m_llList = {10, LONGLONG(1) << 33}; }},
      {"int64 list from an empty VARIANT: unchanged", Categories, CComVariant(), same},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new manager for each row, because lists are appended to and would otherwise carry elements
    // from one row to the next.
    ExposedOptionsManager fresh;
    Kinds::Support(fresh);
    QLxOptionsValue expected = fresh.GetOptionValue(c.id);
    c.expect(expected);
    // SetValue takes a pointer to a non-const VARIANT, while the table is const, so each row
    // passes a copy.
    CComVariant in = c.in;
    EXPECT_TRUE(fresh.SetValue(static_cast<int>(c.id), &in));
    // For Author the start is ann and the input is bob, null, an empty string and cy, which gives
    // four entries: the null is dropped and the empty string kept.
    EXPECT_EQ(FieldsOf(fresh.GetOptionValue(c.id)), FieldsOf(expected));
    EXPECT_FALSE(WasRead(fresh, c.id)) << "SetValue is no store";
  }
}

TEST_F(OptionsManagerVariant, AnArrayWhoseElementsAreNotOfItsTypeIsNotRead) {
  // The VARIANT claims an array of BSTR; the array holds 32-bit integers.
  CComVariant ints = ArrayOf<INT>(VT_INT, {0x41, 0x42});
  CComVariant mislabelled;
  // The tag is set by hand and the array copied in afterwards, so this variant and ints each own
  // an array and each can be cleared by itself.
  mislabelled.vt = VT_ARRAY | VT_BSTR;
  SafeArrayCopy(ints.parray, &mislabelled.parray);
  EXPECT_TRUE(manager.SetValue(static_cast<int>(Author), &mislabelled));
  // Taken at the word of the tag, 0x41 and 0x42 would be used as string pointers. The element type
  // is checked against the array itself, so the list keeps its single entry.
  EXPECT_EQ(manager.GetOptionValue(Author).m_strList, (QLxWStringList{L"ann"}));
}

TEST_F(OptionsManagerVariant, SetEnvValueWorksOnTheEnvironmentMapOnly) {
  CComVariant on(true);
  EXPECT_TRUE(manager.SetEnvValue(static_cast<int>(InsertImport), &on));
  EXPECT_TRUE(manager.GetOptionEnvValue(InsertImport).m_bValue);
  // An option found only in the other map counts as unsupported here, and the same holds for
  // SetEnvValue below.
  EXPECT_FALSE(manager.SetValue(static_cast<int>(InsertImport), &on));
  CComVariant off(false);
  EXPECT_FALSE(manager.SetEnvValue(static_cast<int>(ImportSurface), &off));
  // ImportSurface starts as true and was offered false, so a write that slipped into the main map
  // would show.
  EXPECT_TRUE(manager.GetOptionValue(ImportSurface).m_bValue);
}

// Unlike a variant of an unsuited type, which is ignored with the answer true, a variant that
// cannot be copied makes both setters answer false.
TEST_F(OptionsManagerVariant, AFailingCopyOrABadVariantChangesNothingAndThrowsNothing) {
  struct Case {
    const char* name;
    const char* failure;  // the platform call made to fail, or null
    VARTYPE vt;  // 0: an array of VT_INT
  };
  const Case cases[] = {
      {"VariantCopy fails", "VariantCopy", VT_I4},
      {"a type the platform does not know", nullptr, 0x7FFF},
      {"an array that cannot be copied", "SafeArrayCopy", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built before a failure is armed, so the failure cannot hit the construction of the input.
    CComVariant in = c.vt == 0 ? ArrayOf<INT>(VT_INT, {5}) : WithType(c.vt, 0);
    // A scalar, a list and an environment option, which takes the failure through both setters.
    for (auto [id, env] :
         {std::pair{ImportUnit, false}, std::pair{ExpModelIndex, false}, std::pair{InsertImport, true}}) {
      if (c.failure) standin::FailNext(c.failure);
      const QLxOptionsValue before = env ? manager.GetOptionEnvValue(id) : manager.GetOptionValue(id);
      // Starts as true, so a call that threw before assigning would fail the next check as well.
      bool result = true;
      EXPECT_NO_THROW(result = env ? manager.SetEnvValue(static_cast<int>(id), &in)
                                   : manager.SetValue(static_cast<int>(id), &in));
      EXPECT_FALSE(result);
      EXPECT_EQ(FieldsOf(env ? manager.GetOptionEnvValue(id) : manager.GetOptionValue(id)), FieldsOf(before));
      // Removes a failure that was not used up, so it cannot strike the following rounds.
      standin::ClearFailures();
    }
    if (c.vt == 0x7FFF) in.vt = VT_EMPTY;  // nothing the variant could free
  }
}

TEST_F(OptionsManagerVariant, AValueKindOutsideTheListIsNotSet) {
  QLxOptionsData odd(LONG(1));
  // The kind is changed after the record was built, so m_lValue still holds 1 and the test can
  // check that neither call touches it.
  odd.m_value.m_type = static_cast<eQLxOptionsValueType>(8);
  manager.AddOptionFilter(Locale, odd);
  CComVariant in(2);
  EXPECT_FALSE(manager.SetValue(static_cast<int>(Locale), &in));
  EXPECT_EQ(manager.GetOptionValue(Locale).m_lValue, 1);
  CComVariant out;
  EXPECT_FALSE(manager.GetValue(static_cast<int>(Locale), &out));
}

TEST_F(OptionsManagerVariant, IdentifiersOutsideTheRangeAndNullVariantsChangeNothing) {
  // The negative ids matter as much as the large ones: a signed comparison against the upper bound
  // alone would let -1 and INT32_MIN through.
  for (int id : {-1, 133, 1000, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(id);
    CComVariant in(true), out;
    EXPECT_FALSE(manager.SetValue(id, &in));
    EXPECT_FALSE(manager.SetEnvValue(id, &in));
    EXPECT_FALSE(manager.GetValue(id, &out));
    EXPECT_EQ(out.vt, VT_EMPTY);
  }
  // Both options are supported in their maps, so the null pointer alone causes the refusal.
  EXPECT_FALSE(manager.SetValue(static_cast<int>(ImportUnit), nullptr));
  EXPECT_FALSE(manager.SetEnvValue(static_cast<int>(InsertImport), nullptr));
  EXPECT_EQ(manager.GetOptionValue(ImportUnit).m_lValue, 3);
}

}  // namespace
