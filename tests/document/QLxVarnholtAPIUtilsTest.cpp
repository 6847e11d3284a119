#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "document/QLxVarnholtAPIUtils.h"
#include "platform/automation/AutomationCalls.h"
#include "platform/automation/AutomationInterfaces.h"
#include "platform/com/SafeArray.h"
#include "platform/com/ComError.h"
#include "platform/jp/NQxViewOrientation.h"
#include "platform/mfc/CString.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxSceneDoc.h"

namespace api = QLxVarnholtAPIUtils;

namespace {

// Arms one call to fail, by its name in the journal. Entries for the same call add up: two for
// SurfaceBodies::get_Count make its first two calls fail, while a single one with passes = 1 lets
// the first call through and fails the second.
struct Failure {
  const char* call;
  int times = 1;
  int passes = 0;  // calls of that name that succeed first
};

// Every object handed out is released by the test's CComPtrs: nothing but the
// process-wide application (made before counting) may stay alive.
class VarnholtAPIUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    standin::AutomationApplication();
    objectsBefore = standin::LiveComObjects();
  }
  void TearDown() override {
    standin::Reset();
    EXPECT_EQ(standin::LiveComObjects(), objectsBefore);
  }

  static YKxSceneDoc* Document(LONG type, AutomationDocumentModel model = {}) {
    // Every type code but the assembly's gets a part document and has the code set on it
    // afterwards, so codes such as 0x3004 or 0 need no document class of their own. The casts give
    // both branches of the conditional one type.
    YKxSceneDoc* doc = type == kYKxAutomationAssemblyDocument ? static_cast<YKxSceneDoc*>(standin::NewAssemblyDoc())
                                                              : static_cast<YKxSceneDoc*>(standin::NewPartDoc());
    standin::SetAutomationDocumentType(doc, type);
    standin::SetAutomationDocumentModel(doc, std::move(model));
    return doc;
  }
  static void Fail(const std::vector<Failure>& failures) {
    // FailAfter takes the passes before the times, the reverse of their order in Failure.
    for (const Failure& failure : failures) standin::FailAfter(failure.call, failure.passes, failure.times);
  }
  // The automation calls journaled since the last ClearJournal, without the
  // "Automation " prefix, keeping those that start with one of the prefixes.
  static std::vector<std::string> Calls(std::initializer_list<std::string> prefixes) {
    std::vector<std::string> calls;
    for (const std::string& line : standin::Journal()) {
      if (line.rfind("Automation ", 0) != 0) continue;
      // 11 is the length of the prefix with its space, so "Automation View::Update" becomes
      // "View::Update". The break below keeps a call that matches two prefixes from being listed
      // twice.
      std::string call = line.substr(11);
      for (const std::string& prefix : prefixes)
        if (call.rfind(prefix, 0) == 0) {
          calls.push_back(call);
          break;
        }
    }
    return calls;
  }

  long long objectsBefore = 0;
};

