// The record of a file-reference crawl: files, references, root and missing files.
#include "services/QLxFileReferenceData.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// One AddFile call. An empty parent means that nothing references the file, which makes it a
// candidate for the root.
struct Added {
  const char* id;
  const char16_t* path;
  const char* parent;
};

// The calls made on a fresh record and all that it must answer afterwards. Empty expected
// references of "A" also mean that FileReferencing answers false.
struct DataCase {
  const char* name;
  std::vector<Added> files;
  std::vector<const char16_t*> missing;
  // Expected: files in id order as "id=path", the root, references of "A",
  // missing files in order.
  std::vector<std::u16string> fileList;
  const char* root;
  std::vector<const char*> referencedByA;
  std::vector<std::u16string> missingList;
};

std::vector<std::u16string> FileList(const QLxFileReferenceData& data) {
  std::vector<std::u16string> out;
  ZEP::IdSet ids;
  // AllFiles answers false for a record without files, which here is an empty list and not a
  // failure.
  if (!data.AllFiles(ids)) return out;
  for (const ZEP::UTF8String& id : ids) {
    ZEP::UTF16String path;
    // An id handed out by AllFiles must have a path, so a false answer here is an error in the
    // record itself.
    EXPECT_TRUE(data.FileName(id, path));
    out.push_back(ZEP::UTF16String(id).str() + u"=" + path.str());
  }
  return out;
}

class FileReferenceDataTest : public ::testing::TestWithParam<DataCase> {};

TEST_P(FileReferenceDataTest, RecordsAsExpected) {
  const DataCase& c = GetParam();
  QLxFileReferenceData data;
  // The order of the calls matters: the first file without a parent becomes the root, and
  // references are kept in the order they were added.
  for (const Added& f : c.files) data.AddFile(f.id, f.path, f.parent);
  for (const char16_t* m : c.missing) data.AddMissingFile(m);

  EXPECT_EQ(FileList(data), c.fileList);
  std::vector<std::u16string> visited;
  // The visitor gets the id as a view, so it is turned into a string of its own before being
  // joined with the path.
  data.ForEachFile([&](std::string_view id, const ZEP::UTF16String& path) {
    visited.push_back(ZEP::UTF16String(ZEP::UTF8String(id)).str() + u"=" + path.str());
  });
  EXPECT_EQ(visited, c.fileList) << "one pass gives what AllFiles and FileName give";
  EXPECT_EQ(data.RootFileId(), ZEP::UTF8String(c.root));
  ZEP::IdSet refs;
  const bool hasRefs = data.FileReferencing("A", refs);
  EXPECT_EQ(hasRefs, !c.referencedByA.empty());
  // These pointers borrow the text held by refs, so refs must stay alive and unchanged until the
  // comparison is done.
  std::vector<const char*> got;
  for (const ZEP::UTF8String& id : refs) got.push_back(id.c_str());
  // Equal sizes are a condition for the indexed loop below, hence ASSERT and not EXPECT.
  ASSERT_EQ(got.size(), c.referencedByA.size());
  for (size_t i = 0; i < got.size(); ++i) EXPECT_STREQ(got[i], c.referencedByA[i]);

  std::vector<std::u16string> missing;
  for (const ZEP::UTF16String& m : data.MissingFiles()) missing.push_back(m.str());
  EXPECT_EQ(missing, c.missingList);
  ASSERT_EQ(data.MissingFileCount(), c.missingList.size());
  for (size_t i = 0; i < c.missingList.size(); ++i) EXPECT_EQ(data.MissingFile(i).str(), c.missingList[i]);
  // The index one past the end is allowed and gives an empty name.
  EXPECT_TRUE(data.MissingFile(data.MissingFileCount()).empty());

  // Copy construction and assignment must both carry the files over; root and missing files are
  // compared for the constructed copy.
  QLxFileReferenceData copy(data);
  EXPECT_EQ(FileList(copy), c.fileList);
  EXPECT_EQ(copy.RootFileId(), data.RootFileId());
  EXPECT_EQ(copy.MissingFiles(), data.MissingFiles());
  QLxFileReferenceData assigned;
  assigned = data;
  EXPECT_EQ(FileList(assigned), c.fileList);
}

// An entry with an empty id or an empty path is dropped whole, including its reference. Adding C
// under A twice leaves one file but two references, so A lists C, B, C. The three spellings of
// x.ipt all become C:\gone\x.ipt and count once. Ids sort as text, not as numbers, and capitals
// come before small letters: 10, 100, 9, B, a. The root there is still "10", because it was added
// first.
const DataCase kCases[] = {
    {"Empty", {}, {}, {}, "", {}, {}},
    {"EmptyIdOrPathSkipped", {{"", u"a.ipt", ""}, {"B", u"", ""}, {"", u"", "A"}}, {}, {}, "", {}, {}},
    {"SecondPathForIdIgnored", {{"B", u"first.ipt", ""}, {"B", u"second.ipt", ""}}, {}, {u"B=first.ipt"}, "B", {}, {}},
    {"DuplicateReferencesKept",
     {{"A", u"top.iam", ""}, {"C", u"c.ipt", "A"}, {"B", u"b.ipt", "A"}, {"C", u"c.ipt", "A"}},
     {},
     {u"A=top.iam", u"B=b.ipt", u"C=c.ipt"},
     "A",
     {"C", "B", "C"},
     {}},
    {"FirstParentlessFileIsRoot",
     {{"Z", u"z.iam", ""}, {"A", u"a.iam", ""}, {"Q", u"q.ipt", "A"}},
     {},
     {u"A=a.iam", u"Q=q.ipt", u"Z=z.iam"},
     "Z",
     {"Q"},
     {}},
    {"NativeForms",
     {{"A", u"C:/data/top.iam", ""}, {"B", u"C:/data\\sub/b.ipt", "A"}},
     {},
     {u"A=C:\\data\\top.iam", u"B=C:\\data\\sub\\b.ipt"},
     "A",
     {"B"},
     {}},
    {"MissingOnceAcrossSlashForms",
     {},
     {u"C:/gone/x.ipt", u"C:\\gone\\x.ipt", u"", u"C:/gone/y.ipt", u"C:/gone\\x.ipt"},
     {},
     "",
     {},
     {u"C:\\gone\\x.ipt", u"C:\\gone\\y.ipt"}},
    {"IdOrderIsTextOrder",
     {{"10", u"ten", ""}, {"9", u"nine", ""}, {"100", u"hundred", ""}, {"a", u"lower", ""}, {"B", u"upper", ""}},
     {},
     {u"10=ten", u"100=hundred", u"9=nine", u"B=upper", u"a=lower"},
     "10",
     {},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FileReferenceDataTest, ::testing::ValuesIn(kCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FileReferenceDataQueries, UnknownIdsAnswerFalseAndLeaveOutputs) {
  QLxFileReferenceData data;
  data.AddFile("A", u"a", "");
  ZEP::UTF16String path(u"kept");
  EXPECT_FALSE(data.FileName("B", path));
  EXPECT_EQ(path.str(), u"kept");
  ZEP::IdSet out{"x"};
  // "A" is a known file, but it references nothing; that answers false just like an unknown id and
  // leaves the set as it was.
  EXPECT_FALSE(data.FileReferencing("A", out));
  EXPECT_EQ(out, (ZEP::IdSet{"x"}));
  EXPECT_TRUE(data.AllFiles(out));
  EXPECT_EQ(out, (ZEP::IdSet{"x", "A"}));  // appended to what was there
}

}  // namespace
