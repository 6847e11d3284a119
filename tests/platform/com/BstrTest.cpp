#include "platform/com/Bstr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/com/CComBSTR.h"
#include "platform/com/ComError.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"

namespace {

class BstrTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

// Reads the four bytes just before the first character, where a BSTR keeps its length in bytes.
// The pointer must not be null.
std::uint32_t prefixOf(BSTR b) {
  std::uint32_t bytes = 0;
  std::memcpy(&bytes, reinterpret_cast<const unsigned char*>(b) - 4, sizeof bytes);
  return bytes;
}

TEST_F(BstrTest, LengthComesFromThePrefixNotTheTerminator) {
  const long long live = standin::LiveBstrs();
  BSTR b = SysAllocStringLen(L"ab\0cd", 5);
  ASSERT_NE(b, nullptr);
  // The prefix counts bytes without the terminator: five characters make 10 bytes with a two-byte
  // wchar_t and 20 with a four-byte one.
  EXPECT_EQ(prefixOf(b), 5 * sizeof(wchar_t));
  EXPECT_EQ(SysStringLen(b), 5u);
  EXPECT_EQ(SysStringByteLen(b), 5 * sizeof(wchar_t));
  EXPECT_EQ(std::wstring(b, 5), std::wstring(L"ab\0cd", 5));
  EXPECT_EQ(b[5], L'\0');

  // This function takes a NUL-terminated source, so it copies only the two characters before the
  // inner NUL.
  BSTR upToNul = SysAllocString(b);
  EXPECT_EQ(SysStringLen(upToNul), 2u);
  BSTR zeros = SysAllocStringLen(nullptr, 3);
  EXPECT_EQ(std::wstring(zeros, 3), std::wstring(3, L'\0'));
  EXPECT_EQ(standin::LiveBstrs(), live + 3);
  SysFreeString(b);
  SysFreeString(upToNul);
  SysFreeString(zeros);
  EXPECT_EQ(standin::LiveBstrs(), live);
}

TEST_F(BstrTest, NullIsTheEmptyString) {
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysStringByteLen(nullptr), 0u);
  SysFreeString(nullptr);
  EXPECT_TRUE(CComBSTR() == CComBSTR(L""));
  EXPECT_TRUE(CComBSTR() == L"");
  EXPECT_TRUE(CComBSTR(L"") == static_cast<LPCOLESTR>(nullptr));
  EXPECT_FALSE(CComBSTR() == L"x");
}

TEST_F(BstrTest, AllocationFailures) {
  standin::FailNext("SysAllocString");
  EXPECT_EQ(SysAllocString(L"x"), nullptr);
  standin::FailNext("SysAllocStringLen");
  EXPECT_EQ(SysAllocStringLen(L"x", 1), nullptr);
  EXPECT_EQ(SysAllocStringLen(nullptr, 0x40000000u), nullptr);  // the byte length would not fit

  // A constructor has no result code to return, so the failed allocation arrives as an exception,
  // while Append below returns the code and keeps the old text.
  standin::FailNext("SysAllocString");
  try {
    CComBSTR b(L"name");
    ADD_FAILURE() << "no exception";
  } catch (const _com_error& e) {
    EXPECT_EQ(e.Error(), E_OUTOFMEMORY);
  }
  CComBSTR held(L"kept");
  standin::FailNext("SysAllocStringLen");
  EXPECT_EQ(held.Copy(), nullptr);
  standin::FailNext("SysAllocStringLen");
  EXPECT_EQ(held.Append(L"more"), E_OUTOFMEMORY);
  EXPECT_TRUE(held == L"kept");
}

TEST_F(BstrTest, CComBSTROwnsItsString) {
  // The inner block makes the owners release their strings before the count is compared.
  const long long live = standin::LiveBstrs();
  {
    CComBSTR a(3, L"a\0bz");
    EXPECT_EQ(a.Length(), 3u);
    CComBSTR copy(a);
    EXPECT_NE(copy.m_str, a.m_str);
    EXPECT_TRUE(copy == a);  // embedded NUL included
    EXPECT_FALSE(copy == L"a");
    copy += L"!";
    // Source and target are the same string here: the three characters became four with the
    // exclamation mark, and now become eight.
    copy += copy;
    EXPECT_EQ(std::wstring(copy.m_str, copy.Length()), std::wstring(L"a\0b!a\0b!", 8));

    // Ownership moves without a copy, so the new owner holds the very same pointer.
    BSTR detached = a.Detach();
    EXPECT_EQ(a.m_str, nullptr);
    CComBSTR owner;
    owner.Attach(detached);
    EXPECT_EQ(owner.m_str, detached);

    BSTR out = nullptr;
    EXPECT_EQ(owner.CopyTo(&out), S_OK);
    CComBSTR filled;
    *&filled = out;  // how an out parameter hands a string over
    EXPECT_TRUE(filled == owner);

    EXPECT_TRUE(CComBSTR(L"abc") < CComBSTR(L"abd"));
    EXPECT_TRUE(CComBSTR() < CComBSTR(L"a"));
    EXPECT_TRUE(CComBSTR("88D96A06-F192-11D4-A65F-0040963251E5"_guid) ==
                L"{88D96A06-F192-11D4-A65F-0040963251E5}");
    owner = L"assigned";
    // Assigning a string to itself must not free the text before it is copied.
    owner = owner;
    EXPECT_TRUE(owner == L"assigned");
    owner.Empty();
    EXPECT_TRUE(!owner);
  }
  EXPECT_EQ(standin::LiveBstrs(), live);
}

}  // namespace