// The codes 0x3002 to 0x3005 have interfaces of their own. Their neighbours 0x3001 and 0x3006, and
// 0, fall back to the general document interface.
TEST_F(VarnholtAPIUtilsTest, GetApiDocAsksForTheInterfaceOfTheTypeCode) {
  struct Case {
    LONG type;
    IID expected;
  };
  const Case cases[] = {
      {0x3002, uuidof<YKxAutomationPartDocument>()},     {0x3003, uuidof<YKxAutomationAssemblyDocument>()},
      {0x3004, uuidof<YKxAutomationDocument3004>()},     {0x3005, uuidof<YKxAutomationDocument3005>()},
      {0x3001, uuidof<YKxAutomationDocument>()},         {0x3006, uuidof<YKxAutomationDocument>()},
      {0, uuidof<YKxAutomationDocument>()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    YKxSceneDoc* doc = Document(c.type);
    api::DocumentPtr result = api::GetApiDoc(doc);
    ASSERT_TRUE(result);
    void* expected = nullptr;
    ASSERT_EQ(doc->GetControllingUnknown()->QueryInterface(c.expected, &expected), S_OK);
    EXPECT_EQ(static_cast<void*>(result.p), expected);
    // QueryInterface added a reference that no CComPtr holds. Unless it is given back here, the
    // object stays alive and the count in TearDown is off.
    static_cast<IUnknown*>(expected)->Release();
    LONG type = 0;
    EXPECT_EQ(result->get_DocumentType(&type), S_OK);
    EXPECT_EQ(type, c.type);
  }
}

TEST_F(VarnholtAPIUtilsTest, GetApiDocIsEmptyWithoutAnAnswer) {
  EXPECT_FALSE(api::GetApiDoc(nullptr));
  YKxSceneDoc* unavailable = Document(0x3002);
  standin::SetAutomationDocumentAvailable(unavailable, false);
  EXPECT_FALSE(api::GetApiDoc(unavailable));
  YKxSceneDoc* typeFails = Document(0x3002);
  standin::FailAutomationMember(typeFails, DISPID_Document_Type);
  EXPECT_FALSE(api::GetApiDoc(typeFails));
}

// The full count is 2 + 1 + 4 = 7. A failed count or item loses its own share and the rest is
// still added: without the first count 1 + 4 = 5, without the first item 2 + 4 = 6, without the
// last 2 + 1 = 3. Without the body collection itself the answer is 0, although the work surfaces
// could be read.
TEST_F(VarnholtAPIUtilsTest, BodiesCountAddsTheWorkSurfaceBodies) {
  struct Case {
    const char* name;
    std::vector<Failure> failures;
    int expected;
  };
  // Two bodies of its own, work surfaces of one and four.
  const Case cases[] = {
      {"all read", {}, 7},
      {"no body collection", {{"PartComponentDefinition::get_SurfaceBodies"}}, 0},
      {"no first count", {{"SurfaceBodies::get_Count"}}, 5},
      {"no second collection", {{"PartComponentDefinition::get_WorkSurfaces"}}, 2},
      {"no second count", {{"WorkSurfaces::get_Count"}}, 2},
      {"first item fails", {{"WorkSurfaces::get_Item"}}, 6},
      {"first item's bodies fail", {{"WorkSurface::get_SurfaceBodies"}}, 6},
      {"first item's count fails", {{"SurfaceBodies::get_Count"}, {"SurfaceBodies::get_Count"}}, 4},
      {"only the first item's count fails", {{.call = "SurfaceBodies::get_Count", .passes = 1}}, 6},
      {"only the last item's count fails", {{.call = "SurfaceBodies::get_Count", .passes = 2}}, 3},
      {"the last item fails", {{.call = "WorkSurfaces::get_Item", .passes = 1}}, 3},
      {"no part definition", {{"Document::get_PartComponentDefinition"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutomationDocumentModel model;
    model.surfaceBodies = 2;
    model.workSurfaceBodies = {1, 4};
    YKxSceneDoc* doc = Document(0x3002, model);
    // SurfaceBodies::get_Count is called for the document first and then for each work surface, so
    // passes = 1 hits the first work surface and passes = 2 the last.
    Fail(c.failures);
    EXPECT_EQ(api::GetBodiesCount(doc), c.expected);
  }
  AutomationDocumentModel model;
  model.surfaceBodies = 2;
  model.workSurfaceBodies = {1, 4};
  YKxSceneDoc* doc = Document(0x3002, model);
  // The collection is numbered from 1, so two work surfaces have to be asked for as items 1 and 2.
  standin::ClearJournal();
  api::GetBodiesCount(doc);
  EXPECT_EQ(Calls({"WorkSurfaces::get_Item"}),
            (std::vector<std::string>{"WorkSurfaces::get_Item 1", "WorkSurfaces::get_Item 2"}));
  EXPECT_EQ(api::GetBodiesCount(Document(0x3003)), 0);
  EXPECT_EQ(api::BodiesCount({}), 0);
}

// Sub-assemblies are walked into and not counted themselves; an occurrence of another document
// type counts as one, which gives 2 + 3 = 5 for the usual model. A failure drops the occurrence or
// list it hits and the walk goes on: 4 without the first item, 2 without the sub-assembly's list.
TEST_F(VarnholtAPIUtilsTest, OccurrencesCountCountsPartsAtAllDepths) {
  const AutomationOccurrenceModel part;
  // With answers false the sub-assembly does not give its assembly interface; it then adds nothing
  // and is not counted as a part either.
  auto assembly = [](std::vector<AutomationOccurrenceModel> children, bool answers = true) {
    return AutomationOccurrenceModel{0x3003, answers, std::move(children)};
  };
  const std::vector<AutomationOccurrenceModel> twoPartsAndThree = {part, part, assembly({part, part, part})};
  struct Case {
    const char* name;
    std::vector<AutomationOccurrenceModel> occurrences;
    std::vector<Failure> failures;
    int expected;
  };
  // The passes follow the order of the walk. Three top-level items are fetched before the first
  // one inside the sub-assembly, so passes = 3 loses one inner part and leaves 2 + 2 = 4. In the
  // nested model get_Count is called for the top level, the first sub-assembly and then the inner
  // one, so passes = 2 loses the two innermost parts and leaves 1.
  const Case cases[] = {
      {"two parts and a sub-assembly of three", twoPartsAndThree, {}, 5},
      {"nested sub-assemblies", {assembly({assembly({part, part}), part}), assembly({})}, {}, 3},
      {"other document kinds count as parts", {AutomationOccurrenceModel{0x3004, true, {}}, part}, {}, 2},
      {"empty assembly", {}, {}, 0},
      {"sub-assembly without its interface", {part, assembly({part, part}, false)}, {}, 1},
      {"no occurrences", twoPartsAndThree, {{"AssemblyComponentDefinition::get_Occurrences"}}, 0},
      {"no count", twoPartsAndThree, {{"Occurrences::get_Count"}}, 0},
      {"first item fails", twoPartsAndThree, {{"Occurrences::get_Item"}}, 4},
      {"the sub-assembly's occurrences fail", twoPartsAndThree,
       {{.call = "AssemblyComponentDefinition::get_Occurrences", .passes = 1}}, 2},
      {"the sub-assembly's count fails", twoPartsAndThree, {{.call = "Occurrences::get_Count", .passes = 1}}, 2},
      {"the sub-assembly's first item fails", twoPartsAndThree, {{.call = "Occurrences::get_Item", .passes = 3}}, 4},
      {"the innermost count fails", {assembly({assembly({part, part}), part}), assembly({})},
       {{.call = "Occurrences::get_Count", .passes = 2}}, 1},
      {"type fails", twoPartsAndThree, {{"Occurrence::get_DefinitionDocumentType"}}, 4},
      {"definition fails", {assembly({part}), part}, {{"Occurrence::get_Definition"}}, 1},
      {"query fails", {assembly({part}), part}, {{"AssemblyComponentDefinition::QueryInterface"}}, 1},
      {"no assembly definition", twoPartsAndThree, {{"Document::get_AssemblyComponentDefinition"}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutomationDocumentModel model;
    model.occurrences = c.occurrences;
    YKxSceneDoc* doc = Document(0x3003, model);
    Fail(c.failures);
    EXPECT_EQ(api::GetOccurrencesCount(doc), c.expected);
    // The count above has used up the failures, so they are armed again; the yes-or-no answer has
    // to agree with the count under the same failures.
    Fail(c.failures);
    EXPECT_EQ(api::DocumentHasOccurrences(doc), c.expected > 0);
  }
  AutomationDocumentModel model;
  model.occurrences = twoPartsAndThree;
  EXPECT_EQ(api::GetOccurrencesCount(Document(0x3002, model)), 0);
}

// The accepted codes run from 11268 to 11271, with the code on either side refused. Code 11269
// counts for part and assembly documents but not for a 0x3004 document, and a failed read gives
// false.
TEST_F(VarnholtAPIUtilsTest, IsMetricLengthUnitsAtTheEdgesOfItsCodes) {
  struct Case {
    LONG documentType;
    LONG code;
    std::vector<Failure> failures;
    bool expected;
  };
  const Case cases[] = {
      {0x3002, 11267, {}, false}, {0x3002, 11268, {}, true}, {0x3002, 11271, {}, true},
      {0x3002, 11272, {}, false}, {0x3003, 11269, {}, true}, {0x3004, 11269, {}, false},
      {0x3002, 11269, {{"UnitsOfMeasure::get_LengthUnits"}}, false},
      {0x3003, 11269, {{"Document::get_UnitsOfMeasure"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.documentType) + " " + std::to_string(c.code));
    AutomationDocumentModel model;
    model.lengthUnits = c.code;
    YKxSceneDoc* doc = Document(c.documentType, model);
    Fail(c.failures);
    EXPECT_EQ(api::IsMetricLengthUnits(doc), c.expected);
  }
  EXPECT_FALSE(api::IsMetricLengthUnits(nullptr));
}

// Two separate chains start at the document: one by way of the BIM component to the origin, the
// other by way of the display and ground plane settings to the two vectors. A break in one must
// leave the other's answer intact, hence two expected flags.
TEST_F(VarnholtAPIUtilsTest, SettingsThroughThePartOrTheAssemblyInterface) {
  struct Case {
    LONG documentType;
    std::vector<Failure> failures;
    bool origin;
    bool vectors;
  };
  const Case cases[] = {
      {0x3002, {}, true, true},
      {0x3003, {}, true, true},
      {0x3004, {}, false, false},
      {0x3002, {{"ComponentDefinition::get_BIMComponent"}}, false, true},
      {0x3003, {{"BIMComponent::get_Orientation"}}, false, true},
      {0x3002, {{"Orientation::get_Origin"}}, false, true},
      {0x3002, {{"Document::get_DisplaySettings"}}, true, false},
      {0x3003, {{"DisplaySettings::get_GroundPlaneSettings"}}, true, false},
      {0x3002, {{"GroundPlaneSettings::get_FirstOrientation"}}, true, false},
      {0x3002, {{"GroundPlaneSettings::get_SecondOrientation"}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.documentType) + (c.failures.empty() ? "" : c.failures[0].call));
    AutomationDocumentModel model;
    model.buildingOrigin = {1.0, 2.0, 3.0};
    model.groundPlaneFirst = {0.0, 0.0, 1.0};
    model.groundPlaneSecond = {1.0, 0.0, 0.0};
    YKxSceneDoc* doc = Document(c.documentType, model);
    Fail(c.failures);
    // The getters are nested without checks between them, so each has to accept the empty pointer
    // of a failed step before it and pass the emptiness on.
    api::PointPtr origin = api::OrbiskOrientationOrigin(api::GetBIMComponent(doc));
    ASSERT_EQ(static_cast<bool>(origin), c.origin);
    if (origin) {
      double x = 0, y = 0, z = 0;
      origin->get_X(&x), origin->get_Y(&y), origin->get_Z(&z);
      EXPECT_EQ(HyGePoint3d(x, y, z), HyGePoint3d(1.0, 2.0, 3.0));
    }
    api::UnitVectorPtr first, second;
    EXPECT_EQ(api::GetOrientationVectors(api::GetGroundPlaneSettings(api::GetDisplaySettings(doc)), first, second),
              c.vectors);
    if (c.vectors) {
      // These two components also tell the vectors apart: if they were swapped, both would read 0.
      double z = 0, x = 0;
      first->get_Z(&z);
      second->get_X(&x);
      EXPECT_EQ(z, 1.0);
      EXPECT_EQ(x, 1.0);
    }
  }
}

TEST_F(VarnholtAPIUtilsTest, GetInternalGuidReadsTheInternalName) {
  AutomationDocumentModel model;
  model.internalName = L"{4E2B0D10-0000-4000-8000-000000000001}";
  YKxSceneDoc* doc = Document(0x3002, model);
  EXPECT_TRUE(api::GetInternalGuid(doc) == L"{4E2B0D10-0000-4000-8000-000000000001}");
  standin::FailNext("Document::get_InternalName");
  EXPECT_EQ(api::GetInternalGuid(doc).m_str, nullptr);
  EXPECT_EQ(api::GetInternalGuid(nullptr).m_str, nullptr);
}

// The eye is the target moved back along y by the distance between camera and target. From (3, 4,
// 0) to the origin that is 5, giving (0, -5, 0); a camera 10 above (1, 2, 3) gives y = 2 - 10 =
// -8. If camera and target coincide, the eye falls on the target and the call still succeeds.
TEST_F(VarnholtAPIUtilsTest, GetCameraFrontLooksAlongYFromTheCameraDistance) {
  struct Case {
    HyGePoint3d target, camera, eye;
  };
  const Case cases[] = {
      {{0, 0, 0}, {3, 4, 0}, {0, -5, 0}},
      {{1, 2, 3}, {1, 2, 13}, {1, -8, 3}},
      {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.camera.x + c.camera.y * 10 + c.camera.z * 100);
    YKxSceneDoc* doc = Document(0x3002);
    NQxViewOrientation orientation;
    orientation.SetFixedCamera(c.camera, c.target, 1.0, 1.0, {0, 1, 0}, 0.0);
    doc->SetViewOrientation(orientation);
    HyGePoint3d target, eye;
    HyGeVector3d up;
    ASSERT_TRUE(api::GetCameraFront(doc, target, eye, up));
    EXPECT_EQ(target, c.target);
    EXPECT_TRUE(eye.isEqualTo(c.eye));
    EXPECT_EQ(up, HyGeVector3d(0, 0, 1));
  }
  HyGePoint3d target, eye;
  HyGeVector3d up;
  EXPECT_FALSE(api::GetCameraFront(nullptr, target, eye, up));
}

// The camera and view calls of SetViewFrontAndHome, in order, for a document
// looking from (3, 4, 0) at the origin.
const std::vector<std::string> kFrontAndHomeCalls = {
    "TransientGeometry::CreatePoint (0,0,0)",
    "TransientGeometry::CreatePoint (0,-5,0)",
    "TransientGeometry::CreateUnitVector (0,0,1)",
    "Document::get_Views",
    "Views::get_Item 1",
    "View::Activate",
    "View::get_Camera",
    "Camera::put_Eye (0,-5,0)",
    "Camera::put_Target (0,0,0)",
    "Camera::put_UpVector (0,0,1)",
    "Camera::Apply",
    "View::Update",
    "Camera::put_ViewOrientationType 10759",
    "Camera::ApplyWithoutTransition",
    "Camera::Apply",
    "View::SetCurrentAsHome -1",
};

// The failing call is journaled too, so a failure at index n leaves n + 1 calls: View::Activate at
// index 5 leaves six. Camera::Apply occurs twice, at 10 and 14, and passes = 1 selects the second;
// Camera::ApplyWithoutTransition at 13 has a name of its own and does not use up that pass.
TEST_F(VarnholtAPIUtilsTest, SetViewFrontAndHomeCallsInOrderAndStopsAtAFailure) {
  // Document::get_Views is written out in full, unlike the class prefixes, so that other Document
  // calls in the journal stay out of the comparison.
  const std::initializer_list<std::string> prefixes = {"TransientGeometry::", "Document::get_Views", "Views::",
                                                       "View::", "Camera::"};
  // Each failing step: the calls before it and it are made, none after.
  struct Case {
    const char* call;
    std::size_t journaledUpTo;  // index in kFrontAndHomeCalls of the failing call
    int passes = 0;             // calls of that name that succeed first
  };
  const Case cases[] = {
      {nullptr, kFrontAndHomeCalls.size() - 1},
      {"TransientGeometry::CreatePoint", 0},
      {"TransientGeometry::CreatePoint", 1, 1},
      {"TransientGeometry::CreateUnitVector", 2},
      {"Document::get_Views", 3},
      {"Views::get_Item", 4},
      {"View::Activate", 5},
      {"View::get_Camera", 6},
      {"Camera::put_Eye", 7},
      {"Camera::put_Target", 8},
      {"Camera::put_UpVector", 9},
      {"Camera::Apply", 10},
      {"View::Update", 11},
      {"Camera::put_ViewOrientationType", 12},
      {"Camera::ApplyWithoutTransition", 13},
      {"Camera::Apply", 14, 1},
      {"View::SetCurrentAsHome", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call ? c.call : "none") + " after " + std::to_string(c.passes));
    YKxSceneDoc* doc = Document(0x3002);
    NQxViewOrientation orientation;
    orientation.SetFixedCamera({3, 4, 0}, {0, 0, 0}, 1.0, 1.0, {0, 1, 0}, 0.0);
    doc->SetViewOrientation(orientation);
    if (c.call) standin::FailAfter(c.call, c.passes);
    standin::ClearJournal();
    EXPECT_EQ(api::SetViewFrontAndHome(doc), c.call == nullptr);
    EXPECT_EQ(Calls(prefixes), std::vector<std::string>(kFrontAndHomeCalls.begin(),
                                                         kFrontAndHomeCalls.begin() + c.journaledUpTo + 1));
  }
  EXPECT_FALSE(api::SetViewFrontAndHome(nullptr));
  YKxSceneDoc* noGeometry = Document(0x3002);
  standin::FailNext("Application::get_TransientGeometry");
  EXPECT_FALSE(api::SetViewFrontAndHome(noGeometry));
}

// Apply comes last, after eye, target and up vector, so a failure in one of these leaves the
// camera without an Apply.
TEST_F(VarnholtAPIUtilsTest, PointCameraGivesFalseAtTheFirstFailingCall) {
  YKxSceneDoc* doc = Document(0x3002);
  api::TransientGeometryPtr geometry = api::GetTransientGeometry(doc);
  ASSERT_TRUE(geometry);
  api::PointPtr eye, target;
  api::UnitVectorPtr up;
  ASSERT_TRUE(api::CreatePoint(eye, {1, 2, 3}, geometry));
  ASSERT_TRUE(api::CreatePoint(target, {4, 5, 6}, geometry));
  ASSERT_TRUE(api::CreateUnitVector(up, {0, 1, 0}, geometry));
  api::CameraPtr camera;
  ASSERT_EQ(api::GetFirstView(api::GetApiDoc(doc))->get_Camera(&camera), S_OK);
  const std::vector<std::string> all = {"Camera::put_Eye (1,2,3)", "Camera::put_Target (4,5,6)",
                                        "Camera::put_UpVector (0,1,0)", "Camera::Apply"};
  const char* steps[] = {nullptr, "Camera::put_Eye", "Camera::put_Target", "Camera::put_UpVector", "Camera::Apply"};
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    SCOPED_TRACE(steps[i] ? steps[i] : "none");
    if (steps[i]) standin::FailNext(steps[i]);
    standin::ClearJournal();
    EXPECT_EQ(api::PointCamera(camera, eye, target, up), steps[i] == nullptr);
    // The null entry at the front of steps shifts the indexes by one, so the index of a failing
    // step equals the number of calls made, itself included: put_Target at index 2 leaves two.
    const std::size_t made = steps[i] ? i : all.size();
    EXPECT_EQ(Calls({"Camera::"}), std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(made)));
  }
  EXPECT_FALSE(api::PointCamera({}, eye, target, up));
}

// The sixteen doubles run row by row with the axes as columns: x = (0, 1, 0) fills cells 0, 4 and
// 8, the origin (1, 2, 3) fills cells 3, 7 and 11, and the last row is 0, 0, 0, 1.
TEST_F(VarnholtAPIUtilsTest, MatrixFromACoordinateSystemGivesItsSixteenDoubles) {
  YKxSceneDoc* doc = Document(0x3002);
  api::TransientGeometryPtr geometry = api::GetTransientGeometry(doc);
  api::PointPtr origin;
  api::UnitVectorPtr x, y, z;
  ASSERT_TRUE(api::CreatePoint(origin, {1, 2, 3}, geometry));
  ASSERT_TRUE(api::CreateUnitVector(x, {0, 1, 0}, geometry));
  ASSERT_TRUE(api::CreateUnitVector(y, {-1, 0, 0}, geometry));
  ASSERT_TRUE(api::CreateUnitVector(z, {0, 0, 1}, geometry));
  api::MatrixPtr matrix = api::CreateMatrix(doc, origin, x, y, z);
  ASSERT_TRUE(matrix);
  double cells[17];
  // The seventeenth cell is a guard: it must still hold 99 afterwards, which shows that no more
  // than sixteen doubles were written.
  std::fill(std::begin(cells), std::end(cells), 99.0);
  ASSERT_TRUE(api::ExtractMatrixData(matrix, cells));
  const double expected[17] = {0, -1, 0, 1, 1, 0, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1, 99};
  for (int i = 0; i < 17; ++i) EXPECT_EQ(cells[i], expected[i]) << i;

  // (0, 1, 0) x (-1, 0, 0) is (0, 0, 1); with the operands swapped the z value would be -1.
  api::UnitVectorPtr cross = api::CrossProduct(x, y);
  ASSERT_TRUE(cross);
  double crossZ = 0;
  cross->get_Z(&crossZ);
  EXPECT_EQ(crossZ, 1.0);
  EXPECT_FALSE(api::CrossProduct(x, {}));
  EXPECT_FALSE(api::ToVector(nullptr, x));
  struct Case {
    const char* name;
    api::PointPtr origin;
    api::UnitVectorPtr x;
    std::vector<Failure> failures;
  };
  // Each case takes away one thing the matrix needs, either an argument or a call, while y and z
  // stay valid.
  const Case empty[] = {
      {"no origin", {}, x, {}},
      {"no axis", origin, {}, {}},
      {"no transient geometry", origin, x, {{"Application::get_TransientGeometry"}}},
      {"no matrix", origin, x, {{"TransientGeometry::CreateMatrix"}}},
  };
  for (const Case& c : empty) {
    SCOPED_TRACE(c.name);
    Fail(c.failures);
    EXPECT_FALSE(api::CreateMatrix(doc, c.origin, c.x, y, z));
  }
  EXPECT_FALSE(api::CreateMatrix(nullptr, origin, x, y, z));
  EXPECT_FALSE(api::ExtractMatrixData({}, cells));
  EXPECT_FALSE(api::ExtractMatrixData(matrix, nullptr));
  standin::FailNext("Matrix::GetMatrixData");
  EXPECT_FALSE(api::ExtractMatrixData(matrix, cells));
}

// A matrix that answers an array of the given type, lower bound and length.
class ArrayMatrix : public AutomationObject<YKxAutomationMatrix> {
 public:
  ArrayMatrix(VARTYPE type, LONG lower, ULONG length) : m_type(type), m_lower(lower), m_length(length) {}
  HRESULT SetCoordinateSystem(YKxAutomationPoint*, YKxAutomationVector*, YKxAutomationVector*,
                              YKxAutomationVector*) override {
    return E_NOTIMPL;
  }
  // The new array passes to the caller, who has to destroy it. Its elements are 1, 2, 3 and so on
  // from the lower bound upwards, so a reader that ignores the bound gives shifted values.
  HRESULT GetMatrixData(SAFEARRAY** cells) override {
    *cells = SafeArrayCreateVector(m_type, m_lower, m_length);
    for (LONG i = 0; i < static_cast<LONG>(m_length); ++i) {
      LONG index = m_lower + i;
      double value = i + 1;
      LONG whole = i + 1;
      // SafeArrayPutElement copies from the address it is given, so that must be a variable of the
      // array's element type: a double for VT_R8, a 32-bit LONG for VT_I4.
      SafeArrayPutElement(*cells, &index, m_type == VT_R8 ? static_cast<void*>(&value) : static_cast<void*>(&whole));
    }
    return S_OK;
  }

 private:
  VARTYPE m_type;
  LONG m_lower;
  ULONG m_length;
};

TEST_F(VarnholtAPIUtilsTest, MatrixDataIsReadOnlyFromSixteenDoubles) {
  const struct Case {
    const char* name;
    VARTYPE type;
    LONG lower;
    ULONG length;
    bool read;
  } cases[] = {
      {"sixteen doubles", VT_R8, 0, 16, true},
      {"sixteen doubles from index 1", VT_R8, 1, 16, true},
      {"seventeen doubles: the first sixteen", VT_R8, 0, 17, true},
      {"fifteen doubles", VT_R8, 0, 15, false},
      {"none", VT_R8, 0, 0, false},
      {"sixteen 32-bit integers", VT_I4, 0, 16, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    api::MatrixPtr matrix;
    // Attach takes over the new object's reference without adding another, so the matrix ends with
    // this pointer and does not show in the final object count.
    matrix.Attach(new ArrayMatrix(c.type, c.lower, c.length));
    double cells[17];
    std::fill(std::begin(cells), std::end(cells), 99.0);
    EXPECT_EQ(api::ExtractMatrixData(matrix, cells), c.read);
    // After an accepted read cells 0 to 15 hold 1 to 16 and the guard keeps its 99. After a
    // refusal the whole buffer keeps 99, so the array has to be checked before a first cell is
    // written.
    for (int i = 0; i < 17; ++i) EXPECT_EQ(cells[i], c.read && i < 16 ? i + 1 : 99.0) << i;
  }
}

// Text and flags work independently. An empty text adds no message even with the error flag set,
// the error flag is passed on as the boolean of AddMessage, and the section start comes before the
// message and Show after it.
TEST_F(VarnholtAPIUtilsTest, PushStringIntoErrorManagerMakesTheAskedCallsInOrder) {
  const std::string start = "ErrorManager::StartMessageSection";
  const std::string show = "ErrorManager::Show \"Varnholt-Osrik Interop\" -1 0";
  struct Case {
    const wchar_t* text;
    bool begin, error, shown;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {L"", true, false, false, {start}},
      {L"", false, true, false, {}},
      {L"Bad face", false, true, false, {"ErrorManager::AddMessage \"Bad face\" true empty"}},
      {L"Note", true, false, true, {start, "ErrorManager::AddMessage \"Note\" false empty", show}},
      {L"", false, false, true, {show}},
  };
  api::ApplicationPtr application = api::GetApiApp(Document(0x3002));
  ASSERT_TRUE(application);
  for (const Case& c : cases) {
    SCOPED_TRACE(standin::detail::Narrow(c.text) + (c.begin ? " begin" : "") + (c.shown ? " show" : ""));
    standin::ClearJournal();
    api::PushStringIntoErrorManager(application, CString(c.text), c.begin, c.error, c.shown);
    EXPECT_EQ(Calls({"ErrorManager::"}), c.calls);
  }
  standin::ClearJournal();
  standin::FailNext("Application::get_ErrorManager");
  api::PushStringIntoErrorManager(application, CString(L"lost"), true, true, true);
  EXPECT_TRUE(Calls({"ErrorManager::"}).empty());
  api::PushStringIntoErrorManager({}, CString(L"lost"), true, true, true);
  // The manager's refusals are not the caller's concern.
  standin::FailNext("ErrorManager::StartMessageSection");
  standin::ClearJournal();
  api::PushStringIntoErrorManager(application, CString(L"kept"), true, false, false);
  EXPECT_EQ(Calls({"ErrorManager::"}),
            (std::vector<std::string>{start, "ErrorManager::AddMessage \"kept\" false empty"}));
}

// The text needs a BSTR before it can be passed on. If that allocation fails, the function throws
// a _com_error with the out-of-memory code 0x8007000E, whereas the failed error manager calls
// above are passed over in silence.
TEST_F(VarnholtAPIUtilsTest, AFailedStringAllocationRaisesOutOfMemory) {
  api::ApplicationPtr application = api::GetApiApp(Document(0x3002));
  ASSERT_TRUE(application);
  standin::FailNext("SysAllocString");
  try {
    api::PushStringIntoErrorManager(application, CString(L"text"), false, false, false);
    ADD_FAILURE() << "nothing thrown";
  } catch (const _com_error& error) {
    EXPECT_EQ(static_cast<DWORD>(error.Error()), 0x8007000Eu);
  }
}

// The cache is process-wide, so its first setting is seen in a process of its
// own: the test's body runs again in a child that starts afresh.
TEST_F(VarnholtAPIUtilsTest, TheApplicationIsCachedOnceItIsHad) {
  // The threadsafe style runs the test program anew for the child instead of just forking, so the
  // child's cache is unset even if earlier tests have filled it here.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child answers by its exit code, because a failed expectation inside it would not reach the
  // parent. A failed QueryInterface must not be cached: that call and the one without a document
  // give nothing, yet the next one succeeds. From then on another document and an empty document
  // pointer both get the same application, with no further QueryInterface in the journal.
  EXPECT_EXIT(
      {
        standin::Reset();
        YKxSceneDoc* first = Document(0x3002);
        YKxSceneDoc* second = Document(0x3003);
        standin::FailNext("Application::QueryInterface");
        const bool emptyAfterFailure = !api::GetApiApp(first) && !api::GetApiApp(api::DocumentPtr());
        api::ApplicationPtr had = api::GetApiApp(first);
        standin::ClearJournal();
        api::ApplicationPtr again = api::GetApiApp(second);
        api::ApplicationPtr withoutDocument = api::GetApiApp(api::DocumentPtr());
        const bool one = had && had.p == again.p && had.p == withoutDocument.p &&
                         static_cast<IUnknown*>(had.p) == standin::AutomationApplication() &&
                         !standin::JournalHas("Automation Application::QueryInterface");
        std::_Exit(emptyAfterFailure && one ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
