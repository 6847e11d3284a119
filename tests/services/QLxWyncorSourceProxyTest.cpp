// The source proxy: its instance, its private cache, its consumers and
// producers, and its cached file query.
#include "services/QLxWyncorSourceProxy.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/ZepControls.h"
#include "platform/win/DriveMapping.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"
#include "platform/zep/FileProducers.h"
#include "platform/zep/TranslationProcessor.h"
#include "platform/zep/XMLConsumer.h"
#include "platform/zep/ZEPXConsumer.h"
#include "services/QLxExtensionDataIds.h"
#include "services/QLxFileQueryResult.h"
#include "support/AttachedModule.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a scratch folder whose Temp subfolder is set as the temporary folder. The
// proxy's caches then land where TempEntries can count them.
class SourceProxyTest : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    scratch.MakeFolder("Temp");
    standin::SetTempFolder(scratch.PathOf("Temp"));
  }
  void TearDown() override {
    // The instance belongs to the whole process, so a test that left one would hand its source
    // name and cache to the next. It goes while the scratch folder, a member of the fixture, still
    // exists.
    QLxWyncorSourceProxy::DestoryInstance();
    AttachedModule::TearDown();
  }
  // A source file that exists, by Windows path.
  std::wstring Source(const std::string& name) {
    // The file is really written, because HasLocalCache looks for the source on disk.
    scratch.Write(name, "source");
    return winpath::FromLinux(scratch.PathOf(name));
  }
  // A path that can't be mapped gives an empty string, so a check on it fails instead of throwing.
  static std::string LinuxOf(const std::wstring& path) { return winpath::ToLinux(path).value_or(""); }
  // Lists direct children only and in no fixed order, which is enough for the callers, as they
  // look at the count or at emptiness.
  std::vector<std::string> TempEntries() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(scratch.PathOf("Temp"))) out.push_back(entry.path().filename());
    return out;
  }

  ScratchFolder scratch;
};

TEST_F(SourceProxyTest, OneInstanceForTheProcess) {
  EXPECT_EQ(QLxWyncorSourceProxy::GetInstanceOfSrcProxy(L"a", false), nullptr);
  QLxWyncorSourceProxy* a = QLxWyncorSourceProxy::GetInstanceOfSrcProxy(L"a", true);
  ASSERT_NE(a, nullptr);
  // Once an instance exists the name passed in is ignored: asking for b returns the proxy whose
  // source is still a.
  EXPECT_EQ(QLxWyncorSourceProxy::GetInstanceOfSrcProxy(L"b", true), a);
  EXPECT_EQ(QLxWyncorSourceProxy::GetInstanceOfSrcProxy(L"b", false), a);
  EXPECT_EQ(a->GetSourceFile(), L"a");
  QLxWyncorSourceProxy::DestoryInstance();
  EXPECT_EQ(QLxWyncorSourceProxy::GetInstanceOfSrcProxy(L"b", false), nullptr);
  QLxWyncorSourceProxy::DestoryInstance();  // none left: harmless
}

TEST_F(SourceProxyTest, InitializeMakesAGuidFolderWithANewEmptyFile) {
  auto* proxy = QLxWyncorSourceProxy::GetInstanceOfSrcProxy(Source("s.ipt"), true);
  ASSERT_TRUE(proxy->Initialize());
  // A copy of the first cache's path, which stays usable for the checks after the second
  // Initialize has replaced that cache.
  const fs::path cache = LinuxOf(proxy->GetCacheFile());
  const std::string folder = cache.parent_path().filename();
  EXPECT_EQ(cache.parent_path().parent_path(), fs::path(scratch.PathOf("Temp")));
  // The folder's name is at most 27 characters, all capital letters or digits.
  EXPECT_LE(folder.size(), 27u);
  EXPECT_FALSE(folder.empty());
  for (char c : folder) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << folder;
  EXPECT_EQ(cache.extension(), ".TMP");
  EXPECT_TRUE(fs::is_regular_file(cache));
  EXPECT_EQ(fs::file_size(cache), 0u);

  // A second Initialize replaces the first cache, in a folder of its own.
  ASSERT_TRUE(proxy->Initialize());
  EXPECT_FALSE(fs::exists(cache.parent_path()));
  // One entry, not two: the old folder went and a single new one took its place.
  EXPECT_EQ(TempEntries().size(), 1u);
  proxy->CleanUp();
  EXPECT_TRUE(TempEntries().empty());
}

