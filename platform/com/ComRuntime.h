#pragma once
// The COM library calls: a thread enters COM with CoInitializeEx (or
// CoInitialize) and leaves with a matching CoUninitialize; CoCreateInstance
// then creates objects of the classes registered by CLSID (the stand-ins
// register theirs with ComClassRegistrar, tests with
// standin::RegisterComClass).
//
// CoCreateInstance answers, in this order: E_POINTER for a null out pointer;
// CO_E_NOTINITIALIZED on a thread that has not entered COM; E_OUTOFMEMORY when
// a test makes it fail (standin::FailNext("CoCreateInstance"));
// CLASS_E_NOAGGREGATION for an outer object (no class aggregates);
// REGDB_E_CLASSNOTREG for a class that is not registered or a context without
// CLSCTX_INPROC_SERVER (every class is an in-process server); else what the
// class's factory answers (E_NOINTERFACE for an interface it does not have).
// Each call is journaled as "CoCreateInstance {CLSID}".
#include "platform/com/Guid.h"
#include "platform/com/IUnknown.h"

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
inline constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
inline constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
inline constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
inline constexpr DWORD CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
inline constexpr DWORD CLSCTX_ALL = CLSCTX_SERVER | CLSCTX_INPROC_HANDLER;

inline constexpr DWORD COINIT_MULTITHREADED = 0x0;
inline constexpr DWORD COINIT_APARTMENTTHREADED = 0x2;

// S_OK for the thread's first entry, S_FALSE for a nested one,
// RPC_E_CHANGED_MODE (not counted) when the thread entered with the other
// model.
HRESULT CoInitializeEx(LPVOID reserved, DWORD model);
HRESULT CoInitialize(LPVOID reserved);
void CoUninitialize();

HRESULT CoCreateInstance(REFCLSID clsid, LPUNKNOWN outer, DWORD context, REFIID riid, LPVOID* object);
