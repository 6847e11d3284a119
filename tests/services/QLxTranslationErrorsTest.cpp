/*
 * Checks how translation messages, added under a component name, are gathered and written out as
 * one tagged text. Small builders put together the expected text from labels and message texts
 * loaded at run time, so no wording is fixed here. Additions and reads go through the one shared
 * collection, which is why the fixture destroys it before and after each test. Messages of
 * severity 4 are dropped, severity 1 goes under the first label and the other severities used here
 * go under the second. The ordering of names and labels is also tested on its own.
 */
#include "services/QLxTranslationErrors.h"

#include <gtest/gtest.h>

#include <list>
#include <string>
#include <vector>

#include "platform/zox/ZOx.h"
#include "services/QLxQBLConverterResult.h"
#include "services/TranslationErrorsSingleton.h"
#include "support/AttachedModule.h"

namespace {

using Severity = QLxErrorClass::errorSeverity;

// A kernel message of that severity; kernel codes 0 to 50 but 3 and 45 have texts.
QLxBaseMsg kernel(int severity, int code) {
  return QLxQBLConverterResult(static_cast<Severity>(severity), code, "Body1");
}

// The text starts empty, so a message that writes nothing into it counts as an empty text.
std::wstring shown(const QLxBaseMsg& message) {
  std::wstring text;
  message.GetErrString(text);
  return text;
}

// The closing tag has a backslash: label X and text t give <X>t<\X>. Results are compared as whole
// strings, so each character counts.
std::wstring entry(const std::wstring& label, const std::wstring& text) {
  return L"<" + label + L">" + text + L"<\\" + label + L">";
}

std::wstring component(const std::wstring& name, const std::wstring& entries) {
  return L"<Component><Component name=\" " + name + L"\">" + entries + L"<\\Component>";
}

std::wstring model(const std::wstring& components) {
  return L"<Model>" + components + L"<\\Model>";
}

class TranslationErrors : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    TranslationErrorsSingleton::DestroyInstance();
    error = ZOx::LoadZOxMessage(0x604A0229);
    other = ZOx::LoadZOxMessage(0x604A022A);
    ASSERT_FALSE(error.empty());
    ASSERT_FALSE(other.empty());
    // The collection sorts labels by their text, not by severity. Should the loaded texts ever
    // sort the other way, the set-up stops here instead of letting the cases fail on order.
    ASSERT_TRUE(QLxTranslationErrors::Utf16Less()(error, other)) << "the cases list errors first";
  }
  void TearDown() override {
    TranslationErrorsSingleton::DestroyInstance();
    AttachedModule::TearDown();
  }

  static void add(const std::wstring& name, std::list<QLxBaseMsg> messages) {
    TranslationErrorsSingleton::GetInstance()->AddResutlToTransErrorList(name, messages);
  }
  static std::wstring text() {
    std::wstring out = L"(unchanged)";
    EXPECT_TRUE(TranslationErrorsSingleton::GetInstance()->GetTransErrorString(out));
    return out;
  }
  // Also checks that a collection with nothing to report leaves the caller's string as it was.
  static bool empty() {
    std::wstring out = L"(unchanged)";
    bool answered = TranslationErrorsSingleton::GetInstance()->GetTransErrorString(out);
    EXPECT_EQ(out, L"(unchanged)");
    return !answered;
  }

  std::wstring error, other;
};

// Component A gets only messages of severity 4, so it must not appear later as an empty component:
// the final text holds B alone, with the one message of severity 2.
TEST_F(TranslationErrors, EmptyUntilAReportableMessageComesIn) {
  EXPECT_TRUE(empty());
  add(L"A", {});
  EXPECT_TRUE(empty());
  add(L"A", {kernel(4, 2), kernel(4, 5)});
  EXPECT_TRUE(empty());
  add(L"B", {kernel(4, 2), kernel(2, 5), kernel(4, 6)});
  EXPECT_EQ(text(), model(component(L"B", entry(other, shown(kernel(2, 5))))));
}

TEST_F(TranslationErrors, TaggedTextOfOneAddition) {
  const QLxBaseMsg e2 = kernel(1, 2), e5 = kernel(1, 5), w6 = kernel(2, 6), m7 = kernel(3, 7),
                   none8 = kernel(0, 8), odd13 = kernel(6, 13), never = kernel(4, 33);
  // If both messages had the same text, the case on keeping their order could not fail.
  ASSERT_NE(shown(e2), shown(e5));
  struct Case {
    const char* what;
    std::list<QLxBaseMsg> messages;
    std::wstring entries;
  } cases[] = {
      {"one error", {e2}, entry(error, shown(e2))},
      {"errors keep their order", {e5, e2}, entry(error, shown(e5)) + entry(error, shown(e2))},
      {"labels in order, each label's entries in message order",
       {w6, e2, never, m7, none8, e5, odd13},
       entry(error, shown(e2)) + entry(error, shown(e5)) + entry(other, shown(w6)) +
           entry(other, shown(m7)) + entry(other, shown(none8)) + entry(other, shown(odd13))},
      // Code 3 has no text; it must not take the text of the message before it.
      {"a message without text", {e2, kernel(1, 3)}, entry(error, shown(e2)) + entry(error, L"")},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases use the same component name, so without this their messages would merge.
    TranslationErrorsSingleton::DestroyInstance();
    add(L"Bolt.stp", c.messages);
    EXPECT_EQ(text(), model(component(L"Bolt.stp", c.entries)));
  }
}

