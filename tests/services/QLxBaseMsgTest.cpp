/*
 * Tests how messages become text, how much 8-bit text they store, how lists order them and hand
 * them over, and how kernel import results turn into messages. Expected texts are loaded by id
 * instead of being written out, so the tests that need them run with the module attached. The
 * tests that compare only stored strings, codes and counts do without it. Two forms of text are
 * checked throughout: the bare text from GetErrString, and the full line from FormatErrString,
 * which adds the severity label, the entity and a line feed.
 */
#include "services/QLxBaseMsg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kernel/ImportResult.h"
#include "platform/standin/WinControls.h"
#include "platform/win/CodePage.h"
#include "platform/zox/ZOx.h"
#include "services/QLxQBLConverterResult.h"
#include "services/QLxTransErrorList.h"
#include "support/AttachedModule.h"

namespace {

// An id that loads nothing fails the test here. Otherwise an empty expectation could match an
// empty result and hide the missing text.
std::wstring text(DWORD id) {
  std::wstring t = ZOx::LoadZOxMessage(id);
  EXPECT_FALSE(t.empty()) << std::hex << id;
  return t;
}

// The placeholder tells an output that was left alone from one that was set to an empty string.
std::wstring shown(const QLxBaseMsg& message) {
  std::wstring out = L"(unchanged)";
  message.GetErrString(out);
  return out;
}

// Takes its message by value, so a temporary can be formatted and the caller's message stays as it
// was.
std::wstring line(QLxBaseMsg message) {
  std::wstring out;
  message.FormatErrString(out);
  return out;
}

// Gives its messages the kernel's error class, so that their codes are not taken for those of a
// translation list.
class KernelList : public QLxErrorListBase {
 public:
  KernelList() : QLxErrorListBase(QLxQBLConverterResult::m_QBLError) {}
};

using Messages = AttachedModule;

TEST_F(Messages, ShownAndFormattedTexts) {
  const std::wstring error = text(0x604A01A2), warning = text(0x604A01BC), debug = text(0x604A0199);
  KernelList kernel;
  kernel.AddResultMessage(QLxErrorClass::SeverityError, 2, "Body1");
  kernel.AddResultMessage(QLxErrorClass::SeverityError, 3, "Body2");  // code 3 has no text
  QLxTransErrorList translation;
  translation.AddWarning(16, "unknown");
  translation.AddDebug("kernel says hi", "Face7");
  // GetErrorList empties the list, so its result is kept: begin and end must come from the same
  // call.
  auto kernelMessages = kernel.GetErrorList();
  std::vector<QLxBaseMsg> messages(kernelMessages.begin(), kernelMessages.end());
  // Expected rows are matched by index, so another count here would compare the translation's
  // messages with the wrong rows.
  ASSERT_EQ(messages.size(), 2u);
  auto more = translation.GetErrorList();
  messages.insert(messages.end(), more.begin(), more.end());

  // The parts of a line are joined without separators: the debug row ends in "kernel says hiFace7"
  // and a line feed.
  struct Case {
    std::wstring shown, line;
  } expected[] = {
      {text(0x604A0198), error + text(0x604A0198) + L"Body1\n"},
      {L"(unchanged)", error + L"Body2\n"},  // no id: the output is left alone
      {text(0x604A01D3), warning + text(0x604A01D3) + L"\n"},  // entity "unknown" is not shown
      {L"kernel says hi", debug + L"kernel says hi" + L"Face7\n"},
  };
  for (std::size_t i = 0; i < messages.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(shown(messages[i]), expected[i].shown);
    EXPECT_EQ(line(messages[i]), expected[i].line);
  }
}

// There is no text to show and the entity "unknown" is left out, which leaves only the label of
// severity 0.
TEST_F(Messages, DefaultMessageFormatsAsItsLabelAndALineFeed) {
  EXPECT_EQ(line(QLxBaseMsg()), text(0x604A01B7) + L"\n");
  EXPECT_STREQ(QLxBaseMsg().GetEntityId(), "unknown");
}

TEST_F(Messages, SeverityLabels) {
  struct {
    int severity;
    DWORD id;
  } cases[] = {{0, 0x604A01B7}, {1, 0x604A01A2}, {2, 0x604A01BC}, {3, 0x604A01AA},
               {4, 0},          {5, 0x604A0199}, {6, 0},          {-1, 0}};
  // Id 0 marks a severity without a label, which must give an empty string. It is not passed to
  // text(), which would fail on an empty result.
  for (auto c : cases) {
    QLxBaseMsg m(static_cast<QLxErrorClass::errorSeverity>(c.severity), QLxMsgType(), "e");
    EXPECT_EQ(m.GetErrTypeString(), c.id ? text(c.id) : L"") << c.severity;
  }
}

// 255 characters is the longest that is kept, and anything longer is dropped whole, not cut. In a
// debug message an entity that is too long takes the text with it, while a text that is too long
// leaves the entity in place.
TEST(MessageLimits, TextsOf256CharactersOrMoreAreNotStored) {
  const std::string t255(255, 't'), t256(256, 't'), e255(255, 'e'), e256(256, 'e');
  struct Case {
    const char* what;
    QLxBaseMsg message;
    std::string text, entity;
  } cases[] = {
      {"debug 255/255", QLxBaseMsg(t255.c_str(), e255.c_str()), t255, e255},
      {"debug text 256", QLxBaseMsg(t256.c_str(), "e"), "", "e"},
      {"debug entity 256", QLxBaseMsg("t", e256.c_str()), "", ""},
      {"typed entity 256", QLxBaseMsg(QLxErrorClass::SeverityError, QLxMsgType(), e256.c_str()), "", ""},
      {"typed entity 255", QLxBaseMsg(QLxErrorClass::SeverityError, QLxMsgType(), e255.c_str()), "", e255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.message.GetText(), c.text);
    EXPECT_EQ(c.message.GetEntityId(), c.entity);
    // A copy must hold the same strings, including those left empty by the limit.
    QLxBaseMsg copy(c.message);
    EXPECT_EQ(copy.GetText(), c.text);
    EXPECT_EQ(copy.GetEntityId(), c.entity);
  }
}

TEST_F(Messages, EightBitTextThatDoesNotConvertLeavesTheOutputAlone) {
  // In UTF-8 the byte E9 opens a three-byte sequence, and here nothing follows it, so neither
  // string converts.
  QLxBaseMsg latin1("caf\xE9", "Edge\xE9");  // not UTF-8
  EXPECT_EQ(shown(latin1), L"(unchanged)");
  std::wstring out;
  latin1.FormatErrString(out);
  // The line is still finished with its line feed although text and entity are missing from it.
  EXPECT_EQ(out.back(), L'\n');
  EXPECT_EQ(out.find(L"Edge"), std::wstring::npos);

  // The message was built before this switch, so the new result shows that conversion happens when
  // the text is asked for, not when it is stored.
  standin::SetThreadCodePage(CP_WINDOWS_1252);
  EXPECT_EQ(shown(latin1), L"caf\u00E9");
}

// Insertion order is b, a, b. Sorting must move "a" to the front without swapping the two "b"
// messages.
TEST(MessageLists, OrderByEntityIdKeepsEqualIdsInInsertionOrder) {
  QLxTransErrorList list;
  list.AddDebug("first b", "b");
  list.AddDebug("a", "a");
  list.AddDebug("second b", "b");
  std::vector<std::string> order;
  for (const QLxBaseMsg& m : list.GetTransErrorList()) order.push_back(m.GetText());
  EXPECT_EQ(order, (std::vector<std::string>{"a", "first b", "second b"}));
  EXPECT_EQ(list.GetTransErrorList().size(), 3u);  // the list keeps them
}

TEST(MessageLists, HandingMessagesOverEmptiesTheList) {
  QLxTransErrorList list;
  list.AddError(1, "x");
  list.AddWarning(2, "y");
  EXPECT_EQ(list.GetErrorList().size(), 2u);
  // The first call took both messages, so a second one finds nothing.
  EXPECT_TRUE(list.GetErrorList().empty());

  list.AddError(1, "x");
  // GetErrors hands over a whole list, which keeps the source's error class 2 along with the
  // messages, and it empties the source too.
  QLxErrorListBase taken = list.GetErrors();
  EXPECT_EQ(taken.GetErrorClass().ErrorClass(), 2);
  EXPECT_EQ(taken.GetErrorList().size(), 1u);
  EXPECT_TRUE(list.GetErrorList().empty());
}

TEST(MessageLists, CopiesKeepTheirOwnTypeAndDerivedListsSeeEveryErrorAndWarning) {
  struct Counting : QLxTransErrorList {
    // This override hides the base's other overloads of the same name. The using declaration
    // brings them back for the call below that passes a finished result.
    void AddResultMessage(QLxErrorClass::errorSeverity s, int code, const char* id) override {
      ++seen;
      QLxTransErrorList::AddResultMessage(s, code, id);
    }
    using QLxErrorListBase::AddResultMessage;
    int seen = 0;
  } list;
  list.AddError(1, "x");
  list.AddWarning(2, "y");
  list.AddResultMessage(QLxQBLConverterResult(QLxErrorClass::SeverityError, 7, "z"));
  // AddError and AddWarning go through the virtual overload and are counted. The finished result
  // is added by another path, so three messages give a count of two.
  EXPECT_EQ(list.seen, 2);
  auto messages = list.GetErrorList();
  ASSERT_EQ(messages.size(), 3u);
  // The added result keeps its own class 1 inside a list whose own messages have class 2.
  EXPECT_EQ(messages.back().GetMsgType().GetErrorClass().ErrorClass(), 1);
  EXPECT_EQ(messages.front().GetErrorSeverity(), QLxErrorClass::SeverityError);
  EXPECT_EQ(messages.front().GetMsgType().GetErrorClass().ErrorClass(), 2);
}

}  // namespace

