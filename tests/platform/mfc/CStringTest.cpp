/*
 * Checks the string and string array classes against MFC behaviour: slicing with bad ranges,
 * editing in place, formatting, direct buffer access and array indexes. The editing test is one
 * chain in which each step works on the result of the step before, so its order matters.
 */
#include "platform/mfc/CString.h"

#include <gtest/gtest.h>

#include "platform/mfc/CStringArray.h"

namespace {

TEST(CString, SlicesClampLikeMfc) {
  CString s(L"Bracket.ipt");
  struct Case {
    CString got;
    const wchar_t* want;
  } cases[] = {
      {s.Left(7), L"Bracket"}, {s.Left(99), L"Bracket.ipt"}, {s.Left(-1), L""},
      {s.Right(3), L"ipt"},    {s.Right(99), L"Bracket.ipt"}, {s.Mid(8), L"ipt"},
      {s.Mid(8, 1), L"i"},     {s.Mid(20), L""},             {s.Mid(-3, 2), L"Br"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  EXPECT_EQ(s.Find(L'.'), 7);
  EXPECT_EQ(s.Find(L"ipt"), 8);
  EXPECT_EQ(s.Find(L'x'), -1);
  EXPECT_EQ(s.ReverseFind(L't'), 10);
}

TEST(CString, EditingOperations) {
  CString s(L"  a\\b\\c  ");
  s.Trim();
  EXPECT_EQ(s, L"a\\b\\c");
  EXPECT_EQ(s.Replace(L'\\', L'/'), 2);
  EXPECT_EQ(s, L"a/b/c");
  // Inserted text is not searched again, so replacing "/" by "//" ends after 2 replacements.
  EXPECT_EQ(s.Replace(L"/", L"//"), 2);
  EXPECT_EQ(s, L"a//b//c");
  EXPECT_EQ(s.Remove(L'/'), 4);
  s.MakeUpper();
  EXPECT_EQ(s, L"ABC");
  EXPECT_EQ(s.CompareNoCase(L"abc"), 0);
  EXPECT_LT(s.Compare(L"abc"), 0);
  // "ABC" becomes "A-BC", and deleting at index 0 then leaves "-BC".
  s.Insert(1, L"-");
  s.Delete(0);
  EXPECT_EQ(s, L"-BC");
}

TEST(CString, FormatTakesWideStringsAsLs) {
  CString s;
  s.Format(L"%ls %d", L"Item", 2);
  EXPECT_EQ(s, L"Item 2");
  s.AppendFormat(L"/%.6f", 0.5);
  EXPECT_EQ(s, L"Item 2/0.500000");
  std::wstring big(5000, L'x');
  s.Format(L"%ls", big.c_str());
  EXPECT_EQ(s.GetLength(), 5000);
}

TEST(CString, BufferAccess) {
  CString s;
  wchar_t* buffer = s.GetBuffer(10);
  buffer[0] = L'h';
  buffer[1] = L'i';
  buffer[2] = L'\0';
  // The length is taken from the NUL written above, so 2 of the 10 reserved characters remain.
  s.ReleaseBuffer();
  EXPECT_EQ(s, L"hi");
}

TEST(CStringArray, AddReturnsTheIndex) {
  CStringArray names;
  EXPECT_EQ(names.Add(L"a"), 0);
  EXPECT_EQ(names.Add(L"b"), 1);
  // Later entries move down, so "b" goes from index 1 to 0.
  names.RemoveAt(0);
  EXPECT_EQ(names.GetSize(), 1);
  EXPECT_EQ(names[0], L"b");
  names.RemoveAll();
  EXPECT_TRUE(names.IsEmpty());
}

}  // namespace
