/*
 * Runs the QLxVrnUtils functions that act on a whole document: opening, saving, releasing,
 * guarding against deletion, marking for edit, updating and reading units. Results are checked in
 * three ways: by the return value, by the state of the document, and by the lines that the standin
 * layer writes to its journal. Failures are armed with FailNext just before the call meant to meet
 * them. Several tests end with a null document, which must give a plain answer or leave things as
 * they were.
 */
#include <gtest/gtest.h>

#include "document/VrnDocumentFixture.h"
#include "platform/kn/KNxTranslatorCreateIFOHelper.h"
#include "platform/mfc/CString.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/WnControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/HJxAssmDoc.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

using VrnDocuments = VrnDocumentFixture;

// An empty path gives null before the document manager is reached. With a path, the document is
// opened, its flag set and the document marked as translated, and a failing open gives null.
TEST_F(VrnDocuments, OpenTranslatedFileOpensTheDocumentPath) {
  EXPECT_EQ(QLxVrnUtils::OpenTranslatedVrnFile(CString(), true), nullptr);
  EXPECT_FALSE(standin::JournalHas("OpenDocumentPath")) << "an empty path opens nothing";

  YKxSceneDoc* document = QLxVrnUtils::OpenTranslatedVrnFile(CString(L"D:\\In\\Gear.vhp"), false);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->GetPathName(), L"D:\\In\\Gear.vhp");
  EXPECT_TRUE(JournalHasLine("OpenDocumentPath D:\\In\\Gear.vhp 64 0"));
  // The flag line names the document by its file name, while the open line above has the full
  // path.
  EXPECT_TRUE(JournalHasLine("SetDocFlag Gear.vhp 0"));
  EXPECT_TRUE(standin::IsTranslatedFromAddIn(document));

  standin::FailNext("YKxDocManager::OpenDocumentPath");
  EXPECT_EQ(QLxVrnUtils::OpenTranslatedVrnFile(CString(L"D:\\In\\Nut.vhp"), false), nullptr);
}

