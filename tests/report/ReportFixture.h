#pragma once
// Fixture for report tests: the module attached, COM entered on the thread, a
// fixed local time (Friday, March 14, 2025, 9:05:30) and a frozen clock, and
// every folder the report touches inside the test's scratch folder, reached
// through drive A:
//   A:\AppData\Translation\   the localised stylesheet's folder
//   A:\Install\Translation\   the template's folder (empty until InstallTemplate)
//   A:\Temp\                  the temporary folder
//   A:\Reports\               a folder for HTML reports
// The report finds its stylesheet folders once per process; since they are
// Windows paths on drive A:, each test sees its own scratch folder behind them.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/com/ComRuntime.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/ZoxControls.h"
#include "platform/win/DateTime.h"
#include "platform/win/DriveMapping.h"
#include "platform/zox/ZOxUtil.h"
#include "support/AttachedModule.h"
#include "support/ScratchFolder.h"

class ReportFixture : public AttachedModule {
 protected:
  static constexpr std::int64_t kStartClock = 1000;

  void SetUp() override {
    AttachedModule::SetUp();
    ASSERT_FALSE(scratch.Path().empty());
    // The installation's template, found before the install folder is moved.
    std::optional<std::string> install = winpath::ToLinux(ZOxUtil::GetThisZOxDirectoryName());
    ASSERT_TRUE(install.has_value());
    installedTemplate = *install + "/Translation/TranslationReport.template.xsl";

    standin::MapDrive(L'A', scratch.Path());
    standin::SetAppDataFolder(scratch.PathOf("AppData"));
    standin::SetThisZOxDirectory(scratch.PathOf("Install"));
    standin::SetTempFolder(scratch.PathOf("Temp"));
    for (const char* folder : {"AppData/Translation", "Install/Translation", "Temp", "Reports"})
      scratch.MakeFolder(folder);
    standin::SetLocalTime(SYSTEMTIME{2025, 3, 0, 14, 9, 5, 30, 0});
    standin::SetClock(kStartClock);
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, 0)));
  }
  void TearDown() override {
    CoUninitialize();
    AttachedModule::TearDown();
  }

  // Puts the installation's template into the template folder.
  void InstallTemplate() {
    ASSERT_TRUE(std::filesystem::exists(installedTemplate)) << installedTemplate;
    std::filesystem::copy_file(installedTemplate, scratch.PathOf("Install/Translation/TranslationReport.template.xsl"),
                               std::filesystem::copy_options::overwrite_existing);
  }

  static constexpr const char* kStylesheet = "AppData/Translation/TranslationReport.ver1.xsl";
  static constexpr const char* kTemplate = "Install/Translation/TranslationReport.template.xsl";

  ScratchFolder scratch;
  std::string installedTemplate;
};
