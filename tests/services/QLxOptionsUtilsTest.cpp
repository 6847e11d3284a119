/*
 * Checks how a source file, the workspace and the save options turn into destination folders for
 * components and assemblies, each with a display form. The fixture maps drive D to a scratch
 * folder, sets a default project folder and loads the message texts from which the expected paths
 * are built. Destinations calls either function under test with the same arguments and packs its
 * four output strings into one Folders record, which the tables compare whole. The last test
 * covers the check that replaces an unusable folder with the default one.
 */
#include "services/QLxOptionsUtils.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/zox/ZOx.h"
#include "support/AttachedModule.h"
#include "support/ScratchFolder.h"
#include "support/TestOptionsManager.h"

namespace {

// Written without a trailing backslash, while the expected results end in one, so the tests also
// see that it is added.
constexpr const wchar_t* kDefaultProject = L"D:\\Projects\\Default";

class OptionsUtils : public AttachedModule {
 protected:
  // The drive must be mapped before a path on D can count as valid; an unmapped drive is rejected,
  // as the Q case further down shows. The two names come from the module's messages and must not
  // be empty, because an empty one would drop a level from the expected paths.
  void SetUp() override {
    AttachedModule::SetUp();
    ASSERT_FALSE(scratch.Path().empty());
    standin::MapDrive(L'D', scratch.Path());
    standin::SetDefaultProjectDir(kDefaultProject);
    imported = ZOx::LoadZOxMessage(0x604A0209);
    root = ZOx::LoadZOxMessage(0x604A01DF);
    ASSERT_FALSE(imported.empty());
    ASSERT_FALSE(root.empty());
  }

