/*
 * Checks that _com_error keeps the HRESULT it was built from and turns it into a fixed English
 * text, and that _com_issue_error throws that same type.
 */
#include "platform/com/ComError.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/com/ComErrors.h"

namespace {

TEST(ComError, MessagesByCode) {
  // The number in an "IDispatch error" text is the code's distance from 0x80040200: 0x80041234 is
  // 0x1034 above it, which is 4148. The base code itself has distance 0 and gets the hexadecimal
  // form instead.
  struct Case {
    HRESULT hr;
    const wchar_t* message;
  } cases[] = {
      {E_FAIL, L"Unspecified error"},
      {E_OUTOFMEMORY, L"Not enough memory resources are available to complete this operation."},
      {REGDB_E_CLASSNOTREG, L"Class not registered"},
      {DISP_E_TYPEMISMATCH, L"Type mismatch."},
      {static_cast<HRESULT>(0x80040205u), L"IDispatch error #5"},
      {static_cast<HRESULT>(0x80041234u), L"IDispatch error #4148"},
      {static_cast<HRESULT>(0x80040200u), L"Unknown error 0x80040200"},
      {static_cast<HRESULT>(0xC0DE0001u), L"Unknown error 0xC0DE0001"},
  };
  for (const Case& c : cases) {
    const _com_error error(c.hr);
    EXPECT_EQ(error.Error(), c.hr);
    EXPECT_EQ(std::wstring(error.ErrorMessage()), c.message);
  }
}

TEST(ComError, IssueErrorThrowsTheCode) {
  try {
    _com_issue_error(E_FAIL);
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_FAIL);
    return;
  }
  // Reached only when the call returned normally, since the handler leaves the test.
  ADD_FAILURE() << "no exception";
}

}  // namespace
