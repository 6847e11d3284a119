/*
 * Covers the transcript manager, which writes named, typed arguments into one line of text and
 * reads them back. Each Put appends to the caller's string, and each Get parses that string, finds
 * the name and checks the type before it touches the output value. Around this sit application
 * requests, which need Begin before End, the registration of references under request ids, and the
 * replay state that tests set. The manager and its state are shared, so the fixture resets them
 * before each test.
 */
#include "platform/yk/YKxTranscriptMgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "platform/nhe/NHeDb.h"
#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxResultCodes.h"

namespace {

using Strings = std::vector<std::wstring>;
using Ints = std::vector<int>;
using Int64s = std::vector<std::int64_t>;
using Value = std::variant<bool, int, std::int64_t, std::wstring, double, Strings, Ints, Int64s>;

class YKxTranscript : public ::testing::Test {
 protected:
  // A fatal assertion in `SetUp` keeps the test body from running, so tests can use `mgr` without
  // a null check.
  void SetUp() override {
    standin::Reset();
    mgr = KJxUtil::GetTranscriptMgr();
    ASSERT_NE(mgr, nullptr);
  }

  // Calls the Put that belongs to the kind held in `value`. The branches have to be `if
  // constexpr`: the lambda is instantiated once for each kind, and a plain `if` would also compile
  // the calls that do not accept that type. A new kind in `Value` needs a branch here and in
  // `get`.
  ZOxResult put(std::wstring& line, const std::wstring& name, const Value& value) {
    return std::visit(
        [&](const auto& v) -> ZOxResult {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) return mgr->PutBool(line, name, v);
          if constexpr (std::is_same_v<T, int>) return mgr->PutInt(line, name, v);
          if constexpr (std::is_same_v<T, std::int64_t>) return mgr->PutInt64(line, name, v);
          if constexpr (std::is_same_v<T, std::wstring>) return mgr->PutString(line, name, v);
          if constexpr (std::is_same_v<T, double>) return mgr->PutDouble(line, name, v);
          if constexpr (std::is_same_v<T, Strings>) return mgr->PutStringVect(line, name, v, L",");
          if constexpr (std::is_same_v<T, Ints>) return mgr->PutIntVect(line, name, v);
          if constexpr (std::is_same_v<T, Int64s>) return mgr->PutInt64Vect(line, name, v);
        },
        value);
  }
  // Reads the argument with the Get of the value's kind.
  ZOxResult get(const std::wstring& line, const std::wstring& name, Value& value) {
    // The kind already held in `value` picks the Get, so the caller must pass in the right
    // alternative. A default-made `Value` holds a bool and would be read with `GetBool`.
    return std::visit(
        [&](auto& v) -> ZOxResult {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) return mgr->GetBool(line, name, v);
          if constexpr (std::is_same_v<T, int>) return mgr->GetInt(line, name, v);
          if constexpr (std::is_same_v<T, std::int64_t>) return mgr->GetInt64(line, name, v);
          if constexpr (std::is_same_v<T, std::wstring>) return mgr->GetString(line, name, v);
          if constexpr (std::is_same_v<T, double>) return mgr->GetDouble(line, name, v);
          // The separator must be the one used in `put`.
          if constexpr (std::is_same_v<T, Strings>) return mgr->GetStringVect(line, name, v, L",");
          if constexpr (std::is_same_v<T, Ints>) return mgr->GetIntVect(line, name, v);
          if constexpr (std::is_same_v<T, Int64s>) return mgr->GetInt64Vect(line, name, v);
        },
        value);
  }

  YKxTranscriptMgr* mgr = nullptr;
};

struct RoundTrip {
  std::wstring name;
  Value value;
};

