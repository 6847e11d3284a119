// The referenced-files proxy: which files a source references, newer-version
// sources exported first, and the host file references it adds.
#include "services/QLxExtendedRefdFilesProxy.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZepControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/TempPath.h"
#include "platform/zep/BaseOptions.h"
#include "platform/zox/ZOxUtil.h"
#include "support/AttachedModule.h"
#include "support/ScratchFolder.h"

namespace {

using Files = std::map<std::string, std::wstring>;

// Makes GetRefdFileIdAndPath callable from the tests and takes over the base constructors.
class TestProxy : public QLxExtendedRefdFilesProxy {
 public:
  using QLxExtendedRefdFilesProxy::GetRefdFileIdAndPath;
  using QLxExtendedRefdFilesProxy::QLxExtendedRefdFilesProxy;
};

constexpr ZOxGUID kTranslator = {0x0A1B2C3D, 0x4E5F, 0x6071, {0x82, 0x93, 0xA4, 0xB5, 0xC6, 0xD7, 0xE8, 0xF9}};

// An assembly file that references parts; the parts follow an instance each.
std::unique_ptr<standin::ScriptedProducer> Assembly(const std::string& top, const std::vector<std::string>& parts,
                                                    bool result = true) {
  // The result is what the run reports, separate from the objects: with false the parts are still
  // added, which lets a test see a run that fails after finding files.
  auto producer = std::make_unique<standin::ScriptedProducer>(result);
  auto file = std::make_unique<standin::ScriptedFile>(top);
  file->SetPath(ZEP::UTF16String(ZEP::UTF8String("C:/m/" + top + ".iam"))).SetParent(true);
  producer->AddObject(std::move(file));
  for (const std::string& part : parts) {
    auto p = std::make_unique<standin::ScriptedFile>(part);
    p->SetPath(ZEP::UTF16String(ZEP::UTF8String("C:/m/" + part + ".ipt")));
    producer->AddObject(std::move(p));
  }
  return producer;
}

// Describes a file whose own version is unknown but for which a newer version, 2031, is reported.
ZEP::FileQueryResult NewerQuery() {
  ZEP::FileQueryResult query;
  query.SetVersion(u"Unknown Version");
  query.SetNewerVersion(u"2031", 1);
  return query;
}

class RefdFilesProxyTest : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    scratch.MakeFolder("Temp");
    standin::SetTempFolder(scratch.PathOf("Temp"));
    document = standin::NewAssemblyDoc(L"C:\\m\\host.iam");
  }
  // The document is read at this moment, so a test that resets the platform has to assign a new
  // one before calling. Callers pass the producer with release(), which leaves the proxy, not the
  // test, in charge of it.
  std::unique_ptr<TestProxy> Proxy(ZEP::IProducer* producer) {
    return std::make_unique<TestProxy>(producer, new ZEP::BaseOptions, file, document, kTranslator);
  }

  ScratchFolder scratch;
  std::wstring file = L"C:\\m\\top.iam";
  YKxSceneDoc* document = nullptr;
};