// Fails the making of the id, of the folder and of the file in turn. Only in the last case does a
// folder already exist that has to be taken back.
TEST_F(SourceProxyTest, InitializeFailingAtEachStepLeavesNothing) {
  for (const char* step : {"ZOxGUID::Randomize", "ZOxUtil::CreateDirectoryDeep", "GetTempFileNameW"}) {
    SCOPED_TRACE(step);
    auto* proxy = QLxWyncorSourceProxy::GetInstanceOfSrcProxy(Source("s.ipt"), true);
    // Arms a single failure: the next call of the named step fails and later ones work again.
    standin::FailNext(step);
    EXPECT_FALSE(proxy->Initialize());
    EXPECT_TRUE(proxy->GetCacheFile().empty());
    EXPECT_TRUE(TempEntries().empty());  // a folder made before the failure is gone too

    // No consumer without a cache; the next call sets it up.
    standin::FailNext(step);
    // GetXMLConsumer sets up a missing cache by itself, so it is this call that uses up the armed
    // failure. It returns null, and the same call repeated then succeeds.
    EXPECT_EQ(proxy->GetXMLConsumer(), nullptr);
    ZEP::IConsumer* consumer = proxy->GetXMLConsumer();
    ASSERT_NE(consumer, nullptr);
    EXPECT_FALSE(proxy->GetCacheFile().empty());
    // The consumer is made once and handed out again, so a caller that asks twice doesn't start a
    // second output.
    EXPECT_EQ(proxy->GetXMLConsumer(), consumer);
    QLxWyncorSourceProxy::DestoryInstance();
    EXPECT_TRUE(TempEntries().empty());
  }
}

TEST_F(SourceProxyTest, CleanUpDeletesOnlyTheFolderItMade) {
  auto* proxy = QLxWyncorSourceProxy::GetInstanceOfSrcProxy(Source("s.ipt"), true);
  proxy->CleanUp();  // before Initialize: nothing to delete
  // The journal shows that no delete was even tried, which a look at the disk alone could not
  // tell.
  EXPECT_FALSE(standin::JournalHas("ZOxUtil::DeleteDirectory"));

  // A neighbour in the temporary folder, which must survive because CleanUp may remove only the
  // proxy's own subfolder.
  scratch.Write("Temp/planted.txt", "keep");
  scratch.Write("Outside/target.txt", "keep");
  ASSERT_TRUE(proxy->Initialize());
  const fs::path folder = fs::path(LinuxOf(proxy->GetCacheFile())).parent_path();
  fs::create_symlink(scratch.PathOf("Temp/planted.txt"), scratch.PathOf("Temp/planted-link"));
  // Links inside the cache folder that lead out of it. Deleting the folder must remove the links
  // themselves and not follow them, or the files in Outside would be lost.
  fs::create_symlink(scratch.PathOf("Outside"), folder / "to-outside");
  fs::create_symlink(scratch.PathOf("Outside/target.txt"), folder / "to-file");

  proxy->CleanUp();
  // symlink_status looks at the path itself without following it, so even a dangling link left
  // there would be noticed.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folder)));
  EXPECT_EQ(scratch.Read("Temp/planted.txt"), "keep");
  EXPECT_TRUE(fs::is_symlink(scratch.PathOf("Temp/planted-link")));
  EXPECT_EQ(scratch.Read("Outside/target.txt"), "keep");
  EXPECT_TRUE(proxy->GetCacheFile().empty());

  // The first CleanUp left its delete in the journal; without clearing it, the check below would
  // find that old entry.
  standin::ClearJournal();
  proxy->CleanUp();  // twice: nothing left to delete
  EXPECT_FALSE(standin::JournalHas("ZOxUtil::DeleteDirectory"));
}

