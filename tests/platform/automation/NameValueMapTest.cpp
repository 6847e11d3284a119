#include "platform/automation/NameValueMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/CComPtr.h"
#include "platform/com/CComVariant.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"

namespace {

class NameValueMapTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  // There is no reset here: the maps are held by locals of the test body and must already be gone.
  void TearDown() override { EXPECT_EQ(standin::LiveComObjects(), objectsBefore); }

  // Set when the fixture is constructed, which is before SetUp runs.
  long long objectsBefore = standin::LiveComObjects();
};

// Takes the arguments in reading order and reverses them, since DISPPARAMS holds the last one
// first: Add(a, 2.5) is sent as 2.5, a. For a property put the new value is therefore at index 0,
// where the single named id DISPID_PROPERTYPUT must refer to it.
HRESULT Call(NameValueMap* map, DISPID member, WORD flags, std::vector<CComVariant> argsInOrder,
             bool namedPut = false, CComVariant* result = nullptr) {
  std::vector<CComVariant> reversed(argsInOrder.rbegin(), argsInOrder.rend());
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{reversed.data(), namedPut ? &named : nullptr, static_cast<UINT>(reversed.size()),
                    namedPut ? 1u : 0u};
  return map->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, nullptr, nullptr);
}

// On failure out keeps what it held before, which the tests use to tell a refused get from one
// that wrote something.
HRESULT Get(NameValueMap* map, const wchar_t* name, CComVariant& out) {
  return Call(map, DISPID_NameValueMap_Value, DISPATCH_PROPERTYGET, {CComVariant(name)}, false, &out);
}

LONG Count(NameValueMap* map) {
  CComVariant count;
  EXPECT_EQ(Call(map, DISPID_NameValueMap_Count, DISPATCH_PROPERTYGET, {}, false, &count), S_OK);
  EXPECT_EQ(count.vt, VT_I4);
  return count.lVal;
}

// Gives the names in the map's own order, which the members called in these tests do not reveal.
std::vector<std::wstring> Names(NameValueMap* map) {
  std::vector<std::wstring> names;
  for (const auto& entry : standin::NameValueMapEntries(map)) names.push_back(entry.name);
  return names;
}

TEST_F(NameValueMapTest, AddAppendsInOrderAndRefusesANameThatIsThere) {
  CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"b", CComVariant(1)}});
  EXPECT_EQ(Call(map, DISPID_NameValueMap_Add, DISPATCH_METHOD, {CComVariant(L"a"), CComVariant(2.5)}), S_OK);
  // The refused call must not replace the value either: the get at the end still finds 2.5, not 3.
  EXPECT_EQ(Call(map, DISPID_NameValueMap_Add, DISPATCH_METHOD, {CComVariant(L"a"), CComVariant(3)}),
            E_INVALIDARG);
  EXPECT_EQ(Call(map, DISPID_NameValueMap_Add, DISPATCH_METHOD, {CComVariant(L"A"), CComVariant(4)}), S_OK)
      << "names count their case";
  EXPECT_EQ(Names(map), (std::vector<std::wstring>{L"b", L"a", L"A"}));
  EXPECT_EQ(Count(map), 3);

  CComVariant got;
  ASSERT_EQ(Get(map, L"a", got), S_OK);
  EXPECT_TRUE(got == CComVariant(2.5));
}

TEST_F(NameValueMapTest, ValueGetAndPutNeedTheName) {
  CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"Text", CComVariant(L"old")}});
  // The 7 is a marker: if the failed get cleared or changed its result, the comparison below would
  // show it.
  CComVariant got(7);
  EXPECT_EQ(Get(map, L"Missing", got), E_INVALIDARG);
  EXPECT_TRUE(got == CComVariant(7)) << "a failed get leaves the result alone";
  EXPECT_EQ(Call(map, DISPID_NameValueMap_Value, DISPATCH_PROPERTYPUT, {CComVariant(L"Missing"), CComVariant(1)},
                 true),
            E_INVALIDARG);
  EXPECT_EQ(Count(map), 1) << "put never adds";

  EXPECT_EQ(Call(map, DISPID_NameValueMap_Value, DISPATCH_PROPERTYPUT, {CComVariant(L"Text"), CComVariant(L"new")},
                 true),
            S_OK);
  ASSERT_EQ(Get(map, L"Text", got), S_OK);
  EXPECT_TRUE(got == CComVariant(L"new"));
  EXPECT_EQ(Count(map), 1);

  // The get hands out a copy: changing it leaves the entry.
  got = 5;
  ASSERT_EQ(Get(map, L"Text", got), S_OK);
  EXPECT_TRUE(got == CComVariant(L"new"));
}

