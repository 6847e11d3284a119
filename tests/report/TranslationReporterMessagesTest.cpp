// Gathering a run's messages: the translator's lists by file name, the kernel
// conversion sets by object id, the file exceptions of the event passes, and
// the translation-error collection of automation calls.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/standin/ZoxControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/zep/EventHistoryListener.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"
#include "platform/zep/QBLConversionEvent.h"
#include "platform/zep/TranslationFailedException.h"
#include "platform/zox/ZOxPath.h"
#include "ReportFixture.h"
#include "support/TestOptionsManager.h"
#include "ReportTestAccess.h"
#include "report/TranslationReporterDiagnostics.h"
#include "report/TranslationReporterMessages.h"
#include "services/TranslationErrorsSingleton.h"

namespace {

using Access = QLxTransReportBaseTestAccess;
using Gather = TranslationReporterMessages;
using Opt = eQLxOptions;
using Sev = Import::ImportErrorSeverity;

constexpr const wchar_t* kDocPath = L"C:\\work\\main.iam";
constexpr const wchar_t* kTitle = L"main.iam";

// (severity, code) of each message, in order.
using Codes = std::vector<std::pair<int, int>>;
using ListCodes = std::map<std::wstring, Codes>;

// Flattens gathered lists into plain numbers that compare and print easily. It walks a copy of
// each list and leaves the gathered ones as they were.
ListCodes codesOf(const Gather::FileLists& lists) {
  ListCodes out;
  for (const auto& [name, list] : lists) {
    QLxErrorListBase copy(list);
    // Indexing makes the entry before the loop runs, so a list without messages still shows up as
    // an empty Codes. The code 0 row depends on that to see a name that is taken but holds
    // nothing.
    Codes& codes = out[name];
    for (const QLxBaseMsg& m : copy.GetErrorList()) codes.emplace_back(m.GetErrorSeverity(), m.GetErrorCode());
  }
  return out;
}

// The casts let the tables give codes and roles as bare numbers, whether or not the enumeration
// has a name for them.
std::unique_ptr<ZEP::Event> fileEvent(int code, const wchar_t* file, int role = ZEP::kComponentRoleProducer) {
  return std::make_unique<ZEP::ExceptionEvent>(ZEP::FileException(
      static_cast<ZEP::FileException::FileErrorCodeEnum>(code), file, static_cast<ZEP::ComponentRoleEnum>(role)));
}
std::unique_ptr<ZEP::Event> failedEvent() {
  return std::make_unique<ZEP::ExceptionEvent>(ZEP::TranslationFailedException(ZEP::kComponentRoleProducer));
}
std::unique_ptr<ZEP::Event> conversionEvent(const char* id, ZEP::GeomProcessMessageSet set) {
  return std::make_unique<ZEP::QBLConversionEvent>(id, set);
}

// Owns the events, options and documents of a test. The translation-error collection is one
// instance for the whole process, so it is dropped before and after each test; otherwise messages
// of one test would turn up in the text read by the next.
class ReportMessages : public ReportFixture {
 protected:
  void SetUp() override {
    ReportFixture::SetUp();
    TranslationErrorsSingleton::DestroyInstance();
  }
  void TearDown() override {
    TranslationErrorsSingleton::DestroyInstance();
    ReportFixture::TearDown();
  }

  void add(std::unique_ptr<ZEP::Event> event) { owned.push_back(std::move(event)); }
  // Lends raw pointers in the order the events were added. They hold only while owned keeps the
  // events, so clear owned only after the gathering is done. A null event comes out as a null
  // pointer in its place.
  std::vector<ZEP::Event*> events() const {
    std::vector<ZEP::Event*> out;
    for (const auto& e : owned) out.push_back(e.get());
    return out;
  }
  // The event passes alone: the local lists and the name map they leave.
  ListCodes collect(YKxSceneDoc* doc, bool assemblyFlag, const Gather::ObjectIds& ids = {},
                    bool noKindSelected = true, const ZEP::EventHistoryListener* listener = nullptr) {
    const std::vector<ZEP::Event*> list = events();
    // No report is passed, so the outcome of the passes is read from local and nameMap alone.
    Gather gather(nullptr, &options, assemblyFlag, listener, L"C:\\in\\main.stp", list);
    Gather::FileLists local;
    Gather::ConversionMessages conversions;
    // Each call must start without known names. With G.ipt still mapped from an earlier table row,
    // a code 1 exception for it would count as a repeat and add no list.
    nameMap.clear();
    gather.CollectErrorsFromLog(doc, ids, local, conversions, nameMap, noKindSelected);
    return codesOf(local);
  }
  std::wstring collection() {
    std::wstring out;
    TranslationErrorsSingleton::GetInstance()->GetTransErrorString(out);
    return out;
  }

