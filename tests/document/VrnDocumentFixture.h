#pragma once
// Fixture for the document helpers: the module attached afresh and the
// library's process-wide document state (template helper, IFO helper) dropped
// before and after each test.
#include <algorithm>
#include <string>
#include <vector>

#include "document/QLxVrnTemplateHelper.h"
#include "document/QLxVrnUtils.h"
#include "platform/standin/Controls.h"
#include "support/AttachedModule.h"

class VrnDocumentFixture : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    dropLibraryState();
  }
  void TearDown() override {
    dropLibraryState();
    AttachedModule::TearDown();
  }

  // The journal lines that start with one of the prefixes, in order.
  static std::vector<std::string> JournalLines(std::initializer_list<std::string> prefixes) {
    return standin::JournalLinesStartingWith(prefixes);
  }
  static bool JournalHasLine(const std::string& line) {
    const auto& journal = standin::Journal();
    return std::find(journal.begin(), journal.end(), line) != journal.end();
  }

 private:
  static void dropLibraryState() {
    QLxVrnTemplateHelper::Destroy();
    QLxVrnUtils::DeleteCreateIFOHelper();
    QLxVrnUtils::SetIFOName(L"");
    QLxVrnUtils::SetIsCreateIFO(false);
  }
};
