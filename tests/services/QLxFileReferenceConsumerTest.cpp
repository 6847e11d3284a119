// The consumer of a file-reference crawl on scripted runs, and its listener.
#include "services/QLxFileReferenceConsumer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/ZepControls.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"
#include "platform/zep/FileReferenceCrawler.h"

namespace {

using standin::ScriptedAssembly;
using standin::ScriptedFile;
using standin::ScriptedInstance;

// One object of a script: 'F' file, 'A' assembly, 'I' instance, 'M' a missing
// file event (code 1), 'E' a file event of another code.
struct Step {
  // The letter decides the route: CrawlRecordsFiles turns 'M' and 'E' into events itself, and Make
  // builds an object from the rest.
  char kind;
  const char* id;
  const char16_t* path = nullptr;  // files: null reports no path
  bool parent = false;             // files
  const char* props = nullptr;     // files and assemblies: value of property "tag"
  std::vector<const char*> children = {};
};

// One scripted crawl and the state it must leave behind. Expected files stand in id order,
// expected missing files in the order they were first reported.
struct CrawlCase {
  const char* name;
  std::vector<Step> script;
  bool wantMissing;
  std::vector<std::string> files;  // "id=path<parent" (parent absent: root candidates)
  const char* root;
  const char* parentProps;  // tag of the parent file properties, null for none
  std::vector<std::u16string> missing;
};

// Builds a property set with the single entry "tag". Callers test for a null tag first, so a step
// without properties never comes here.
ZEP::FileProperties Props(const char* tag) { return ZEP::FileProperties{{"tag", ZEP::UTF16String(ZEP::UTF8String(tag))}}; }

// Gives the caller a new object for one step. The default branch makes an instance of whatever
// kind is left, so 'M' and 'E' steps have to be taken out before the call.
std::unique_ptr<ZEP::IObject> Make(const Step& s) {
  switch (s.kind) {
    case 'F': {
      auto file = std::make_unique<ScriptedFile>(s.id);
      // With a null path no path is set at all. Such a file must not be recorded: "B" in
      // PathGivenOrNot is crawled but missing from the expected list.
      if (s.path) file->SetPath(s.path);
      file->SetParent(s.parent);
      if (s.props) file->SetProperties(Props(s.props));
      // The children of a file decide which assembly counts as its root assembly. T lists X, so X
      // may supply properties while W, which T does not list, may not.
      ZEP::IdSet children;
      for (const char* c : s.children) children.Add(c);
      file->SetChildIds(children);
      return file;
    }
    case 'A': {
      auto assembly = std::make_unique<ScriptedAssembly>(s.id);
      if (s.props) assembly->SetProperties(Props(s.props));
      // The children of an assembly tie later instances to a file. X arrives while T is current
      // and lists i1, so the instance i1 makes T the current parent again.
      ZEP::IdSet children;
      for (const char* c : s.children) children.Add(c);
      assembly->SetChildIds(children);
      return assembly;
    }
    default:
      return std::make_unique<ScriptedInstance>(s.id);
  }
}

// Every file with its path and the file that references it.
std::vector<std::string> Describe(const QLxFileReferenceData& data) {
  std::vector<std::string> out;
  ZEP::IdSet ids;
  data.AllFiles(ids);
  for (const ZEP::UTF8String& id : ids) {
    ZEP::UTF16String path;
    data.FileName(id, path);
    std::string line = id.str() + "=" + ZEP::UTF8String(path).str();
    // References are stored from parent to child, so finding the parents of one file means asking
    // all the others. T references P, which gives "P=p.ipt<T".
    for (const ZEP::UTF8String& other : ids) {
      // A fresh set for each query keeps the references of one file from being counted for the
      // next. Contains also folds repeated references into a single "<" mark.
      ZEP::IdSet refs;
      if (data.FileReferencing(other, refs) && refs.Contains(id)) line += "<" + other.str();
    }
    out.push_back(line);
  }
  return out;
}

class FileReferenceConsumerTest : public ::testing::TestWithParam<CrawlCase> {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_P(FileReferenceConsumerTest, CrawlRecordsFiles) {
  const CrawlCase& c = GetParam();
  standin::ScriptedProducer producer;
  // Counted from the script, so repeats count too: the script with W, X and X again expects three
  // assemblies, though a single one of them supplies the properties.
  size_t assemblies = 0, instances = 0;
  for (const Step& s : c.script) {
    // Events travel inside the producer next to the objects, in script order, but bring no object
    // to consume and so stay out of both counts.
    if (s.kind == 'M' || s.kind == 'E') {
      const auto code = s.kind == 'M' ? ZEP::FileException::kFileNotFound
                                      : static_cast<ZEP::FileException::FileErrorCodeEnum>(7);
      producer.AddEvent(std::make_unique<ZEP::ExceptionEvent>(ZEP::FileException(code, s.path)));
      continue;
    }
    assemblies += s.kind == 'A';
    instances += s.kind == 'I';
    producer.AddObject(Make(s));
  }
  // The consumer works on this record through a pointer and does not copy it, as the check of
  // GetFileReferenceData below shows. Data and options are declared before the consumer so that
  // they outlive it.
  QLxFileReferenceData data;
  QLxFileReferenceConsumerOptions options;
  options.SetWantMissingFiles(c.wantMissing);
  QLxFileReferenceConsumer consumer(&data, &options);
  ZEP::FileReferenceCrawlerOptions crawlOptions;
  EXPECT_TRUE(ZEP::FileReferenceCrawler(&producer, &consumer, &crawlOptions).Process());

