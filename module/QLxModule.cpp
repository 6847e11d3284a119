#include "module/QLxModule.h"

#include <dlfcn.h>

#include "platform/mfc/AfxExtensionModule.h"
#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxUtil.h"
#include "report/QLxReportResourceMap.h"
#include "services/QLxKSWConnector.h"
#include "services/QLxModuleStatics.h"
#include "services/QLxQBLConverterResult.h"
#include "services/QLxTransResult.h"

namespace {

constexpr DWORD kFacility = 74;
constexpr const wchar_t* kResourceLibrary = L"HolmgateRes.dll";

// Plain data, set before any dynamic initialisation runs.
AFX_EXTENSION_MODULE g_extensionModule;
QLxKSWConnector* g_connector = nullptr;

BOOL processAttach(HINSTANCE module) {
  if (!AfxInitExtensionModule(g_extensionModule, module)) return FALSE;
  HINSTANCE& resourceLibrary = QLxModuleStatics::ResourceLibrary();
  resourceLibrary = AfxLoadLibrary(ZOxUtil::GetLPResourceDLLPath(kResourceLibrary).c_str());
  if (!resourceLibrary) return FALSE;
  g_extensionModule.hResource = resourceLibrary;
  QLxQBLConverterResult::InitResMap();
  InitTransResultResMap();
  QLxReportResourceHandle::Get().InitReportResMap();
  if (!ZOx::GetFacilityHInst(kFacility)) ZOx::RegisterLibrary(resourceLibrary, kFacility);
  g_connector = new QLxKSWConnector();
  g_connector->Register();
  return TRUE;
}

BOOL processDetach() {
  if (g_connector) {
    g_connector->Revoke();
    delete g_connector;
    g_connector = nullptr;
  }
  HINSTANCE& resourceLibrary = QLxModuleStatics::ResourceLibrary();
  AfxFreeLibrary(resourceLibrary);
  resourceLibrary = nullptr;
  AfxTermExtensionModule(g_extensionModule, FALSE);
  return TRUE;
}

// Internal linkage, so another module's DllMain can never stand in for ours.
BOOL entryPoint(HINSTANCE module, DWORD reason) {
  switch (reason) {
    case DLL_PROCESS_ATTACH: return processAttach(module);
    case DLL_PROCESS_DETACH: return processDetach();
    default: return TRUE;
  }
}

HMODULE ownBase() {
  Dl_info info{};
  return dladdr(reinterpret_cast<void*>(&ownBase), &info) ? info.dli_fbase : nullptr;
}

// The loader's calls on load and unload. Their priority puts them after every
// prioritised static of the module (QLxModuleStatics.cpp), which is all that
// attach touches.
[[gnu::constructor(30100)]] void onLoad() { entryPoint(ownBase(), DLL_PROCESS_ATTACH); }
[[gnu::destructor(30100)]] void onUnload() { entryPoint(ownBase(), DLL_PROCESS_DETACH); }

}  // namespace

extern "C" BOOL DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
  return entryPoint(module, reason);
}

HMODULE QLxModule::GetModuleHandle() { return ownBase(); }
HINSTANCE QLxModule::GetResourceHandle() { return QLxModuleStatics::ResourceLibrary(); }