  TestOptionsManager options;
  std::vector<std::unique_ptr<ZEP::Event>> owned;
  // File name to the blank running name its messages were filed under, as left by the latest
  // collect. Tests read it after collect, which empties and refills it.
  Gather::NameMap nameMap;
  YKxSceneDoc part{kYKxPartDocument, kDocPath, kTitle};
  HJxAssmDoc assembly{kDocPath, kTitle};
  // Has a title but an empty path, which makes the gathering file the document's messages under
  // the title instead.
  YKxSceneDoc untitledPath{kYKxPartDocument, L"", kTitle};
};

// Messages go under the document or under a running name that grows by one blank for each new
// list. With code 1, G.ipt gets one blank and H.ipt two, and a repeat of G.ipt is skipped because
// it is already mapped. Code 16 files its repeat too: the second list gets two blanks while the
// map keeps G.ipt at one. Under the document the first list wins, so code 3 after code 2 adds
// nothing.
TEST_F(ReportMessages, FileExceptionsGoUnderTheDocumentOrANameOfTheirOwn) {
  struct Event {
    int code;
    const wchar_t* file;
    int role;
  };
  struct Case {
    const char* what;
    std::vector<Event> events;
    // The flag and the kind of document vary separately. Codes 4 and 10 take a running name when
    // both say assembly and fall back to the document when one is missing, while code 12 goes
    // under the file name with the flag alone, even for a part.
    bool assemblyFlag;
    bool assemblyDoc;
    ListCodes lists;
    Gather::NameMap names;
  } cases[] = {
      {"code 1 twice for one file: the second adds nothing", {{1, L"G.ipt", 3}, {1, L"G.ipt", 3}}, false, false,
       {{L" ", {{1, 2}}}}, {{L"G.ipt", L" "}}},
      {"code 1 for two files", {{1, L"G.ipt", 3}, {1, L"H.ipt", 3}}, false, false,
       {{L" ", {{1, 2}}}, {L"  ", {{1, 2}}}}, {{L"G.ipt", L" "}, {L"H.ipt", L"  "}}},
      {"code 16 twice for one file: merged both times", {{16, L"G.ipt", 3}, {16, L"G.ipt", 3}}, false, false,
       {{L" ", {{1, 24}}}, {L"  ", {{1, 24}}}}, {{L"G.ipt", L" "}}},
      {"code 2 then 3: only the first reaches the document", {{2, L"a", 3}, {3, L"b", 3}}, false, false,
       {{kDocPath, {{2, 23}}}}, {}},
      {"code 0 leaves an empty list that holds the name", {{0, L"a", 3}, {7, L"b", 3}}, false, false,
       {{kDocPath, {}}}, {}},
      {"codes by table", {{8, L"a", 3}}, false, false, {{kDocPath, {{2, 8}}}}, {}},
      {"code 11", {{11, L"a", 3}}, false, false, {{kDocPath, {{1, 7}}}}, {}},
      {"code 13", {{13, L"a", 3}}, false, false, {{kDocPath, {{1, 20}}}}, {}},
      {"code 14", {{14, L"a", 3}}, false, false, {{kDocPath, {{2, 22}}}}, {}},
      {"code 4 in an assembly", {{4, L"G.ipt", 3}, {4, L"G.ipt", 3}}, true, true,
       {{L" ", {{1, 18}}}, {L"  ", {{1, 18}}}}, {{L"G.ipt", L" "}}},
      {"code 4 with the flag but a part document", {{4, L"G.ipt", 3}}, true, false, {{kDocPath, {{1, 18}}}}, {}},
      {"code 10 in an assembly, merged only when new", {{10, L"G.ipt", 3}, {10, L"G.ipt", 3}}, true, true,
       {{L" ", {{1, 10}}}}, {{L"G.ipt", L" "}}},
      {"code 10 without the flag", {{10, L"G.ipt", 3}}, false, true, {{kDocPath, {{1, 10}}}}, {}},
      {"code 12 with the flag goes under the file", {{12, L"G.ipt", 3}}, true, false, {{L"G.ipt", {{1, 17}}}}, {}},
      {"code 12 without the flag", {{12, L"G.ipt", 3}}, false, false, {{kDocPath, {{1, 17}}}}, {}},
      {"code 5 from another role is dropped", {{5, L"G.stp", 1}, {5, L"G.stp", 2}}, false, false, {}, {}},
      {"code 5 of an .EXP file", {{5, L"C:\\x\\G.EXP", 3}}, false, false, {{kDocPath, {{1, 15}}}}, {}},
      {"code 5 of a .Dlv3 file", {{5, L"G.Dlv3", 3}}, false, false, {{kDocPath, {{1, 15}}}}, {}},
      {"code 5 of another file, no kind selected", {{5, L"G.stp", 3}}, false, false, {{kDocPath, {{2, 11}}}}, {}},
  };
  for (const Case& c : cases) {
    owned.clear();
    for (const Event& e : c.events) add(fileEvent(e.code, e.file, e.role));
    YKxSceneDoc* doc = c.assemblyDoc ? &assembly : &part;
    EXPECT_EQ(collect(doc, c.assemblyFlag), c.lists) << c.what;
    // Compared second because the collect call above is what fills nameMap.
    EXPECT_EQ(nameMap, c.names) << c.what;
  }
}

// A code 5 exception does not say which component came out empty, so in an assembly run the
// gathering picks one by its missing object ids. With two exceptions Q gets the first and R the
// second, although both name the same file.
TEST_F(ReportMessages, MissingKindsFileExceptionsFindTheComponentThatProducedNothing) {
  // P lists an object and is therefore passed over. Q and R list none and are taken in this order.
  const Gather::ObjectIds ids{{L"P", {"7"}}, {L"Q", {}}, {L"R", {}}};
  struct Case {
    const char* what;
    bool assemblyFlag;
    // Decides the code of the warning: 11 when no kind was selected, 14 when one was.
    bool noKindSelected;
    int exceptions;
    ListCodes lists;
  } cases[] = {
      {"one exception goes to the first empty component", true, true, 1, {{L"Q", {{2, 11}}}}},
      {"a kind selected gives code 14", true, false, 1, {{L"Q", {{2, 14}}}}},
      {"each exception takes the next empty component", true, true, 2, {{L"Q", {{2, 11}}}, {L"R", {{2, 11}}}}},
      // None left: the running name is R's, already taken.
      {"a third finds none and keeps the running name", true, true, 3, {{L"Q", {{2, 11}}}, {L"R", {{2, 11}}}}},
      {"without the flag under the document", false, true, 2, {{kDocPath, {{2, 11}}}}},
  };
  for (const Case& c : cases) {
    owned.clear();
    // The extension matters: a .EXP or .Dlv3 file would give error 15 under the document and never
    // reach the search for an empty component.
    for (int i = 0; i < c.exceptions; ++i) add(fileEvent(5, L"other.stp"));
    EXPECT_EQ(collect(&assembly, c.assemblyFlag, ids, c.noKindSelected), c.lists) << c.what;
  }
  owned.clear();
  add(fileEvent(5, L"other.stp"));
  EXPECT_EQ(collect(&assembly, true, {}), (ListCodes{{kDocPath, {{2, 11}}}})) << "no components: the document";
}

// Two failures give a single error 1, since the second finds the document's name already taken.
// The null entry must be stepped over without ending the pass, or G.ipt after it would be lost.
TEST_F(ReportMessages, FailedTranslationsAndPassesOverTheListener) {
  add(failedEvent());
  add(failedEvent());
  add(nullptr);
  add(fileEvent(1, L"G.ipt"));
  ZEP::EventHistoryListener listener;
  // The event is a temporary that dies at the end of this statement, while the gathering reads the
  // listener later, so the listener has to hold a copy of its own by then.
  listener.OnEvent(dynamic_cast<const ZEP::ExceptionEvent*>(fileEvent(1, L"H.ipt").get()));
  listener.OnEvent(dynamic_cast<const ZEP::ExceptionEvent*>(fileEvent(1, L"G.ipt").get()));
  // The listener's pass starts its running name afresh: H also gets one blank,
  // whose list the reporter's pass already filed.
  EXPECT_EQ(collect(&untitledPath, false, {}, true, &listener), (ListCodes{{kTitle, {{1, 1}}}, {L" ", {{1, 2}}}}));
  // H.ipt is mapped although it added no list, so the map can know more files than there are
  // lists. G.ipt keeps the name from the first pass.
  EXPECT_EQ(nameMap, (Gather::NameMap{{L"G.ipt", L" "}, {L"H.ipt", L" "}}));
}

// A translator's list keeps its own file key only when ImportKELB is supported and off and
// InsertImport is not set. Any one of the other three settings moves it under the document.
TEST_F(ReportMessages, TranslatorListsGoUnderTheirFileOrTheDocument) {
  const std::wstring file = L"C:\\parts\\F.stp";
  struct Case {
    const char* what;
    // When kelbSupported is false the option is left unset, which is a different state from being
    // set to false: unset merges, false keeps the files apart.
    bool kelbSupported, kelbOn, insertImport;
    // The report keys its results by the friendly form of a path, so the expected key goes through
    // the same conversion instead of being written out.
    std::wstring key;
  } cases[] = {
      {"separate files", true, false, false, ZOxPath::FriendlyFilePath(file)},
      {"InsertImport merges", true, false, true, ZOxPath::FriendlyFilePath(kDocPath)},
      {"ImportKELB on merges", true, true, false, ZOxPath::FriendlyFilePath(kDocPath)},
      {"ImportKELB unsupported merges", false, false, false, ZOxPath::FriendlyFilePath(kDocPath)},
  };
  for (const Case& c : cases) {
    // Fresh options for each row, because a value left by an earlier row would make the
    // unsupported case look supported.
    TestOptionsManager caseOptions;
    if (c.kelbSupported) caseOptions.Set(Opt::ImportKELB, c.kelbOn);
    if (c.insertImport) caseOptions.SetEnv(Opt::InsertImport, true);
    QLxTransReportBase report(&caseOptions);
    QLxTransErrorList list;
    list.AddWarning(3, "e1");
    list.AddError(4, "e2");
    const std::vector<ZEP::Event*> none;
    Gather gather(&report, &caseOptions, false, nullptr, file, none);
    YKxSceneDoc* doc = &part;
    gather.AddTransErrors(doc, {}, {{file, list}}, nullptr, true, nameMap);
    // ResultsOf returns nothing for an unknown key, so a count of two shows both that the key is
    // right and that the warning and the error arrived.
    EXPECT_EQ(Access::ResultsOf(report, c.key).size(), 2u) << c.what;
    EXPECT_TRUE(Access::HasResultsKey(report, c.key)) << c.what;
  }
}

TEST_F(ReportMessages, ConversionSetsGoToTheFirstComponentListingTheirId) {
  // With diagnostics on, the debug message of id1 would join the report and the count of one for A
  // would no longer hold.
  ASSERT_FALSE(IsDiagnosticsEnabled()) << "run without VarnholtDiagnostics";
  options.Set(Opt::ImportKELB, false);
  QLxTransReportBase report(&options);
  add(conversionEvent("id1", {{Sev::kSeverityWarning, 7, "d1"}, {Sev::kSeverityDebug, 9, "d2", u"trace"}}));
  add(conversionEvent("id1", {{Sev::kSeverityError, 8, "late"}}));  // the earlier set stays
  // Three warnings with code 50 on one object shrink to one that carries the object id, so the
  // report shows id2 and not a, b or c.
  add(conversionEvent("id2", {{Sev::kSeverityWarning, 50, "a"}, {Sev::kSeverityWarning, 50, "b"},
                              {Sev::kSeverityWarning, 50, "c"}}));
  add(conversionEvent("loose", {{Sev::kSeverityError, 8, "x"}}));  // listed by no component
  const std::vector<ZEP::Event*> list = events();
  Gather gather(&report, &options, false, nullptr, L"in.stp", list);
  YKxSceneDoc* doc = &part;
  // Both components list id1. A comes first and takes its set, which leaves B with the set of id2
  // only.
  gather.AddTransErrors(doc, {{L"A", {"id1"}}, {L"B", {"id1", "id2"}}}, {}, nullptr, true, nameMap);

  const std::vector<std::wstring> a = Access::ResultsOf(report, ZOxPath::FriendlyFilePath(L"A"));
  const std::vector<std::wstring> b = Access::ResultsOf(report, ZOxPath::FriendlyFilePath(L"B"));
  // The debug message stays out of the report without diagnostics.
  ASSERT_EQ(a.size(), 1u);
  // The leading space pins the whole code: 17 d1 would not match. The severity text in front of it
  // is left open.
  EXPECT_NE(a[0].find(L" 7 d1"), std::wstring::npos) << a[0];
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NE(b[0].find(L" 50 id2"), std::wstring::npos) << b[0];
}

// With an object id, code 50 is reported once per object: the first one keeps its severity and
// place and takes the id as entity, and the later c and e vanish, although c is an error. Without
// an id nothing collapses and each message keeps its own entity. A debug message is never
// collapsed, even with code 50.
TEST_F(ReportMessages, ConvertingASetKeepsItsOrderAndCollapsesPerObjectMessages) {
  const ZEP::GeomProcessMessageSet set{{Sev::kSeverityWarning, 50, "a"}, {Sev::kSeverityError, 7, "b"},
                                       {Sev::kSeverityError, 50, "c"}, {Sev::kSeverityDebug, 50, "d", u"trace"},
                                       {Sev::kSeverityWarning, 50, "e"}};
  struct Expected {
    // The 0 given for debug messages is only a filler, as their code is not compared; their text
    // is compared instead.
    int severity, code;
    std::string entity, text;
  };
  struct Case {
    const char* objectId;
    std::vector<Expected> messages;
  } cases[] = {
      {"obj", {{2, 50, "obj", ""}, {1, 7, "b", ""}, {5, 0, "d", "trace"}}},
      {nullptr, {{2, 50, "a", ""}, {1, 7, "b", ""}, {1, 50, "c", ""}, {5, 0, "d", "trace"}, {2, 50, "e", ""}}},
  };
  for (const Case& c : cases) {
    const std::list<QLxBaseMsg> messages = ConvertGeomProcessMessageSet(set, c.objectId);
    // Must stop the test on a mismatch, because the loop below steps the iterator once per
    // expected message without checking for the end.
    ASSERT_EQ(messages.size(), c.messages.size());
    auto it = messages.begin();
    for (const Expected& e : c.messages) {
      EXPECT_EQ(it->GetErrorSeverity(), e.severity) << e.entity;
      if (e.severity != 5) {
        EXPECT_EQ(it->GetErrorCode(), e.code) << e.entity;
      }
      EXPECT_EQ(std::string(it->GetEntityId()), e.entity);
      if (e.severity == 5) {
        EXPECT_EQ(std::string(it->GetText()), e.text);
      }
      ++it;
    }
  }
}

// Inside an automation call messages also go to the process-wide collection, keyed by component.
// Here toReport is false, so the translator's lists reach the collection and stay out of the
// report.
TEST_F(ReportMessages, AutomationCallsFeedTheCollectionUnderMappedKeys) {
  standin::SetInAPICall(true);
  options.Set(Opt::ImportKELB, false);
  QLxTransReportBase report(&options);
  QLxTransErrorList list;
  list.AddError(4, "e");
  add(fileEvent(1, L"G.ipt"));
  add(fileEvent(1, L"G.ipt"));  // adds nothing, not even to the collection
  add(fileEvent(2, L"K.ipt"));
  const std::vector<ZEP::Event*> all = events();
  Gather gather(&report, &options, false, nullptr, L"input.stp", all);
  YKxSceneDoc* doc = &part;
  // Only F2 has a mapping. F3 has none and stays under the key that F2 set, so no component name
  // starts with F.
  const Gather::NameMappings mappings{{L"F2", L"mapped"}};
  gather.AddTransErrors(doc, {}, {{L"F1", list}, {L"F2", list}, {L"F3", list}}, &mappings, false, nameMap);

  const std::wstring text = collection();
  // F1 goes under the input file; from F2 on, the mapped key holds.
  for (const wchar_t* component : {L"input.stp", L"mapped", L"G.ipt", L"K.ipt"})
    EXPECT_NE(text.find(std::wstring(L"name=\" ") + component + L"\""), std::wstring::npos) << component;
  EXPECT_EQ(text.find(L"name=\" F"), std::wstring::npos) << text;
  EXPECT_FALSE(Access::HasResultsKey(report, ZOxPath::FriendlyFilePath(L"F1"))) << "toReport false";
  // K.ipt is absent because code 2 files under the document and needs no running name, although
  // the collection lists it by its own name.
  EXPECT_EQ(nameMap, (Gather::NameMap{{L"G.ipt", L" "}}));

  // The second code-1 exception of G left the collection as one exception does.
  TranslationErrorsSingleton::DestroyInstance();
  // Measures the text one exception leaves, then gathers two from an emptied collection and
  // expects the same text. Without the reset in between, the second text would also hold the first
  // run's message.
  owned.clear();
  add(fileEvent(1, L"G.ipt"));
  collect(&part, false);
  const std::wstring once = collection();
  TranslationErrorsSingleton::DestroyInstance();
  add(fileEvent(1, L"G.ipt"));
  collect(&part, false);
  EXPECT_EQ(collection(), once);
}

}  // namespace
