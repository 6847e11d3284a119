/*
 * Tests how arguments travel through IDispatch. A caller lays them out in reverse in a DISPPARAMS,
 * and DispGetParam finds one by position and converts it to the wanted type. With n arguments,
 * position p is rgvarg[n - 1 - p]. Probe::Invoke reads its arguments in the same way.
 */
#include "platform/com/IDispatch.h"

#include <gtest/gtest.h>

#include "ComTestObjects.h"
#include "platform/com/CComPtr.h"
#include "platform/com/CComVariant.h"
#include "platform/standin/Controls.h"

namespace {

class DispatchTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

TEST_F(DispatchTest, ArgumentsComeInReverseOrder) {
  // Value(name) = value: rgvarg holds the value first (named DISPID_PROPERTYPUT),
  // then the positional name.
  CComVariant args[2] = {CComVariant(7), CComVariant(L"Count")};
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS put{args, &named, 2, 1};
  CComVariant got;
  EXPECT_EQ(DispGetParam(&put, 0, VT_BSTR, &got, nullptr), S_OK);
  EXPECT_TRUE(got == CComVariant(L"Count"));
  // One of the two arguments is named, so only position 0 counts as positional and the 7 cannot be
  // reached as position 1.
  EXPECT_EQ(DispGetParam(&put, 1, VT_I4, &got, nullptr), DISP_E_PARAMNOTFOUND);

  // Add(name, value): both positional, the first argument last in rgvarg.
  DISPPARAMS call{args, nullptr, 2, 0};
  VARIANT value;
  VariantInit(&value);
  // Position 1 of 2 is rgvarg[0], the 7. VT_VARIANT asks for the argument as it is, so its own
  // type comes back.
  EXPECT_EQ(DispGetParam(&call, 1, VT_VARIANT, &value, nullptr), S_OK);
  EXPECT_EQ(value.vt, VT_I4);
  EXPECT_EQ(DispGetParam(&call, 0, VT_BSTR, &value, nullptr), S_OK);
  EXPECT_EQ(value.vt, VT_BSTR);  // what it held before was cleared

  UINT argError = 99;
  EXPECT_EQ(DispGetParam(&call, 0, VT_I4, &value, &argError), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(argError, 1u);  // "Count" is rgvarg[1]
  // A failed conversion leaves the earlier text in place, so it still has to be cleared below.
  EXPECT_EQ(value.vt, VT_BSTR);
  VariantClear(&value);
}

TEST_F(DispatchTest, InvokeThroughAnObject) {
  CComPtr<IDispatch> object;
  object.Attach(new comtest::Probe);
  // Three different types, each converted to VT_I4 inside Invoke: 300 + 20 + 1 = 321.
  CComVariant args[3] = {CComVariant(1), CComVariant(L"20"), CComVariant(short{300})};
  DISPPARAMS params{args, nullptr, 3, 0};
  CComVariant result;
  EXPECT_EQ(object->Invoke(1, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
            S_OK);
  EXPECT_TRUE(result == CComVariant(321));
  EXPECT_EQ(object->Invoke(2, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &params, &result, nullptr,
                           nullptr),
            DISP_E_MEMBERNOTFOUND);

  UINT count = 9;
  EXPECT_EQ(object->GetTypeInfoCount(&count), S_OK);
  EXPECT_EQ(count, 0u);
  wchar_t name[] = L"Value";
  LPOLESTR names[] = {name};
  // Starts as 0 to show that the failed lookup overwrites it with DISPID_UNKNOWN.
  DISPID id = 0;
  EXPECT_EQ(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id), DISP_E_UNKNOWNNAME);
  EXPECT_EQ(id, DISPID_UNKNOWN);
}

}  // namespace
