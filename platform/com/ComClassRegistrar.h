#pragma once
// Registers a stand-in's COM class for CoCreateInstance for as long as the
// registrar lives; a stand-in keeps one as a static object:
//
//   const ComClassRegistrar g_domDocument(CLSID_DOMDocument60,
//       [](REFIID riid, void** object) { return ComCreate<DomDocument>(riid, object); });
//
// The factory creates a new object and gives it as the interface `riid` names.
// These registrations survive standin::Reset.
#include <functional>

#include "platform/com/Guid.h"

using ComClassFactory = std::function<HRESULT(REFIID riid, void** object)>;

class ComClassRegistrar {
 public:
  ComClassRegistrar(REFCLSID clsid, ComClassFactory factory);
  ~ComClassRegistrar();
  ComClassRegistrar(const ComClassRegistrar&) = delete;
  ComClassRegistrar& operator=(const ComClassRegistrar&) = delete;

 private:
  CLSID m_clsid;
};
