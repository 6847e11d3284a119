/*
 * Checks the quality check of bodies, the dump of a faulty entity, the repair of torus loops and
 * the deletion of data interfaces. CheckQualityOfBody leaves an attribute on the body, and
 * CollectQualityCheckErrors later turns those attributes into at most one warning for the
 * document, so the check has to run before the collection. The fixture holds a part document and a
 * fragment that AddBody fills. Failures are armed by name just before the call they should hit,
 * and the journal shows which kernel calls ran.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "document/VrnDocumentFixture.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/kernel/ConverterToQBLBody.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/kn/KNxBodyInfoAttr.h"
#include "platform/standin/JpControls.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/KnControls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/win/CodePage.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/yw/YWxCollector.h"
#include "services/QLxTransErrorList.h"
#include "tests/support/ScratchFolder.h"

namespace {

// AddBody reads document and fragment at each call, so a test that moves on to a new part must
// replace both together.
class BodyChecks : public VrnDocumentFixture {
 protected:
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    document = standin::NewPartDoc(L"D:\\Parts\\Block.vhp");
    fragment = standin::NewPartFragment(document);
  }
  // A design body of the part over a block, damaged when asked.
  KNxBody* AddBody(ULONG id, bool sick) {
    KNxBody* body = standin::AddBody(fragment, document, id, L"Solid" + std::to_wstring(id));
    PYxBODY kernel = standin::NewBlock({0, 0, 0}, {1, 1, 1}, document->GetPartition());
    // The damage is done before the body receives the kernel block. The dump test shows how this
    // kind is reported: one problem, a coedge without edge.
    if (sick) standin::Damage(kernel, standin::KernelDamage::kDetachedEdge);
    body->SetKernelBody(kernel);
    // CollectQualityCheckErrors is given only the document, so the body must be on its part.
    document->GetPart()->AddBody(NHeRef<KNxBody>(body));
    return body;
  }
  KYxPartDoc* document = nullptr;
  KNxFragment* fragment = nullptr;
};

TEST_F(BodyChecks, CheckQualityMarksSickBodiesAndEveryBodysSourceUnknown) {
  for (bool sick : {false, true}) {
    SCOPED_TRACE(sick ? "sick" : "healthy");
    NHeRef<KNxBody> body(AddBody(sick ? 2 : 1, sick));
    // Cleared after the body is built, so that the check line looked for below can only come from
    // the call under test.
    standin::ClearJournal();
    QLxVrnUtils::CheckQualityOfBody(body);
    ASSERT_EQ(body->GetBodyInfoAttrs().size(), 1u);
    EXPECT_EQ(body->GetBodyInfoAttrs().front()->IsSick(), sick);
    EXPECT_TRUE(body->GetBodyInfoAttrs().front()->IsSourceUnknown());
    // The attribute has to belong to the document's segment as well as being listed on the body.
    EXPECT_TRUE(document->GetSegment()->Owns(body->GetBodyInfoAttrs().front().GetTarget()));
    EXPECT_TRUE(JournalHasLine("PYxCheckEntity " + std::to_string(body->GetKernelBody()->tag()) + " level 0"));
  }
  // There is nothing to compare for an empty reference; the call just has to return.
  NHeRef<KNxBody> none;
  QLxVrnUtils::CheckQualityOfBody(none);
  NHeRef<KNxBody> failing(AddBody(3, true));
  // The body is damaged, so a mark is due, but its attribute cannot be created. The call must
  // return normally and leave the body without one.
  standin::FailNext("KNxBodyInfoAttr::Create");
  QLxVrnUtils::CheckQualityOfBody(failing);
  EXPECT_TRUE(failing->GetBodyInfoAttrs().empty());
}

TEST_F(BodyChecks, CollectQualityCheckErrorsGivesOneWarningForAnyNumberOfSickBodies) {
  struct Case {
    const char* title;
    std::vector<bool> sick;
    bool message;
  };
  // The row with a healthy body first shows that the search goes on past it; the row with two sick
  // ones shows that the second adds no message.
  const Case cases[] = {
      {"no bodies", {}, false},
      {"healthy bodies", {false, false}, false},
      {"one sick body after a healthy one", {false, true}, true},
      {"two sick bodies", {true, true}, true},
  };
  // Goes up per body, not per row: the rows start at 1, 1, 3 and 5, and the body after the loop
  // gets 7.
  ULONG id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // A new part for each row, since the collection would otherwise still meet the sick bodies of
    // earlier rows.
    document = standin::NewPartDoc(L"D:\\Parts\\Case" + std::to_wstring(id) + L".vhp");
    fragment = standin::NewPartFragment(document);
    for (bool sick : c.sick) {
      NHeRef<KNxBody> body(AddBody(id++, sick));
      QLxVrnUtils::CheckQualityOfBody(body);
    }
    QLxTransErrorList list;
    QLxVrnUtils::CollectQualityCheckErrors(document, &list);
    const auto& messages = list.GetTransErrorList();
    // Must stop the test on a mismatch, because front() on an empty list is undefined.
    ASSERT_EQ(messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(messages.front().GetErrorSeverity(), QLxErrorClass::SeverityWarning);
      EXPECT_EQ(messages.front().GetErrorCode(), 44);
      // The entity id is "0" and not that of a sick body, as one message stands for them all.
      EXPECT_STREQ(messages.front().GetEntityId(), "0");
    }
  }
  // A body marked sick only by a later attribute does not count.
  document = standin::NewPartDoc(L"D:\\Parts\\Later.vhp");
  fragment = standin::NewPartFragment(document);
  NHeRef<KNxBody> body(AddBody(id, false));
  // This leaves a healthy attribute in first place, so the sick one created next comes second and
  // is not looked at.
  QLxVrnUtils::CheckQualityOfBody(body);
  KNxBodyInfoAttr::Create(body->GetSegment(), body)->MarkSick();
  QLxTransErrorList list;
  QLxVrnUtils::CollectQualityCheckErrors(document, &list);
  QLxVrnUtils::CollectQualityCheckErrors(nullptr, &list);
  QLxVrnUtils::CollectQualityCheckErrors(document, nullptr);
  EXPECT_TRUE(list.GetTransErrorList().empty());
}

TEST_F(BodyChecks, DumpWritesTheReportAndTheBodyFile) {
  ScratchFolder folder;
  // The dump gets drive K paths, and the mapping makes its files land in the scratch folder, where
  // the test can read them.
  standin::MapDrive(L'K', folder.Path());
  PYxBODY sick = standin::NewBlock({0, 0, 0}, {1, 1, 1}, document->GetPartition());
  standin::Damage(sick, standin::KernelDamage::kDetachedEdge);
  FACE* face = pyx::get_all_faces(sick).front();
  struct Case {
    const char* title;
    ENTITY* entity;
    const wchar_t* base;
    const char* failing;  // a kernel call made to fail, or null
    bool report, bodyFile;
  };
  // The two files do not depend on each other: when the report cannot be opened the body file is
  // still written. The lone surrogate D800 has no valid conversion, so that row writes neither.
  const Case cases[] = {
      {"a body", sick.get(), L"K:\\dump\\both", nullptr, true, true},
      {"a face: no body file", face, L"K:\\dump\\face", nullptr, true, false},
      {"the report does not open", sick.get(), L"K:\\dump\\noreport", "pyx::file_open", false, true},
      {"a name that does not convert", sick.get(), L"K:\\dump\\bad\xD800", nullptr, false, false},
      {"no entity", nullptr, L"K:\\dump\\none", nullptr, false, false},
  };
  std::filesystem::create_directories(folder.PathOf("dump"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    if (c.failing) standin::FailNext(c.failing);
    QLxVrnUtils::DumpSanityCheckAndSatData(c.entity, c.base);
    const std::string name = standin::detail::Narrow(std::wstring(c.base).substr(8));
    EXPECT_EQ(std::filesystem::exists(folder.PathOf("dump/" + name + ".txt")), c.report);
    EXPECT_EQ(std::filesystem::exists(folder.PathOf("dump/" + name + ".sat")), c.bodyFile);
  }
  const std::string report = folder.Read("dump/both.txt");
  // rfind with position 0 can match only at the start, so this tests a prefix.
  EXPECT_EQ(report.rfind("check body " + std::to_string(sick->tag()) + ": 1 problems", 0), 0u) << report;
  EXPECT_NE(report.find("coedge without edge"), std::string::npos);
  EXPECT_EQ(folder.Read("dump/both.sat").rfind("qlx-brep 1 10", 0), 0u);
  EXPECT_EQ(folder.Read("dump/face.txt").rfind("check face", 0), 0u);
}

TEST_F(BodyChecks, TorusRepairRefreshesTheSceneNodeOnlyWhenALoopTurned) {
  const double pi = std::numbers::pi;
  struct Case {
    const char* title;
    bool solidAlong, surfaceAlong;
    bool failing;
    int updates;
  };
  // One turned loop, in the solid or in the surface, is enough for one update; with none turned,
  // or a failed repair, the node is left alone.
  const Case cases[] = {
      {"loops along their faces", true, true, false, 0},
      {"a solid's loop against its face", false, true, false, 1},
      {"a surface's loop against its face", true, false, false, 1},
      {"the repair fails", false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // A new collector and node for each row keep the update count starting from zero.
    auto* group = document->GetSegment()->Create<YWxCollector>(L"Group");
    group->AddSolidBody(standin::NewTorusFace(10, 2, 0, pi / 2, 0, pi / 2, c.solidAlong));
    group->AddSurfaceBody(standin::NewTorusFace(10, 2, pi, 3 * pi / 2, 0, pi / 2, c.surfaceAlong));
    JPxSceneNode* node = standin::AddSceneNode(group, kJPxCollectorTag, 40);
    if (c.failing) standin::FailNext("pyx::FixTorusLoopOrientation");
    standin::ClearJournal();
    // True even in the failing row; of the calls here, only the one with an empty reference gives
    // false.
    EXPECT_TRUE(QLxVrnUtils::FixTorusLoopOrientation(group));
    EXPECT_EQ(node->GetUpdateCount(), c.updates);
    EXPECT_EQ(standin::JournalHas("JPxSceneNode::Update 40 0 6"), c.updates == 1);
    // Solid and surface go to the kernel in a single call, hence 2 bodies. A failed call leaves no
    // journal line.
    EXPECT_EQ(standin::JournalHas("pyx::FixTorusLoopOrientation 2 bodies"), !c.failing);
  }
  auto* empty = document->GetSegment()->Create<YWxCollector>(L"Empty");
  standin::ClearJournal();
  EXPECT_TRUE(QLxVrnUtils::FixTorusLoopOrientation(empty));
  EXPECT_FALSE(standin::JournalHas("pyx::FixTorusLoopOrientation"));
  EXPECT_FALSE(QLxVrnUtils::FixTorusLoopOrientation(NHeRef<YWxCollector>()));
}

TEST(DataInterfaces, DeleteAllDataInterfacesDeletesEachOneHandedOut) {
  // Live objects are counted against this starting value, so interfaces left over from elsewhere
  // do not disturb the test.
  const int before = QBLDataInterface::LiveCount();
  {
    ConverterToQBLBody converter;
    // Nothing has been added yet, so this call must cope with an empty converter.
    QLxVrnUtils::DeleteAllDataInterfaces(&converter);
    converter.AddDataInterface(new QBLDataInterface);
    // A null between two real entries: it must be passed over without ending the loop, or the last
    // interface would stay alive.
    converter.AddDataInterface(nullptr);
    converter.AddDataInterface(new QBLDataInterface);
    EXPECT_EQ(QBLDataInterface::LiveCount(), before + 2);
    QLxVrnUtils::DeleteAllDataInterfaces(&converter);
    // Checked while the converter still exists, so the drop by 2 comes from the call and not from
    // its destructor.
    EXPECT_EQ(QBLDataInterface::LiveCount(), before);
  }
  QLxVrnUtils::DeleteAllDataInterfaces(nullptr);
}

}  // namespace