// Values picked to break a careless writer or parser. `-9007199254740993` is one past 2^53 in
// size, so a detour through double would change it. The lists hold separators, quotes and
// backslashes inside items, and a list of one empty string must not read back as an empty list.
// The last name contains the marks that the line format itself uses.
const RoundTrip kRoundTrips[] = {
    {L"ImportSolid", true},
    {L"importsolid", false},  // names keep their case
    {L"Work Plane Export", 7},
    {L"Min Int", std::numeric_limits<int>::min()},
    {L"Big", std::int64_t{-9007199254740993}},
    {L"Max64", std::numeric_limits<std::int64_t>::max()},
    {L"Text", std::wstring(L"say \"hi\" to C:\\dir\\, then\nleave \x01 \u00e9\u4e2d")},
    {L"Empty Text", std::wstring()},
    {L"Tenth", 0.1},
    {L"Tiny", 4.9406564584124654e-324},
    {L"Huge", -1.7976931348623157e308},
    {L"Negative Zero", -0.0},
    {L"Infinite", std::numeric_limits<double>::infinity()},
    {L"Items", Strings{L"a,b", L"\"quoted\"", L"back\\slash", L"\\,", L"", L"plain"}},
    {L"One Empty Item", Strings{L""}},
    {L"No Items", Strings{}},
    {L"Ints", Ints{0, -1, std::numeric_limits<int>::max()}},
    {L"No Ints", Ints{}},
    {L"Int64s", Int64s{std::numeric_limits<std::int64_t>::min(), 5}},
    {L"\"Odd\" \\ name:=,", 1},
};

TEST_F(YKxTranscript, EveryValueKindReadsBackExactlyFromOneLine) {
  std::wstring line;
  // The values share one line, so each read also has to step over the others, whatever characters
  // they contain.
  for (const RoundTrip& c : kRoundTrips) ASSERT_TRUE(put(line, c.name, c.value).IsSuccess());

  for (const RoundTrip& c : kRoundTrips) {
    SCOPED_TRACE(testing::Message() << "argument " << standin::detail::Narrow(c.name));
    EXPECT_TRUE(mgr->ArgumentExists(line, c.name));
    // Copying the expected value keeps the right alternative for `get`; clearing it then makes
    // sure that a Get which writes nothing is noticed.
    Value read = c.value;
    std::visit([](auto& v) { v = {}; }, read);  // same kind, value cleared
    ASSERT_TRUE(get(line, c.name, read).IsSuccess());
    EXPECT_EQ(read, c.value);
    // `-0.0 == 0.0` holds, so the comparison above would miss a lost sign.
    if (const double* d = std::get_if<double>(&c.value)) {
      EXPECT_EQ(std::signbit(std::get<double>(read)), std::signbit(*d));
    }
  }
  // An independent reading of the same line must find as many arguments as were written.
  auto outline = standin::OutlineTranscriptLine(line);
  ASSERT_TRUE(outline.has_value());
  EXPECT_EQ(outline->argumentNames.size(), std::size(kRoundTrips));
}

TEST_F(YKxTranscript, DoublesAreWrittenWithSeventeenSignificantDigits) {
  std::wstring line;
  ASSERT_TRUE(mgr->PutDouble(line, L"D", 0.1).IsSuccess());
  // 0.1 has no exact binary form, and seventeen digits are enough to get any double back
  // unchanged. Fewer digits would print `0.1` here and lose the last bits of other values.
  EXPECT_NE(line.find(L"0.10000000000000001"), std::wstring::npos) << standin::detail::Narrow(line);
  // NaN is unequal to itself, so it cannot go through the table of round trips and is checked with
  // `isnan`.
  double nan = 0;
  line.clear();
  ASSERT_TRUE(mgr->PutDouble(line, L"D", std::numeric_limits<double>::quiet_NaN()).IsSuccess());
  ASSERT_TRUE(mgr->GetDouble(line, L"D", nan).IsSuccess());
  EXPECT_TRUE(std::isnan(nan));
}

