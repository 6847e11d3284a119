/*
 * Keeps CString items in a std::vector behind MFC's signed indexes. Reads and writes of an element
 * go through GetAt or ElementAt, whose at() throws std::out_of_range for a bad index; a negative
 * one becomes a huge size_t and throws too. InsertAt and RemoveAt use plain iterator arithmetic,
 * so the caller must pass a range that exists.
 */
#pragma once
// MFC's growable array of CString, indexed from 0.
#include <cstdint>
#include <vector>

#include "platform/mfc/CString.h"

using INT_PTR = std::intptr_t;

class CStringArray {
 public:
  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  bool IsEmpty() const { return m_items.empty(); }
  // -1 when empty, so a loop up to and including this bound runs zero times.
  INT_PTR GetUpperBound() const { return GetSize() - 1; }

  const CString& GetAt(INT_PTR index) const { return m_items.at(static_cast<std::size_t>(index)); }
  CString& ElementAt(INT_PTR index) { return m_items.at(static_cast<std::size_t>(index)); }
  const CString& operator[](INT_PTR index) const { return GetAt(index); }
  CString& operator[](INT_PTR index) { return ElementAt(index); }
  void SetAt(INT_PTR index, const CString& item) { ElementAt(index) = item; }

  // Returns the index of the new item.
  INT_PTR Add(const CString& item) {
    m_items.push_back(item);
    return GetSize() - 1;
  }
  void InsertAt(INT_PTR index, const CString& item) {
    m_items.insert(m_items.begin() + index, item);
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
  }
  void RemoveAll() { m_items.clear(); }

  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  std::vector<CString> m_items;
};
