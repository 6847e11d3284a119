#pragma once
// What services asks of the document helpers (document/), which sit above it:
// is a document that a translation would write to already open, is the host's
// construction environment enabled, and, for the client context, making new
// part and assembly documents and whether a placement is a drag of a component
// into an assembly. services asks through this table and never includes
// document/; the module fills it with the document helpers' answers at static
// initialisation (module/QLxModuleStatics.cpp), before anything can ask.
#include <string>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/kernel/PYxTypes.h"
#include "platform/zox/ZOxGUID.h"

class CString;
class HJxAssmDoc;
class KNxTranslatorCreateIFOHelper;
class KYxPartDoc;
class NameValueMap;
class QLxOptionsManager;
class YKxSceneDoc;

struct QLxDocumentHooks {
  // QLxVrnUtils::IsOpenInDocument.
  YKxSceneDoc* (*isOpenInDocument)(QLxOptionsManager* options, CString& name, bool assembly, bool both);
  // QLxVrnUtils::IsConstructionEnvironmentEnabled.
  bool (*isConstructionEnvironmentEnabled)();
  // QLxVrnTemplateHelper::CreateAssmDoc.
  HJxAssmDoc* (*createAssmDoc)(bool defaultView, bool withView);
  // QLxVrnTemplateHelper::CreateNewDocument.
  KYxPartDoc* (*createNewPartDoc)(const PYxBODY& body, bool flag, double scale, const HyGePoint3d& origin,
                                  const ZOxGUID& guid, bool second, const CString& name, bool third,
                                  const std::wstring& wideName, KNxTranslatorCreateIFOHelper* helper);
  // QLxVrnUtils::InDragPlaceComp.
  bool (*inDragPlaceComp)(NameValueMap* map);

  static const QLxDocumentHooks& Get();
};