// Pending import data has to be dealt with before the save. The failing case shows the order: the
// list is already empty although SaveDocument returns false.
TEST_F(VrnDocuments, SaveMakesThePendingImportFileObjectsThenSavesWithoutPrompts) {
  struct Case {
    const char* name;
    bool viaHelper, constructionEnvironment, passThrough;
    const char* failure;
    bool pendingCleared, saved;
  };
  // The list is emptied when the helper is used or when there is no construction environment. In
  // the third case neither holds, so the pending entries stay, yet the save still succeeds.
  const Case cases[] = {
      {"through the helper", true, true, true, nullptr, true, true},
      {"from 3D sketches without a construction environment", false, false, false, nullptr, true, true},
      {"nothing made with a construction environment", false, true, false, nullptr, false, true},
      {"the save fails", true, false, false, "YKxSceneDoc::DoSave", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standin::Reset();
    standin::SetConstructionEnvironmentEnabled(c.constructionEnvironment);
    KYxPartDoc* document = standin::NewPartDoc(L"D:\\Out\\Gear.vhp");
    // Both kinds of pending data are put in, a wire and an imported sketch, so an empty list
    // afterwards means that both were handled.
    QLxVrnUtils::AddWireToIFOHelper(document, standin::NewWire({{0, 0, 0}, {1, 0, 0}}));
    standin::AddImportedSketch(QLxVrnUtils::GetCreateIFOHelper(), document, 3);
    if (c.failure) standin::FailNext(c.failure);

    EXPECT_EQ(QLxVrnUtils::SaveDocument(document, c.passThrough, c.viaHelper, false), c.saved);
    EXPECT_EQ(QLxVrnUtils::GetCreateIFOHelper()->GetInfoList().empty(), c.pendingCleared);
    if (c.saved) {
      // The second number in the line is passThrough, so the first case expects "1 1 1 none" and
      // the second "1 0 1 none" after the path.
      EXPECT_TRUE(JournalHasLine(std::string("DoSave D:\\Out\\Gear.vhp 1 ") + (c.passThrough ? "1" : "0") +
                                 " 1 none 0xFFFFFFFF 1 prompts=off"));
    }
    // The helper is reached through QLxVrnUtils and not through the document. The third case
    // leaves entries in it, which must not reach the next case.
    QLxVrnUtils::DeleteCreateIFOHelper();
  }
  EXPECT_FALSE(QLxVrnUtils::SaveDocument(nullptr, false, true, false));
}

// Three documents are open: one with nothing to keep it, one with a deletion mark and one with a
// view. Just the first is closed, between the begin and end lines of the closer.
TEST_F(VrnDocuments, ReleaseClosesWhatNothingHolds) {
  standin::NewPartDoc(L"D:\\Out\\Loose.vhp");
  KYxPartDoc* held = standin::NewPartDoc(L"D:\\Out\\Held.vhp");
  KYxPartDoc* shown = standin::NewPartDoc(L"D:\\Out\\Shown.vhp");
  QLxVrnUtils::BlockDeletion(held);
  standin::SetHasView(shown, true);
  QLxVrnUtils::ReleaseDocument();
  EXPECT_EQ(standin::OpenDocuments(), (std::vector<YKxSceneDoc*>{held, shown}));
  EXPECT_EQ(JournalLines({"YKxMultiDocCloser", "CloseDocument"}),
            (std::vector<std::string>{"YKxMultiDocCloser begin", "CloseDocument Loose.vhp",
                                      "YKxMultiDocCloser end succeeded"}));
}

// Sets the edit state on the representation attached to the document. Without a representation, or
// without a document, the call must leave no trace.
TEST_F(VrnDocuments, EditRepMarksTheFileRepresentation) {
  KYxPartDoc* withRep = standin::NewPartDoc(L"D:\\Out\\Gear.vhp");
  KDWxRep* rep = standin::AttachFileRep(withRep, L"D:\\Out\\Gear.vhp");
  QLxVrnUtils::SetEditRep(withRep);
  EXPECT_TRUE(rep->IsBeingEdited());
  EXPECT_TRUE(rep->GetEditPersisted());
  EXPECT_FALSE(rep->GetEditSecond());
  KYxPartDoc* withoutRep = standin::NewPartDoc();
  // Cleared after the second document is made, because the check below wants the whole journal
  // empty and not merely free of certain lines.
  standin::ClearJournal();
  QLxVrnUtils::SetEditRep(withoutRep);
  QLxVrnUtils::SetEditRep(nullptr);
  EXPECT_EQ(standin::Journal(), std::vector<std::string>{}) << "no representation: nothing marked or asked";
}

// The update runs once, with 16, if the document has an update interface and its state is true.
// Each case has a document of its own, so calls from an earlier case are not counted.
TEST_F(VrnDocuments, AssemblyDatabaseUpdateRunsWhenTheInterfaceWantsIt) {
  struct Case {
    const char* name;
    bool hasInterface, state;
    std::vector<int> updates;
  };
  const Case cases[] = {
      {"no update interface", false, false, {}},
      {"the interface does not want it", true, false, {}},
      {"the interface wants it", true, true, {16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HJxAssmDoc* document = standin::NewAssemblyDoc();
    if (c.hasInterface) standin::SetUpdateInterface(document, c.state);
    QLxVrnUtils::UpdateAsmDocDataBase(document);
    EXPECT_EQ(standin::UpdateInterfaceCalls(document), c.updates);
  }
  standin::ClearJournal();
  QLxVrnUtils::UpdateAsmDocDataBase(nullptr);
  EXPECT_FALSE(standin::JournalHas("WNxUpdate::Update")) << "no document: no update";
}

// Registering the same reference twice leaves one entry, so a caller need not keep track of what
// it has registered.
TEST_F(VrnDocuments, ReferenceIsRegisteredOnceUnderTheNextRequestId) {
  KYxPartDoc* document = standin::NewPartDoc();
  NHeRef<NHeIDed> part(document->GetPart());
  QLxVrnUtils::RegisterNHeRef(part);
  QLxVrnUtils::RegisterNHeRef(part);
  EXPECT_EQ(standin::RegisteredRefs(), (std::vector<standin::RegisteredRef>{{part.GetSerial(), 1, 1}}));
}

// The mark is a count that others may raise too. It goes 1, 1 for the two blocks, 2 with the
// second holder, then 1, 0 and 0 for the three allows: blocking does not stack, and allowing stops
// at zero.
TEST_F(VrnDocuments, DeletionGuardSetsAndClearsTheMarkOnce) {
  KYxPartDoc* document = standin::NewPartDoc();
  QLxVrnUtils::BlockDeletion(document);
  QLxVrnUtils::BlockDeletion(document);
  EXPECT_EQ(standin::DontDeleteMeCount(document), 1) << "set only when clear";
  document->IncrementDontDeleteMe();  // a second holder
  QLxVrnUtils::AllowDeletion(document);
  EXPECT_EQ(standin::DontDeleteMeCount(document), 1) << "one count off";
  QLxVrnUtils::AllowDeletion(document);
  QLxVrnUtils::AllowDeletion(document);
  EXPECT_EQ(standin::DontDeleteMeCount(document), 0);
  QLxVrnUtils::BlockDeletion(nullptr);
  QLxVrnUtils::AllowDeletion(nullptr);
  EXPECT_EQ(standin::DontDeleteMeCount(document), 0) << "no document: no mark set or cleared";
}

// The kind of the unit is looked at as well as its factor, since 1.0 means metre for kind 3002 but
// inch for 3004. What is not recognised, including a missing unit or document, becomes centimetre.
TEST_F(VrnDocuments, UnitTypeFollowsTheLengthUnit) {
  struct Case {
    const char* name;
    std::optional<YKxUnit> length;
    ImportUnitType expected;
  };
  // Within kind 3002 the factor has to match closely: 0.001 is millimetre, but 0.1 and even 1.0 +
  // 1e-12 fall back to centimetre.
  const Case cases[] = {
      {"metre", YKxUnit{3002, 1.0}, eImportUnitMeter},
      {"centimetre", YKxUnit{3002, 0.01}, eImportUnitCentimeter},
      {"millimetre", YKxUnit{3002, 0.001}, eImportUnitMillimeter},
      {"decimetre: another metric factor", YKxUnit{3002, 0.1}, eImportUnitCentimeter},
      {"close to a metre is not a metre", YKxUnit{3002, 1.0 + 1e-12}, eImportUnitCentimeter},
      {"micrometre", YKxUnit{3003, 1e-6}, eImportUnitMicrometer},
      {"inch", YKxUnit{3004, 1.0}, eImportUnitInch},
      {"foot", YKxUnit{3005, 1.0}, eImportUnitFoot},
      {"another kind", YKxUnit{3010, 1.0}, eImportUnitCentimeter},
      {"no length unit", std::nullopt, eImportUnitCentimeter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KYxPartDoc* document = standin::NewPartDoc();
    standin::SetUnitsSystem(document, YKxUnitsSystem(c.length, YKxUnit{6002, 1.0}));
    EXPECT_EQ(QLxVrnUtils::GetUnitType(document), c.expected);
  }
  EXPECT_EQ(QLxVrnUtils::GetUnitType(nullptr), eImportUnitCentimeter);
}

// The whole string is compared, so a change to any of its parts must be made here too.
TEST_F(VrnDocuments, ApplicationVersionIsCompanyProductAndYear) {
  EXPECT_EQ(QLxVrnUtils::GetApplicationVersion(), L"Holmgate Varnholt 2025");
}

}  // namespace
