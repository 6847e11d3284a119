#pragma once
// Fixture for library tests: every stand-in back at its start state and the
// module attached afresh, as after loading it into a clean process.
#include <gtest/gtest.h>

#include "module/QLxModule.h"
#include "platform/standin/Controls.h"

class AttachedModule : public ::testing::Test {
 protected:
  void SetUp() override {
    DllMain(QLxModule::GetModuleHandle(), DLL_PROCESS_DETACH, nullptr);
    standin::Reset();
    ASSERT_EQ(DllMain(QLxModule::GetModuleHandle(), DLL_PROCESS_ATTACH, nullptr), TRUE);
    standin::ClearJournal();
  }
  void TearDown() override {
    // Leave the module attached for whatever runs next.
    DllMain(QLxModule::GetModuleHandle(), DLL_PROCESS_DETACH, nullptr);
    standin::Reset();
    DllMain(QLxModule::GetModuleHandle(), DLL_PROCESS_ATTACH, nullptr);
  }
};
