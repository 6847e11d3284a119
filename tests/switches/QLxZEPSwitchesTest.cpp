// The framework bridge's once-per-process switches: "Enable_ZEPNewSolution"
// (QLxZEPUtils::EnableQMH) and "_VRN_FCAD_FUTUREFILE" (the version check of
// QLxTransProcessor, read only in the host variant). Each suite runs in a process
// of its own with the variable set up for it (Switches.cmake); changing the
// variable later in the process changes nothing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"
#include "services/QLxFileQueryResult.h"
#include "services/QLxTransProcessor.h"
#include "services/QLxZEPUtils.h"

namespace {

class Switch : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
  void TearDown() override { standin::Reset(); }

  // Whether a check of a file of `version` (not marked newer) marks it newer.
  static bool MarkedNewer(const char16_t* version, bool hostVariant) {
    standin::SetVarnholtX(hostVariant);
    ZEP::FileQueryResult framework;
    framework.SetVersion(version);
    const QLxFileQueryResult query(&framework);
    QLxTransProcessor::QLxFileQuery out;
    EXPECT_TRUE(QLxTransProcessor::IsVersionSupported(L"D:\\m\\a.step", &query, out));
    EXPECT_EQ(out.version, ZEP::UTF16String(version));
    return out.isNewerVersion;
  }
};

using QMHSwitchOn = Switch;
using QMHSwitchOff = Switch;
using FutureFileForced = Switch;
using FutureFileNotForced = Switch;
using FutureFileReadInHostVariantOnly = Switch;

TEST_F(QMHSwitchOn, StaysOnForAnythingButFalseAndIsReadOnce) {
  EXPECT_TRUE(QLxZEPUtils::EnableQMH());
  setenv("Enable_ZEPNewSolution", "false", 1);
  EXPECT_TRUE(QLxZEPUtils::EnableQMH());
}

TEST_F(QMHSwitchOff, ExactlyFalseTurnsItOffOnce) {
  EXPECT_FALSE(QLxZEPUtils::EnableQMH());
  setenv("Enable_ZEPNewSolution", "true", 1);
  EXPECT_FALSE(QLxZEPUtils::EnableQMH());
}

TEST_F(FutureFileForced, MarksEveryFileNewerInTheHostVariantOnly) {
  EXPECT_FALSE(MarkedNewer(u"2.0", false));
  EXPECT_TRUE(MarkedNewer(u"2.0", true));
  EXPECT_TRUE(MarkedNewer(u"Unknown Version", true));  // an unknown version not marked newer by the query
  setenv("_VRN_FCAD_FUTUREFILE", "0", 1);
  EXPECT_TRUE(MarkedNewer(u"2.0", true));
  EXPECT_FALSE(MarkedNewer(u"2.0", false));
}

TEST_F(FutureFileNotForced, LeavesFilesAsTheQuerySaysAndIsReadOnce) {
  EXPECT_FALSE(MarkedNewer(u"2.0", true));
  setenv("_VRN_FCAD_FUTUREFILE", "1", 1);
  EXPECT_FALSE(MarkedNewer(u"2.0", true));
}

TEST_F(FutureFileReadInHostVariantOnly, ChecksOutsideTheVariantDoNotReadIt) {
  EXPECT_FALSE(MarkedNewer(u"2.0", false));
  unsetenv("_VRN_FCAD_FUTUREFILE");
  EXPECT_FALSE(MarkedNewer(u"2.0", true));  // read now, when it is gone
}

}  // namespace
