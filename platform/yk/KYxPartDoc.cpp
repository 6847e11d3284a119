/*
 * Builds a part document with its part, environment, partition and part node, and provides the
 * factory for new ones. The factory notes its arguments, may fail on request, and otherwise
 * journals, creates and prepares a document.
 */
#include "platform/yk/KYxPartDoc.h"

#include "platform/mfc/CString.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/detail/YkHooks.h"

// The part node is built from m_part, so m_part must stay declared before m_activePartNode:
// members are initialised in declaration order.
KYxPartDoc::KYxPartDoc(const std::wstring& path, const std::wstring& title)
    : HVxSceneDoc(kYKxPartDocument, path, title),
      m_part(GetSegment()->Create<KNxPart>()),
      m_explicitEnv(std::make_unique<YWxExplicitEnv>(GetSegment())),
      m_partition(std::make_unique<PYxPartition>("part document")),
      m_activePartNode(GetSegment()->Create<KYxPartNode>(0, NHeRef<KNxComponent>(m_part))) {}

KYxPartDoc::~KYxPartDoc() = default;

void KYxPartDoc::AutoEnterIFO(const NHeRef<KNxIFOCollector>& collector) {
  // An empty collector is still journaled, with nothing after the title's trailing space.
  standin::detail::Record("AutoEnterIFO " + standin::detail::Narrow(GetTitle()) + " " +
                          (collector.HasTarget() ? standin::detail::Narrow(collector->GetName()) : std::string()));
}

const standin::detail::FailurePoint g_failsCreateNewDocument("KYxPartDoc::CreateNewDocument");

KYxPartDoc* KYxPartDoc::CreateNewDocument(const PYxBODY& body, bool flag, double scale, const HyGePoint3d& origin,
                                          const ZOxGUID& guid, bool second, const CString& name, bool third,
                                          const std::wstring& wideName, KNxTranslatorCreateIFOHelper* helper) {
  // Recorded ahead of the failure test, so a failed call still shows up among the factory calls
  // but not in the journal.
  standin::detail::RecordPartDocFactoryCall(
      {body, flag, scale, origin, guid, second, std::wstring(name.GetString()), third, wideName, helper});
  if (standin::detail::ShouldFail("KYxPartDoc::CreateNewDocument")) return nullptr;
  standin::detail::Record("KYxPartDoc::CreateNewDocument");
  // The arguments do not shape the new document; they live on just in the recorded call.
  KYxPartDoc* document = standin::NewPartDoc();
  standin::detail::PrepareNewDocument(document, true);
  return document;
}
