#include "platform/com/ComRuntime.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/com/ComClassRegistrar.h"
#include "platform/com/ComErrors.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {

struct Apartment {
  int entries = 0;
  DWORD model = COINIT_MULTITHREADED;
};

thread_local Apartment t_apartment;

struct Classes {
  std::mutex lock;
  std::map<CLSID, ComClassFactory> platform;  // from ComClassRegistrar
  std::map<CLSID, ComClassFactory> test;      // from standin::RegisterComClass
};

// A function-local static, because registrars in other source files may call this during static
// initialisation, before this file's own globals exist.
Classes& classes() {
  static Classes c;
  return c;
}

const standin::detail::ResetHook g_reset([] {
  {
    std::lock_guard guard(classes().lock);
    classes().test.clear();
  }
  // Thread-local, so this clears the entry count of just the thread that runs the hook.
  t_apartment = Apartment{};
});

std::string clsidText(REFCLSID clsid) {
  wchar_t wide[39];
  StringFromGUID2(clsid, wide, 39);
  return std::string(wide, wide + 38);
}

}  // namespace

HRESULT CoInitializeEx(LPVOID, DWORD model) {
  // Other flags are dropped, so 0x6 and 0x2 count as the same model.
  model = model & COINIT_APARTMENTTHREADED;
  if (t_apartment.entries > 0 && t_apartment.model != model) return RPC_E_CHANGED_MODE;
  t_apartment.model = model;
  return t_apartment.entries++ == 0 ? S_OK : S_FALSE;
}

HRESULT CoInitialize(LPVOID reserved) { return CoInitializeEx(reserved, COINIT_APARTMENTTHREADED); }

void CoUninitialize() {
  // An unmatched call leaves the count at 0; a negative count would slip past the entries == 0
  // test in CoCreateInstance.
  if (t_apartment.entries > 0) --t_apartment.entries;
}

const standin::detail::FailurePoint g_failsCoCreateInstance("CoCreateInstance");

HRESULT CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD context, REFIID riid, LPVOID* object) {
  // Journaled before the checks, so refused calls show up too.
  standin::detail::Record("CoCreateInstance " + clsidText(clsid));
  if (!object) return E_POINTER;
  *object = nullptr;
  if (t_apartment.entries == 0) return CO_E_NOTINITIALIZED;
  if (standin::detail::ShouldFail("CoCreateInstance")) return E_OUTOFMEMORY;
  if (outer) return CLASS_E_NOAGGREGATION;
  if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
  ComClassFactory factory;
  {
    std::lock_guard guard(classes().lock);
    auto found = classes().test.find(clsid);
    if (found == classes().test.end()) {
      found = classes().platform.find(clsid);
      if (found == classes().platform.end()) return REGDB_E_CLASSNOTREG;
    }
    // A copy, so the map entry may be replaced or erased once the lock is gone.
    factory = found->second;
  }
  // The factory runs outside the lock: it may create further objects.
  return factory(riid, object);
}

ComClassRegistrar::ComClassRegistrar(REFCLSID clsid, ComClassFactory factory) : m_clsid(clsid) {
  std::lock_guard guard(classes().lock);
  classes().platform[clsid] = std::move(factory);
}

ComClassRegistrar::~ComClassRegistrar() {
  std::lock_guard guard(classes().lock);
  classes().platform.erase(m_clsid);
}

void standin::RegisterComClass(REFCLSID clsid, ComClassFactory factory) {
  std::lock_guard guard(classes().lock);
  classes().test[clsid] = std::move(factory);
}
