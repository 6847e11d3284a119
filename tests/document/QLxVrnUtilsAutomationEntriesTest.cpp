/*
 * Checks three QLxVrnUtils functions that work on a NameValueMap: one writes a translation result
 * or report, one hands the collected translation errors to the map, and one looks for an AssmPlace
 * entry. Maps are built from a list of names and values and read back as such a list, so order and
 * content are compared together. The error collection is a singleton that outlives a test, so the
 * fixture destroys it before and after each one; addError() fills it, and collectionEmpty() tells
 * whether the tested function has ended it.
 */
#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "document/QLxVrnUtils.h"
#include "platform/com/CComVariant.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/Controls.h"
#include "platform/zox/ZOx.h"
#include "services/QLxQBLConverterResult.h"
#include "services/TranslationErrorsSingleton.h"
#include "support/AttachedModule.h"

namespace {

using Entries = std::vector<standin::NameValueEntry>;

class VrnUtilsAutomationEntries : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    TranslationErrorsSingleton::DestroyInstance();
    completed = ZOx::LoadZOxMessage(0x604A0201);
    // The case of a result without text expects this message, and with an empty one it could not
    // be told from an entry of empty text, so the test stops here.
    ASSERT_FALSE(completed.empty());
  }
  void TearDown() override {
    TranslationErrorsSingleton::DestroyInstance();
    AttachedModule::TearDown();
  }

  // Puts one kernel error into the collection; its text as the collection gives it.
  static std::wstring addError() {
    QLxTranslationErrors* errors = TranslationErrorsSingleton::GetInstance();
    errors->AddResutlToTransErrorList(L"Bracket", {QLxQBLConverterResult(QLxErrorClass::errorSeverity(1), 4, "B1")});
    std::wstring text;
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns the text.
    EXPECT_TRUE(errors->GetTransErrorString(text));
    EXPECT_FALSE(text.empty());
    return text;
  }
  static bool collectionEmpty() {
    std::wstring text;
    // GetInstance makes a new collection if the old one was destroyed, and one without errors
    // gives false here.
    return !TranslationErrorsSingleton::GetInstance()->GetTransErrorString(text);
  }
  static void expectEntries(NameValueMap* map, const Entries& expected) {
    const Entries entries = standin::NameValueMapEntries(map);
    // Ends the comparison on different sizes, since the loop below would otherwise index past the
    // end of a shorter expected list.
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].name, expected[i].name) << i;
      EXPECT_TRUE(entries[i].value == expected[i].value) << i;
    }
  }

  std::wstring completed;
};

