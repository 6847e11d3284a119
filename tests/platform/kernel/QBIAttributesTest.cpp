/*
 * Exercises the attributes that can hang on bodies, faces and edges: data exchange ids, named
 * attributes, import texts, RGB colours and feature colours. Each test builds a fresh block,
 * attaches values, reads them back and, where the kind allows it, removes them and reads again.
 * They differ in what a second attach does: ids, named attributes and feature colours pile up in
 * order, while import texts and RGB colours replace the earlier value.
 */
#include <cstring>
#include <string>

#include "platform/kernel/HQxFFColorUtil.h"
#include "platform/kernel/PYxImportAttribute.h"
#include "platform/kernel/QBIDataxId.h"
#include "platform/kernel/QBIEntityRgb.h"
#include "platform/kernel/QBIGenericNamedAttrib.h"
#include "tests/platform/kernel/KernelFixture.h"

namespace {

using Attributes = KernelTest;

// A record filled byte by byte: a text of the given length, NUL-terminated
// only when it fits.
DXID_DATA RecordOf(std::size_t idLength, char idFill, std::size_t nameLength) {
  DXID_DATA record;
  // The fill is capped at the buffer size and writes no NUL of its own. A shorter text therefore
  // ends correctly only because the rest of a new DXID_DATA is zero, as the case with empty texts
  // needs.
  std::memset(record.id, idFill, std::min<std::size_t>(idLength, DXID_DATA::kBufferSize));
  std::memset(record.name, 'n', std::min<std::size_t>(nameLength, DXID_DATA::kBufferSize));
  return record;
}

// Records come back in order, each text cut to 511 characters; a buffer
// without its NUL is read to its end and never past it (ASan watches).
TEST_F(Attributes, DataExchangeIdsSetGetAndRemoveAll) {
  struct Case {
    const char* name;
    std::size_t idLength, nameLength;
    std::size_t idBack, nameBack;
  };
  const Case cases[] = {
      {"empty texts", 0, 0, 0, 0},
      {"short texts", 3, 4, 3, 4},
      {"the longest that fits", 511, 511, 511, 511},
      {"filled to the last byte, no NUL", 512, 512, 511, 511},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FACE* face = pyx::get_all_faces(standin::NewBlock({0, 0, 0}, {1, 1, 1}))[0];
    ASSERT_TRUE(qbi_set_datax_id(face, RecordOf(c.idLength, 'a', c.nameLength)));
    // A second set on the same face adds a record behind the first, so two come back below.
    ASSERT_TRUE(qbi_set_datax_id(face, RecordOf(2, 'b', 1)));
    std::vector<DXID_DATA> records;
    ASSERT_TRUE(qbi_get_datax_id(face, records));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(std::string(records[0].id), std::string(c.idBack, 'a'));
    EXPECT_EQ(std::string(records[0].name), std::string(c.nameBack, 'n'));
    EXPECT_STREQ(records[1].id, "bb");
    EXPECT_STREQ(records[1].name, "n");

    ASSERT_TRUE(qbi_remove_datax_id(face));
    // Reading a face that has no ids left is still a success. The vector holds two records from
    // the earlier read, so finding it empty proves that the call clears it.
    ASSERT_TRUE(qbi_get_datax_id(face, records));
    EXPECT_TRUE(records.empty());
  }
  // Three records are put in beforehand to show that a refused call on a null entity also empties
  // the output.
  std::vector<DXID_DATA> records(3);
  EXPECT_FALSE(qbi_get_datax_id(nullptr, records));
  EXPECT_TRUE(records.empty());
}

TEST_F(Attributes, NamedAttributesKeepTheirOrderAndActions) {
  PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  // The four numbers are the split, merge, transform and copy actions in that order, so 1, 1, 1, 2
  // reads back as "1112" in the strings built below.
  ASSERT_TRUE(QBI_GENERIC_NAMED_ATTRIB::add(body.get(), "Color", "Red", 1, 1, 1, 2));
  ASSERT_TRUE(QBI_GENERIC_NAMED_ATTRIB::add(body.get(), "Mat", "Steel", 3, 4, 5, 6));
  // The name "Color" is used twice on purpose: a repeated name neither replaces the first value
  // nor moves it, and both come back in the order they were added.
  ASSERT_TRUE(QBI_GENERIC_NAMED_ATTRIB::add(body.get(), "Color", "Blue", 1, 1, 1, 2));
  EXPECT_FALSE(QBI_GENERIC_NAMED_ATTRIB::add(body.get(), nullptr, "x", 1, 1, 1, 2));
  EXPECT_FALSE(QBI_GENERIC_NAMED_ATTRIB::add(nullptr, "x", "y", 1, 1, 1, 2));
  std::vector<std::string> seen;
  for (const QBI_GENERIC_NAMED_ATTRIB* a : QBI_GENERIC_NAMED_ATTRIB::find_all(body.get()))
    seen.push_back(a->name() + "=" + a->value() + " " + std::to_string(a->split_action()) +
                   std::to_string(a->merge_action()) + std::to_string(a->transform_action()) +
                   std::to_string(a->copy_action()));
  EXPECT_EQ(seen, (std::vector<std::string>{"Color=Red 1112", "Mat=Steel 3456", "Color=Blue 1112"}));
  EXPECT_TRUE(QBI_GENERIC_NAMED_ATTRIB::find_all(nullptr).empty());
}

TEST_F(Attributes, ImportAttributeTextsAreCutToTheirBuffers) {
  struct Case {
    const char* name;
    std::string first, second;
    std::string firstBack, secondBack;
  };
  // A text keeps at most 511 characters, which leaves one place for the NUL: 600 and 512
  // characters both come back as 511.
  const Case cases[] = {
      {"a colour index", "face", "3", "face", "3"},
      {"empty texts", "", "", "", ""},
      {"past 511 characters", std::string(600, 'x'), std::string(512, '7'), std::string(511, 'x'),
       std::string(511, '7')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EDGE* edge = pyx::get_all_edges(standin::NewBlock({0, 0, 0}, {1, 1, 1}))[0];
    // This value must be gone after the next set, because an entity holds one pair of import texts
    // and the later pair wins.
    ASSERT_TRUE(pyx::set_import_attribute(edge, "old", "1"));
    ASSERT_TRUE(pyx::set_import_attribute(edge, c.first, c.second));
    // The buffers start uninitialised, so the comparisons also depend on the getter writing the
    // terminating NUL, even for empty texts.
    char first[pyx::kImportAttributeBufferSize], second[pyx::kImportAttributeBufferSize];
    ASSERT_TRUE(pyx::get_import_attribute(edge, first, second));
    EXPECT_EQ(std::string(first), c.firstBack);
    EXPECT_EQ(std::string(second), c.secondBack);
  }
  // Filled beforehand to show that a failed read leaves the caller's text untouched.
  char first[pyx::kImportAttributeBufferSize] = "kept", second[pyx::kImportAttributeBufferSize] = "kept";
  EDGE* bare = pyx::get_all_edges(standin::NewBlock({0, 0, 0}, {1, 1, 1}))[0];
  EXPECT_FALSE(pyx::get_import_attribute(bare, first, second));
  EXPECT_FALSE(pyx::get_import_attribute(nullptr, first, second));
  EXPECT_STREQ(first, "kept");
}

TEST_F(Attributes, RgbColourIsReportedReplacedAndRemoved) {
  FACE* face = pyx::get_all_faces(standin::NewBlock({0, 0, 0}, {1, 1, 1}))[0];
  // Starts as true so that the false expected below must come from the call. The return value
  // tells whether the query worked, and found tells whether there is a colour: a face without one
  // gives true and false.
  bool found = true;
  QBI_RGB colour;
  ASSERT_TRUE(QBI_get_entity_rgb(face, found, colour));
  EXPECT_FALSE(found);
  ASSERT_TRUE(QBI_set_entity_rgb(face, {1, 0, 0}));
  ASSERT_TRUE(QBI_set_entity_rgb(face, {0, 1, 0}));
  ASSERT_TRUE(QBI_get_entity_rgb(face, found, colour));
  EXPECT_TRUE(found);
  EXPECT_EQ(colour, (QBI_RGB{0, 1, 0}));
  // The second colour took the place of the first instead of adding another attribute.
  EXPECT_EQ(face->attributes_of<QBIRgbAttrib>().size(), 1u);
  ASSERT_TRUE(QBI_remove_entity_rgb(face));
  ASSERT_TRUE(QBI_get_entity_rgb(face, found, colour));
  EXPECT_FALSE(found);
  EXPECT_FALSE(QBI_get_entity_rgb(nullptr, found, colour));
}

// Stripping takes the faces' colour attributes and leaves the edges' alone.
TEST_F(Attributes, FeatureColoursAttachStripAndReadBack) {
  PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  PYxFACE face(pyx::get_all_faces(body)[0]);
  PYxEDGE edge(pyx::get_all_edges(body)[0]);
  // The face gets two colours of different types, 2 and then 3, so that asking by type can be told
  // apart from asking with kind 0, which answers the first one attached.
  ASSERT_TRUE(HQxFFColorUtil::AttachFFColorAttrib(face, 2, L"Red", L"", true));
  ASSERT_TRUE(HQxFFColorUtil::AttachFFColorAttrib(face, 3, L"Blue", L"F1", true));
  ASSERT_TRUE(HQxFFColorUtil::AttachFFColorAttrib(edge, 2, L"Green", L"", false));
  EXPECT_FALSE(HQxFFColorUtil::AttachFFColorAttrib(PYxENTITY(), 2, L"Red", L"", true));

  struct Case {
    const char* name;
    PYxENTITY entity;
    int kind;
    bool found;
    HQxFFColorData data;
  };
  const Case cases[] = {
      {"kind 0: the first", face, 0, true, {2, L"Red", L"", true}},
      {"by colour type", face, 3, true, {3, L"Blue", L"F1", true}},
      {"no such type", face, 5, false, {}},
      {"an edge", edge, 0, true, {2, L"Green", L"", false}},
      {"no entity", PYxENTITY(), 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh object for each case: where nothing is found it must still equal a default one, so
    // no data may leak from an earlier case.
    HQxFFColorData data;
    EXPECT_EQ(HQxFFColorUtil::GetFFColorData(c.entity, c.kind, data), c.found);
    EXPECT_EQ(data, c.data);
  }
  // Stripping is asked of the body but works on its faces, so the face attributes attached above
  // go without naming the face.
  ASSERT_TRUE(HQxFFColorUtil::StripFFColorAttrib(body));
  HQxFFColorData data;
  EXPECT_FALSE(HQxFFColorUtil::GetFFColorData(face, 0, data));
  EXPECT_TRUE(HQxFFColorUtil::GetFFColorData(edge, 0, data));
  EXPECT_FALSE(HQxFFColorUtil::StripFFColorAttrib(PYxBODY()));
}

}  // namespace