namespace {

// A debug string is used only with severity 5, and the message then has class -1 and shows that
// string. In the other cases the message has class 1 and its text is found by code, so code 2
// gives the same text at severity 5 without a string and at severity 2 with one.
TEST_F(Messages, KernelImportResultsBecomeDebugOrTypedMessages) {
  struct Case {
    const char* what;
    ImportResult result;
    const char* debugString;  // null: none set
    QLxErrorClass::errorSeverity severity;
    int errorClass;
    std::wstring shown;
  } cases[] = {
      {"debug text", ImportResult(Import::ImportErrorSeverity(5), 9, "F1"), "trace", QLxErrorClass::SeverityDebug, -1, L"trace"},
      {"debug severity without text", ImportResult(Import::ImportErrorSeverity(5), 2, "F1"), nullptr, QLxErrorClass::SeverityDebug, 1, text(0x604A0198)},
      {"text with another severity", ImportResult(Import::ImportErrorSeverity(2), 2, "F1"), "ignored", QLxErrorClass::SeverityWarning, 1, text(0x604A0198)},
      {"severity 3 handed through", ImportResult(Import::ImportErrorSeverity(3), 44, "F1"), nullptr, QLxErrorClass::SeverityMessage, 1, text(0x604A01B5)},
  };
  // Taken by reference and not const, because SetDebugString changes the case's own result before
  // the message is built from it.
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.debugString) c.result.SetDebugString(c.debugString);
    QLxQBLConverterResult message(c.result);
    EXPECT_EQ(message.GetErrorSeverity(), c.severity);
    EXPECT_EQ(message.GetMsgType().GetErrorClass().ErrorClass(), c.errorClass);
    EXPECT_STREQ(message.GetEntityId(), "F1");
    EXPECT_EQ(shown(message), c.shown);
  }
}

}  // namespace
