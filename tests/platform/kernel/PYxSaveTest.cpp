/*
 * Saves bodies to a mapped scratch folder and reads the files back as text. A wire is compared
 * character by character, a block by how often each record kind occurs, and a set of bad requests
 * by the file not being there. Tags are given at run time, so expected texts are put together from
 * the entities themselves.
 */
#include <map>
#include <sstream>

#include "platform/kernel/PYxSave.h"
#include "platform/kernel/QBIGenericNamedAttrib.h"
#include "platform/standin/WinControls.h"
#include "tests/platform/kernel/KernelFixture.h"
#include "tests/support/ScratchFolder.h"

namespace {

class Save : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    standin::MapDrive(L'K', folder.Path());
  }
  ScratchFolder folder;
};

std::string TagOf(const ENTITY* entity) { return std::to_string(entity->tag()); }

TEST_F(Save, WritesTheDocumentedTextForm) {
  PYxBODY wire = standin::NewWire({{0, 0, 0}, {2, 0, 0}});
  // The value holds a quote, a backslash and a line feed. They have to come out as \x22, \x5C and
  // \x0A, so that the text stays within its quotes and on one line.
  ASSERT_TRUE(QBI_GENERIC_NAMED_ATTRIB::add(wire.get(), "Mat", "St\"e\\el\n", 1, 1, 1, 2));
  EDGE* edge = pyx::get_all_edges(wire)[0];
  standin::ClearJournal();
  ASSERT_TRUE(pyx::save(wire, "K:\\wire.sat", true, 10.0));
  EXPECT_EQ(standin::Journal(), std::vector<std::string>{"pyx::save " + TagOf(wire.get()) + " K:\\wire.sat"});
  EXPECT_EQ(folder.Read("wire.sat"),
            "qlx-brep 1 10\n"
            "body " + TagOf(wire.get()) + "\n"
            "  attribute named \"Mat\" \"St\\x22e\\x5Cel\\x0A\" 1 1 1 2\n"
            "edge " + TagOf(edge) + " line origin 0 0 0 direction 1 0 0 x-axis 1 0 0 0 points 0 range 0 2 vertices " +
                TagOf(edge->startVertex) + " " + TagOf(edge->endVertex) + "\n"
            "vertex " + TagOf(edge->startVertex) + " 0 0 0\n"
            "vertex " + TagOf(edge->endVertex) + " 2 0 0\n"
            "end\n");
}

TEST_F(Save, WritesEveryEntityOfASolidOnce) {
  ASSERT_TRUE(pyx::save(standin::NewBlock({0, 0, 0}, {1, 1, 1}), "K:\\block.sat", true, 10.0));
  std::istringstream lines(folder.Read("block.sat"));
  std::map<std::string, int> kinds;
  // Counts lines by their first word. Each of the 6 faces has a loop of 4 coedges, which makes 24,
  // and two of them share an edge, which leaves 12. An edge written once per face would show up as
  // 24.
  for (std::string line; std::getline(lines, line);) ++kinds[line.substr(0, line.find(' '))];
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"qlx-brep", 1}, {"body", 1}, {"lump", 1}, {"shell", 1}, {"face", 6},
                                               {"loop", 6}, {"coedge", 24}, {"edge", 12}, {"vertex", 8}, {"end", 1}}));
}

TEST_F(Save, FailsWithoutWriting) {
  PYxBODY block = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  struct Case {
    const char* name;
    PYxBODY body;
    const char* path;
    bool text;
    const char* failure;
  };
  const Case cases[] = {
      {"no body", PYxBODY(), "K:\\a.sat", true, nullptr},
      {"not the text form", block, "K:\\a.sat", false, nullptr},
      {"asked to fail", block, "K:\\a.sat", true, "pyx::save"},
      {"the file does not open", block, "Q:\\a.sat", true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set only in the row that asks for it, since the request is used up by the next save.
    if (c.failure) standin::FailNext(c.failure);
    EXPECT_FALSE(pyx::save(c.body, c.path, c.text, 10.0));
    // A save that opened its file and then gave up would leave it behind, so the first three rows
    // have to be refused before the file is made.
    EXPECT_FALSE(folder.Exists("a.sat"));
  }
}

}  // namespace
