/*
 * Checks how CComVariant takes in values, copies, moves, compares and converts them. The
 * constructor chooses the type tag from the argument's C++ type, and the tests read the matching
 * union member back. Ownership is followed in two ways: by comparing pointers for texts and
 * arrays, and by counting the references of a probe object. Injected failures show what a copy
 * leaves behind when it cannot finish.
 */
#include "platform/com/CComVariant.h"

#include <gtest/gtest.h>

#include <string>

#include "ComTestObjects.h"
#include "platform/com/ComError.h"
#include "platform/com/SafeArray.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"

namespace {

using comtest::Probe;
using comtest::References;

class CComVariantTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

// Uses the stored length, so an inner NUL survives, and turns a null BSTR into an empty string.
std::wstring text(BSTR b) { return std::wstring(b ? b : L"", SysStringLen(b)); }

TEST_F(CComVariantTest, ValueKinds) {
  const CComBSTR withNul(3, L"a\0b");
  struct Case {
    const char* name;
    CComVariant v;
    VARTYPE vt;
    LONGLONG payload;  // the payload's integer reading of the type's width
  } cases[] = {
      {"true", CComVariant(true), VT_BOOL, VARIANT_TRUE},
      {"false", CComVariant(false), VT_BOOL, VARIANT_FALSE},
      {"int", CComVariant(-7), VT_I4, -7},
      {"LONG", CComVariant(LONG{2147483647}), VT_I4, 2147483647},
      {"int as VT_INT", CComVariant(5, VT_INT), VT_INT, 5},
      {"ULONG", CComVariant(ULONG{4000000000u}), VT_UI4, 4000000000LL},
      {"short", CComVariant(short{-3}), VT_I2, -3},
      {"BYTE", CComVariant(BYTE{200}), VT_UI1, 200},
      {"LONGLONG", CComVariant(LONGLONG{-5000000000LL}), VT_I8, -5000000000LL},
      {"long long", CComVariant(-6000000000LL), VT_I8, -6000000000LL},
      {"ULONGLONG", CComVariant(ULONGLONG{7}), VT_UI8, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.v.vt, c.vt);
    // Reads the member of the type's own width, because a wider one could take in bytes that the
    // constructor had no need to set. A bool is read as a short, where true is -1.
    switch (c.vt) {
      case VT_BOOL:
      case VT_I2: EXPECT_EQ(c.v.iVal, c.payload); break;
      case VT_UI1: EXPECT_EQ(c.v.bVal, c.payload); break;
      case VT_I4:
      case VT_INT: EXPECT_EQ(c.v.lVal, c.payload); break;
      case VT_UI4: EXPECT_EQ(c.v.ulVal, c.payload); break;
      default: EXPECT_EQ(c.v.llVal, c.payload); break;
    }
  }

  EXPECT_EQ(CComVariant(2.5).vt, VT_R8);
  EXPECT_EQ(CComVariant(2.5).dblVal, 2.5);
  EXPECT_EQ(CComVariant(2.5f).vt, VT_R4);
  const CComVariant fromText(L"Bolt");
  EXPECT_EQ(fromText.vt, VT_BSTR);
  EXPECT_EQ(text(fromText.bstrVal), L"Bolt");
  const CComVariant fromBstr(withNul);
  // The variant owns a copy of the text, so both sides can free their own.
  EXPECT_NE(fromBstr.bstrVal, withNul.m_str);
  EXPECT_EQ(text(fromBstr.bstrVal), std::wstring(L"a\0b", 3));
  const CComVariant truncated(static_cast<LPCOLESTR>(withNul.m_str));  // a plain pointer stops at the NUL
  EXPECT_EQ(text(truncated.bstrVal), L"a");
  const CComVariant nullText(static_cast<LPCOLESTR>(nullptr));
  // A null text still counts as a text and does not make the variant empty.
  EXPECT_EQ(nullText.vt, VT_BSTR);
  EXPECT_EQ(nullText.bstrVal, nullptr);

  SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, 2);
  const CComVariant fromArray(array);
  EXPECT_EQ(fromArray.vt, VT_ARRAY | VT_I4);
  EXPECT_NE(fromArray.parray, array);
  // The variant made its own copy of the array, so the source is still ours to destroy.
  SafeArrayDestroy(array);
}

