#pragma once
// Base of MFC's exceptions. MFC throws exceptions by pointer, made on the heap;
// the handler that catches one ends it with Delete(), never with delete:
//   try { ... } catch (CFileException* e) { ... e->Delete(); }
// Delete() frees only an exception that was made with new, so it is also safe
// on one that lives on the stack (such as one handed to CFile::Open).
#include <cstddef>

class CException {
 public:
  CException() = default;
  virtual ~CException() = default;
  CException(const CException&) = delete;
  CException& operator=(const CException&) = delete;

  void Delete();

  static void* operator new(std::size_t size);
  static void operator delete(void* memory);
};
