// The client context: the empty documents it makes, associative import and
// derived newer-version files into them, placing in place, closing and
// disconnecting documents.
#include "services/QLxKJxClientContext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "OptionsManagerFixture.h"
#include "document/QLxVrnTemplateHelper.h"
#include "platform/automation/AutomationDocument.h"
#include "platform/kn/KNxBase.h"
#include "platform/standin/AutomationControls.h"
#include "platform/standin/Controls.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/WinControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/YKxHolmgateSupport.h"
#include "platform/yk/YKxResultCodes.h"
#include "services/QLxMessageIds.h"
#include "support/ScratchFolder.h"

// Forwards to DisconnectInPlaceEdit of the context for the last test. It stands in the global
// namespace because a class inside the unnamed one below could not be named from any other source
// file.
class QLxKJxClientContextTestAccess {
 public:
  static void DisconnectInPlaceEdit(QLxKJxClientContext& context, YKxSceneDoc* document) {
    context.DisconnectInPlaceEdit(document);
  }
};

namespace {

using enum eQLxOptions;

// Kept as a DWORD because the value does not fit a positive 32-bit signed number; the tables cast
// it to long, the return type of the calls they check.
constexpr DWORD kUnexpected = 0x8000FFFF;
// Serves both to register a support and to ask for the import, so a support is found when the two
// match. Its text form also appears in the journal line of the request.
constexpr ZOxGUID kTranslatorId = {0x11111111, 0x2222, 0x3333, {4, 4, 5, 5, 6, 6, 7, 7}};

// A context as a translator derives it: it notes the post commands and may
// say that the active command places a component.
struct RecordingContext : QLxKJxClientContext {
  // Noting the command instead of running it lets a test see that AssociateImport got as far as
  // handing over the work, and whether the document was an existing one.
  void PostImportCommand(const std::wstring& file, bool existing) override {
    posted.push_back("import " + standin::detail::Narrow(file) + (existing ? " existing" : " new"));
  }
  void PostDeriveCommand(const std::wstring& file, QLxOptionsManager* options) override {
    posted.push_back("derive " + standin::detail::Narrow(file) + (options ? " options" : " none"));
  }
  // Also notes the document asked about, so a test can tell a false answer from a question that
  // was never put.
  bool IsPlaceComponentCmd(YKxSceneDoc* document) override {
    askedPlace.push_back(document);
    return placeCommand;
  }
  std::vector<std::string> posted;
  std::vector<YKxSceneDoc*> askedPlace;
  bool placeCommand = false;
};

// A translator support that answers one document type and notes the question.
struct TypedSupport : YKxHolmgateSupport {
  explicit TypedSupport(DocumentTypeEnum answer) : type(answer) {}
  DocumentTypeEnum GetDocumentType(const wchar_t* file, DWORD flags) const override {
    // The flags are noted along with the file name, which shows what the context passed on. The
    // list is mutable because this override is const.
    asked.push_back(standin::detail::Narrow(file) + " " + std::to_string(flags));
    return type;
  }
  DocumentTypeEnum type;
  mutable std::vector<std::string> asked;
};

// Options with associative import and option 108 and 109 given.
class AssociativeOptions : public ExposedOptionsManager {
 public:
  // The values View7 and Pos2 are picked to be recognised again in the journal lines of the
  // executed requests.
  AssociativeOptions() {
    Support({DesignViewRepresentation, PositionalRepresentation});
    SetOptionValue(DesignViewRepresentation, QLxOptionsValue(CString(L"View7")));
    SetOptionValue(PositionalRepresentation, QLxOptionsValue(CString(L"Pos2")));
  }