TEST_F(YKxTranscript, GetFailsOnOtherTypeAbsentNameOrBrokenLineAndKeepsTheValue) {
  std::wstring line;
  ASSERT_TRUE(mgr->PutInt(line, L"Count", 3).IsSuccess());
  ASSERT_TRUE(mgr->PutString(line, L"Name", L"x").IsSuccess());
  ASSERT_TRUE(mgr->PutIntVect(line, L"Ids", {1}).IsSuccess());

  struct Case {
    const char* what;
    std::wstring line;
    std::wstring name;
    DWORD error;
  };
  // Types must match exactly: an int is not widened to 64 bits. A malformed line has its own
  // error, different from that of an absent name, so callers can tell the two apart.
  const Case cases[] = {
      {"int read as 64-bit", line, L"Count", YKX_E_WRONG_ARGUMENT_TYPE},
      {"text read as 64-bit", line, L"Name", YKX_E_WRONG_ARGUMENT_TYPE},
      {"int list read as 64-bit", line, L"Ids", YKX_E_WRONG_ARGUMENT_TYPE},
      {"other case", line, L"count", YKX_E_NO_ARGUMENT},
      {"absent", line, L"Missing", YKX_E_NO_ARGUMENT},
      {"unterminated text", L"\"Name\":s=\"x", L"Name", YKX_E_BAD_LINE},
      {"bad number", L"\"Count\":l=12x", L"Count", YKX_E_BAD_LINE},
      {"bare word", L"Count=3", L"Count", YKX_E_BAD_LINE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A value that no row contains, which shows that a failed Get leaves the output as it was.
    // Callers can therefore preset a default.
    std::int64_t value = 42;
    EXPECT_EQ(mgr->GetInt64(c.line, c.name, value).GetErrorCode(), c.error);
    EXPECT_EQ(value, 42);
  }
  bool flag = true;
  EXPECT_EQ(mgr->GetBool(line, L"Count", flag).GetErrorCode(), YKX_E_WRONG_ARGUMENT_TYPE);
  Strings items{L"kept"};
  EXPECT_EQ(mgr->GetStringVect(line, L"Name", items, L",").GetErrorCode(),
            YKX_E_WRONG_ARGUMENT_TYPE);
  EXPECT_EQ(items, Strings{L"kept"});
  // There is no error code here: a line that cannot be parsed just counts as not having the
  // argument.
  EXPECT_FALSE(mgr->ArgumentExists(L"\"Name\":s=\"x", L"Name"));
}

TEST_F(YKxTranscript, RepeatedNameReadsTheFirstAndPutRefusesEmptyName) {
  std::wstring line;
  ASSERT_TRUE(mgr->PutString(line, L"DocID", L"A").IsSuccess());
  // Put appends and does not replace, so the line now holds both values and reads keep giving `A`.
  ASSERT_TRUE(mgr->PutString(line, L"DocID", L"B").IsSuccess());
  std::wstring value;
  ASSERT_TRUE(mgr->GetString(line, L"DocID", value).IsSuccess());
  EXPECT_EQ(value, L"A");
  EXPECT_EQ(mgr->PutBool(line, L"", true).GetErrorCode(), YKX_E_BAD_ARGUMENT);
  // An empty separator is refused too, not just an empty name.
  EXPECT_EQ(mgr->PutStringVect(line, L"L", {L"a"}, L"").GetErrorCode(), YKX_E_BAD_ARGUMENT);
}

// Reads reuse the line parsed last; one edited in place (the same string, the
// same length) must still be read as it is now.
TEST_F(YKxTranscript, ALineEditedBetweenReadsIsReadAsItIsNow) {
  std::wstring line;
  ASSERT_TRUE(mgr->PutInt(line, L"A", 1).IsSuccess());
  ASSERT_TRUE(mgr->PutInt(line, L"B", 2).IsSuccess());
  // The rows build on each other because they edit the same string. `B` starts at 2, its last
  // digit becomes 7, then its name becomes `C`, then the type letter changes from `i` to `l`, and
  // last the opening quote is overwritten. Reordering the rows breaks the searches and the
  // expected values.
  const struct Case {
    const char* what;
    void (*edit)(std::wstring&);
    const wchar_t* name;
    unsigned code;  // 0: reads `value`
    int value;
  } cases[] = {
      {"as written", [](std::wstring&) {}, L"B", 0, 2},
      {"a digit changed", [](std::wstring& l) { l.back() = L'7'; }, L"B", 0, 7},
      {"a name changed", [](std::wstring& l) { l[l.find(L"\"B\"") + 1] = L'C'; }, L"B", YKX_E_NO_ARGUMENT, 0},
      {"the changed name", [](std::wstring&) {}, L"C", 0, 7},
      {"a type changed", [](std::wstring& l) { l[l.find(L":i=7") + 1] = L'l'; }, L"C", YKX_E_WRONG_ARGUMENT_TYPE, 0},
      {"broken", [](std::wstring& l) { l.front() = L' '; }, L"A", YKX_E_BAD_LINE, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.edit(line);
    // Preset to -1, which must still be there after a failed read.
    int value = -1;
    const ZOxResult result = mgr->GetInt(line, c.name, value);
    EXPECT_EQ(result.IsSuccess() ? 0u : static_cast<unsigned>(result.GetErrorCode()), c.code);
    EXPECT_EQ(value, c.code ? -1 : c.value);
  }
}

TEST_F(YKxTranscript, AppRequestIsBuiltWrittenAndReadBack) {
  // Starts with text in it to show that Begin clears the string.
  std::wstring request = L"left over";
  ASSERT_TRUE(mgr->BeginAppRequest(request).IsSuccess());
  EXPECT_TRUE(request.empty());
  // The manager remembers that a request is open, so a second Begin fails until End has been
  // called. End in turn fails when nothing is open.
  EXPECT_EQ(mgr->BeginAppRequest(request).GetErrorCode(), YKX_E_REQUEST_STATE);
  ASSERT_TRUE(mgr->PutAppRequestName(request, L"DocIdToDocPath").IsSuccess());
  ASSERT_TRUE(mgr->PutString(request, L"DocID", L"A").IsSuccess());
  ASSERT_TRUE(mgr->PutString(request, L"DocPath", L"C:\\B.vhp").IsSuccess());
  ASSERT_TRUE(mgr->EndAppRequest(request).IsSuccess());
  EXPECT_EQ(mgr->EndAppRequest(request).GetErrorCode(), YKX_E_REQUEST_STATE);
  ASSERT_TRUE(mgr->WriteLine(request).IsSuccess());

  ASSERT_EQ(standin::WrittenTranscriptLines(), Strings{request});
  auto outline = standin::OutlineTranscriptLine(standin::WrittenTranscriptLines()[0]);
  ASSERT_TRUE(outline.has_value());
  EXPECT_EQ(outline->requestName, L"DocIdToDocPath");
  EXPECT_EQ(outline->argumentNames, (Strings{L"DocID", L"DocPath"}));
  std::wstring path;
  // The request name at the head of the line does not get in the way of reading its arguments.
  ASSERT_TRUE(mgr->GetString(request, L"DocPath", path).IsSuccess());
  EXPECT_EQ(path, L"C:\\B.vhp");
  EXPECT_TRUE(standin::JournalHas("WriteLine @\"DocIdToDocPath\""));
}

TEST_F(YKxTranscript, RequestStepsFailOnDemand) {
  for (const char* call : {"YKxTranscriptMgr::BeginAppRequest", "YKxTranscriptMgr::PutString",
                           "YKxTranscriptMgr::WriteLine"}) {
    SCOPED_TRACE(call);
    standin::Reset();
    std::wstring line;
    standin::FailNext(call);
    // `||` stops at the first failing step, so whichever call is armed, the ones after it do not
    // run and no line gets written.
    bool failed = !mgr->BeginAppRequest(line).IsSuccess() ||
                  !mgr->PutString(line, L"DocID", L"A").IsSuccess() ||
                  !mgr->WriteLine(line).IsSuccess();
    EXPECT_TRUE(failed);
    EXPECT_TRUE(standin::WrittenTranscriptLines().empty());
  }
}

TEST_F(YKxTranscript, ReferencesRegisterOnceUnderRequestIds) {
  NHeDb db;
  // An empty type of the test's own, so that the database has something to create and register.
  struct Thing : NHeIDed {};
  Thing* thing = db.GetMainSegment()->Create<Thing>();
  NHeRef<NHeIDed> ref(thing);

  EXPECT_FALSE(mgr->IsRefRegistered(ref));
  LONG id = mgr->GetNextRefRequestId();
  EXPECT_EQ(id, 1);
  ASSERT_TRUE(mgr->RegisterRef(ref, id, 1).IsSuccess());
  EXPECT_TRUE(mgr->IsRefRegistered(ref));
  // A reference can be registered once, and an empty one not at all. Neither refusal adds an
  // entry, as the single expected record shows.
  EXPECT_EQ(mgr->RegisterRef(ref, 2, 1).GetErrorCode(), YKX_E_REF_REGISTRATION);
  EXPECT_EQ(mgr->RegisterRef(NHeRef<NHeIDed>(), 2, 1).GetErrorCode(), YKX_E_REF_REGISTRATION);
  EXPECT_EQ(mgr->GetNextRefRequestId(), 2);
  std::vector<standin::RegisteredRef> expected = {{thing->GetSerial(), 1, 1}};
  EXPECT_EQ(standin::RegisteredRefs(), expected);

  // Registrations read back in the order made, whatever the serials.
  Thing* later[] = {db.GetMainSegment()->Create<Thing>(), db.GetMainSegment()->Create<Thing>()};
  for (Thing* t : {later[1], later[0]}) {
    EXPECT_FALSE(mgr->IsRefRegistered(NHeRef<NHeIDed>(t)));
    // Both references are registered under request id 3, so an id may cover more than one
    // reference and need not be the next one on offer.
    ASSERT_TRUE(mgr->RegisterRef(NHeRef<NHeIDed>(t), 3, 2).IsSuccess());
    EXPECT_TRUE(mgr->IsRefRegistered(NHeRef<NHeIDed>(t)));
    expected.push_back({t->GetSerial(), 3, 2});
  }
  EXPECT_EQ(standin::RegisteredRefs(), expected);
}

TEST_F(YKxTranscript, ReplayStateAndAvailabilityAreSetByTestsAndReset) {
  standin::SetReplayTranscriptBuildNumber(180040001);
  standin::SetLatestReplayedTranscriptFileName(L"C:\\t\\run.txt");
  standin::SetLastExecutedLineNumber(12);
  EXPECT_EQ(mgr->GetReplayTranscriptBuildNumber(), 180040001);
  EXPECT_EQ(mgr->GetLatestReplayedTranscriptFileName(), L"C:\\t\\run.txt");
  EXPECT_EQ(mgr->GetLastExecutedLineNumber(), 12);

  standin::SetTranscriptMgrAvailable(false);
  // Callers have to cope with a null manager, and this switch lets tests bring that about.
  EXPECT_EQ(KJxUtil::GetTranscriptMgr(), nullptr);
  standin::Reset();
  // The manager is the same object after a reset, so a pointer fetched earlier, such as the
  // fixture's, stays usable.
  ASSERT_EQ(KJxUtil::GetTranscriptMgr(), mgr);
  EXPECT_EQ(mgr->GetReplayTranscriptBuildNumber(), 0);
  EXPECT_TRUE(mgr->GetLatestReplayedTranscriptFileName().empty());
}

}  // namespace
