/*
 * Checks how QLxVrnUtils splits packed id texts on a body's topology into a bare id and named
 * attributes, how it removes ids by kind of entity, and how the exchange handles wrap kernel
 * pointers. The split and removal tests put ids straight onto entities, pass the whole body to the
 * library, then read the ids and attributes back. Because the body's partition is not the active
 * one, the library has to switch to it for the change and then restore the caller's.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "document/VrnDocumentFixture.h"
#include "document/ZKxBODYExchange.h"
#include "document/ZKxCOEDGEExchange.h"
#include "document/ZKxEDGEExchange.h"
#include "document/ZKxENTITYExchange.h"
#include "document/ZKxFACEExchange.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/kernel/QBIDataxId.h"
#include "platform/kernel/QBIGenericNamedAttrib.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KYxPartDoc.h"

namespace {

struct Record {
  std::string id, name;
  bool operator==(const Record&) const = default;
};

// Reads through the library call, which returns at most 511 characters of each text. A longer
// stored id therefore looks shortened here and has to be checked on the attribute itself.
std::vector<Record> Records(ENTITY* entity) {
  std::vector<DXID_DATA> data;
  qbi_get_datax_id(entity, data);
  std::vector<Record> records;
  for (const DXID_DATA& d : data) records.push_back({d.id, d.name});
  return records;
}

// Besides listing the attributes as name=value, this checks their four action settings, so each
// test that calls it also covers those.
std::vector<std::string> Named(ENTITY* entity) {
  std::vector<std::string> named;
  for (auto* a : QBI_GENERIC_NAMED_ATTRIB::find_all(entity)) {
    named.push_back(a->name() + "=" + a->value());
    EXPECT_EQ(a->split_action(), 1);
    EXPECT_EQ(a->merge_action(), 1);
    EXPECT_EQ(a->transform_action(), 1);
    EXPECT_EQ(a->copy_action(), 2);
  }
  return named;
}

// The ids go straight onto the entity, as a reader of a file would leave them:
// texts of any length.
void Attach(ENTITY* entity, const std::vector<Record>& records) {
  for (const Record& r : records) entity->add_attribute(std::make_unique<DataxIdAttrib>(r.id, r.name));
}

// The bodies live in a part document's partition, which is not active while
// the library is called.
class DataxIds : public VrnDocumentFixture {
 protected:
  // A new block for each test, so ids cannot carry over between tests; loops inside one test share
  // the block and clear it themselves.
  void SetUp() override {
    VrnDocumentFixture::SetUp();
    document = standin::NewPartDoc(L"D:\\Parts\\Block.vhp");
    body = standin::NewBlock({0, 0, 0}, {1, 2, 3}, document->GetPartition());
  }
  KYxPartDoc* document = nullptr;
  PYxBODY body;
};

// A packed text is an id followed by pairs of $N$name$V$value. A pair with an empty name, an empty
// value or no $V$ is dropped, and reading goes on with the next one. When nothing stands before
// the first $N$, no id is left and the whole record goes.
TEST_F(DataxIds, SplitKeepsTheIdAndAddsTheNamedAttributes) {
  const std::string x600(600, 'x');
  const std::string n600(600, 'n');
  struct Case {
    const char* title;
    std::vector<Record> given;
    std::vector<Record> left;
    std::vector<std::string> named;
  };
  // The cut at 511 counts the whole text. In the long value case "A$N$v$V$" takes 8 characters,
  // leaving 503 for the value. In the last case the first 511 characters are all x, so no
  // separator is seen and nothing is split.
  const Case cases[] = {
      {"several attributes", {{"A12$N$Color$V$Red$N$Mat$V$Steel", "face"}}, {{"A12", "face"}},
       {"Color=Red", "Mat=Steel"}},
      {"a bare id", {{"A12", "face"}}, {{"A12", "face"}}, {}},
      {"starting with the name separator", {{"$N$x$V$1", "face"}}, {}, {"x=1"}},
      {"an empty value", {{"A$N$x$V$$N$y$V$2", "n"}}, {{"A", "n"}}, {"y=2"}},
      {"an empty name", {{"A$N$$V$1$N$y$V$2", "n"}}, {{"A", "n"}}, {"y=2"}},
      {"no value separator", {{"A$N$lonely", "n"}}, {{"A", "n"}}, {}},
      {"no value separator after a pair", {{"A$N$x$V$1$N$y", "n"}}, {{"A", "n"}}, {"x=1"}},
      {"the separator alone", {{"$N$", "n"}}, {}, {}},
      // Only the first record is split; the others stay after it, in order.
      {"several records",
       {{"A12$N$Color$V$Red", "first"}, {"B7", "second"}, {"C$N$x$V$1", "third"}},
       {{"A12", "first"}, {"B7", "second"}, {"C$N$x$V$1", "third"}},
       {"Color=Red"}},
      {"several records, the first without an id",
       {{"$N$Color$V$Red", "first"}, {"B7", "second"}, {"C9", "third"}},
       {{"B7", "second"}, {"C9", "third"}},
       {"Color=Red"}},
      // Texts are read up to 511 characters.
      {"a long value is cut", {{"A$N$v$V$" + x600, "n"}}, {{"A", "n"}}, {"v=" + std::string(511 - 8, 'x')}},
      {"a long name is cut", {{"A$N$v$V$1", n600}}, {{"A", std::string(511, 'n')}}, {"v=1"}},
      {"a separator past the cut is not seen", {{x600 + "$N$v$V$1", "n"}}, {{std::string(511, 'x'), "n"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    FACE* face = pyx::get_all_faces(body)[2];
    // Both kinds are cleared because the cases share one face, and leftovers from the previous
    // case would appear in Records and Named.
    face->remove_attributes<DataxIdAttrib>();
    face->remove_attributes<QBI_GENERIC_NAMED_ATTRIB>();
    Attach(face, c.given);
    QLxVrnUtils::SplitIDAttribIntoIDAndCustomAttribs(body.get());
    EXPECT_EQ(Records(face), c.left);
    // Holds for the last case alone. Records shows 511 characters whether or not the text was
    // rewritten, so the stored id is compared to prove it kept its full length.
    if (c.named.empty() && c.given.front().id.size() > 511) {  // not split: the stored text stays whole
      EXPECT_EQ(face->attributes_of<DataxIdAttrib>().front()->id(), c.given.front().id);
    }
    EXPECT_EQ(Named(face), c.named);
  }
}

TEST_F(DataxIds, SplitCoversLumpsFacesAndEdgesAndLeavesEntitiesWithoutIds) {
  LUMP* lump = pyx::get_all_lumps(body).front();
  FACE* face = pyx::get_all_faces(body).back();
  EDGE* edge = pyx::get_all_edges(body)[5];
  Attach(body.get(), {{"B$N$b$V$1", "body"}});  // the body itself is not split
  Attach(lump, {{"L$N$l$V$1", "lump"}});
  Attach(face, {{"F$N$f$V$2", "face"}});
  Attach(edge, {{"E$N$e$V$3", "edge"}});
  PYxPartition* active = PYxGetActivePartition();
  QLxVrnUtils::SplitIDAttribIntoIDAndCustomAttribs(body.get());
  EXPECT_EQ(Records(body.get()), (std::vector<Record>{{"B$N$b$V$1", "body"}}));
  EXPECT_EQ(Records(lump), (std::vector<Record>{{"L", "lump"}}));
  EXPECT_EQ(Records(face), (std::vector<Record>{{"F", "face"}}));
  EXPECT_EQ(Records(edge), (std::vector<Record>{{"E", "edge"}}));
  EXPECT_EQ(Named(lump), std::vector<std::string>{"l=1"});
  EXPECT_EQ(Named(face), std::vector<std::string>{"f=2"});
  EXPECT_EQ(Named(edge), std::vector<std::string>{"e=3"});
  EXPECT_TRUE(Named(pyx::get_all_faces(body).front()).empty());
  // The caller's active partition is back.
  EXPECT_EQ(PYxGetActivePartition(), active);
  QLxVrnUtils::SplitIDAttribIntoIDAndCustomAttribs(nullptr);
}

// Ids on two faces and two edges of different faces: every lump is split
// before any face, every face before any edge.
TEST_F(DataxIds, SplitTakesLumpsThenFacesThenEdges) {
  const auto faces = pyx::get_all_faces(body);
  const auto edges = pyx::get_all_edges(body);
  // Attached with edges and faces mixed and the lump last, so the order found later cannot come
  // from the order of attaching.
  Attach(edges.back(), {{"E2$N$e$V$2", "edge"}});
  Attach(faces.back(), {{"F2$N$f$V$2", "face"}});
  Attach(edges.front(), {{"E1$N$e$V$1", "edge"}});
  Attach(faces.front(), {{"F1$N$f$V$1", "face"}});
  Attach(pyx::get_all_lumps(body).front(), {{"L$N$l$V$1", "lump"}});
  standin::ClearJournal();
  QLxVrnUtils::SplitIDAttribIntoIDAndCustomAttribs(body.get());
  std::vector<std::string> kinds;  // the kind of each entity whose ids changed, in order
  // Takes the second word of each line: "qbi_set_datax_id lump ..." has spaces at 16 and 21, so 4
  // characters from 17 on. Each split entity writes two lines, one removal and one set, which
  // makes 2 for the lump, 4 for the faces and 4 for the edges.
  for (const std::string& line : JournalLines({"qbi_remove_datax_id", "qbi_set_datax_id"}))
    kinds.push_back(line.substr(line.find(' ') + 1, line.find(' ', line.find(' ') + 1) - line.find(' ') - 1));
  EXPECT_EQ(kinds, (std::vector<std::string>{"lump", "lump", "face", "face", "face", "face", "edge", "edge", "edge",
                                             "edge"}));
}

TEST_F(DataxIds, RemovalTakesTheIdsOfItsEntitiesInsideTheBodysPartition) {
  FACE* face = pyx::get_all_faces(body).front();
  EDGE* edge = pyx::get_all_edges(body).front();
  // Outside its partition the kernel refuses to change the body.
  EXPECT_FALSE(qbi_remove_datax_id(body.get()));
  PYxPartition* active = PYxGetActivePartition();
  using Remove = void (*)(BODY*);
  struct Case {
    const char* title;
    Remove remove;
    bool bodyKeeps, faceKeeps, edgeKeeps;
  };
  const Case cases[] = {
      {"body", QLxVrnUtils::RemoveIDAttribsFromBODY, false, true, true},
      {"faces", QLxVrnUtils::RemoveIDAttribsFromFACEs, true, false, true},
      {"edges", QLxVrnUtils::RemoveIDAttribsFromEDGEs, true, true, false},
      {"all", QLxVrnUtils::RemoveAllIDAttribsFromBody, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    for (ENTITY* e : {static_cast<ENTITY*>(body.get()), static_cast<ENTITY*>(face), static_cast<ENTITY*>(edge)}) {
      // Old ids are cleared and two records put back for each case, because the previous removal
      // emptied some entities. With two, a removal that took only the first would be noticed.
      e->remove_attributes<DataxIdAttrib>();
      Attach(e, {{"one", "n"}, {"two", "n"}});
    }
    c.remove(body.get());
    EXPECT_EQ(Records(body.get()).size(), c.bodyKeeps ? 2u : 0u);
    EXPECT_EQ(Records(face).size(), c.faceKeeps ? 2u : 0u);
    EXPECT_EQ(Records(edge).size(), c.edgeKeeps ? 2u : 0u);
    for (FACE* other : pyx::get_all_faces(body)) EXPECT_TRUE(c.faceKeeps || Records(other).empty());
    EXPECT_EQ(PYxGetActivePartition(), active);
  }
  QLxVrnUtils::RemoveAllIDAttribsFromBody(nullptr);
}

TEST(ExchangeClasses, HandlesHoldExactlyThePointerGiven) {
  standin::Reset();
  PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  FACE* face = pyx::get_all_faces(body).front();
  EDGE* edge = pyx::get_all_edges(body).front();
  COEDGE* coedge = face->loops.front()->first;
  EXPECT_EQ(ZKxBODYExchange::GetPointer(ZKxBODYExchange::MakeCurrency(body.get())), body.get());
  EXPECT_EQ(ZKxFACEExchange::GetPointer(ZKxFACEExchange::MakeCurrency(face)), face);
  EXPECT_EQ(ZKxEDGEExchange::GetPointer(ZKxEDGEExchange::MakeCurrency(edge)), edge);
  EXPECT_EQ(ZKxCOEDGEExchange::GetPointer(ZKxCOEDGEExchange::MakeCurrency(coedge)), coedge);
  EXPECT_EQ(ZKxENTITYExchange::GetPointer(ZKxENTITYExchange::MakeCurrency(face)), face);
  EXPECT_TRUE(ZKxBODYExchange::MakeCurrency(nullptr).IsNull());
  EXPECT_EQ(ZKxFACEExchange::GetPointer(PYxFACE()), nullptr);
  standin::Reset();
}

}  // namespace