 protected:
  bool IsAssociativeImportSupported() const override { return true; }
};

class ClientContext : public OptionsManagerFixture {
 protected:
  void SetUp() override {
    OptionsManagerFixture::SetUp();
    // The template helper outlives a single test, so it is destroyed before and after each one to
    // keep a helper from an earlier test out of this one.
    QLxVrnTemplateHelper::Destroy();
    // The mapping below needs a real folder, so set-up ends here without one.
    ASSERT_FALSE(m_drive.Path().empty());
    standin::MapDrive(L'T', m_drive.Path());
  }
  void TearDown() override {
    QLxVrnTemplateHelper::Destroy();
    OptionsManagerFixture::TearDown();
  }
  // A fresh host world between table rows, with the drive mapped again.
  void Fresh() {
    // The reset comes first, because it would also undo a mapping made before it. Anything a row
    // arranges, such as failures, documents or view settings, therefore has to follow the call to
    // Fresh.
    standin::Reset();
    QLxVrnTemplateHelper::Destroy();
    standin::MapDrive(L'T', m_drive.Path());
  }
  static std::vector<std::string> Lines(std::initializer_list<std::string> prefixes) {
    return standin::JournalLinesStartingWith(prefixes);
  }
  // Compares whole lines, so the arguments in the text have to match as well as the name of the
  // call.
  static bool Has(const std::string& line) {
    for (const std::string& l : standin::Journal())
      if (l == line) return true;
    return false;
  }