// A packed source name gets a ZEPXConsumer and any other name tried here an XMLConsumer. Both
// write to the cache file, each with its own list of extension data kinds.
TEST_F(SourceProxyTest, ConsumerKindAndOptionsFollowTheSourceName) {
  // The upper-case name must count as packed just as s.zepxz does.
  for (const char* name : {"s.ipt", "s.zepxz", "s.UZEPXZ"}) {
    SCOPED_TRACE(name);
    auto* proxy = QLxWyncorSourceProxy::GetInstanceOfSrcProxy(Source(name), true);
    ZEP::IConsumer* consumer = proxy->GetXMLConsumer();
    const bool packed = std::string(name) != "s.ipt";
    if (packed) {
      auto* zepx = dynamic_cast<ZEP::ZEPXConsumer*>(consumer);
      ASSERT_NE(zepx, nullptr);
      EXPECT_EQ(zepx->OutputFile(), ZEP::UTF16String(proxy->GetCacheFile()));
      ZEP::IdSet kinds;
      for (const auto& kind : QLxExtensionDataIds::FrameworkKinds()) kinds.Add(kind);
      EXPECT_EQ(zepx->Options()->SupportedExtensions(), kinds);
    } else {
      auto* xml = dynamic_cast<ZEP::XMLConsumer*>(consumer);
      ASSERT_NE(xml, nullptr);
      EXPECT_EQ(xml->OutputFile(), ZEP::UTF16String(proxy->GetCacheFile()));
      const ZEP::XMLConsumerOptions& o = *xml->Options();
      // The XML cache must carry geometry, materials, textures and binary SAT, as a later run
      // reads the cache in place of the source.
      EXPECT_TRUE(o.SaveGeometry() && o.SaveLustrinMaterials() && o.SaveTextureImages() && o.SaveSAT() &&
                  o.SaveSATAsBinary());
      ZEP::IdSet kinds;
      for (const auto& kind : QLxExtensionDataIds::XmlConsumerKinds()) kinds.Add(kind);
      EXPECT_EQ(o.ExtensionDataIds(), kinds);
    }
    QLxWyncorSourceProxy::DestoryInstance();
  }
}

// A scripted source: a parent file with properties, an assembly, an
// instance, a part and a second file without a path.
std::unique_ptr<standin::ScriptedProducer> ScriptedSource() {
  auto producer = std::make_unique<standin::ScriptedProducer>();
  auto top = std::make_unique<standin::ScriptedFile>("top", u"Top");
  // The child ids form a chain from top through asm to i1, while p1 and nopath are named by no
  // parent.
  top->SetPath(u"C:/m/top.iam").SetParent(true).SetProperties(ZEP::FileProperties{{"k", u"v"}}).SetChildIds({"asm"});
  producer->AddObject(std::move(top));
  auto assembly = std::make_unique<standin::ScriptedAssembly>("asm");
  assembly->SetChildIds({"i1"}).SetProperties(ZEP::FileProperties{{"a", u"b"}});
  producer->AddObject(std::move(assembly));
  // The label holds characters that XML has to escape, so a writer or reader that mishandles them
  // changes the text and fails the round trip.
  producer->AddObject(std::make_unique<standin::ScriptedInstance>("i1", u"Instance <1> & \"x\""));
  producer->AddObject(std::make_unique<standin::ScriptedPart>("p1"));
  // Has no path set, so the caches must also bring back a file that lacks one.
  producer->AddObject(std::make_unique<standin::ScriptedFile>("nopath"));
  return producer;
}

