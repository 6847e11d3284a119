#pragma once
// A VARIANT owning a one-dimensional safe array of `vt` holding the items, in order.
#include <vector>

#include "platform/com/CComVariant.h"
#include "platform/com/SafeArray.h"

template <class T>
CComVariant ArrayOf(VARTYPE vt, const std::vector<T>& items) {
  SAFEARRAY* array = SafeArrayCreateVector(vt, 0, static_cast<ULONG>(items.size()));
  for (LONG i = 0; i < static_cast<LONG>(items.size()); ++i) {
    T item = items[static_cast<std::size_t>(i)];
    SafeArrayPutElement(array, &i, &item);
  }
  CComVariant v;
  v.vt = static_cast<VARTYPE>(VT_ARRAY | vt);
  v.parray = array;
  return v;
}