  ScratchFolder scratch;
  std::wstring imported;  // the fallback name of both imported folders
  std::wstring root;      // the display root of the workspace
};

// The defaulted comparison covers all four strings, so one wrong folder fails the case.
struct Folders {
  std::wstring component, assembly, componentDisplay, assemblyDisplay;
  bool operator==(const Folders&) const = default;
};

// GoogleTest finds this function through the argument's type and uses it to show both records when
// a comparison fails.
void PrintTo(const Folders& f, std::ostream* os) {
  *os << "{" << testing::PrintToString(f.component) << ", " << testing::PrintToString(f.assembly) << ", "
      << testing::PrintToString(f.componentDisplay) << ", " << testing::PrintToString(f.assemblyDisplay) << "}";
}

// Works with any callable that takes the source, the manager and four output strings in this
// order, which lets both destination functions share it.
template <class F>
Folders Destinations(F call, const CString& source, QLxOptionsManager* manager) {
  // The outputs start with a marker text, so an output that the call leaves alone can be told from
  // one that it sets to empty.
  CString component(L"keep"), assembly(L"keep"), componentDisplay(L"keep"), assemblyDisplay(L"keep");
  call(source, manager, component, assembly, componentDisplay, assemblyDisplay);
  return {component.str(), assembly.str(), componentDisplay.str(), assemblyDisplay.str()};
}

TEST_F(OptionsUtils, WorkspaceDestinationsNameTheImportedFoldersAndTheSource) {
  using Names = std::optional<std::pair<std::wstring, std::wstring>>;
  struct Case {
    const char* what;
    std::wstring workspace;
    // No value means that the host supplies no names, and the loaded fallback name is used. A pair
    // of empty names is different: it removes that level, giving D:\Work\gear\.
    Names hostNames;
    bool subFolderOption;
    Folders expected;
  };
  // With the fallback name, D:\in\gear.stp in workspace D:\Work gives D:\Work\, then the imported
  // name, then gear\. The display form puts the root text in place of D:\Work\.
  const std::wstring i = imported + L"\\", r = root + L"\\";
  const Case cases[] = {
      {"fallback names", L"D:\\Work", std::nullopt, false,
       {L"D:\\Work\\" + i + L"gear\\", L"D:\\Work\\" + i + L"gear\\", r + i + L"gear\\", r + i + L"gear\\"}},
      {"the host's names", L" D:\\Work\\ ", Names{{L"Parts", L"Assemblies"}}, false,
       {L"D:\\Work\\Parts\\gear\\", L"D:\\Work\\Assemblies\\gear\\", r + L"Parts\\gear\\",
        r + L"Assemblies\\gear\\"}},
      {"empty host names", L"D:\\Work", Names{{L"", L""}}, false,
       {L"D:\\Work\\gear\\", L"D:\\Work\\gear\\", r + L"gear\\", r + L"gear\\"}},
      {"no workspace: the source's folder", L"", std::nullopt, false,
       {L"D:\\in\\" + i + L"gear\\", L"D:\\in\\" + i + L"gear\\", r + i + L"gear\\", r + i + L"gear\\"}},
      {"SaveInSubFolder supported", L"D:\\Work", Names{{L"Parts", L"Assemblies"}}, true,
       {L"D:\\Work\\", L"D:\\Work\\", r, r}},
  };
  for (const Case& c : cases) {
    standin::SetWorkspace(c.workspace);
    standin::SetImportedFolderNames(c.hostNames);
    TestOptionsManager manager(true);
    manager.AddOptionFilter(eQLxOptions::SaveLocationIndex);
    if (c.subFolderOption) manager.AddOptionFilter(eQLxOptions::SaveInSubFolder);
    EXPECT_EQ(Destinations(QLxOptionsUtils::GetWorkspaceDest, L"D:\\in\\gear.stp", &manager), c.expected) << c.what;
  }
}

// Location 0 uses the workspace, 1 the folders from the options and 2 the folder of the source.
// Another number, or an unsupported location option, leaves all four outputs as they were. Only
// location 0 sets the display strings.
TEST_F(OptionsUtils, DestinationsFollowTheSaveLocation) {
  standin::SetWorkspace(L"D:\\Work");
  const std::wstring i = imported + L"\\", r = root + L"\\";
  const std::wstring fallback = std::wstring(kDefaultProject) + L"\\";
  struct Case {
    const char* what;
    std::optional<LONG> location;  // nothing: option 1 not supported
    const wchar_t* componentOption;
    std::optional<const wchar_t*> assemblyOption;  // nothing: option 3 not supported
    Folders expected;
  };
  const Case cases[] = {
      {"workspace", 0, L"D:\\dest", L"D:\\asm",
       {L"D:\\Work\\" + i + L"gear\\", L"D:\\Work\\" + i + L"gear\\", r + i + L"gear\\", r + i + L"gear\\"}},
      {"user folder", 1, L"D:\\dest", L" D:\\\\asm ", {L"D:\\dest\\", L"D:\\asm\\", L"keep", L"keep"}},
      {"user folder without option 3", 1, L"D:\\dest\\", std::nullopt, {L"D:\\dest\\", L"keep", L"keep", L"keep"}},
      {"user folder, empty component folder", 1, L"", L"D:\\asm", {fallback, L"D:\\asm\\", L"keep", L"keep"}},
      {"user folder, invalid folders", 1, L"D:\\a|b", L"relative", {fallback, fallback, L"keep", L"keep"}},
      {"beside the source", 2, L"D:\\dest", L"D:\\asm", {L"D:\\in\\", L"D:\\in\\", L"keep", L"keep"}},
      {"another location", 3, L"D:\\dest", L"D:\\asm", {L"keep", L"keep", L"keep", L"keep"}},
      {"option 1 not supported", std::nullopt, L"D:\\dest", L"D:\\asm", {L"keep", L"keep", L"keep", L"keep"}},
  };
  for (const Case& c : cases) {
    TestOptionsManager manager(true);
    // Support and value are set together, so a case without a location leaves the option out of
    // the filter.
    if (c.location) {
      manager.AddOptionFilter(eQLxOptions::SaveLocationIndex);
      manager.SetOptionValue(eQLxOptions::SaveLocationIndex, QLxOptionsValue(*c.location));
    }
    manager.AddOptionFilter(eQLxOptions::ComponentDestFolder);
    manager.SetOptionValue(eQLxOptions::ComponentDestFolder, QLxOptionsValue(c.componentOption));
    // Without assembly option support, location 1 still sets the component folder but leaves the
    // assembly output at its marker.
    if (c.assemblyOption) {
      manager.AddOptionFilter(eQLxOptions::AssemDestFolder);
      manager.SetOptionValue(eQLxOptions::AssemDestFolder, QLxOptionsValue(*c.assemblyOption));
    }
    EXPECT_EQ(Destinations(QLxOptionsUtils::GetDestPath, L"D:\\in\\gear.stp", &manager), c.expected) << c.what;
  }
}

TEST_F(OptionsUtils, AnInvalidDestinationBecomesTheDefaultProjectFolder) {
  struct Case {
    const wchar_t* folder;
    const wchar_t* expected;
    bool replaced;
  } cases[] = {
      {L"D:\\dest", L"D:\\dest\\", false},
      {L" D:\\\\dest\\\\sub ", L"D:\\dest\\sub\\", false},
      {L"", L"D:\\Projects\\Default\\", true},
      {L"dest", L"D:\\Projects\\Default\\", true},
      {L"Q:\\unmapped", L"D:\\Projects\\Default\\", true},
      {L"D:\\a?b", L"D:\\Projects\\Default\\", true},
  };
  for (const Case& c : cases) {
    // The argument is both input and output, so each case needs its own string.
    CString folder(c.folder);
    EXPECT_EQ(QLxOptionsUtils::GetValidDestPath(folder), c.replaced) << testing::PrintToString(c.folder);
    EXPECT_EQ(folder.str(), c.expected) << testing::PrintToString(c.folder);
  }
  // This comes after the table because the cases above depend on a default folder being set.
  standin::SetDefaultProjectDir(L"");
  CString folder;
  EXPECT_TRUE(QLxOptionsUtils::GetValidDestPath(folder));
  EXPECT_EQ(folder.str(), L"") << "a host without a default project folder gives an empty folder";
}

}  // namespace
