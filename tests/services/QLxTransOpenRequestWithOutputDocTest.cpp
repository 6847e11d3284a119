// The open request: its target document, the destination folder it makes
// before the host runs it, and the options manager it may own.
#include "services/QLxTransOpenRequestWithOutputDoc.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "OptionsManagerFixture.h"
#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/SmartPtr.h"
#include "platform/yk/YKxResultCodes.h"
#include "services/QLxMessageIds.h"
#include "support/ScratchFolder.h"

namespace {

using enum eQLxOptions;

// A translator's request: it sets its output document as a translator's would.
class TranslatorOpenRequest : public QLxTransOpenRequestWithOutputDoc {
 public:
  using QLxTransOpenRequestWithOutputDoc::QLxTransOpenRequestWithOutputDoc;
  // The output document is a protected member that the base class leaves to its derived classes,
  // so only a subclass can bring about the cases in which an output is set.
  void SetOutput(YKxSceneDoc* document) { m_outputDoc = document; }
};

// Notes its own deletion.
class WatchedOptionsManager : public ExposedOptionsManager {
 public:
  // The flag belongs to the caller and is held by reference, so it must outlive the manager.
  // Construction does not touch it; a test has to start it at false.
  explicit WatchedOptionsManager(bool& deleted) : m_deleted(deleted) {}
  ~WatchedOptionsManager() override { m_deleted = true; }