// What a consumer sees of every object, with the file queries' answers.
std::vector<std::string> Seen(ZEP::IProducer& producer) {
  standin::RecordingConsumer recorder;
  // Runs the producer through the real processor, so the result holds the order of the consumer
  // calls as well as the content of the objects.
  ZEP::TranslationProcessor(ZEP::HostProductInfo{}, &producer, &recorder, nullptr).Process();
  std::vector<std::string> out = recorder.Log();
  for (ZEP::IObject* object : recorder.Consumed()) {
    std::string line = object->Id().str() + " " + ZEP::UTF8String(object->Label()).str();
    if (auto* file = dynamic_cast<ZEP::IFile*>(object)) {
      ZEP::UTF16String path;
      line += " path" + std::to_string(file->GetFilePath(path)) + "=" + ZEP::UTF8String(path).str();
      line += file->IsParent() ? " parent" : "";
      if (auto* p = file->GetFileProperties())
        for (const auto& [k, v] : p->Values()) line += " " + k.str() + ":" + ZEP::UTF8String(v).str();
      for (const auto& c : file->ChildIds()) line += " child " + c.str();
    }
    // Assemblies have properties and children but are asked for no path, so they get a branch of
    // their own.
    if (auto* assembly = dynamic_cast<ZEP::IAssembly*>(object)) {
      if (auto* p = assembly->GetFileProperties())
        for (const auto& [k, v] : p->Values()) line += " " + k.str() + ":" + ZEP::UTF8String(v).str();
      for (const auto& c : assembly->ChildIds()) line += " child " + c.str();
    }
    out.push_back(line);
  }
  return out;
}

// Writes the scripted source into the cache through the proxy's consumer, then reads it back
// through the proxy's producer. What a consumer sees must match a direct run of the same source,
// line by line.
TEST_F(SourceProxyTest, RunThroughEachConsumerReadsBackWhole) {
  auto reference = ScriptedSource();
  const std::vector<std::string> expected = Seen(*reference);
  for (const char* name : {"s.ipt", "s.zepxz"}) {
    SCOPED_TRACE(name);
    const std::wstring source = Source(name);
    auto* proxy = QLxWyncorSourceProxy::GetInstanceOfSrcProxy(source, true);
    // A new source for each run, so nothing left over from an earlier run can affect the
    // comparison.
    auto producer = ScriptedSource();
    ZEP::TranslationProcessor(ZEP::HostProductInfo{}, producer.get(), proxy->GetXMLConsumer(), nullptr).Process();
    standin::ScriptedProducer fallback;
    // Although the cache has just been written, the proxy returns the caller's producer until
    // SetHasCache says that the cache may be used.
    EXPECT_EQ(proxy->GetProducer(&fallback, source), &fallback);  // no cache yet
    proxy->SetHasCache(true);
    ZEP::IProducer* cache = proxy->GetProducer(&fallback, source);
    ASSERT_NE(cache, &fallback);
    EXPECT_EQ(dynamic_cast<ZEP::ZEPXProducer*>(cache) != nullptr, std::string(name) == "s.zepxz");
    // The cache's producer is also made once and then reused.
    EXPECT_EQ(proxy->GetProducer(&fallback, source), cache);
    EXPECT_EQ(Seen(*cache), expected);
    EXPECT_TRUE(proxy->IsAssembly(cache));

    std::wstring otherCase = source;
    // Raises only the last letter, so s.ipt becomes s.ipT. The source name is compared with case,
    // and a name that differs only there gets the fallback.
    otherCase.back() = static_cast<wchar_t>(towupper(otherCase.back()));
    EXPECT_EQ(proxy->GetProducer(&fallback, otherCase), &fallback);
    QLxWyncorSourceProxy::DestoryInstance();
  }
}