// The addition for B in between does not split A. Its calls bring w6, e2 and then e5, w7, which
// are written as e2, e5 under the first label and w6, w7 under the second; the messages of
// severity 4 leave no trace.
TEST_F(TranslationErrors, CallsForOneComponentMergeInCallOrder) {
  const QLxBaseMsg e2 = kernel(1, 2), e5 = kernel(1, 5), w6 = kernel(2, 6), w7 = kernel(2, 7);
  add(L"A", {w6, e2});
  add(L"B", {e5});
  add(L"A", {e5, kernel(4, 8), w7});
  add(L"A", {kernel(4, 8)});
  EXPECT_EQ(text(), model(component(L"A", entry(error, shown(e2)) + entry(error, shown(e5)) +
                                              entry(other, shown(w6)) + entry(other, shown(w7))) +
                          component(L"B", entry(error, shown(e5)))));
}

TEST_F(TranslationErrors, ComponentsInUtf16OrderAndNamesWrittenAsTheyAre) {
  const QLxBaseMsg e2 = kernel(1, 2);
  // UTF-16 puts U+1F600 (a surrogate pair) before U+FF21; wchar_t order would not.
  const std::vector<std::wstring> order = {L"", L"B", L"a", L"a\"<b>&", L"ab", L"\U0001F600",
                                           L"\uFF21"};
  // Added from last to first, so the expected order can only come from sorting. The empty name is
  // a component like the others, and quotes and angle brackets go into the text unescaped.
  for (auto it = order.rbegin(); it != order.rend(); ++it) add(*it, {e2});
  std::wstring components;
  for (const std::wstring& name : order) components += component(name, entry(error, shown(e2)));
  EXPECT_EQ(text(), model(components));
}

// Compares as if both strings were UTF-16, even where wchar_t is wider. U+10000 becomes D800 DC00,
// so it sorts after U+D7FF but before U+E000, although its code point is the greater one. U+1F600
// and U+1F601 share the lead unit D83D and differ only in the trail unit, DE00 against DE01.
TEST(Utf16Order, ComparesUtf16CodeUnits) {
  struct Case {
    std::wstring a, b;
    bool less;
  } cases[] = {
      {L"", L"", false},
      {L"", L"a", true},
      {L"a", L"", false},
      {L"ab", L"abc", true},
      {L"B", L"a", true},
      {L"\uD7FF", L"\U00010000", true},   // below the surrogates
      {L"\U00010000", L"\uE000", true},   // a pair sorts before U+E000..U+FFFF
      {L"\U0010FFFF", L"\uFFFF", true},
      {L"\U0001F600", L"\U0001F601", true},
      {L"\U0001F600", L"\U0001F600", false},
      {L"\U0001F600", L"\U0001F600a", true},
      {std::wstring(1, wchar_t(0xD83D)), L"\U0001F600", true},  // a lone lead unit is a prefix
      {L"\U0001F600", std::wstring(1, wchar_t(0xD83D)), false},
      {std::wstring(1, wchar_t(0xDC00)), L"\U0001F600", false},  // a lone trail unit sorts after
      {std::wstring(1, wchar_t(0x110000)), L"\uFFFD", false},   // beyond Unicode reads as U+FFFD
      {L"\uFFFD", std::wstring(1, wchar_t(0x110000)), false},
      {std::wstring(1, wchar_t(0x110000)), L"\uFFFE", true},
      {std::wstring(1, wchar_t(-1)), L"\uFFFE", true},
  };
  QLxTranslationErrors::Utf16Less less;
  for (const Case& c : cases) {
    EXPECT_EQ(less(c.a, c.b), c.less) << testing::PrintToString(c.a) << " < "
                                      << testing::PrintToString(c.b);
  }
}

// The first pointer is dead once the collection is destroyed. The new collection is recognised by
// its content and not by its address, since a new object may be given the same one.
TEST_F(TranslationErrors, OneCollectionUntilDestroyedThenAFreshEmptyOne) {
  QLxTranslationErrors* first = TranslationErrorsSingleton::GetInstance();
  EXPECT_EQ(TranslationErrorsSingleton::GetInstance(), first);
  add(L"A", {kernel(1, 2)});
  TranslationErrorsSingleton::DestroyInstance();
  TranslationErrorsSingleton::DestroyInstance();  // nothing left to delete
  EXPECT_TRUE(empty());
  add(L"B", {kernel(2, 6)});
  EXPECT_EQ(text(), model(component(L"B", entry(other, shown(kernel(2, 6))))));
}

}  // namespace
