/*
 * Builds small bodies, damages some of them on purpose and compares what the checker finds, then
 * follows the findings into a report file and tests the opening of such files by itself. The
 * second fixture maps drive K to a scratch folder, so a file that the tested code opens under K:
 * is read back through the folder by its bare name. The damage is done before the check and the
 * report file is closed before it is read. Tables of cases drive the tests, and each row's name
 * goes into the trace so that a failure tells which row it came from.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "platform/kernel/PYxCheckEntity.h"
#include "platform/kernel/PYxFileOpen.h"
#include "platform/standin/WinControls.h"
#include "platform/win/CodePage.h"
#include "tests/platform/kernel/KernelFixture.h"
#include "tests/support/ScratchFolder.h"

namespace {

using EntityCheck = KernelTest;

// A finding cut down to its text and the kind of its entity, so that expected lists can be written
// before a body exists. The defaulted equality lets whole vectors be compared, which makes order
// and number part of the expectation.
struct Found {
  std::string problem;
  std::string kind;
  bool operator==(const Found&) const = default;
};

// Keeps the checker's order and its repeats: a dropped partner has to give the same pair twice.
// The parameter is the general handle, so a body and a single face both fit.
std::vector<Found> FoundIn(const PYxENTITY& entity) {
  std::vector<Found> found;
  for (const PYxCheckProblem& problem : pyx::check_entity(entity))
    found.push_back({problem.problem, problem.entity->kind()});
  return found;
}

// GoogleTest finds this by argument-dependent lookup and uses it to print a mismatch as readable
// text; it has to stay in the namespace of the type.
void PrintTo(const Found& found, std::ostream* out) { *out << found.problem << ": " << found.kind; }

TEST_F(EntityCheck, EachDamageIsFoundFromTheTopology) {
  using standin::KernelDamage;
  struct Case {
    const char* name;
    KernelDamage damage;
    std::vector<Found> found;
  };
  const Case cases[] = {
      {"removed coedge", KernelDamage::kRemovedCoedge, {{"open loop", "loop"}}},
      {"detached edge", KernelDamage::kDetachedEdge, {{"coedge without edge", "coedge"}}},
      {"dropped partner", KernelDamage::kDroppedPartner,
       {{"coedge without partner", "coedge"}, {"coedge without partner", "coedge"}}},
      {"moved vertex", KernelDamage::kMovedVertex,
       {{"edge vertices not meeting its coedges", "edge"}, {"edge vertices not meeting its coedges", "edge"}}},
      {"stripped loops", KernelDamage::kStrippedLoops, {{"face without loop", "face"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
    // Taken while the block is still sound. The face at index 0 is the one the damage has to show
    // up in.
    FACE* damaged = pyx::get_all_faces(body)[0];
    standin::Damage(body, c.damage);
    EXPECT_EQ(FoundIn(body), c.found);
    EXPECT_FALSE(pyx::is_healthy(body));
    // The damaged face alone shows the problems that lie in it.
    EXPECT_FALSE(FoundIn(PYxFACE(damaged)).empty());
    // A check of one face covers what lies in that face, so the second face passes although the
    // body as a whole does not.
    EXPECT_TRUE(pyx::is_healthy(PYxFACE(pyx::get_all_faces(body)[1])));
  }
  const PYxBODY healthy[] = {standin::NewBlock({0, 0, 0}, {1, 1, 1}), standin::NewCylinder({0, 0, 0}, 1, 2),
                             standin::NewTorusFace(5, 1, 0, 1, 0, 1, false), standin::NewWire({{0, 0, 0}, {1, 0, 0}})};
  for (const PYxBODY& body : healthy) EXPECT_TRUE(pyx::is_healthy(body));
  // A null handle counts as healthy, because it holds nothing to find a problem in.
  EXPECT_TRUE(pyx::is_healthy(PYxENTITY()));
}

class CheckReport : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    // GoogleTest makes a new fixture for each test, so the folder is a new one each time and K has
    // to be mapped to it again.
    standin::MapDrive(L'K', folder.Path());
  }
  void TearDown() override {
    // A failed ASSERT leaves the test early, possibly while another code page is set for the
    // thread. Setting UTF-8 here keeps that from reaching the next test.
    standin::SetThreadCodePage(CP_UTF8);
    KernelTest::TearDown();
  }
  ScratchFolder folder;
};

// At level 60 the findings go into the file; below it nothing is written.
TEST_F(CheckReport, Level60WritesTheFindings) {
  PYxBODY body = standin::NewBlock({0, 0, 0}, {1, 1, 1});
  standin::Damage(body, standin::KernelDamage::kDetachedEdge);
  // Fetched after the damage: the coedge is still first in its loop and has only lost its edge,
  // and its tag is the one the report has to name.
  COEDGE* detached = pyx::get_all_faces(body)[0]->loops[0]->first;
  PYxBODY sound = standin::NewWire({{0, 0, 0}, {1, 0, 0}});
  struct Case {
    const char* name;
    PYxBODY body;
    int level;
    std::string report;
  };
  const Case cases[] = {
      {"a damaged body", body, 60,
       "check body " + std::to_string(PYxEntityTag(body)) + ": 1 problems\ncoedge without edge: coedge " +
           std::to_string(detached->tag()) + "\n"},
      {"a sound body", sound, 70, "check body " + std::to_string(PYxEntityTag(sound)) + ": no problems\n"},
      {"below the report level", body, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row opens the same file again, and w+ empties it, so the text read back belongs to this
    // row alone. Otherwise the last row could not expect an empty report.
    FILE* file = pyx::file_open("K:\\check.txt", "w+");
    ASSERT_NE(file, nullptr);
    standin::ClearJournal();
    // The result tells whether the check was carried out, not whether the body is sound: the
    // damaged body gives true as well.
    EXPECT_TRUE(PYxCheckEntity(c.body, c.body->partition(), c.level, file));
    EXPECT_EQ(standin::Journal(), std::vector<std::string>{"PYxCheckEntity " + std::to_string(PYxEntityTag(c.body)) +
                                                           " level " + std::to_string(c.level)});
    // Closing flushes the stream's buffer, so the report is complete on disk before it is read.
    std::fclose(file);
    EXPECT_EQ(folder.Read("check.txt"), c.report);
  }
  // The partition passed in has to be the entity's own, and a null entity is refused too. Level 0
  // writes nothing, so these calls need no file.
  EXPECT_FALSE(PYxCheckEntity(body, PYxScratchPartition::GetScratchPartition(), 0, nullptr));
  EXPECT_FALSE(PYxCheckEntity(PYxENTITY(), body->partition(), 0, nullptr));
  // The requested failure is used up by one call; the same call right after it succeeds.
  standin::FailNext("PYxCheckEntity");
  EXPECT_FALSE(PYxCheckEntity(body, body->partition(), 0, nullptr));
  EXPECT_TRUE(PYxCheckEntity(body, body->partition(), 0, nullptr));
}

// The kernel's file open: 8-bit paths in the thread's code page, regular files
// only, no link followed in the last place.
TEST_F(CheckReport, FileOpenTakesOnlyRegularFilesAndFollowsNoLink) {
  folder.Write("old.txt", "old content");
  folder.Write("target.txt", "keep");
  folder.MakeFolder("sub");
  // The link leads to an existing regular file, so only the link itself can be the reason for the
  // refusal. That target.txt still reads "keep" at the end shows that it was not emptied through
  // the link.
  std::filesystem::create_symlink(folder.PathOf("target.txt"), folder.PathOf("link.txt"));
  ASSERT_EQ(mkfifo(folder.PathOf("pipe").c_str(), 0600), 0);
  struct Case {
    const char* name;
    const char* path;
    const char* mode;
    bool opens;
  };
  const Case cases[] = {
      {"a new file", "K:\\new.txt", "w+", true},
      {"an existing file is emptied", "K:\\old.txt", "w+", true},
      {"a link", "K:\\link.txt", "w+", false},
      {"a folder", "K:\\sub", "w+", false},
      {"a pipe", "K:\\pipe", "w+", false},
      {"a missing file to read", "K:\\missing.txt", "r", false},
      {"an unmapped drive", "Q:\\x.txt", "w+", false},
      {"an unknown mode", "K:\\new2.txt", "x", false},
      {"an empty path", "", "w+", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FILE* file = pyx::file_open(c.path, c.mode);
    EXPECT_EQ(file != nullptr, c.opens);
    if (file) std::fclose(file);
  }
  EXPECT_EQ(folder.Read("old.txt"), "");
  EXPECT_EQ(folder.Read("target.txt"), "keep");
  struct stat status {};
  ASSERT_EQ(stat(folder.PathOf("new.txt").c_str(), &status), 0);
  // The mask drops the file type bits. What remains is read and write for the owner and nothing
  // for anyone else.
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  standin::SetThreadCodePage(CP_WINDOWS_1252);
  // Byte E9 is é in Windows-1252 and reaches the disk as the UTF-8 pair C3 A9. Under UTF-8 the
  // same byte would begin a three-byte sequence, which the following dot cannot continue, so the
  // second open fails.
  FILE* file = pyx::file_open("K:\\d\xE9.txt", "w+");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
  EXPECT_TRUE(std::filesystem::exists(folder.PathOf("d\xC3\xA9.txt")));
  standin::SetThreadCodePage(CP_UTF8);
  EXPECT_EQ(pyx::file_open("K:\\d\xE9.txt", "w+"), nullptr);  // not UTF-8

  // This path opened earlier in the test, so the null result comes from the requested failure and
  // not from the name.
  standin::FailNext("pyx::file_open");
  EXPECT_EQ(pyx::file_open("K:\\new.txt", "w+"), nullptr);
}

}  // namespace