TEST_F(SourceProxyTest, HasLocalCacheNeedsFlagAndExistingSource) {
  struct Case {
    const char* name;
    bool flag;
    int source;  // 0 empty name, 1 missing file, 2 existing file, 3 a folder
    bool expected;
  };
  // The flag alone is not enough, nor is the file alone. A folder at the source's path does not
  // count as an existing source.
  for (const Case& c : {Case{"flag off", false, 2, false}, Case{"empty name", true, 0, false},
                        Case{"deleted source", true, 1, false}, Case{"folder", true, 3, false},
                        Case{"present", true, 2, true}}) {
    SCOPED_TRACE(c.name);
    // Stays empty for case 0, which gives the proxy a source without a name.
    std::wstring source;
    if (c.source == 1) source = winpath::FromLinux(scratch.PathOf("gone.ipt"));
    if (c.source == 2) source = Source("here.ipt");
    if (c.source == 3) source = winpath::FromLinux(scratch.PathOf("Temp"));
    auto* proxy = QLxWyncorSourceProxy::GetInstanceOfSrcProxy(source, true);
    proxy->SetHasCache(c.flag);
    EXPECT_EQ(proxy->HasLocalCache(), c.expected);
    QLxWyncorSourceProxy::DestoryInstance();
  }
}

TEST_F(SourceProxyTest, FileQueryCachedOnceNothingAfterAThrow) {
  auto* proxy = QLxWyncorSourceProxy::GetInstanceOfSrcProxy(L"s", true);
  // Without a producer the answer is null and nothing is kept, as the later calls still get a real
  // answer.
  EXPECT_EQ(proxy->GetOrProduceCachedFileQuery(nullptr), nullptr);
  EXPECT_FALSE(proxy->IsAssembly(nullptr));
  standin::ScriptedProducer first;
  ZEP::FileQueryResult assembly;
  assembly.SetAssembly(1);
  first.SetFileQuery(assembly);
  // The query throws inside the proxy, which catches it and returns null to the caller.
  standin::FailNext("IProducer::QueryFile");
  EXPECT_EQ(proxy->GetOrProduceCachedFileQuery(&first), nullptr);
  auto kept = proxy->GetOrProduceCachedFileQuery(&first);  // the throw left nothing: asked again
  ASSERT_NE(kept, nullptr);
  standin::ScriptedProducer second;
  ZEP::FileQueryResult part;
  // The opposite answer to the first producer's: if the proxy asked again, IsAssembly below would
  // turn false.
  part.SetAssembly(0);
  second.SetFileQuery(part);
  EXPECT_EQ(proxy->GetOrProduceCachedFileQuery(&second), kept);  // the first stands
  EXPECT_TRUE(proxy->IsAssembly(&second));
}

TEST_F(SourceProxyTest, IsAssemblyByStatus) {
  struct Case {
    std::int32_t value, status;
    bool expected;
  };
  // Both numbers must be nonzero: 1 with status 0 is false because the status rules it out, 0 with
  // status 1 is false by its value, and 5 with status 2 is true, so neither has to be exactly 1.
  for (const Case& c : {Case{1, 1, true}, Case{0, 1, false}, Case{1, 0, false}, Case{5, 2, true}}) {
    SCOPED_TRACE(std::to_string(c.value) + "/" + std::to_string(c.status));
    auto* proxy = QLxWyncorSourceProxy::GetInstanceOfSrcProxy(L"s", true);
    standin::ScriptedProducer producer;
    ZEP::FileQueryResult query;
    query.SetAssembly(c.value, c.status);
    producer.SetFileQuery(query);
    EXPECT_EQ(proxy->IsAssembly(&producer), c.expected);
    // The proxy keeps its first query, so each case needs a new one; otherwise the second case
    // would repeat the first one's true.
    QLxWyncorSourceProxy::DestoryInstance();
  }
}

