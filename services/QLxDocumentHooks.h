#pragma once
// The two questions the options manager and the common utilities ask of the
// document helpers (document/), which sit above services: is a document that a
// translation would write to already open, and is the host's construction
// environment enabled. services asks through this table and never includes
// document/; the module fills it with the document helpers' answers at static
// initialisation (module/QLxModuleStatics.cpp), before anything can ask.
class CString;
class QLxOptionsManager;
class YKxSceneDoc;

struct QLxDocumentHooks {
  // QLxVrnUtils::IsOpenInDocument.
  YKxSceneDoc* (*isOpenInDocument)(QLxOptionsManager* options, CString& name, bool assembly, bool both);
  // QLxVrnUtils::IsConstructionEnvironmentEnabled.
  bool (*isConstructionEnvironmentEnabled)();

  static const QLxDocumentHooks& Get();
};