// The function writes only into a map that already has entries. A result without text falls back
// to the completion message, while a report without text is stored as empty text, and type 2
// writes nothing. An entry already present gets the new value and keeps its place.
TEST_F(VrnUtilsAutomationEntries, FeedbackTaskScheduleWritesTheEntryOfItsTypeIntoAMapWithEntries) {
  const standin::NameValueEntry in{L"in", CComVariant(L"x")};
  struct Case {
    const char* what;
    int type;
    std::wstring text;
    Entries start;
    Entries expected;
  };
  const Case cases[] = {
      {"result with text", 0, L"Done: 3 bodies", {in}, {in, {L"Translation Result", CComVariant(L"Done: 3 bodies")}}},
      {"result without text", 0, L"", {in}, {in, {L"Translation Result", CComVariant(completed.c_str())}}},
      {"report with text", 1, L"C:\\r\\report.htm", {in},
       {in, {L"Translation Report", CComVariant(L"C:\\r\\report.htm")}}},
      {"report without text", 1, L"", {in}, {in, {L"Translation Report", CComVariant(L"")}}},
      {"other type with text", 2, L"text", {in}, {in}},
      {"other type without text", 2, L"", {in}, {in}},
      {"result replaces in place", 0, L"second", {{L"Translation Result", CComVariant(L"first")}, in},
       {{L"Translation Result", CComVariant(L"second")}, in}},
      {"result into an empty map", 0, L"Done", {}, {}},
      {"result into an empty map, no text", 0, L"", {}, {}},
      {"report into an empty map", 1, L"r", {}, {}},
      {"report into an empty map, no text", 1, L"", {}, {}},
      {"other type into an empty map", 2, L"t", {}, {}},
      {"other type into an empty map, no text", 2, L"", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CComPtr<NameValueMap> map = standin::NewNameValueMap(c.start);
    QLxVrnUtils::FeedbackTaskSchedule(map, static_cast<QLxVrnUtils::QLxTSInfoType>(c.type), c.text);
    expectEntries(map, c.expected);
  }
  QLxVrnUtils::FeedbackTaskSchedule(nullptr, QLxVrnUtils::TranslationResult, L"");  // nothing to write into
}

TEST_F(VrnUtilsAutomationEntries, FeedbackTaskScheduleWritesNothingWhenTheCountFails) {
  // If the count cannot be read, the map is treated like an empty one and stays as it was,
  // although it does hold an entry.
  CComPtr<NameValueMap> map = standin::NewNameValueMap({{L"in", CComVariant(1)}});
  standin::FailNext("NameValueMap::get_Count");
  QLxVrnUtils::FeedbackTaskSchedule(map, QLxVrnUtils::TranslationResult, L"Done");
  expectEntries(map, {{L"in", CComVariant(1)}});
}

// Here an empty map does get the entry, and an empty collection still gives one with empty text.
// In the last case the present entry cannot be read, so the function turns to Add, which the map
// refuses, and the old value stays. No failure leaves as an exception, and the collection has
// ended in every case.
TEST_F(VrnUtilsAutomationEntries, GetTranslationErrorsHandsOverTheCollectionAndEndsIt) {
  struct Case {
    const char* what;
    bool withError;
    Entries start;
    const char* failing;  // a map member made to fail, or null
    bool written;         // whether the entry holds the collection's text afterwards
  };
  const Case cases[] = {
      {"added to an empty map", true, {}, nullptr, true},
      {"added after other entries", true, {{L"in", CComVariant(1)}}, nullptr, true},
      {"replaces the present entry", true, {{L"in", CComVariant(1)}, {L"TranslationErrors", CComVariant(L"old")}},
       nullptr, true},
      {"empty collection: empty text", false, {}, nullptr, true},
      {"Add fails", true, {}, "NameValueMap::Add", false},
      {"Value put fails", true, {{L"TranslationErrors", CComVariant(L"old")}}, "NameValueMap::put_Value", false},
      {"Value get fails: Add refused", true, {{L"TranslationErrors", CComVariant(L"old")}},
       "NameValueMap::get_Value", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The text has to be fetched before the call, because the collection that gives it is gone
    // afterwards.
    const std::wstring text = c.withError ? addError() : L"";
    CComPtr<NameValueMap> map = standin::NewNameValueMap(c.start);
    if (c.failing) standin::FailNext(c.failing);
    EXPECT_NO_THROW(QLxVrnUtils::GetTranslationErrors(map));
    // Expected is the start map with the entry replaced in place or else appended at the end;
    // after an armed failure it is the start map unchanged.
    Entries expected = c.start;
    if (c.written) {
      bool replaced = false;
      for (auto& entry : expected)
        if (entry.name == L"TranslationErrors") entry.value = CComVariant(text.c_str()), replaced = true;
      if (!replaced) expected.push_back({L"TranslationErrors", CComVariant(text.c_str())});
    }
    expectEntries(map, expected);
    EXPECT_TRUE(collectionEmpty()) << "a fresh, empty collection follows";
  }
}

TEST_F(VrnUtilsAutomationEntries, GetTranslationErrorsEndsTheCollectionWithoutAMap) {
  addError();
  // Without a map the errors have nowhere to go, but they are still dropped, so they cannot turn
  // up in a later translation.
  QLxVrnUtils::GetTranslationErrors(nullptr);
  EXPECT_TRUE(collectionEmpty());
}

// The type of the entry decides, not its value: false, 0 and -1 all give true, while the text "1"
// and the double 1.0 give false. The name has to match in upper and lower case, so assmplace is
// not found.
TEST_F(VrnUtilsAutomationEntries, InDragPlaceCompAsksForAnIntegerOrBooleanAssmPlace) {
  struct Case {
    const char* what;
    Entries entries;
    bool expected;
  };
  const Case cases[] = {
      {"text", {{L"AssmPlace", CComVariant(L"1")}}, false},
      {"boolean true", {{L"AssmPlace", CComVariant(true)}}, true},
      {"boolean false", {{L"AssmPlace", CComVariant(false)}}, true},
      {"16-bit integer", {{L"AssmPlace", CComVariant(short{1})}}, true},
      {"16-bit zero", {{L"AssmPlace", CComVariant(short{0})}}, true},
      {"32-bit integer", {{L"AssmPlace", CComVariant(7)}}, true},
      {"32-bit zero", {{L"AssmPlace", CComVariant(0)}}, true},
      {"stored -1", {{L"AssmPlace", CComVariant(-1)}}, true},
      {"double", {{L"AssmPlace", CComVariant(1.0)}}, false},
      {"empty", {{L"AssmPlace", CComVariant()}}, false},
      {"absent", {{L"Other", CComVariant(1)}}, false},
      {"other case", {{L"assmplace", CComVariant(1)}}, false},
  };
  for (const Case& c : cases) {
    CComPtr<NameValueMap> map = standin::NewNameValueMap(c.entries);
    EXPECT_EQ(QLxVrnUtils::InDragPlaceComp(map), c.expected) << c.what;
  }
  EXPECT_FALSE(QLxVrnUtils::InDragPlaceComp(nullptr));
}

}  // namespace