  ScratchFolder m_drive;
  RecordingContext m_context;
};

TEST_F(ClientContext, GetGivesOneInstance) { EXPECT_EQ(&QLxKJxClientContext::Get(), &QLxKJxClientContext::Get()); }

TEST_F(ClientContext, CreateDocByTypeAndTemplateFile) {
  struct Case {
    const char* name;
    DocumentTypeEnum type;
    bool templateFile;
    YKxDocumentType wantKind;
    std::vector<std::string> wantCalls;  // the creation calls, in order
  };
  // Just these calls are compared, in order; other journal lines do not disturb the result.
  const std::initializer_list<std::string> creation = {"OpenAsTemplate", "KYxPartDoc::CreateNewDocument",
                                                       "YKxDocTemplate::CreateNewDocument", "LoadApplet"};
  // A template file, when there is one, wins over both other ways. Without it a part comes from
  // the part factory, after an applet has been loaded, and an assembly comes from the template
  // helper. A type that is neither falls back to a part.
  const Case cases[] = {
      {"part from its template file", kPartDocumentObject, true, kYKxPartDocument,
       {"OpenAsTemplate T:\\Templates\\Standard.vhp 1 0"}},
      {"part from the factory", kPartDocumentObject, false, kYKxPartDocument,
       {"LoadApplet 1", "KYxPartDoc::CreateNewDocument"}},
      {"any other type is a part", static_cast<DocumentTypeEnum>(0), false, kYKxPartDocument,
       {"LoadApplet 1", "KYxPartDoc::CreateNewDocument"}},
      {"assembly from its template file", kAssemblyDocumentObject, true, kYKxAssemblyDocument,
       {"OpenAsTemplate T:\\Templates\\Standard.vha 1 0"}},
      {"assembly from the template helper", kAssemblyDocumentObject, false, kYKxAssemblyDocument,
       {"YKxDocTemplate::CreateNewDocument"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // A drive of its own for each row keeps the template files written for one row from being
    // found by the next. It replaces the mapping that Fresh has just made.
    ScratchFolder drive;
    standin::MapDrive(L'T', drive.Path());
    // Both templates are written whatever the row asks for, so the choice between .vhp and .vha
    // has to come from the document type.
    if (c.templateFile) {
      drive.Write("Templates/Standard.vhp", "");
      drive.Write("Templates/Standard.vha", "");
      standin::SetTemplatesFolder(L"T:\\Templates\\");
    }
    IUnknown* automation = nullptr;
    YKxSceneDoc* document = m_context.CreateDoc(c.type, &automation);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetDocumentType(), c.wantKind);
    EXPECT_EQ(Lines(creation), c.wantCalls);
    // The arguments can be compared just where the factory ran, which is for parts made without a
    // template file.
    if (!c.templateFile && c.wantKind == kYKxPartDocument) {
      EXPECT_EQ(standin::PartDocFactoryCalls(),
                (std::vector<standin::PartDocFactoryCall>{
                    {PYxBODY(), false, 1.0, HyGePoint3d::kOrigin, KNxBase::g_guid, false, L"", false, L"", nullptr}}));
    }
    // The interface comes back with a reference that belongs to the caller, hence the Release.
    ASSERT_NE(automation, nullptr);
    automation->Release();
  }
}

TEST_F(ClientContext, CreateDocRunsInTheSkipScopeWithAutoDeleteOffForTheQuery) {
  IUnknown* automation = nullptr;
  YKxSceneDoc* document = m_context.CreateDoc(kPartDocumentObject, &automation);
  ASSERT_NE(document, nullptr);
  automation->Release();
  // Copied at this point so that the second CreateDoc below adds nothing to it. The first and last
  // lines can then prove that the skip setting encloses the whole creation and is switched off
  // again at the end.
  const std::vector<std::string> journal = standin::Journal();
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "KDWx::SkipAltRepOnLoad on");
  EXPECT_EQ(journal.back(), "KDWx::SkipAltRepOnLoad off");
  // Auto-delete has to be off at the moment of the query and back on once CreateDoc returns, so
  // the journal shows the first and the document itself the second.
  EXPECT_TRUE(Has("ExternalQueryInterface Part1 autoDelete=0"));
  EXPECT_TRUE(document->GetAutoDelete()) << "restored after the query";

  // Without a place to put it, the interface is let go, and the document is still made.
  EXPECT_NE(m_context.CreateDoc(kAssemblyDocumentObject, nullptr), nullptr);
}

TEST_F(ClientContext, CreateDocOnAPartActivatesTheMasterViewAndRunsTheHostStep) {
  struct Case {
    const char* name;
    bool templateFile;
    const wchar_t* activeView;  // of new documents; empty: the master
    bool setUpPending;
    bool wantActivate, wantStep;
  };
  // The two steps are independent of each other: the view request depends on the active view alone
  // and the host step on the pending set-up alone. The last row shows that a part opened from a
  // template gets both.
  const Case cases[] = {
      {"factory, master active, nothing pending", false, L"", false, false, false},
      {"factory, another view active", false, L"Other", false, true, false},
      {"factory, set-up pending", false, L"", true, false, true},
      {"template, another view active, set-up pending", true, L"Other", true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    ScratchFolder drive;
    standin::MapDrive(L'T', drive.Path());
    if (c.templateFile) {
      drive.Write("Templates/Standard.vhp", "");
      standin::SetTemplatesFolder(L"T:\\Templates\\");
    }
    // These settings apply to documents made later, so they must be in place before CreateDoc.
    standin::SetNewDocumentActiveDesignView(c.activeView);
    standin::SetNewPartSetUpPending(c.setUpPending);
    YKxSceneDoc* document = m_context.CreateDoc(kPartDocumentObject, nullptr);
    ASSERT_NE(document, nullptr);
    // A master view that is already active must not be activated again; the first row expects no
    // request at all.
    EXPECT_EQ(Has("Execute HVxActivateDesignViewRequest(name=Master, 0)"), c.wantActivate);
    EXPECT_EQ(Has("KYxNewPartSetUp::Complete Part1 0"), c.wantStep);
    // However the part began, it ends with its master view active. The cast holds because the type
    // asked for was a part.
    EXPECT_TRUE(static_cast<KYxPartDoc*>(document)->IsActiveDVMaster());
  }
}

TEST_F(ClientContext, CreateDocGivesNullAndLeavesNothingOpenWhenItFails) {
  struct Case {
    const char* name;
    DocumentTypeEnum type;
    const char* failure;
    bool wantClosed;  // a document was made and closed again
  };
  // The first two rows fail before there is a document, so there is nothing to close. The other
  // two fail when the finished document is asked for its automation interface, and the document
  // must then be closed again.
  const Case cases[] = {
      {"no part document", kPartDocumentObject, "KYxPartDoc::CreateNewDocument", false},
      {"no assembly document", kAssemblyDocumentObject, "YKxDocTemplate::CreateNewDocument", false},
      {"the part's automation document", kPartDocumentObject, "YKxSceneDoc::ExternalQueryInterface", true},
      {"the assembly's automation document", kAssemblyDocumentObject, "YKxSceneDoc::ExternalQueryInterface", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Armed after Fresh, so that the reset does not clear it.
    standin::FailNext(c.failure);
    IUnknown* automation = nullptr;
    EXPECT_EQ(m_context.CreateDoc(c.type, &automation), nullptr);
    EXPECT_EQ(automation, nullptr);
    // The caller gets null and could not close a document left behind, so none may stay open.
    EXPECT_TRUE(standin::OpenDocuments().empty());
    EXPECT_EQ(standin::JournalHas("CloseDocumentAndViews"), c.wantClosed);
  }
}

// AssociateImport makes a document if it has to and then posts the command; the import itself does
// not run here.
TEST_F(ClientContext, AssociateImport) {
  struct Case {
    const char* name;
    bool existing;
    bool support;  // registered for ".stp", answering an assembly
    const char* failure;
    long want;
    std::vector<YKxDocumentType> wantMade;
    std::vector<std::string> wantAsked;
    std::vector<std::string> wantPosted;
  };
  // With an existing document no type is needed, so the support is not asked even though it is
  // registered. A new document takes the type the support answers, or is a part without one. If no
  // document can be made, the call returns the error and posts nothing.
  const Case cases[] = {
      {"into the existing document", true, true, nullptr, 0, {}, {}, {"import T:\\in\\gear.stp existing"}},
      {"new, the support's type", false, true, nullptr, 0, {kYKxAssemblyDocument}, {"T:\\in\\gear.stp 7"},
       {"import T:\\in\\gear.stp new"}},
      {"new, a part without support", false, false, nullptr, 0, {kYKxPartDocument}, {},
       {"import T:\\in\\gear.stp new"}},
      {"new, no document", false, false, "KYxPartDoc::CreateNewDocument", static_cast<long>(kUnexpected), {}, {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    RecordingContext context;
    TypedSupport support(kAssemblyDocumentObject);
    // Registered in capitals but asked for with "gear.stp", so the extension has to match without
    // regard to case.
    if (c.support) YKxHolmgateSupport::RegisterExtension(L"STP", &support);
    if (c.failure) standin::FailNext(c.failure);
    IUnknown* automation = nullptr;
    // The last argument, 7, must reach the support unchanged, which is why the expected question
    // reads "T:\in\gear.stp 7".
    EXPECT_EQ(context.AssociateImport(nullptr, CComBSTR(L"T:\\in\\gear.stp"), &automation, c.existing, 7), c.want);
    std::vector<YKxDocumentType> made;
    for (YKxSceneDoc* document : standin::OpenDocuments()) made.push_back(document->GetDocumentType());
    EXPECT_EQ(made, c.wantMade);
    // An automation interface is handed out exactly when a document was made. For an existing
    // document the pointer stays null, and there is nothing to release.
    EXPECT_EQ(automation != nullptr, !c.wantMade.empty());
    if (automation) automation->Release();
    EXPECT_EQ(support.asked, c.wantAsked);
    EXPECT_EQ(context.posted, c.wantPosted);
  }
}

// Unlike AssociateImport, this call runs the import request at once and reports through an error
// code and the document reference.
TEST_F(ClientContext, DoAssociativeImport) {
  struct Case {
    const char* name;
    bool documentGiven;
    bool options;
    bool support;  // registered under the translator's id, answering an assembly
    const char* failure;
    DWORD wantError;
    bool wantDocument;  // `document` set afterwards
    bool wantRequest;
  };
  // Missing options are noticed before a document is made, so the caller's null pointer stays
  // null. Later failures leave the new document with the caller. A request that cannot be created
  // counts as missing input, while a request that runs and fails passes on its own error.
  const Case cases[] = {
      {"into the document given", true, true, false, nullptr, 0, true, true},
      {"a new part without support", false, true, false, nullptr, 0, true, true},
      {"a new document of the support's type", false, true, true, nullptr, 0, true, true},
      {"no options: no document made", false, false, true, nullptr, QLxMessageIds::IDS_QL_ERROR_MISSING_INPUT, false, false},
      {"no options, document given", true, false, false, nullptr, QLxMessageIds::IDS_QL_ERROR_MISSING_INPUT, true, false},
      {"no document can be made", false, true, false, "KYxPartDoc::CreateNewDocument", QLxMessageIds::IDS_QL_ERROR_MISSING_INPUT,
       false, false},
      {"no request can be made", false, true, false, "JLxAssociativeImportReq::Create", QLxMessageIds::IDS_QL_ERROR_MISSING_INPUT,
       true, false},
      {"the request's failure", false, true, false, "JLxAssociativeImportReq", YKX_E_REQUEST_FAILED, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    TypedSupport support(kAssemblyDocumentObject);
    // The support is looked up by translator id here, not by file extension as in AssociateImport.
    if (c.support) YKxHolmgateSupport::RegisterSupport(kTranslatorId, &support);
    YKxSceneDoc* given = c.documentGiven ? standin::NewPartDoc(L"T:\\given.vhp") : nullptr;
    AssociativeOptions options;
    if (c.failure) standin::FailNext(c.failure);
    // Passed by reference: a null pointer asks for a new document and receives it, and a given
    // document has to come back unchanged.
    YKxSceneDoc* document = given;
    IUnknown* automation = nullptr;
    ZOxResult result = m_context.DoAssociativeImport(document, L"T:\\in\\gear.stp", c.options ? &options : nullptr,
                                                     kTranslatorId, &automation);
    EXPECT_EQ(result.GetErrorCode(), c.wantError);
    EXPECT_EQ(document != nullptr, c.wantDocument);
    if (given) { EXPECT_EQ(document, given); }
    if (document && !given) {
      // A document made here is the caller's, whatever became of the import.
      EXPECT_EQ(standin::OpenDocuments(), std::vector<YKxSceneDoc*>{document});
      // The support decides the type of a new document, and without one the result is a part.
      EXPECT_EQ(document->GetDocumentType(), c.support ? kYKxAssemblyDocument : kYKxPartDocument);
      ASSERT_NE(automation, nullptr);
      automation->Release();
    }
    if (!document) { EXPECT_TRUE(standin::OpenDocuments().empty()); }
    // The question is put just when a new document is needed and options are present. The number
    // 4294967295 is a DWORD with all bits set, passed because this call has no flags of its own to
    // hand on.
    EXPECT_EQ(support.asked, c.support && c.options && !given ? std::vector<std::string>{"T:\\in\\gear.stp 4294967295"}
                                                             : std::vector<std::string>{});
    // A failing request was still submitted, so this line is expected for it, while the Execute
    // line below is expected on success alone.
    EXPECT_EQ(Has("ProcessChangeRequest JLxAssociativeImportReq 0 1"), c.wantRequest || c.wantError == YKX_E_REQUEST_FAILED);
    // View7 comes from option values set in AssociativeOptions, which proves that the options
    // reach the request and not just the context.
    EXPECT_EQ(Has("Execute JLxAssociativeImportReq(file=T:\\in\\gear.stp, translator=" +
                  standin::detail::Narrow(kTranslatorId.GetName()) + ", sources=0, designView=View7)"),
              c.wantRequest);
  }
}

TEST_F(ClientContext, DeriveFutureFile) {
  struct Case {
    const char* name;
    bool documentGiven, options;
    const char* failure;
    long want;
    // Counts the given document as well, so 1 means either that it was used and nothing was added,
    // or that one new part was made.
    std::size_t wantOpen;
    std::vector<std::string> wantPosted;
  };
  // Null options are accepted and passed on as they are, which the posted text shows as "none".
  // When no part can be made, nothing is posted.
  const Case cases[] = {
      {"the document given: nothing made", true, true, nullptr, 0, 1, {"derive T:\\new.vhp options"}},
      {"a new part", false, false, nullptr, 0, 1, {"derive T:\\new.vhp none"}},
      {"no part can be made", false, true, "KYxPartDoc::CreateNewDocument", static_cast<long>(kUnexpected), 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    RecordingContext context;
    YKxSceneDoc* given = c.documentGiven ? standin::NewPartDoc(L"T:\\given.vhp") : nullptr;
    ExposedOptionsManager options;
    if (c.failure) standin::FailNext(c.failure);
    YKxSceneDoc* document = given;
    // No place for an automation interface is given; the document must be made all the same.
    EXPECT_EQ(context.DeriveFutureFile(document, L"T:\\new.vhp", c.options ? &options : nullptr, nullptr), c.want);
    EXPECT_EQ(standin::OpenDocuments().size(), c.wantOpen);
    if (given) { EXPECT_EQ(document, given); }
    if (c.wantOpen == 1) { EXPECT_EQ(document->GetDocumentType(), kYKxPartDocument); }
    EXPECT_EQ(context.posted, c.wantPosted);
  }
}

TEST_F(ClientContext, DoDeriveFutureFile) {
  struct Case {
    const char* name;
    bool documentGiven, options;
    const char* failure;
    DWORD wantError;
    std::string wantExecute;  // empty: the request did not run
  };
  // The common start of the two expected journal lines; the rows add what the options contribute.
  const std::string derived = "Execute GVxDerivedFuturePartRequest(file=T:\\new.vhp, sources=0, component=0, ";
  // Options may be absent here, unlike in DoAssociativeImport: the request then runs with an empty
  // design view and an empty positional representation. Failing to make the part or the request is
  // reported as missing input, and a request that fails hands on its own code.
  const Case cases[] = {
      {"the document given, with options", true, true, nullptr, 0, derived + "designView=View7, positional=Pos2)"},
      {"a new part, without options", false, false, nullptr, 0, derived + "designView=, positional=)"},
      {"no part can be made", false, true, "KYxPartDoc::CreateNewDocument", QLxMessageIds::IDS_QL_ERROR_MISSING_INPUT, ""},
      {"no request can be made", true, true, "GVxDerivedFuturePartRequest::Create", QLxMessageIds::IDS_QL_ERROR_MISSING_INPUT, ""},
      {"the request's failure", true, true, "GVxDerivedFuturePartRequest", YKX_E_REQUEST_FAILED, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    YKxSceneDoc* given = c.documentGiven ? standin::NewPartDoc(L"T:\\given.vhp") : nullptr;
    AssociativeOptions options;
    // Armed after the given document is made, so the failure strikes the call under test and not
    // the preparation.
    if (c.failure) standin::FailNext(c.failure);
    YKxSceneDoc* document = given;
    ZOxResult result = m_context.DoDeriveFutureFile(document, L"T:\\new.vhp", c.options ? &options : nullptr, nullptr);
    EXPECT_EQ(result.GetErrorCode(), c.wantError);
    if (given) { EXPECT_EQ(document, given); }
    // The pointer and the list of open documents have to agree, so no failure may leave a document
    // open that the caller does not know about.
    EXPECT_EQ(document != nullptr, !standin::OpenDocuments().empty());
    EXPECT_EQ(Lines({"Execute GVxDerivedFuturePartRequest"}),
              c.wantExecute.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.wantExecute});
  }
}

TEST_F(ClientContext, InPlaceComponent) {
  struct Case {
    const char* name;
    bool active;
    std::vector<standin::NameValueEntry> map;  // none: no map
    bool withMap;
    bool placeCommand;
    bool want, wantAsked;
  };
  // The checks come in a fixed order. Without an active document the answer is false, whatever the
  // map says. Next an AssmPlace entry of 1 gives true without asking the command, even where the
  // command would say no. In the other rows the command decides.
  const Case cases[] = {
      {"no active document", false, {{L"AssmPlace", CComVariant(1)}}, true, true, false, false},
      {"AssmPlace over the command", true, {{L"AssmPlace", CComVariant(1)}}, true, false, true, false},
      {"a map without AssmPlace asks the command", true, {{L"Other", CComVariant(1)}}, true, true, true, true},
      {"no map asks the command", true, {}, false, true, true, true},
      {"no map, no place command", true, {}, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    // Made in every row but activated just where the row says so, so the first row shows that an
    // open document alone is not enough.
    YKxSceneDoc* active = standin::NewAssemblyDoc(L"T:\\top.vha");
    if (c.active) standin::SetActiveDocument(active);
    RecordingContext context;
    context.placeCommand = c.placeCommand;
    CComPtr<NameValueMap> map = standin::NewNameValueMap(c.map);
    // A null map is valid and differs from a map without the entry, although both lead to the
    // command being asked.
    EXPECT_EQ(context.InPlaceComponent(c.withMap ? map.p : nullptr), c.want);
    EXPECT_EQ(context.askedPlace, c.wantAsked ? std::vector<YKxSceneDoc*>{active} : std::vector<YKxSceneDoc*>{});
  }
  Fresh();
  standin::SetActiveDocument(standin::NewPartDoc());
  // The shared instance is used here because RecordingContext replaces the question about the
  // command with its own answer.
  EXPECT_FALSE(QLxKJxClientContext::Get().InPlaceComponent(nullptr)) << "the base's command places nothing";
}

TEST_F(ClientContext, CloseDocWithViewClosesTheDocument) {
  YKxSceneDoc* kept = standin::NewPartDoc(L"T:\\kept.vhp");
  YKxSceneDoc* closed = standin::NewPartDoc(L"T:\\closed.vhp");
  // A null document is ignored; the journal check below would show a close call for it.
  m_context.CloseDocWithView(nullptr);
  m_context.CloseDocWithView(closed);
  // The other open document has to survive, so closing must go by the document passed in.
  EXPECT_EQ(standin::OpenDocuments(), std::vector<YKxSceneDoc*>{kept});
  EXPECT_EQ(Lines({"CloseDocumentAndViews"}), std::vector<std::string>{"CloseDocumentAndViews closed.vhp"});
}

TEST_F(ClientContext, DisconnectInPlaceEditOnlyWhenConnected) {
  struct Case {
    const char* name;
    // Three states are needed: a document without a server has to be told apart from one whose
    // server exists but is not connected.
    std::optional<bool> server;  // none: no server; else connected or not
    bool want;
  };
  const Case cases[] = {
      {"no server", std::nullopt, false},
      {"not connected", false, false},
      {"connected", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fresh();
    YKxSceneDoc* document = standin::NewPartDoc(L"T:\\embedded.vhp");
    standin::SetInPlaceEditServer(document, c.server);
    QLxKJxClientContextTestAccess::DisconnectInPlaceEdit(m_context, document);
    // The second call finds the connection already gone and must do nothing, so a connected
    // document still gives a single Disconnect line.
    QLxKJxClientContextTestAccess::DisconnectInPlaceEdit(m_context, document);
    EXPECT_EQ(Lines({"YKxInPlaceEditor::Disconnect"}),
              c.want ? std::vector<std::string>{"YKxInPlaceEditor::Disconnect embedded.vhp"}
                     : std::vector<std::string>{});
  }
  // A null document has to be accepted as well, with no effect to check beyond the return.
  QLxKJxClientContextTestAccess::DisconnectInPlaceEdit(m_context, nullptr);
}

}  // namespace