// A cache that can't be read makes Process return false and leaves a FileException in the
// consumer's history, so the caller never sees a throw from the run itself.
TEST_F(SourceProxyTest, BadCacheEndsInFalseWithAFileException) {
  // Each producer over a missing, truncated, empty or other-kind cache.
  const std::wstring xmlFile = winpath::FromLinux(scratch.PathOf("x.xml"));
  const std::wstring packedFile = winpath::FromLinux(scratch.PathOf("p.zepx"));
  {
    // The inner block ends the consumers before their files are read back and cut up below.
    auto source = ScriptedSource();
    ZEP::XMLConsumerOptions xo;
    ZEP::XMLConsumer xml(&xo, xmlFile);
    ZEP::TranslationProcessor(ZEP::HostProductInfo{}, source.get(), &xml, nullptr).Process();
    ZEP::ZEPXConsumerOptions po;
    ZEP::ZEPXConsumer packed(&po, packedFile);
    ZEP::TranslationProcessor(ZEP::HostProductInfo{}, source.get(), &packed, nullptr).Process();
  }
  const std::string packedBytes = scratch.Read("p.zepx");
  // Three bytes too few and, in the next file, one too many: a packed cache must have exactly its
  // own length, and both end in code 2.
  scratch.Write("truncated.zepx", packedBytes.substr(0, packedBytes.size() - 3));
  scratch.Write("trailing.zepx", packedBytes + "x");
  const std::string xmlBytes = scratch.Read("x.xml");
  scratch.Write("truncated.xml", xmlBytes.substr(0, xmlBytes.size() / 2));
  scratch.Write("empty", "");
  scratch.MakeFolder("folder");
  struct Case {
    const char* file;
    bool packed;
    // The rows use 1 for a file that isn't there and 2 for one that is there but can't be read as
    // the kind asked for.
    int code;  // 0: read whole
  };
  for (const Case& c : {Case{"p.zepx", true, 0}, Case{"x.xml", false, 0}, Case{"missing", true, 1},
                        Case{"missing", false, 1}, Case{"x.xml", true, 2}, Case{"p.zepx", false, 2},
                        Case{"truncated.zepx", true, 2}, Case{"trailing.zepx", true, 2},
                        Case{"truncated.xml", false, 2}, Case{"empty", true, 2}, Case{"empty", false, 2},
                        Case{"folder", true, 2}}) {
    SCOPED_TRACE(std::string(c.file) + (c.packed ? " packed" : " xml"));
    const ZEP::UTF16String path(winpath::FromLinux(scratch.PathOf(c.file)));
    ZEP::ZEPXProducerOptions po;
    ZEP::XMLProducerOptions xo;
    std::unique_ptr<ZEP::IProducer> producer;
    if (c.packed)
      producer = std::make_unique<ZEP::ZEPXProducer>(&po, path);
    else
      producer = std::make_unique<ZEP::XMLProducer>(&xo, path);
    standin::RecordingConsumer recorder;
    const bool ok = ZEP::TranslationProcessor(ZEP::HostProductInfo{}, producer.get(), &recorder, nullptr).Process();
    EXPECT_EQ(ok, c.code == 0);
    // Stays 0 if no file exception is found, so for the readable files the check below also proves
    // that none was recorded.
    int code = 0;
    for (std::size_t i = 0; i < recorder.History().EventsCount(); ++i)
      if (auto* e = dynamic_cast<const ZEP::ExceptionEvent*>(recorder.History().EventAt(i)))
        if (auto* f = dynamic_cast<const ZEP::FileException*>(e->ExceptionObject())) {
          code = f->ErrorCode();
          EXPECT_EQ(f->FileName(), path);
        }
    EXPECT_EQ(code, c.code);
    // Nothing may be consumed from a bad cache, not even the objects in the intact first half of
    // the cut XML. A consumer thus gets the whole source or none of it.
    EXPECT_EQ(recorder.Consumed().empty(), c.code != 0);
    if (c.code != 0) {
      // Called directly, outside the processor, the same fault reaches the caller as an exception.
      EXPECT_THROW(producer->QueryFile(), ZEP::FileException);
    } else {
      EXPECT_NE(producer->QueryFile(), nullptr);
    }
  }
}

}  // namespace