TEST_F(CComVariantTest, AnArrayOfThemIsAnArgumentList) {
  CComVariant args[2] = {CComVariant(1), CComVariant(L"x")};
  // Indexing through the base type works only while CComVariant has the size of a VARIANT. A data
  // member added to the class would make list[1] point into the middle of the first element.
  VARIANTARG* list = args;
  EXPECT_EQ(list[1].vt, VT_BSTR);
}

TEST_F(CComVariantTest, ReferencesAndOwnership) {
  int destroyed = 0;
  auto* probe = new Probe(&destroyed);
  {
    CComVariant held(static_cast<IDispatch*>(probe));
    // Gives up the reference from creation: the variant raised the count from 1 to 2, and this
    // brings it back to 1.
    probe->Release();
    EXPECT_EQ(held.vt, VT_DISPATCH);
    EXPECT_EQ(References(probe), 1u);
    CComVariant copy(held);
    EXPECT_EQ(References(probe), 2u);
    // A move hands the reference over and empties the source, so the count stays at 2.
    CComVariant moved(std::move(copy));
    EXPECT_EQ(copy.vt, VT_EMPTY);
    EXPECT_EQ(References(probe), 2u);

    VARIANT raw;
    VariantInit(&raw);
    // Detach and Attach pass the same reference through a plain VARIANT, which has no destructor;
    // between the two calls nothing would release it.
    EXPECT_EQ(moved.Detach(&raw), S_OK);
    EXPECT_EQ(moved.vt, VT_EMPTY);
    CComVariant owner;
    EXPECT_EQ(owner.Attach(&raw), S_OK);
    EXPECT_EQ(raw.vt, VT_EMPTY);
    EXPECT_EQ(References(probe), 2u);
    // Assigning a number first releases the object held until now, so the count drops from 2 to 1.
    // The last reference goes with held at the end of the block.
    owner = 3;
    EXPECT_EQ(References(probe), 1u);
    EXPECT_TRUE(owner == CComVariant(3));
  }
  EXPECT_EQ(destroyed, 1);
}

TEST_F(CComVariantTest, FailedCopiesThrow) {
  const CComVariant source(L"text");
  standin::FailNext("VariantCopy");
  try {
    CComVariant copy(source);
    ADD_FAILURE() << "no exception";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_OUTOFMEMORY);
  }

  CComVariant target(L"old");
  standin::FailNext("VariantCopy");
  EXPECT_THROW(target = source, _com_error);
  // The old text is already gone when the copy fails, so the target holds the error code instead
  // of its former value. It can still be used, as the copy further down shows.
  EXPECT_EQ(target.vt, VT_ERROR);
  EXPECT_EQ(target.scode, E_OUTOFMEMORY);

  standin::FailNext("SysAllocString");
  EXPECT_THROW(CComVariant(L"x"), _com_error);
  EXPECT_EQ(target.Copy(&source), S_OK);
  EXPECT_TRUE(target == source);
}

// Types are compared before values, so 1 as an int differs from 1 as a LONGLONG. A null text and
// an empty one are equal.
TEST_F(CComVariantTest, EqualityByTypeAndValue) {
  struct Case {
    const char* name;
    CComVariant a, b;
    bool equal;
  } cases[] = {
      {"same text", CComVariant(L"a"), CComVariant(L"a"), true},
      {"null and empty text", CComVariant(static_cast<LPCOLESTR>(nullptr)), CComVariant(L""), true},
      {"other text", CComVariant(L"a"), CComVariant(L"b"), false},
      {"same number, other type", CComVariant(1), CComVariant(LONGLONG{1}), false},
      {"empties", CComVariant(), CComVariant(), true},
      {"doubles", CComVariant(0.5), CComVariant(0.5), true},
      {"bools", CComVariant(true), CComVariant(false), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a == c.b, c.equal);
  }
}

TEST_F(CComVariantTest, ChangeTypeConvertsInPlaceOrFromAnother) {
  CComVariant v(L"12");
  EXPECT_EQ(v.ChangeType(VT_I4), S_OK);
  EXPECT_EQ(v.lVal, 12);
  const CComVariant other(true);
  // With a second argument the value comes from there and replaces the 12. The text is -1 because
  // that is the number behind VARIANT_TRUE.
  EXPECT_EQ(v.ChangeType(VT_BSTR, &other), S_OK);
  EXPECT_EQ(text(v.bstrVal), L"-1");
  // A text cannot become an object, and this is reported by the result code rather than by an
  // exception.
  EXPECT_EQ(v.ChangeType(VT_DISPATCH), DISP_E_TYPEMISMATCH);
}

}  // namespace
