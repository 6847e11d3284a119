// Processor options from translator options, the host's description and the
// questions asked of producers and file names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionsManagerFixture.h"
#include "platform/standin/WnControls.h"
#include "platform/standin/ZepControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/DriveMapping.h"
#include "services/QLxZEPUtils.h"

namespace {

using Lines = std::vector<std::string>;
using Want = bool (ZEP::FilterOptions::*)() const;

struct Filter {
  eQLxOptions option;
  const char* setter;
  Want want;
};

// In the order the options are applied.
const Filter kFilters[] = {
    {eQLxOptions::ImportSolid, "SetWantSolid", &ZEP::FilterOptions::WantSolid},
    {eQLxOptions::ImportSurface, "SetWantSurface", &ZEP::FilterOptions::WantSurface},
    {eQLxOptions::ImportWire, "SetWantCurve", &ZEP::FilterOptions::WantCurve},
    {eQLxOptions::ImportPoint, "SetWantPoint", &ZEP::FilterOptions::WantPoint},
    {eQLxOptions::ImportMeshes, "SetWantPolygonMesh", &ZEP::FilterOptions::WantPolygonMesh},
    {eQLxOptions::ImportGraphicalPMI, "SetWantPMI", &ZEP::FilterOptions::WantPMI},
    {eQLxOptions::ImportWorkPlane, "SetWantWorkPlane", &ZEP::FilterOptions::WantWorkPlane},
    {eQLxOptions::ImportWorkAxe, "SetWantWorkAxis", &ZEP::FilterOptions::WantWorkAxis},
    {eQLxOptions::ImportWorkPoint, "SetWantWorkPoint", &ZEP::FilterOptions::WantWorkPoint},
    {eQLxOptions::ImportUCS, "SetWantCoordSys", &ZEP::FilterOptions::WantCoordSys},
};

// Gives the journal's text for a setter call: ("SetWantSolid", true) becomes "SetWantSolid(true)".
// Lines are compared whole, so it must match the recorded form exactly.
std::string Call(const char* setter, bool value) { return std::string(setter) + (value ? "(true)" : "(false)"); }

class ProcessorOptionsFromTranslatorOptions : public OptionsManagerFixture {
 protected:
  // Runs SetProcessorOption with `supported` options holding `value`, and the
  // setters it called.
  Lines Apply(const std::vector<const Filter*>& supported, bool value, ZEP::ProcessorOptions& options) {
    // A new manager for each call, so an option supported in an earlier round cannot leak into
    // this one.
    ExposedOptionsManager manager;
    for (const Filter* filter : supported) {
      manager.AddOptionFilter(filter->option);
      manager.SetOptionValue(filter->option, QLxOptionsValue(value));
    }
    // Cleared after the manager is set up and right before the call, so the lines returned come
    // from SetProcessorOption alone.
    standin::ClearJournal();
    QLxZEPUtils::SetProcessorOption(&manager, &options);
    return standin::Journal();
  }
};

TEST_F(ProcessorOptionsFromTranslatorOptions, EachFilterOnlyWhenItsOptionIsSupported) {
  for (const Filter& filter : kFilters) {
    // With both values tried, one of them must differ from the flag's default, so the getter check
    // cannot pass on an untouched flag.
    for (bool value : {true, false}) {
      SCOPED_TRACE(Call(filter.setter, value));
      ZEP::ProcessorOptions options;
      // The exact list also proves the negative: a setter called for one of the nine unsupported
      // options would add a line.
      EXPECT_EQ(Apply({&filter}, value, options),
                (Lines{Call(filter.setter, value), "SetWantInvisiblePolygonMesh(false)"}));
      EXPECT_EQ((options.*filter.want)(), value);
    }
  }
}

TEST_F(ProcessorOptionsFromTranslatorOptions, AllInTheirOrderOrNoneAndInvisibleMeshesAlwaysOff) {
  std::vector<const Filter*> all;
  Lines expected;
  for (const Filter& filter : kFilters) {
    all.push_back(&filter);
    // Follows the table's order, which makes the comparison below a check of the order of the
    // calls too.
    expected.push_back(Call(filter.setter, false));
  }
  expected.push_back("SetWantInvisiblePolygonMesh(false)");
  ZEP::ProcessorOptions options;
  EXPECT_EQ(Apply(all, false, options), expected);
  EXPECT_FALSE(options.WantInvisiblePolygonMesh());

  ZEP::ProcessorOptions untouched;
  // With no supported option the value passed is never used; only the unconditional invisible-mesh
  // call remains, and WantSolid keeps its default of true.
  EXPECT_EQ(Apply({}, true, untouched), (Lines{"SetWantInvisiblePolygonMesh(false)"}));
  EXPECT_TRUE(untouched.WantSolid());

  standin::ClearJournal();
  ExposedOptionsManager manager;
  // A null on either side stops the work before the first setter, even the unconditional one.
  QLxZEPUtils::SetProcessorOption(&manager, nullptr);
  QLxZEPUtils::SetProcessorOption(nullptr, &untouched);
  EXPECT_EQ(standin::Journal(), Lines{});
}

TEST_F(ProcessorOptionsFromTranslatorOptions, PreviewWantsGeometryAndWorkFeaturesButNoMeshes) {
  ZEP::ProcessorOptions options;
  QLxZEPUtils::AdjustProcessorOptionsForPreview(&options);
  // The journal is not cleared first here, so the fixture has to hand it over empty.
  EXPECT_EQ(standin::Journal(),
            (Lines{"SetWantCurve(true)", "SetWantPoint(true)", "SetWantSketchCurve(true)", "SetWantSketchPoint(true)",
                   "SetWantWorkPlane(true)", "SetWantWorkAxis(true)", "SetWantWorkPoint(true)", "SetWantSolid(true)",
                   "SetWantSurface(true)", "SetWantPolygonMesh(false)"}));
  standin::ClearJournal();
  QLxZEPUtils::AdjustProcessorOptionsForPreview(nullptr);
  EXPECT_EQ(standin::Journal(), Lines{}) << "no options: nothing set";
}

TEST_F(ProcessorOptionsFromTranslatorOptions, JournalGoesToANamedFolderUnderTheDumpFolder) {
  ZEP::ProcessorOptions options;
  // Without a dump folder the request is dropped: no journal wanted and no setter called.
  QLxZEPUtils::SetWantZEPJournalOption(&options, u"run1");
  EXPECT_FALSE(options.WantJournal());
  EXPECT_EQ(standin::Journal(), Lines{});

  ScratchFolder scratch;
  const std::wstring dump = winpath::FromLinux(scratch.PathOf("dumps"));
  // The dump folder is what switches journalling on; the same call as above now takes effect.
  standin::SetDumpZEPJournal(dump);
  QLxZEPUtils::SetWantZEPJournalOption(&options, u"run1");
  EXPECT_TRUE(options.WantJournal());
  EXPECT_EQ(options.JournalFolder(), ZEP::UTF16String(dump + L"\\run1\\"));
  // The test never made "dumps" itself, so the call has to create the missing parent as well as
  // "run1".
  EXPECT_TRUE(scratch.IsFolder("dumps/run1"));
}

TEST_F(ProcessorOptionsFromTranslatorOptions, HostProductInfoComesFromTheDesktopPlatformWhenAvailable) {
  const ZEP::HostProductInfo plain(u"Varnholt", "", false);
  EXPECT_EQ(QLxZEPUtils::GetHostProductInfo(), plain);
  standin::SetDesktopPlatform(true, L"Holmgate Desk \u00E9", L"2.1 \u00E9");
  EXPECT_EQ(QLxZEPUtils::GetHostProductInfo(),
            ZEP::HostProductInfo(u"Holmgate Desk \u00E9", "2.1 \xC3\xA9", true));
  // The platform is still available here; one failed interface request is enough to fall back to
  // the plain description.
  standin::FailNext("NHeStaticInterfaceSet::GetInterface");
  EXPECT_EQ(QLxZEPUtils::GetHostProductInfo(), plain);
  standin::SetDesktopPlatform(false, L"Holmgate Desk", L"2.1");
  EXPECT_EQ(QLxZEPUtils::GetHostProductInfo(), plain);
}

TEST_F(ProcessorOptionsFromTranslatorOptions, AssemblyOnlyWhenTheQuerySpecifiesIt) {
  struct Case {
    std::int32_t value;
    std::int32_t status;
    bool assembly;
  } cases[] = {{1, ZEP::kQueryStatusSpecified, true},
               {-3, ZEP::kQueryStatusSpecified, true},
               {0, ZEP::kQueryStatusSpecified, false},
               {1, ZEP::kQueryStatusUnspecified, false},
               {1, 2, false}};
  // Both conditions must hold: a non-zero value, negative ones included, and the specified status.
  // So (-3, specified) is an assembly, while (1, 2) is not.
  for (const Case& c : cases) {
    standin::ScriptedProducer producer;
    ZEP::FileQueryResult query;
    query.SetAssembly(c.value, c.status);
    producer.SetFileQuery(query);
    EXPECT_EQ(QLxZEPUtils::IsAssembly(&producer), c.assembly) << c.value << " " << c.status;
  }
  standin::ScriptedProducer noQuery;
  EXPECT_FALSE(QLxZEPUtils::IsAssembly(&noQuery));
  EXPECT_FALSE(QLxZEPUtils::IsAssembly(nullptr));
  ZEP::FileQueryResult assembly;
  assembly.SetAssembly(1);
  noQuery.SetFileQuery(assembly);
  // Fails one query only. The second call then answers true from the same producer, which shows
  // that the false came from the failure and was not remembered.
  standin::FailNext("IProducer::QueryFile");
  EXPECT_FALSE(QLxZEPUtils::IsAssembly(&noQuery));
  EXPECT_TRUE(QLxZEPUtils::IsAssembly(&noQuery));
}

TEST_F(ProcessorOptionsFromTranslatorOptions, PackedFrameworkFileNames) {
  // The ending is compared without regard to case and needs a name before its dot: "x.zepxz"
  // passes, while ".zepxz" and "azepxz" do not.
  struct Case {
    const wchar_t* name;
    bool packed;
  } cases[] = {
      {L"model.ZEPXZ", true}, {L"D:\\m\\a.zepxz", true}, {L"a.UZepXZ", true}, {L"x.zepxz", true},
      {L".zepxz", false},     {L".uzepxz", false},       {L"a.zepx", false},  {L"a.zepxz.bak", false},
      {L"azepxz", false},     {L"", false},              {nullptr, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(QLxZEPUtils::IsCompatibleZEPxFormat(c.name), c.packed) << (c.name ? c.name : L"(null)");
}

}  // namespace
