/*
 * Tests one-dimensional SAFEARRAYs: their bounds, element types, ownership and failures. Elements
 * go in and come out as copies, so text is duplicated and interface pointers gain a reference, and
 * the array gives up its own copies when it is destroyed. The fixture compares the numbers of live
 * strings and arrays before and after each test, so a leak anywhere in a test body fails it.
 */
#include "platform/com/SafeArray.h"

#include <gtest/gtest.h>

#include <string>

#include "ComTestObjects.h"
#include "platform/com/Bstr.h"
#include "platform/com/CComBSTR.h"
#include "platform/com/CComVariant.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"

namespace {

class SafeArrayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    // The baselines are taken after the reset, so a reset that changes the counts does not disturb
    // the comparison.
    m_bstrs = standin::LiveBstrs();
    m_arrays = standin::LiveSafeArrays();
  }
  void TearDown() override {
    EXPECT_EQ(standin::LiveBstrs(), m_bstrs);
    EXPECT_EQ(standin::LiveSafeArrays(), m_arrays);
  }

 private:
  long long m_bstrs = 0;
  long long m_arrays = 0;
};

// SafeArrayGetElement hands out a copy that the caller must free. The length is taken from
// SysStringLen, which keeps embedded NULs and gives 0 for a null string.
std::wstring elementText(SAFEARRAY* array, LONG index) {
  BSTR b = nullptr;
  EXPECT_EQ(SafeArrayGetElement(array, &index, &b), S_OK);
  std::wstring result(b ? b : L"", SysStringLen(b));
  SysFreeString(b);
  return result;
}

TEST_F(SafeArrayTest, BoundsOfVectorsAndArrays) {
  // The element count comes first and the lower bound second, so this means three elements with
  // indexes 1 to 3.
  SAFEARRAYBOUND bound{3, 1};
  struct Case {
    const char* name;
    SAFEARRAY* array;
    // The upper bound is lower + count - 1 and belongs to the array: -2 + 2 - 1 = -1. An empty
    // array from 0 has -1, so a loop from lower to upper does not run.
    LONG lower, upper;
  } cases[] = {
      {"vector from 0", SafeArrayCreateVector(VT_BSTR, 0, 4), 0, 3},
      {"array from 1", SafeArrayCreate(VT_I4, 1, &bound), 1, 3},
      {"negative lower bound", SafeArrayCreateVector(VT_R8, -2, 2), -2, -1},
      {"empty", SafeArrayCreateVector(VT_I8, 0, 0), 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.array, nullptr);
    LONG lower = 99, upper = 99;
    EXPECT_EQ(SafeArrayGetLBound(c.array, 1, &lower), S_OK);
    EXPECT_EQ(SafeArrayGetUBound(c.array, 1, &upper), S_OK);
    EXPECT_EQ(lower, c.lower);
    EXPECT_EQ(upper, c.upper);
    // Dimensions are numbered from 1, so 2 is already outside a one-dimensional array.
    EXPECT_EQ(SafeArrayGetLBound(c.array, 2, &lower), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayGetDim(c.array), 1u);
    EXPECT_EQ(SafeArrayDestroy(c.array), S_OK);
  }
  // A second dimension is refused with null, as is an element type that has no value to store.
  SAFEARRAYBOUND two[2] = {{2, 0}, {2, 0}};
  EXPECT_EQ(SafeArrayCreate(VT_I4, 2, two), nullptr);
  EXPECT_EQ(SafeArrayCreateVector(VT_EMPTY, 0, 1), nullptr);
}

TEST_F(SafeArrayTest, ElementTypesAndSizes) {
  struct Case {
    VARTYPE vt;
    // The sizes are those of a 64-bit process: 8 for strings and interface pointers and 24 for a
    // VARIANT. VT_BOOL takes 2 bytes, unlike a C++ bool.
    UINT size;
  } cases[] = {{VT_BOOL, 2}, {VT_I1, 1},    {VT_UI1, 1},  {VT_I2, 2},      {VT_UI2, 2},     {VT_I4, 4},
               {VT_UI4, 4},  {VT_INT, 4},   {VT_UINT, 4}, {VT_R4, 4},      {VT_ERROR, 4},   {VT_I8, 8},
               {VT_UI8, 8},  {VT_R8, 8},    {VT_BSTR, 8}, {VT_UNKNOWN, 8}, {VT_DISPATCH, 8}, {VT_VARIANT, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.vt);
    SAFEARRAY* array = SafeArrayCreateVector(c.vt, 0, 2);
    ASSERT_NE(array, nullptr);
    VARTYPE vt = VT_EMPTY;
    EXPECT_EQ(SafeArrayGetVartype(array, &vt), S_OK);
    // VT_INT and VT_I4 have the same size, yet the array remembers which one it was created with.
    EXPECT_EQ(vt, c.vt);
    EXPECT_EQ(SafeArrayGetElemsize(array), c.size);
    SafeArrayDestroy(array);
  }
}

