#pragma once
// A host part document (document type 1). It holds its design-data part
// (GetPart, made with the document) and its explicit (construction)
// environment, and its kernel partition (GetPartition): the bodies of the
// document's design data live there and are deleted with the document. New
// part documents come from the host's part-document factory
// (CreateNewDocument) once the part applet is loaded.
// Its active part node (GetActivePartNode) is the part's scene node, made with
// the document in its segment; deleting it there leaves the document without
// one (null).
#include <memory>
#include <string>
#include <utility>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/jp/KYxPartNode.h"
#include "platform/kernel/PYxPartition.h"
#include "platform/kernel/PYxTypes.h"
#include "platform/kn/KNxIFOCollector.h"
#include "platform/kn/KNxPart.h"
#include "platform/yk/HVxSceneDoc.h"
#include "platform/yw/YWxExplicitEnv.h"
#include "platform/zox/ZOxGUID.h"

class CString;
class JPxGroupNode;
class KNxTranslatorCreateIFOHelper;
namespace standin::detail {
struct DocSceneTopAccess;
}

// A step of the host's set-up of a new part document, which the document
// hands out (KYxPartDoc::GetNewPartSetUp). Whether it is still pending is set
// by a test (standin::SetNewPartSetUpPending); Complete journals
// "KYxNewPartSetUp::Complete <title> <0|1>" and ends it. Its meaning is the host's.
class KYxNewPartSetUp {
 public:
  KYxNewPartSetUp(std::wstring title, bool pending) : m_title(std::move(title)), m_pending(pending) {}
  virtual ~KYxNewPartSetUp() = default;
  virtual bool IsPending() const { return m_pending; }
  virtual void Complete(bool flag);

 private:
  std::wstring m_title;
  bool m_pending;
};

class KYxPartDoc : public HVxSceneDoc {
 public:
  KYxPartDoc(const std::wstring& path, const std::wstring& title);
  ~KYxPartDoc() override;

  NHeRef<KNxPart> GetPart() const { return m_part; }
  YWxExplicitEnv* GetExplicitEnv() { return m_explicitEnv.get(); }
  PYxPartition* GetPartition() { return m_partition.get(); }
  // The numbers the document hands out for its bodies' default names: 1, 2, ...
  int NextBodyNumber() { return ++m_bodyNumbers; }
  // Opens the collector for editing, as the user would; journaled
  // "AutoEnterIFO <title> <collector name>".
  void AutoEnterIFO(const NHeRef<KNxIFOCollector>& collector);
  // Whether the active design view is the master view (true for a document
  // without design views).
  bool IsActiveDVMaster() const;
  // The document's new-part set-up step, owned by the document; with `create`
  // it is made on the first ask, otherwise null until then.
  virtual KYxNewPartSetUp* GetNewPartSetUp(bool create);

  // The host's part-document factory: a new, unsaved part document, or null
  // (fails as "KYxPartDoc::CreateNewDocument"). The arguments are the host's;
  // each call is recorded (standin::PartDocFactoryCalls), and the new document
  // is registered as being opened (YKxDocManager::GetDocBeingOpened).
  static KYxPartDoc* CreateNewDocument(const PYxBODY& body, bool flag, double scale, const HyGePoint3d& origin,
                                       const ZOxGUID& guid, bool second, const CString& name, bool third,
                                       const std::wstring& wideName, KNxTranslatorCreateIFOHelper* helper);

 private:
  NHeRef<KNxPart> m_part;
  std::unique_ptr<YWxExplicitEnv> m_explicitEnv;
  std::unique_ptr<PYxPartition> m_partition;
  int m_bodyNumbers = 0;

 public:
  // The scene node of the part being edited, whose children are the part's
  // displayed features (a KYxPartNode showing the part, made with the
  // document; the test controls can replace or remove it); the segment design
  // data is created in (the document's own).
  JPxGroupNode* GetActivePartNode() const { return m_activePartNode.GetTarget(); }
  NHeSegment* GetDCSegment() const { return GetSegment(); }

 private:
  friend struct standin::detail::DocSceneTopAccess;
  NHeRef<JPxGroupNode> m_activePartNode;
};
