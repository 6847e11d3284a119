#pragma once
// Test controls of the COM stand-in.
//
// Classes: RegisterComClass makes a class known to CoCreateInstance until the
// next standin::Reset, ahead of a stand-in's own class of the same CLSID (so a
// test can replace one, or make its creation fail by a factory returning the
// error). Reset also takes the calling thread out of COM: a test that creates
// objects calls CoInitializeEx first, as the host does for the library.
//
// Failures (standin::FailNext): "CoCreateInstance", "VariantCopy",
// "SysAllocString", "SysAllocStringLen", "SafeArrayCreate",
// "SafeArrayCreateVector", "SafeArrayCopy", "SafeArrayPutElement",
// "CreateStreamOnHGlobal"; each fails the way the call reports failure (null
// or E_OUTOFMEMORY).
//
// Counts of what is alive, for a test to compare before and after a run:
// BSTRs, safe arrays, objects built on ComObject.
#include "platform/com/ComClassRegistrar.h"

namespace standin {

void RegisterComClass(REFCLSID clsid, ComClassFactory factory);

long long LiveBstrs();
long long LiveSafeArrays();
long long LiveComObjects();

}  // namespace standin