TEST_F(NameValueMapTest, MalformedCallsFail) {
  CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"x", CComVariant(1)}});
  CComVariant result;
  struct Case {
    const char* what;
    DISPID member;
    WORD flags;
    std::vector<CComVariant> args;
    bool namedPut;
    HRESULT expected;
  };
  // An unknown id or the wrong kind of call gives member not found; a known member with the wrong
  // arguments gives a bad count. The put has two arguments, but fails because neither is marked as
  // the new value.
  const Case cases[] = {
      {"unknown member", 0x3004C04, DISPATCH_METHOD, {}, false, DISP_E_MEMBERNOTFOUND},
      {"Add as a property", DISPID_NameValueMap_Add, DISPATCH_PROPERTYGET, {CComVariant(L"y"), CComVariant(1)},
       false, DISP_E_MEMBERNOTFOUND},
      {"Add with one argument", DISPID_NameValueMap_Add, DISPATCH_METHOD, {CComVariant(L"y")}, false,
       DISP_E_BADPARAMCOUNT},
      {"get without a name", DISPID_NameValueMap_Value, DISPATCH_PROPERTYGET, {}, false, DISP_E_BADPARAMCOUNT},
      {"put without the named value", DISPID_NameValueMap_Value, DISPATCH_PROPERTYPUT,
       {CComVariant(L"x"), CComVariant(2)}, false, DISP_E_BADPARAMCOUNT},
      {"Count with an argument", DISPID_NameValueMap_Count, DISPATCH_PROPERTYGET, {CComVariant(1)}, false,
       DISP_E_BADPARAMCOUNT},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Call(map, c.member, c.flags, c.args, c.namedPut, &result), c.expected) << c.what;
  // None of the refused calls may have added or removed an entry.
  EXPECT_EQ(Count(map), 1);
}

TEST_F(NameValueMapTest, EntriesReadOnlyFromMapsTheStandInMade) {
  EXPECT_TRUE(standin::NameValueMapEntries(nullptr).empty());
  // When a name is repeated in the initial list the first entry wins, so k stays 1 and the 2 is
  // dropped.
  CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"k", CComVariant(1)}, {L"k", CComVariant(2)}});
  auto entries = standin::NameValueMapEntries(map);
  ASSERT_EQ(entries.size(), 1u) << "a repeated name is dropped";
  EXPECT_TRUE(entries[0].value == CComVariant(1));

  // The query adds a reference that this pointer releases; TearDown would notice if the two did
  // not balance.
  CComPtr<IDispatch> asDispatch;
  EXPECT_EQ(map->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&asDispatch)), S_OK);
}

TEST_F(NameValueMapTest, EachMemberFailsByNameChangingNothing) {
  struct Case {
    const char* failing;
    DISPID member;
    WORD flags;
    std::vector<CComVariant> args;
    bool namedPut;
  };
  const Case cases[] = {
      {"NameValueMap::Add", DISPID_NameValueMap_Add, DISPATCH_METHOD, {CComVariant(L"y"), CComVariant(2)}, false},
      {"NameValueMap::get_Value", DISPID_NameValueMap_Value, DISPATCH_PROPERTYGET, {CComVariant(L"x")}, false},
      {"NameValueMap::put_Value", DISPID_NameValueMap_Value, DISPATCH_PROPERTYPUT,
       {CComVariant(L"x"), CComVariant(3)}, true},
      {"NameValueMap::get_Count", DISPID_NameValueMap_Count, DISPATCH_PROPERTYGET, {}, false},
  };
  // A new map for each case keeps the changes made by the final, successful call away from the
  // next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failing);
    CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"x", CComVariant(1)}});
    // Set after the map is made and used up by the next call of that member.
    standin::FailNext(c.failing);
    CComVariant result(9);
    EXPECT_EQ(Call(map, c.member, c.flags, c.args, c.namedPut, &result), E_FAIL);
    EXPECT_TRUE(result == CComVariant(9));
    EXPECT_EQ(Names(map), (std::vector<std::wstring>{L"x"}));
    CComVariant kept;
    // This works in the get_Value case too, because the call above has already used up the
    // failure.
    ASSERT_EQ(Get(map, L"x", kept), S_OK);
    EXPECT_TRUE(kept == CComVariant(1));
    // The same arguments now succeed. For Add this also proves that the failed call left no y
    // behind, since a name already there would be refused.
    EXPECT_EQ(Call(map, c.member, c.flags, c.args, c.namedPut, &result), S_OK) << "only the next call fails";
  }
}

}  // namespace