// Two routes lead to the files. Normally the source is crawled and gives P1 and P2. A future file,
// or a newer query inside the variant, is exported first and the exported model is crawled
// instead, giving X1; that route needs readable and a successful export, or the answer is false
// with an empty map.
TEST_F(RefdFilesProxyTest, ReferencedFilesByCase) {
  struct Case {
    const char* name;
    int producer;  // 0 none, 1 the assembly of two parts, 2 one whose run fails, 3 a cycle
    bool futureFile, readable, variant, newerQuery, exportFails, queryThrows, crawlThrows;
    bool expected;
    Files files;
  };
  const Files two = {{"P1", L"C:\\m\\P1.ipt"}, {"P2", L"C:\\m\\P2.ipt"}};
  const Files exported = {{"X1", L"C:\\m\\X1.ipt"}};
  // Without a producer the kept entry stays in the map; every other row clears it, even those that
  // fail. A throwing query counts as no newer version, so the normal crawl goes on. A crawl that
  // reports failure keeps P1 and P2, but one that throws leaves nothing.
  const Case cases[] = {
      {"no producer", 0, false, false, false, false, false, false, false, false, {{"kept", L"untouched"}}},
      {"two parts", 1, false, false, false, false, false, false, false, true, two},
      {"future file unreadable", 1, true, false, false, false, false, false, false, false, {}},
      {"future file exported", 1, true, true, false, false, false, false, false, true, exported},
      {"future file export fails", 1, true, true, false, false, true, false, false, false, {}},
      {"newer query outside the variant", 1, false, true, false, true, false, false, false, false, {}},
      {"newer query in the variant", 1, false, true, true, true, false, false, false, true, exported},
      {"newer query in the variant unreadable", 1, false, false, true, true, false, false, false, false, {}},
      {"query throws", 1, false, false, false, false, false, true, false, true, two},
      {"crawl fails keeps what was found", 2, false, false, false, false, false, false, false, false, two},
      {"cyclic references: each file once", 3, false, false, false, false, false, false, false, true,
       {{"P1", L"C:\\m\\P1.ipt"}}},
      {"crawl throws", 1, false, false, false, false, false, false, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // What SetUp prepared is made again after the reset, before the proxy takes the document.
    standin::Reset();
    standin::SetTempFolder(scratch.PathOf("Temp"));
    document = standin::NewAssemblyDoc(L"C:\\m\\host.iam");
    standin::SetFutureVersionFile(c.futureFile);
    standin::SetFutureVersionSupported(c.readable);
    standin::SetVarnholtX(c.variant);
    // The platform gets a raw pointer, so the model has to live until the proxy has run.
    auto model = Assembly("E", {"X1"});
    standin::SetFCADExportModel(model.get());
    std::unique_ptr<standin::ScriptedProducer> source;
    if (c.producer == 1 || c.producer == 2) source = Assembly("top", {"P1", "P2"}, c.producer == 1);
    // The crawl has to end in spite of the cycle, and top is left out of the map, being the source
    // itself.
    if (c.producer == 3) {
      // top references P1, P1 references top again, and both come twice.
      source = Assembly("top", {"P1"});
      auto p1 = std::make_unique<standin::ScriptedFile>("P1");
      p1->SetPath(u"C:/m/P1.ipt").SetParent(true);
      source->AddObject(std::move(p1));
      auto again = std::make_unique<standin::ScriptedFile>("top");
      again->SetPath(u"C:/m/top.iam").SetParent(true);
      source->AddObject(std::move(again));
    }
    if (source && c.newerQuery) source->SetFileQuery(NewerQuery());
    auto proxy = Proxy(source.release());
    if (c.exportFails) standin::FailNext("YKxOpenFutureCADSupport::ExportFCAD");
    if (c.queryThrows) standin::FailNext("IProducer::QueryFile");
    if (c.crawlThrows) standin::FailNext("FileReferenceCrawler::Process");
    Files out = {{"kept", L"untouched"}};
    bool answer = true;
    // Exceptions from the query and the crawl have to be turned into an answer inside the proxy,
    // not reach the caller.
    EXPECT_NO_THROW(answer = proxy->GetRefdFileIdAndPath(out));
    EXPECT_EQ(answer, c.expected);
    EXPECT_EQ(out, c.files);
  }
}

TEST_F(RefdFilesProxyTest, ExportRecordCarriesTheVersionsAndNames) {
  standin::SetFutureVersionFile(true);
  standin::SetFutureVersionSupported(true);
  auto model = Assembly("E", {"X1"});
  standin::SetFCADExportModel(model.get());
  auto proxy = Proxy(Assembly("top", {}).release());
  Files out;
  ASSERT_TRUE(proxy->GetRefdFileIdAndPath(out));
  const auto input = standin::LastFCADExportInput();
  ASSERT_TRUE(input.has_value());
  const std::wstring temp = winpath::TempFolder();
  EXPECT_TRUE(input->structureOnly);
  EXPECT_FALSE(input->flag);
  EXPECT_EQ(input->sourceFile, file);
  // Built from the source name without its extension: top.iam becomes top.FCAD.O.ZEPXZ. The temp
  // folder text must end with its separator, as the name is appended directly.
  EXPECT_EQ(input->targetFile, temp + L"top.FCAD.O.ZEPXZ");
  EXPECT_EQ(input->errorLog, temp + L"top.FCAD.O.Error.Log");
  EXPECT_EQ(input->frameworkMajorVersion, L"29");
  EXPECT_EQ(input->kernelMajorVersion, L"33");
  EXPECT_EQ(input->hostMajorRelease, L"30");
  // This is kTranslator as text: the first two of its eight trailing bytes form the fourth group,
  // the other six the last.
  EXPECT_EQ(input->translatorId, L"{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");
  EXPECT_TRUE(proxy->ExportFCADFileStructure(L"C:\\elsewhere\\t.zepxz", true) == false);  // unmapped target
  // The second argument reaches the record as flag, even though this export failed; the earlier
  // call through GetRefdFileIdAndPath sent false.
  EXPECT_TRUE(standin::LastFCADExportInput()->flag);
}

TEST_F(RefdFilesProxyTest, ExtendLinkAddsTopThenEachFileInIdOrder) {
  struct Case {
    const char* name;
    bool producer;
    const wchar_t* refused;
    std::vector<std::string> lines;
    std::vector<std::string> mapped;
  };
  const Case cases[] = {
      {"all added", true, L"",
       {"C:\\m\\top.iam false true prompts off", "C:\\m\\A.ipt true true prompts off",
        "C:\\m\\B.ipt true true prompts off", "C:\\m\\C.ipt true true prompts off"},
       {"A", "B", "C"}},
      {"refused skipped", true, L"C:\\m\\B.ipt",
       {"C:\\m\\top.iam false true prompts off", "C:\\m\\A.ipt true true prompts off",
        "C:\\m\\B.ipt true true prompts off", "C:\\m\\C.ipt true true prompts off"},
       {"A", "C"}},
      {"no producer: top only", false, L"", {"C:\\m\\top.iam false true prompts off"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    document = standin::NewAssemblyDoc(L"C:\\m\\host.iam");
    standin::RefuseFileRef(c.refused);
    // The parts are given as C, A, B, so the expected order A, B, C comes from sorting by id, not
    // from the source.
    auto proxy = Proxy(c.producer ? Assembly("top", {"C", "A", "B"}).release() : nullptr);
    standin::ClearJournal();
    // Still true when a file is refused or there is no producer. Prompting is off during each add,
    // as the journal lines record, and has to be on again afterwards.
    EXPECT_TRUE(proxy->ExtendLink(false));
    EXPECT_TRUE(ZOxUtil::IsPromptingEnabled());  // restored
    std::vector<std::string> lines;
    for (const std::string& line : standin::Journal()) {
      const std::string prefix = "YKxExtendedRefdFilesProxy::AddFileRef ";
      if (line.rfind(prefix, 0) == 0) lines.push_back(line.substr(prefix.size()));
    }
    EXPECT_EQ(lines, c.lines);
    ASSERT_TRUE(proxy->GetTopFileRef().HasTarget());
    EXPECT_EQ(proxy->GetTopFileRef()->GetFile(), file);
    EXPECT_EQ(proxy->GetTopFileRef()->GetItemNumber(), 1);
    std::vector<std::string> mapped;
    std::vector<LONG> expectedItems;
    // The top file has item 1, so the others count from 2. A refused file takes no number: without
    // B, A is 2 and C is 3.
    LONG item = 1;
    for (const auto& [id, dbId] : proxy->GetIdMap()) {
      mapped.push_back(id);
      // The top file is added first, so the files after it get larger database ids.
      EXPECT_GT(dbId, proxy->GetTopFileRef()->GetNHeDbId());
      expectedItems.push_back(++item);
    }
    EXPECT_EQ(mapped, c.mapped);
    EXPECT_EQ(proxy->GetItemNumbers(), expectedItems);
  }
}

}  // namespace