 private:
  bool& m_deleted;
};

class OpenRequest : public OptionsManagerFixture {
 protected:
  void SetUp() override {
    OptionsManagerFixture::SetUp();
    ASSERT_FALSE(m_drive.Path().empty());
    standin::MapDrive(L'Q', m_drive.Path());
  }
  ScratchFolder m_drive;
};

// Three rules, in order of strength: a set output document is the target whatever else holds;
// otherwise option 46 turns the active document off; otherwise the constructor flag or option 44
// turns it on. With the flag false, 44 on and 46 on, the answer is null.
TEST_F(OpenRequest, TargetDocumentByOutputAndOpenIntoExisting) {
  struct Case {
    const char* name;
    bool openIntoExisting;
    bool withOptions;
    bool insert, place;  // environment options 44 and 46
    bool output;
    const char* want;  // "output", "active" or "none"
  };
  const Case cases[] = {
      {"new document, no options", false, false, false, false, false, "none"},
      {"new document, 44 off", false, true, false, false, false, "none"},
      {"output set wins", false, true, false, false, true, "output"},
      {"output set wins over existing", true, false, false, false, true, "output"},
      {"existing, no options", true, false, false, false, false, "active"},
      {"existing", true, true, false, false, false, "active"},
      {"44 makes it existing", false, true, true, false, false, "active"},
      {"46 turns existing off", true, true, false, true, false, "none"},
      {"46 turns 44 off", false, true, true, true, false, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    YKxSceneDoc* active = standin::NewPartDoc(L"Q:\\active.vhp");
    YKxSceneDoc* output = standin::NewPartDoc(L"Q:\\output.vhp");
    standin::SetActiveDocument(active);
    ExposedOptionsManager options;
    options.SupportEnv({InsertImport, PlaceComponent});
    options.SetOptionEnvValue(InsertImport, QLxOptionsValue(c.insert));
    options.SetOptionEnvValue(PlaceComponent, QLxOptionsValue(c.place));
    // The manager is a local of the loop, so the request must not own it here, and SetOwnOptions
    // is not called. Being declared before the request, it is also destroyed after it.
    SmartPtr<TranslatorOpenRequest> request(
        new TranslatorOpenRequest(c.withOptions ? &options : nullptr, c.openIntoExisting));
    if (c.output) request->SetOutput(output);
    YKxSceneDoc* want = std::string(c.want) == "output" ? output : std::string(c.want) == "active" ? active : nullptr;
    EXPECT_EQ(request->TargetDocument(), want);
    // Falling back on the active document does not fill the output: in the "active" cases
    // GetOutputDoc still answers null.
    EXPECT_EQ(request->GetOutputDoc(), c.output ? output : nullptr);
  }
}

// A document is made active first, so the null target shows that the request does not pick it up
// by itself.
TEST_F(OpenRequest, DefaultRequestTargetsNothingAndRunsWithoutFolderCheck) {
  standin::SetActiveDocument(standin::NewPartDoc(L"Q:\\active.vhp"));
  SmartPtr<QLxTransOpenRequestWithOutputDoc> request(new QLxTransOpenRequestWithOutputDoc());
  EXPECT_EQ(request->TargetDocument(), nullptr);
  EXPECT_EQ(request->GetClassification(), kNHeDBCommandChangesDocument);
  EXPECT_TRUE(request->Execute(standin::ActiveDocument()).IsSuccess());
  EXPECT_FALSE(standin::JournalHas("YKxNoTxnRequest::_PreExecute"));
}

TEST_F(OpenRequest, PreExecuteMakesTheDestinationFolderOfOwnedOptions) {
  struct Case {
    const char* name;
    bool own;
    std::optional<std::wstring> folder;  // option 3 as read from a store; none: not read
    bool baseFails;
    DWORD wantError;
    // Also false in the last case, where the base step is called but made to fail: a failed call
    // leaves no journal entry.
    bool wantBase;
    const char* wantFolder;  // below the drive, made afterwards; null: none
  };
  const Case cases[] = {
      {"options not owned", false, L"Q:\\out\\a\\", false, 0, false, nullptr},
      {"option 3 not read", true, std::nullopt, false, 0, false, nullptr},
      {"option 3 empty", true, L"", false, 0, false, nullptr},
      {"folder present", true, L"Q:\\present\\", false, 0, true, "present"},
      {"folder made with its parents", true, L"Q:\\new\\deep\\er\\", false, 0, true, "new/deep/er"},
      {"a file stands in a parent's place", true, L"Q:\\blocked\\sub\\", false, QLxMessageIds::IDS_QL_ERROR_DESTINATION_FOLDER,
       false, nullptr},
      {"a file stands in the folder's place", true, L"Q:\\blocked", false, QLxMessageIds::IDS_QL_ERROR_DESTINATION_FOLDER, false,
       nullptr},
      {"the base's failure is the result", true, L"Q:\\present\\", true, YKX_E_REQUEST_FAILED, false, "present"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::ClearJournal();
    // Each case maps Q: to a new scratch folder, so a folder made by one case cannot satisfy the
    // next.
    ScratchFolder drive;
    standin::MapDrive(L'Q', drive.Path());
    drive.MakeFolder("present");
    drive.Write("blocked", "a file");
    YKxSceneDoc* document = standin::NewPartDoc();
    auto* options = new ExposedOptionsManager();
    options->Support({AssemDestFolder});
    if (c.folder) ReadFromMap(*options, {{L"AssemDestFolder", CComVariant(c.folder->c_str())}});
    SmartPtr<QLxTransOpenRequestWithOutputDoc> request(new QLxTransOpenRequestWithOutputDoc(options, false));
    request->SetOwnOptions(c.own);
    if (c.baseFails) standin::FailNext("YKxNoTxnRequest::_PreExecute");

    ZOxResult result = request->Execute(document);
    EXPECT_EQ(result.GetErrorCode(), c.wantError);
    if (c.wantError == QLxMessageIds::IDS_QL_ERROR_DESTINATION_FOLDER) {
      // The error carries the path exactly as the option gave it, with any trailing backslash.
      EXPECT_EQ(result.GetArgument(), *c.folder);
      EXPECT_NE(result.GetSourceFile().find("QLxTransOpenRequestWithOutputDoc"), std::string::npos);
    }
    EXPECT_EQ(standin::JournalHas("YKxNoTxnRequest::_PreExecute"), c.wantBase);
    if (c.wantFolder) { EXPECT_TRUE(drive.IsFolder(c.wantFolder)); }
    EXPECT_FALSE(drive.IsFolder("out"));
    // The request goes first, while its options still exist. An owned manager is gone after this,
    // so deleting it here as well would free it twice.
    request.Reset();
    if (!c.own) delete options;
  }
}

TEST_F(OpenRequest, AnOwnedOptionsManagerDiesWithTheRequest) {
  for (bool own : {true, false}) {
    SCOPED_TRACE(own ? "owned" : "not owned");
    bool deleted = false;
    auto* options = new WatchedOptionsManager(deleted);
    SmartPtr<QLxTransOpenRequestWithOutputDoc> request(new QLxTransOpenRequestWithOutputDoc(options, true));
    request->SetOwnOptions(own);
    // This drops the only reference, which destroys the request, so the flag tells at once whether
    // the manager went with it.
    request.Reset();
    EXPECT_EQ(deleted, own);
    if (!own) delete options;
  }
}

}  // namespace
