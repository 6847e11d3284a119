/*
 * Fixes the memory layout of VARIANT at compile time, then tests who owns what when variants are
 * copied, cleared and converted. The type tag decides ownership: text, arrays and interface
 * pointers belong to the variant, while anything marked VT_BYREF is only pointed at. Several tests
 * prove this by counting live strings, arrays and references to a Probe. Failing calls must leave
 * their destination as it was, and standin::FailNext is used to provoke such failures inside a
 * copy.
 */
#include "platform/com/Variant.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>

#include "ComTestObjects.h"
#include "platform/com/Bstr.h"
#include "platform/com/CComVariant.h"
#include "platform/com/SafeArray.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"

namespace {

using comtest::Probe;
using comtest::References;

// The tag comes first and the payload members listed below begin together at byte 8, so reading a
// payload at a fixed offset works whatever the type.
static_assert(offsetof(VARIANT, vt) == 0);
static_assert(offsetof(VARIANT, boolVal) == 8 && offsetof(VARIANT, iVal) == 8 && offsetof(VARIANT, lVal) == 8 &&
              offsetof(VARIANT, intVal) == 8 && offsetof(VARIANT, llVal) == 8 && offsetof(VARIANT, dblVal) == 8 &&
              offsetof(VARIANT, bstrVal) == 8 && offsetof(VARIANT, parray) == 8 &&
              offsetof(VARIANT, pdispVal) == 8 && offsetof(VARIANT, punkVal) == 8 &&
              offsetof(VARIANT, pvarVal) == 8 && offsetof(VARIANT, byref) == 8);
static_assert(sizeof(VARIANT) == 24, "the size of a VARIANT on 64-bit Windows");
// LONG must be 4 bytes even where the compiler's own long has 8.
static_assert(sizeof(VARIANT_BOOL) == 2 && sizeof(LONG) == 4 && sizeof(INT) == 4);

// Only reads the string and leaves it with its owner. The length comes from SysStringLen, so
// embedded NULs survive and null becomes empty text.
std::wstring text(BSTR b) { return std::wstring(b ? b : L"", SysStringLen(b)); }

class VariantTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(VariantTest, PayloadMembersShareTheSameEightBytes) {
  VARIANT v;
  VariantInit(&v);
  EXPECT_EQ(v.vt, VT_EMPTY);
  // The low 16 bits are 0x0002 and the low 32 bits are 0x80000002, which is negative as a LONG.
  // The 1 above them is visible only through llVal.
  v.llVal = 0x0000000180000002LL;
  EXPECT_EQ(v.iVal, 2);  // the 16-bit payload is the low word
  EXPECT_EQ(v.lVal, static_cast<LONG>(0x80000002u));
  v.dblVal = 1.5;
  std::uint64_t bits = 0;
  // Copies the raw bytes instead of using another payload member. For 1.5 the exponent field is
  // 0x3FF and the top fraction bit is set, which gives 0x3FF8 followed by zeros.
  std::memcpy(&bits, reinterpret_cast<const unsigned char*>(&v) + 8, sizeof bits);
  EXPECT_EQ(bits, 0x3FF8000000000000ull);
}

// Each source is copied, the source is cleared, and the copy must still hold
// the value: nothing in the copy may point into what the source owned.
TEST_F(VariantTest, CopyIsDeepAndOutlivesTheSource) {
  const long long bstrs = standin::LiveBstrs();
  const long long arrays = standin::LiveSafeArrays();
  // The functions in the table capture the probe and the target by reference, so these must
  // outlive the loop.
  int destroyed = 0;
  Probe* probe = new Probe(&destroyed);
  LONG target = 7;

  struct Case {
    const char* name;
    // Fills an initialized variant, which then owns what was put in; the loop clears it. The check
    // may only read, because the loop clears the copy afterwards.
    std::function<void(VARIANT&)> make;
    std::function<void(const VARIANT&)> check;
  } cases[] = {
      {"text with an embedded NUL",
       [](VARIANT& v) {
         v.vt = VT_BSTR;
         v.bstrVal = SysAllocStringLen(L"a\0b", 3);
       },
       [](const VARIANT& v) { EXPECT_EQ(text(v.bstrVal), std::wstring(L"a\0b", 3)); }},
      {"null text",
       [](VARIANT& v) {
         v.vt = VT_BSTR;
         // A null string is a valid text value and has to stay null in the copy, not turn into an
         // empty string.
         v.bstrVal = nullptr;
       },
       [](const VARIANT& v) { EXPECT_EQ(v.bstrVal, nullptr); }},
      {"array of text",
       [](VARIANT& v) {
         v.vt = VT_ARRAY | VT_BSTR;
         v.parray = SafeArrayCreateVector(VT_BSTR, 0, 2);
         // Index 0 is left null, so the array copy also has to cope with an unset element.
         LONG i = 1;
         BSTR b = SysAllocString(L"second");
         SafeArrayPutElement(v.parray, &i, b);
         // The array made its own copy of the string, so this one is still ours to free.
         SysFreeString(b);
       },
       [](const VARIANT& v) {
         LONG i = 1;
         BSTR b = nullptr;
         ASSERT_EQ(SafeArrayGetElement(v.parray, &i, &b), S_OK);
         EXPECT_EQ(text(b), L"second");
         SysFreeString(b);
       }},
      {"array of variants holding text",
       [](VARIANT& v) {
         v.vt = VT_ARRAY | VT_VARIANT;
         v.parray = SafeArrayCreateVector(VT_VARIANT, 0, 1);
         // The item is destroyed when this function ends, so the array must hold its own copy of
         // the text as well.
         CComVariant item(L"inner");
         LONG i = 0;
         SafeArrayPutElement(v.parray, &i, &item);
       },
       [](const VARIANT& v) {
         void* data = nullptr;
         // Looks at the element in place, so there is no copy to free. The lock has to be released
         // again, or clearing the variant would fail with DISP_E_ARRAYISLOCKED.
         SafeArrayAccessData(v.parray, &data);
         EXPECT_EQ(text(static_cast<VARIANT*>(data)[0].bstrVal), L"inner");
         SafeArrayUnaccessData(v.parray);
       }},
      {"interface",
       [&](VARIANT& v) {
         v.vt = VT_DISPATCH;
         v.pdispVal = probe;
         // This reference belongs to the variant and is given back when the source is cleared.
         probe->AddRef();
       },
       [&](const VARIANT& v) {
         EXPECT_EQ(v.pdispVal, static_cast<IDispatch*>(probe));
         EXPECT_EQ(References(probe), 2u);  // ours and the copy's
       }},
      {"64-bit integer",
       [](VARIANT& v) {
         v.vt = VT_I8;
         v.llVal = -5000000000LL;
       },
       [](const VARIANT& v) { EXPECT_EQ(v.llVal, -5000000000LL); }},
      {"by reference: the pointer itself",
       [&](VARIANT& v) {
         v.vt = VT_BYREF | VT_I4;
         // Copying takes over the address and not the 7 behind it, and clearing leaves the target
         // alone.
         v.plVal = &target;
       },
       [&](const VARIANT& v) { EXPECT_EQ(v.plVal, &target); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VARIANT source, copy;
    VariantInit(&source);
    VariantInit(&copy);
    c.make(source);
    ASSERT_EQ(VariantCopy(&copy, &source), S_OK);
    EXPECT_EQ(copy.vt, source.vt);
    // Cleared before the check, so a string, array or reference shared with the source would
    // already be gone.
    ASSERT_EQ(VariantClear(&source), S_OK);
    c.check(copy);
    EXPECT_EQ(VariantClear(&copy), S_OK);
  }
  // After the loop only the reference from the creation is left, so the Release below destroys the
  // object.
  EXPECT_EQ(References(probe), 1u);
  probe->Release();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(standin::LiveBstrs(), bstrs);
  EXPECT_EQ(standin::LiveSafeArrays(), arrays);
}

TEST_F(VariantTest, ClearReleasesWhatItOwnsExactlyOnce) {
  int destroyed = 0;
  Probe* probe = new Probe(&destroyed);
  IUnknown* held = static_cast<IProbe*>(probe);

  // These variants skip VariantInit because both the tag and the payload are set by hand before
  // use.
  VARIANT owning;
  owning.vt = VT_UNKNOWN;
  owning.punkVal = held;
  held->AddRef();
  // A plain pointer without a reference of its own: the by-reference variant will point at it.
  IUnknown* slot = held;
  VARIANT byReference;
  byReference.vt = VT_BYREF | VT_UNKNOWN;
  byReference.ppunkVal = &slot;
  VARIANT array;
  array.vt = VT_ARRAY | VT_UNKNOWN;
  array.parray = SafeArrayCreateVector(VT_UNKNOWN, 0, 3);
  // Indexes 0 and 1 stay null, and clearing the array has to pass over them.
  LONG i = 2;
  SafeArrayPutElement(array.parray, &i, held);
  // The three references are the creator's, the one in owning and the one in the array element.
  EXPECT_EQ(References(held), 3u);

  // Drops only the pointer to slot, so the count stays at 3.
  EXPECT_EQ(VariantClear(&byReference), S_OK);
  EXPECT_EQ(References(held), 3u);
  EXPECT_EQ(VariantClear(&owning), S_OK);
  // The tag becomes VT_EMPTY, which is what makes a second clear harmless.
  EXPECT_EQ(owning.vt, VT_EMPTY);
  EXPECT_EQ(VariantClear(&owning), S_OK);  // empty now: releases nothing more
  EXPECT_EQ(References(held), 2u);
  EXPECT_EQ(VariantClear(&array), S_OK);
  EXPECT_EQ(References(held), 1u);
  held->Release();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(VariantTest, FailedCopyLeavesBothSidesAlone) {
  CComVariant source(L"source");
  CComVariant dest(L"old");
  standin::FailNext("VariantCopy");
  // The old text may be given up only once the new value is complete; otherwise dest would have
  // lost its content here.
  EXPECT_EQ(VariantCopy(&dest, &source), E_OUTOFMEMORY);
  EXPECT_EQ(text(dest.bstrVal), L"old");
  EXPECT_EQ(text(source.bstrVal), L"source");
  EXPECT_EQ(VariantCopy(&dest, &source), S_OK);  // the failure was used up
  EXPECT_EQ(text(dest.bstrVal), L"source");

  // Fails one level deeper, while the text is being duplicated, and the caller sees the same
  // result with dest unchanged.
  standin::FailNext("SysAllocStringLen");  // the copy's own allocation
  EXPECT_EQ(VariantCopy(&dest, &source), E_OUTOFMEMORY);
  EXPECT_EQ(text(dest.bstrVal), L"source");
}

TEST_F(VariantTest, UnknownTypesAndLockedArraysAreRefused) {
  VARIANT bad;
  VariantInit(&bad);
  VARIANT dest;
  VariantInit(&dest);
  // Four tags that name no value a variant can hold: an unassigned number, a variant directly
  // inside a variant, an array of nothing, and a known type with an extra flag. Copy and clear
  // refuse them alike.
  for (VARTYPE vt : {VARTYPE{0x7F}, VARTYPE{VT_VARIANT}, VARTYPE{VT_ARRAY | VT_EMPTY}, VARTYPE{0x1000 | VT_I4}}) {
    SCOPED_TRACE(vt);
    bad.vt = vt;
    EXPECT_EQ(VariantCopy(&dest, &bad), DISP_E_BADVARTYPE);
    EXPECT_EQ(VariantClear(&bad), DISP_E_BADVARTYPE);
  }

  VARIANT locked;
  locked.vt = VT_ARRAY | VT_I4;
  locked.parray = SafeArrayCreateVector(VT_I4, 0, 1);
  SafeArrayLock(locked.parray);
  // The refused clear leaves the tag and the array in place, so the same variant can be cleared
  // once the lock is gone.
  EXPECT_EQ(VariantClear(&locked), DISP_E_ARRAYISLOCKED);
  EXPECT_EQ(locked.vt, VT_ARRAY | VT_I4);
  SafeArrayUnlock(locked.parray);
  EXPECT_EQ(VariantClear(&locked), S_OK);
}

TEST_F(VariantTest, ChangeTypeConversions) {
  // The tag and pointer are set by hand. As this is a reference, the destructor frees nothing, and
  // referenced must live as long as the table.
  CComVariant byRef;
  LONG referenced = 12;
  byRef.vt = VT_BYREF | VT_I4;
  byRef.plVal = &referenced;
  CComVariant empty;
  CComVariant null;
  null.vt = VT_NULL;

  struct Case {
    const char* name;
    // Blanks around a number and an exponent are accepted, but letters after it are not. Empty
    // counts as zero or as empty text, while null does not convert to a number.
    CComVariant source;
    VARTYPE to;
    // VARIANT_ALPHABOOL changes how a boolean is written: true becomes "True" with it and "-1"
    // without it.
    USHORT flags;
    // A value that is understood but does not fit gives an overflow, anything else a type
    // mismatch. The range is tested after rounding: 2147483647.4 rounds down and fits, while
    // 2147483647.5 rounds to 2147483648 and does not.
    HRESULT hr;
    // Rows that fail give {} here, since the loop compares this only on success. True is -1 with
    // all bits set, so as an unsigned byte it becomes 255, whereas the number -1 is out of range
    // for an unsigned type.
    CComVariant want;
  } cases[] = {
      {"int to text", CComVariant(-42), VT_BSTR, 0, S_OK, CComVariant(L"-42")},
      {"real to text", CComVariant(0.1), VT_BSTR, 0, S_OK, CComVariant(L"0.1")},
      {"large real to text", CComVariant(1e20), VT_BSTR, 0, S_OK, CComVariant(L"1E+20")},
      {"bool to text", CComVariant(true), VT_BSTR, 0, S_OK, CComVariant(L"-1")},
      {"bool to text, alphabetic", CComVariant(true), VT_BSTR, VARIANT_ALPHABOOL, S_OK, CComVariant(L"True")},
      {"empty to text", empty, VT_BSTR, 0, S_OK, CComVariant(L"")},
      {"text to int, blanks around", CComVariant(L" 17 "), VT_I4, 0, S_OK, CComVariant(17)},
      {"text with exponent to 64-bit", CComVariant(L"1.5e3"), VT_I8, 0, S_OK, CComVariant(LONGLONG{1500})},
      {"text beyond 64-bit signed", CComVariant(L"9223372036854775808"), VT_I8, 0, DISP_E_OVERFLOW, {}},
      {"the same to 64-bit unsigned", CComVariant(L"9223372036854775808"), VT_UI8, 0, S_OK,
       CComVariant(9223372036854775808ull)},
      {"words are not numbers", CComVariant(L"12 apples"), VT_I4, 0, DISP_E_TYPEMISMATCH, {}},
      {"no digits", CComVariant(L"-."), VT_R8, 0, DISP_E_TYPEMISMATCH, {}},
      {"text to bool", CComVariant(L"tRUE"), VT_BOOL, 0, S_OK, CComVariant(true)},
      {"numeric text to bool", CComVariant(L"0"), VT_BOOL, 0, S_OK, CComVariant(false)},
      {"halves round to even", CComVariant(2.5), VT_I4, 0, S_OK, CComVariant(2)},
      {"halves round to even, odd below", CComVariant(3.5), VT_I4, 0, S_OK, CComVariant(4)},
      {"negative halves", CComVariant(-2.5), VT_I2, 0, S_OK, CComVariant(short{-2})},
      {"real out of 32-bit range", CComVariant(2147483647.5), VT_I4, 0, DISP_E_OVERFLOW, {}},
      {"largest 32-bit from real", CComVariant(2147483647.4), VT_I4, 0, S_OK, CComVariant(2147483647)},
      {"negative to unsigned", CComVariant(-1), VT_UI4, 0, DISP_E_OVERFLOW, {}},
      {"unsigned above signed range", CComVariant(0xFFFFFFFFu), VT_I4, 0, DISP_E_OVERFLOW, {}},
      {"unsigned widened", CComVariant(0xFFFFFFFFu), VT_I8, 0, S_OK, CComVariant(LONGLONG{4294967295})},
      {"true is -1", CComVariant(true), VT_I4, 0, S_OK, CComVariant(-1)},
      {"true fills an unsigned byte", CComVariant(true), VT_UI1, 0, S_OK, CComVariant(BYTE{255})},
      {"non-zero is true", CComVariant(short{-5}), VT_BOOL, 0, S_OK, CComVariant(true)},
      {"empty is zero", empty, VT_I4, 0, S_OK, CComVariant(0)},
      {"null is no number", null, VT_I4, 0, DISP_E_TYPEMISMATCH, {}},
      {"to VT_INT", CComVariant(short{9}), VT_INT, 0, S_OK, CComVariant(9, VT_INT)},
      {"real overflows a float", CComVariant(1e300), VT_R4, 0, DISP_E_OVERFLOW, {}},
      {"read through a reference", byRef, VT_I8, 0, S_OK, CComVariant(LONGLONG{12})},
      {"no arrays from scalars", CComVariant(1), VT_ARRAY | VT_I4, 0, DISP_E_TYPEMISMATCH, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with text, so a success must free and replace it and a failure must leave it; the tag
    // checked below tells the two apart.
    CComVariant result(L"previous content");
    EXPECT_EQ(VariantChangeType(&result, &c.source, c.flags, c.to), c.hr);
    if (SUCCEEDED(c.hr))
      EXPECT_TRUE(result == c.want) << "vt " << result.vt;
    else
      EXPECT_EQ(result.vt, VT_BSTR);  // left as it was
  }
}

TEST_F(VariantTest, ChangeTypeInPlaceAndBetweenInterfaces) {
  const long long bstrs = standin::LiveBstrs();
  {
    CComVariant v(L"31");
    // Source and destination are the same variant, so the number has to be read from the text
    // before the text is freed. The string count is back at the baseline right afterwards.
    EXPECT_EQ(VariantChangeType(&v, &v, 0, VT_I4), S_OK);
    EXPECT_EQ(v.vt, VT_I4);
    EXPECT_EQ(v.lVal, 31);
    EXPECT_EQ(standin::LiveBstrs(), bstrs);
  }

  int destroyed = 0;
  {
    Probe* probe = new Probe(&destroyed);
    CComVariant v(static_cast<IDispatch*>(probe));
    // The variant added its own reference, so the creator's can go and the variant alone keeps the
    // object alive.
    probe->Release();
    CComVariant unknown;
    ASSERT_EQ(VariantChangeType(&unknown, &v, 0, VT_UNKNOWN), S_OK);
    // The result is the object's identity, the IUnknown of its first interface, just as
    // QueryInterface gives it.
    EXPECT_EQ(unknown.punkVal, static_cast<IUnknown*>(static_cast<IProbeDual*>(probe)));
    // One reference for each variant: the conversion added its own and left the source's in place.
    EXPECT_EQ(References(probe), 2u);
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
