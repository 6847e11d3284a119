// The host's associative-import option block.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "OptionsManagerFixture.h"
#include "platform/jl/JLxAssociativeImportOptions.h"
#include "services/QLxOptionsManager.h"

namespace {

using enum eQLxOptions;

// A translator that offers associative import; its set-up supports option 39
// and the work planes, so the block is taken only after it ran.
class AssociativeManager : public ExposedOptionsManager {
 public:
  // Counts runs of the set-up hook, so a test can tell that taking a block ran it exactly once.
  int initCalls = 0;

 protected:
  // Overriding this is what opens the manager to the block. The last test of the file uses a plain
  // ExposedOptionsManager without the override, and there neither Get nor Set moves anything.
  bool IsAssociativeImportSupported() const override { return true; }
  // Adds its two options itself. The Set test leaves AssociativeImport and ImportWorkPlane out of
  // its own Support call, so finding them changed afterwards depends on this hook having run
  // first.
  void InitAssociativeImportOptions() override {
    ++initCalls;
    Support({AssociativeImport, ImportWorkPlane});
  }
};

// A block whose every field holds something no option gives.
JLxAssociativeImportOptions StaleBlock() {
  JLxAssociativeImportOptions block;
  // The flags are optionals. Filling each one here means that a later has_value() of false can
  // only come from the manager clearing the field, not from a field that was empty all along.
  for (auto* field : {&block.m_importSolids, &block.m_importSurfaces, &block.m_importMeshes, &block.m_importKELB,
                      &block.m_saveComponentsDuringLoad, &block.m_linkVisibility, &block.m_importAsMultibody,
                      &block.m_importAsAssembly, &block.m_importAsMesh, &block.m_propsAsParameters,
                      &block.m_propsAsCustomYProps, &block.m_insertImport})
    *field = true;
  block.m_importUnit = 99;
  block.m_designViewRepresentation = block.m_positionalRepresentation = block.m_viewName = L"stale";
  block.m_viewId = 99;
  block.m_locale = 99;
  block.m_categories = std::vector<std::int64_t>{99};
  // The ZWK texts go through a pair of overloads, one that sets and one that reads. They have no
  // "not set" state to test, so for them an unsupported option shows as an empty text.
  block.ZWKUrn(L"stale");
  block.ZWKEditData(L"stale");
  block.ZWKItemCookie(L"stale");
  block.ZWKOriginName(L"stale");
  block.ZWKFromRevision(L"stale");
  return block;
}

using OptionsManagerAssociative = OptionsManagerFixture;

// Starts from a stale block, so each field must be either overwritten from its option or cleared.
// A field that Get skipped would still show true, 99 or "stale".
TEST_F(OptionsManagerAssociative, GetFillsTheFieldsOfSupportedOptionsOnly) {
  AssociativeManager manager;
  // ImportSolid, ImportKELB, LinkVisibility, ImportAsMesh and ZWKFromRevision are supported here
  // but given no value below. What the block shows for them is therefore the option's default.
  manager.Support({ImportSolid, ImportSurface, ImportUnit, ImportKELB, LinkVisibility, DesignViewRepresentation,
                   ViewId, ViewName, Locale, Categories, ImportAsMesh, ZWKUrn, ZWKFromRevision});
  manager.SetOptionValue(ImportSurface, QLxOptionsValue(false));
  manager.SetOptionValue(ImportUnit, QLxOptionsValue(LONG(6)));
  manager.SetOptionValue(DesignViewRepresentation, QLxOptionsValue(L"Master"));
  // 1 << 35 is 34359738368, which does not fit in 32 bits. The id survives only if it stays 64
  // bits wide all the way from the option to the block.
  manager.SetOptionValue(ViewId, QLxOptionsValue(std::int64_t(1) << 35));
  manager.SetOptionValue(ViewName, QLxOptionsValue(L"Front"));
  manager.SetOptionValue(Locale, QLxOptionsValue(LONG(1031)));
  manager.SetOptionValue(Categories, QLxOptionsValue(std::vector<std::int64_t>{4, 5}));
  manager.SetOptionValue(ZWKUrn, QLxOptionsValue(L"urn:a"));

  JLxAssociativeImportOptions block = StaleBlock();
  manager.GetAssociativeImportOptions(block);
  EXPECT_EQ(block.m_importSolids, true);
  EXPECT_EQ(block.m_importSurfaces, false);
  // The option holds a LONG and the block an 8-bit unsigned number, so the value is narrowed on
  // the way out. The Set test covers the way back with 200.
  EXPECT_EQ(block.m_importUnit, std::uint8_t{6});
  EXPECT_EQ(block.m_importKELB, false);
  EXPECT_EQ(block.m_linkVisibility, true);
  EXPECT_EQ(block.m_designViewRepresentation, L"Master");
  EXPECT_EQ(block.m_viewId, std::int64_t(1) << 35);
  EXPECT_EQ(block.m_viewName, L"Front");
  EXPECT_EQ(block.m_locale, 1031);
  EXPECT_EQ(block.m_categories, (std::vector<std::int64_t>{4, 5}));
  EXPECT_EQ(block.m_importAsMesh, true);
  EXPECT_EQ(block.ZWKUrn(), L"urn:a");
  EXPECT_EQ(block.ZWKFromRevision(), L"");
  // The environment's insert import is always given, false without the option.
  EXPECT_EQ(block.m_insertImport, false);
  // Everything else is marked unsupported.
  for (const auto* field : {&block.m_importMeshes, &block.m_saveComponentsDuringLoad, &block.m_importAsMultibody,
                            &block.m_importAsAssembly, &block.m_propsAsParameters, &block.m_propsAsCustomYProps})
    EXPECT_FALSE(field->has_value());
  // This text is an optional, so being unsupported means holding no value at all, which differs
  // from holding an empty text.
  EXPECT_FALSE(block.m_positionalRepresentation.has_value());
  for (const std::wstring& text : {block.ZWKEditData(), block.ZWKItemCookie(), block.ZWKOriginName()})
    EXPECT_EQ(text, L"");

  // Environment options live apart from the ordinary ones, with their own support list and their
  // own setter and getter. The second Get reuses the same block and must replace the false written
  // by the first.
  manager.SupportEnv({InsertImport});
  manager.SetOptionEnvValue(InsertImport, QLxOptionsValue(true));
  manager.GetAssociativeImportOptions(block);
  EXPECT_EQ(block.m_insertImport, true);
}

// Runs the opposite direction. Some options come from fields the block holds, some are switched by
// Set itself, and options whose optional field is empty keep their value.
TEST_F(OptionsManagerAssociative, SetTurnsAssociativeImportOnAndTakesTheBlocksFields) {
  AssociativeManager manager;
  manager.Support({EnableSaveComponentDuringLoad, ImportSolid, ImportSurface, ImportMeshes, ImportUnit, ImportKELB,
                   CreateIFO, AutoStitchAndPromote, ImportWorkAxe, ImportWorkPoint, ImportUCS, ImportWire,
                   ImportGraphicalPMI, ImportPoint, LinkVisibility, ViewId, ViewName, Locale, Categories,
                   DesignViewRepresentation, PositionalRepresentation, ZWKUrn, ZWKEditData, ImportAsMultibody,
                   ImportAsAssembly, ImportAsMesh, ImportPropsAsParameters, ImportPropsAsCustomYProps});
  manager.SupportEnv({InsertImport});
  // These two are turned on, and the edit data below gets a text, so that finding them off or
  // empty afterwards is the work of Set and not of a default.
  manager.SetOptionValue(CreateIFO, QLxOptionsValue(true));
  manager.SetOptionValue(AutoStitchAndPromote, QLxOptionsValue(true));
  manager.SetOptionValue(ZWKEditData, QLxOptionsValue(L"old"));

  // Starts with empty fields this time. m_importSurfaces and m_importMeshes are left that way on
  // purpose, and their options must still be true at the end.
  JLxAssociativeImportOptions block;
  block.m_saveComponentsDuringLoad = true;
  block.m_importSolids = false;
  block.m_importUnit = 200;  // unsigned: 200, not -56
  block.m_importKELB = true;
  block.m_linkVisibility = false;
  block.m_viewId = 9;
  block.m_viewName = L"Back";
  block.m_locale = 1036;
  block.m_categories = std::vector<std::int64_t>{7};
  // Both representation options are supported, so their staying empty below is not for want of
  // support. Get hands the design view out to the block, but Set does not take it back.
  block.m_designViewRepresentation = L"never read back";
  block.m_positionalRepresentation = L"never read back";
  block.m_insertImport = true;
  block.m_importAsMultibody = false;
  block.m_importAsAssembly = true;
  block.m_importAsMesh = false;
  block.m_propsAsParameters = true;
  block.m_propsAsCustomYProps = true;
  block.ZWKUrn(L"urn:b");
  manager.SetAssociativeImportOptions(block);

  EXPECT_EQ(manager.initCalls, 1);
  struct Case {
    eQLxOptions id;
    bool value;
  };
  // AssociativeImport is turned on by Set, and the rows from CreateIFO to ImportPoint are turned
  // off by it, though no field filled above names them. The rows from
  // EnableSaveComponentDuringLoad to ImportPropsAsCustomYProps repeat the values put into the
  // block.
  const Case flags[] = {
      {AssociativeImport, true}, {CreateIFO, false},        {AutoStitchAndPromote, false},
      {ImportWorkPlane, false},  {ImportWorkAxe, false},    {ImportWorkPoint, false},
      {ImportUCS, false},        {ImportWire, false},       {ImportGraphicalPMI, false},
      {ImportPoint, false},      {EnableSaveComponentDuringLoad, true},
      {ImportSolid, false},      {ImportKELB, true},        {LinkVisibility, false},
      {ImportAsMultibody, false}, {ImportAsAssembly, true}, {ImportAsMesh, false},
      {ImportPropsAsParameters, true}, {ImportPropsAsCustomYProps, true},
      // Fields the block does not hold leave their options alone.
      {ImportSurface, true},     {ImportMeshes, true},
  };
  for (const Case& c : flags) {
    SCOPED_TRACE(static_cast<int>(c.id));
    EXPECT_EQ(manager.GetOptionValue(c.id).m_bValue, c.value);
  }
  EXPECT_EQ(manager.GetOptionValue(ImportUnit).m_lValue, 200);
  EXPECT_EQ(manager.GetOptionValue(ViewId).m_llValue, 9);
  EXPECT_EQ(manager.GetOptionValue(ViewName).m_strValue, L"Back");
  EXPECT_EQ(manager.GetOptionValue(Locale).m_lValue, 1036);
  EXPECT_EQ(manager.GetOptionValue(Categories).m_llList, (std::vector<std::int64_t>{7}));
  EXPECT_EQ(manager.GetOptionValue(DesignViewRepresentation).m_strValue, L"");
  EXPECT_EQ(manager.GetOptionValue(PositionalRepresentation).m_strValue, L"");
  // The block's insert import lands in the environment store, so it has to be read back with
  // GetOptionEnvValue.
  EXPECT_TRUE(manager.GetOptionEnvValue(InsertImport).m_bValue);
  EXPECT_EQ(manager.GetOptionValue(ZWKUrn).m_strValue, L"urn:b");
  EXPECT_EQ(manager.GetOptionValue(ZWKEditData).m_strValue, L"") << "the block's text, empty when it has none";
  // Taking a block does not widen the set of supported options beyond what the set-up hook adds.
  EXPECT_FALSE(Supported(manager, ZWKItemCookie));
}

TEST_F(OptionsManagerAssociative, AManagerWithoutAssociativeImportLeavesBothSidesAlone) {
  ExposedOptionsManager manager;
  manager.Support({ImportSolid, CreateIFO});
  manager.SetOptionValue(CreateIFO, QLxOptionsValue(true));
  JLxAssociativeImportOptions block = StaleBlock();
  // Get returns without even clearing the fields of unsupported options. For a manager with
  // associative import, m_importMeshes would have lost its value here, as the first test shows.
  manager.GetAssociativeImportOptions(block);
  EXPECT_EQ(block.m_importMeshes, true);
  EXPECT_EQ(block.ZWKUrn(), L"stale");

  // Makes the block disagree with ImportSolid, which is true. Together with CreateIFO, which an
  // effective Set turns off, this shows that nothing was taken from the block.
  block.m_importSolids = false;
  manager.SetAssociativeImportOptions(block);
  EXPECT_TRUE(manager.GetOptionValue(ImportSolid).m_bValue);
  EXPECT_TRUE(manager.GetOptionValue(CreateIFO).m_bValue);
}

}  // namespace