  EXPECT_EQ(Describe(data), c.files);
  // A script that records no file expects an empty root id.
  EXPECT_EQ(data.RootFileId(), ZEP::UTF8String(c.root));
  // Null stands for no properties at all. The ASSERT ends the test before the next line could
  // dereference a null pointer.
  if (c.parentProps) {
    ASSERT_NE(consumer.GetParentFileProperties(), nullptr);
    EXPECT_EQ(*consumer.GetParentFileProperties(), Props(c.parentProps));
  } else {
    EXPECT_EQ(consumer.GetParentFileProperties(), nullptr);
  }
  std::vector<std::u16string> missing;
  for (const ZEP::UTF16String& m : data.MissingFiles()) missing.push_back(m.str());
  EXPECT_EQ(missing, c.missing);
  EXPECT_EQ(consumer.GetAssemblies().size(), assemblies);
  EXPECT_EQ(consumer.GetInstances().size(), instances);
  EXPECT_EQ(consumer.GetFileReferenceData(), &data);
  // Nothing in these scripts may stop or thin out the crawl, not even files without a path or
  // stray instances. Skip is the answer to null objects, tested further down.
  for (ZEP::ConsumptionResultEnum answer : producer.Answers()) EXPECT_EQ(answer, ZEP::kConsumeContinue);
}

// A parent file is first recorded under the current parent and then takes its place: T, P, Q, R
// gives P<T, Q<T and R<Q, and the properties are those of Q. An instance listed by two assemblies
// keeps its first file, so i1 leads to T although Y, arriving under Q, lists it again. After
// "stray" no parent is current and P4 has none, yet the root stays T, the first file without a
// parent. Missing names are compared and kept with backslashes.
const CrawlCase kCrawls[] = {
    {"PathGivenOrNot", {{'F', "A", u"a.iam"}, {'F', "B"}, {'F', "C", u"c/c.ipt"}}, true,
     {"A=a.iam", "C=c\\c.ipt"}, "A", nullptr, {}},
    {"ParentTestMakesReferencingFile",
     {{'F', "T", u"top.iam", true, "top"}, {'F', "P", u"p.ipt"}, {'F', "Q", u"q.iam", true, "q"}, {'F', "R", u"r.ipt"}},
     true, {"P=p.ipt<T", "Q=q.iam<T", "R=r.ipt<Q", "T=top.iam"}, "T", "q", {}},
    {"ParentWithoutPropertiesClearsThem",
     {{'F', "T", u"top.iam", true, "top"}, {'F', "Q", u"q.iam", true}}, true,
     {"Q=q.iam<T", "T=top.iam"}, "T", nullptr, {}},
    {"InstancesReturnToTheirFile",
     // T holds assembly X with children i1, i2; an instance makes T current
     // again after Q took over; an unmapped instance clears the parent.
     {{'F', "T", u"top.iam", true},
      {'A', "X", nullptr, false, nullptr, {"i1", "i2"}},
      {'F', "Q", u"q.iam", true},
      {'A', "Y", nullptr, false, nullptr, {"i1", "i3"}},  // i1 keeps T
      {'I', "i1"},
      {'F', "P1", u"p1.ipt"},
      {'I', "i3"},
      {'F', "P3", u"p3.ipt"},
      {'I', "stray"},
      {'F', "P4", u"p4.ipt"}},
     true, {"P1=p1.ipt<T", "P3=p3.ipt<Q", "P4=p4.ipt", "Q=q.iam<T", "T=top.iam"}, "T", nullptr, {}},
    {"RootAssemblyGivesPropertiesWhileNoneSet",
     {{'F', "T", u"top.iam", false, nullptr, {"X"}},
      {'A', "W", nullptr, false, "not-root"},
      {'A', "X", nullptr, false, "root"},
      {'A', "X", nullptr, false, "second"}},
     true, {"T=top.iam"}, "T", "root", {}},
    {"ParentPropertiesNotReplacedByAssembly",
     {{'F', "T", u"top.iam", true, "file", {"X"}}, {'A', "X", nullptr, false, "assembly"}}, true,
     {"T=top.iam"}, "T", "file", {}},
    {"MissingFilesOnceAndOnlyCodeOneWithName",
     {{'M', "", u"C:/gone/a.ipt"}, {'M', "", u"C:/gone/a.ipt"}, {'E', "", u"C:/bad.ipt"}, {'M', "", u""},
      {'M', "", u"C:/gone/b.ipt"}},
     true, {}, "", nullptr, {u"C:\\gone\\a.ipt", u"C:\\gone\\b.ipt"}},
    {"MissingFilesNotWanted", {{'M', "", u"C:/gone/a.ipt"}}, false, {}, "", nullptr, {}},
};

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// without spaces.
INSTANTIATE_TEST_SUITE_P(Scripts, FileReferenceConsumerTest, ::testing::ValuesIn(kCrawls),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FileReferenceConsumerNull, NullObjectsAnswerSkipAndChangeNothing) {
  QLxFileReferenceData data;
  QLxFileReferenceConsumerOptions options;
  QLxFileReferenceConsumer consumer(&data, &options);
  // The casts pick the overload; a bare nullptr would fit several of them and not compile.
  EXPECT_EQ(consumer.Consume(static_cast<ZEP::IFile*>(nullptr)), ZEP::kConsumeSkip);
  EXPECT_EQ(consumer.Consume(static_cast<ZEP::IAssembly*>(nullptr)), ZEP::kConsumeSkip);
  EXPECT_EQ(consumer.Consume(static_cast<ZEP::IInstance*>(nullptr)), ZEP::kConsumeSkip);
  EXPECT_EQ(consumer.Consume(static_cast<ZEP::IPart*>(nullptr)), ZEP::kConsumeSkip);
  EXPECT_TRUE(consumer.GetAssemblies().empty());
  EXPECT_TRUE(consumer.GetInstances().empty());
  EXPECT_EQ(consumer.ConsumeExtensionData("kind"), nullptr);
  EXPECT_EQ(consumer.SupportedExtensions(), nullptr);
  // Missing files are wanted by default, so a caller has to switch them off.
  EXPECT_TRUE(QLxFileReferenceConsumerOptions().WantMissingFiles());
}

TEST(FileReferenceEventListener, KeepsNotFoundNamesOnceAndCopies) {
  QLxFileReferenceEventListener listener;
  // The entry already present shows that names are appended and the caller's list is not cleared.
  std::vector<ZEP::UTF16String> out{u"before"};
  // With nothing collected the answer is false.
  EXPECT_FALSE(listener.AllMissingFiles(out));
  struct Event {
    int code;
    const char16_t* name;
  };
  // Of these six, x and w remain: the second x is a repeat, codes 2 and 0 are not the missing-file
  // code, and one event has an empty name.
  for (const Event& e : {Event{1, u"x"}, Event{1, u"x"}, Event{2, u"y"}, Event{1, u""}, Event{0, u"z"}, Event{1, u"w"}}) {
    SCOPED_TRACE(e.code);
    ZEP::ExceptionEvent event(ZEP::FileException(static_cast<ZEP::FileException::FileErrorCodeEnum>(e.code), e.name));
    listener.OnEvent(&event);
  }
  // An event may carry an exception that is not about a file, or be null; the listener must pass
  // over both.
  ZEP::ExceptionEvent other(ZEP::Exception{});
  listener.OnEvent(&other);
  listener.OnEvent(static_cast<const ZEP::ExceptionEvent*>(nullptr));
  // Asking the copy instead of the original proves that the collected names are copied along.
  QLxFileReferenceEventListener copy(listener);
  EXPECT_TRUE(copy.AllMissingFiles(out));
  EXPECT_EQ(out, (std::vector<ZEP::UTF16String>{u"before", u"x", u"w"}));
}

}  // namespace