TEST_F(SafeArrayTest, TextElementsAreCopiedInAndOut) {
  SAFEARRAY* names = SafeArrayCreateVector(VT_BSTR, 0, 3);
  {
    CComBSTR first(L"Bolt"), withNul(3, L"a\0b");
    LONG i = 0;
    // A string is passed as the BSTR itself, not as its address, unlike the numbers and variants
    // in the tests below.
    EXPECT_EQ(SafeArrayPutElement(names, &i, first), S_OK);
    i = 2;
    EXPECT_EQ(SafeArrayPutElement(names, &i, withNul), S_OK);
    EXPECT_EQ(SafeArrayPutElement(names, &i, withNul), S_OK);  // replaces, freeing the old copy
  }  // the array keeps its own copies
  EXPECT_EQ(elementText(names, 0), L"Bolt");
  EXPECT_EQ(elementText(names, 1), L"");  // never written: null
  EXPECT_EQ(elementText(names, 2), std::wstring(L"a\0b", 3));

  // The indexes just outside 0 to 2. Both directions refuse them, and b stays null, so nothing
  // needs freeing.
  for (LONG bad : {-1, 3}) {
    BSTR b = nullptr;
    EXPECT_EQ(SafeArrayGetElement(names, &bad, &b), DISP_E_BADINDEX);
    EXPECT_EQ(SafeArrayPutElement(names, &bad, b), DISP_E_BADINDEX);
  }

  SAFEARRAY* copy = nullptr;
  ASSERT_EQ(SafeArrayCopy(names, &copy), S_OK);
  // The original goes first, so the read below works only if the copy has its own strings.
  EXPECT_EQ(SafeArrayDestroy(names), S_OK);
  EXPECT_EQ(elementText(copy, 0), L"Bolt");
  EXPECT_EQ(SafeArrayDestroy(copy), S_OK);
}

TEST_F(SafeArrayTest, NumbersThroughElementsAndData) {
  SAFEARRAY* ids = SafeArrayCreateVector(VT_I8, 0, 3);
  for (LONG i = 0; i < 3; ++i) {
    // The values exceed 32 bits, so an element cut to a LONG would show up in the checks.
    LONGLONG value = (i + 1) * 5000000000LL;
    ASSERT_EQ(SafeArrayPutElement(ids, &i, &value), S_OK);
  }
  void* data = nullptr;
  // Access locks the array, and a locked array refuses to be destroyed. Each access needs exactly
  // one matching release; a second one is an error.
  ASSERT_EQ(SafeArrayAccessData(ids, &data), S_OK);
  EXPECT_EQ(static_cast<LONGLONG*>(data)[2], 15000000000LL);
  EXPECT_EQ(SafeArrayDestroy(ids), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(SafeArrayUnaccessData(ids), S_OK);
  EXPECT_EQ(SafeArrayUnaccessData(ids), E_UNEXPECTED);
  LONG i = 1;
  LONGLONG read = 0;
  EXPECT_EQ(SafeArrayGetElement(ids, &i, &read), S_OK);
  EXPECT_EQ(read, 10000000000LL);
  EXPECT_EQ(SafeArrayDestroy(ids), S_OK);
}

TEST_F(SafeArrayTest, InterfaceAndVariantElementsHoldReferences) {
  int destroyed = 0;
  auto* probe = new comtest::Probe(&destroyed);
  SAFEARRAY* objects = SafeArrayCreateVector(VT_DISPATCH, 0, 1);
  SAFEARRAY* variants = SafeArrayCreateVector(VT_VARIANT, 0, 1);
  LONG i = 0;
  // An interface pointer is passed directly, while the variant below is passed by address.
  SafeArrayPutElement(objects, &i, static_cast<IDispatch*>(probe));
  CComVariant item(static_cast<IDispatch*>(probe));
  SafeArrayPutElement(variants, &i, &item);
  // The creator's reference and the one in item go away, which leaves one reference for each of
  // the two arrays.
  probe->Release();
  item.Clear();
  EXPECT_EQ(comtest::References(probe), 2u);

  IDispatch* got = nullptr;
  EXPECT_EQ(SafeArrayGetElement(objects, &i, &got), S_OK);
  EXPECT_EQ(got, static_cast<IDispatch*>(probe));
  got->Release();
  SAFEARRAY* copy = nullptr;
  SafeArrayCopy(objects, &copy);
  // Copying the array adds a reference for its element: objects, variants and copy now hold one
  // each.
  EXPECT_EQ(comtest::References(probe), 3u);
  SafeArrayDestroy(copy);
  SafeArrayDestroy(objects);
  // The variant array still holds the last reference, so the object goes only when that array
  // does.
  EXPECT_EQ(destroyed, 0);
  SafeArrayDestroy(variants);
  EXPECT_EQ(destroyed, 1);
}

TEST_F(SafeArrayTest, FailuresOnRequest) {
  standin::FailNext("SafeArrayCreateVector");
  EXPECT_EQ(SafeArrayCreateVector(VT_BSTR, 0, 1), nullptr);
  SAFEARRAYBOUND bound{1, 0};
  standin::FailNext("SafeArrayCreate");
  EXPECT_EQ(SafeArrayCreate(VT_BSTR, 1, &bound), nullptr);

  SAFEARRAY* names = SafeArrayCreateVector(VT_BSTR, 0, 2);
  CComBSTR name(L"x");
  // Element 0 stays null, so the copies below meet an empty string first and allocate only for
  // element 1.
  LONG i = 1;
  standin::FailNext("SafeArrayPutElement");
  EXPECT_EQ(SafeArrayPutElement(names, &i, name), E_OUTOFMEMORY);
  EXPECT_EQ(SafeArrayPutElement(names, &i, name), S_OK);
  SAFEARRAY* copy = reinterpret_cast<SAFEARRAY*>(1);
  standin::FailNext("SafeArrayCopy");
  EXPECT_EQ(SafeArrayCopy(names, &copy), E_OUTOFMEMORY);
  EXPECT_EQ(copy, nullptr);
  // The array is already being built when this allocation fails. The partial copy has to be freed
  // inside SafeArrayCopy, because the caller gets null; the counts in TearDown check it.
  standin::FailNext("SysAllocStringLen");  // copying the element fails part way
  EXPECT_EQ(SafeArrayCopy(names, &copy), E_OUTOFMEMORY);
  EXPECT_EQ(copy, nullptr);
  SafeArrayDestroy(names);
}

}  // namespace
