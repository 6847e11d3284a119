/*
 * Tests LustrinFromJSON, which parses a JSON text of materials into asset instances and then hands
 * them out by id, along with a list of user asset ids. Texts come from a data file, from the Write
 * function, or from the member and document helpers, which build small valid documents that a case
 * can spoil in one place. Results are read back as description lines of the instances and as
 * journal lines of the calls made to the asset library. Parse has to run before GetInstance and
 * GetUserAssets have anything to return.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "MaterialAssetsFixture.h"

namespace material_json {
namespace {

using QLxJsonUtils::LustrinFromJSON;

// Opened in binary mode so that line ends arrive unchanged, since one test compares the whole text
// character by character. A file that cannot be opened gives an empty text, which Parse refuses.
std::string fixtureText(const char* name) {
  std::ifstream in(std::string(QLX_DOCUMENT_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A material member with a valid header; `groups` follows "strings" inside
// "properties", `strings` adds string properties after the header ones.
std::string member(const std::string& tag, const std::string& groups = "", const std::string& strings = "") {
  // The commas are added only when there is something to separate, so member("t") is valid JSON
  // with just the schema and the library. Text passed in is inserted as it stands, without
  // escaping, which lets a case supply values of the wrong kind.
  return "{\"tag\":\"" + tag + "\",\"properties\":{\"strings\":{\"BaseSchema\":{\"values\":[\"" + kSchema +
         "\"]},\"AssetLibID\":{\"values\":[\"" + kUserLibrary + "\"]}" + (strings.empty() ? "" : ",") + strings +
         "}" + (groups.empty() ? "" : ",") + groups + "}}";
}

// The materials are written as ready "id":{...} pairs and the braces are added here. An empty text
// gives an empty materials object, which Parse accepts.
std::string document(const std::string& materials, const std::string& userAssets = "[]") {
  return "{\"version\":2,\"userassets\":" + userAssets + ",\"materials\":{" + materials + "}}";
}

class LustrinFromJSONTest : public MaterialAssetsFixture {
 protected:
  // The instances made since the fixture set up, described.
  static std::vector<std::string> Made(std::size_t from = 0) {
    // Passing the earlier instance count as `from` leaves out what existed before a parse, so old
    // and new instances can be compared list against list.
    std::vector<std::string> made;
    const auto& all = standin::AssetInstances();
    for (std::size_t i = from; i < all.size(); ++i) made.push_back(Describe(all[i]));
    return made;
  }
  static std::string Line(assets::IAssetInstance* instance, const std::string& property) {
    std::istringstream lines(Describe(instance));
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(" " + property + " ", 0) == 0) return line.substr(1);
    return "<none>";
  }
};

// Reads a stored text, checks chosen properties one by one, then writes the assets again and
// compares the whole text.
TEST_F(LustrinFromJSONTest, FixtureTextRebuildsTheAssetsItWasWrittenFrom) {
  const std::string text = fixtureText("material_graph.json");
  LustrinFromJSON reader;
  ASSERT_TRUE(reader.Parse(text));
  assets::IAssetInstance* oak = reader.GetInstance("0");
  assets::IAssetInstance* stone = reader.GetInstance("1");
  assets::IAssetInstance* bark = reader.GetInstance("2");
  ASSERT_TRUE(oak && stone && bark);
  EXPECT_EQ(reader.GetInstance("3"), nullptr);
  // Starts with one entry to show that GetUserAssets appends. The file lists "0" twice, and both
  // are kept in order.
  std::vector<UTF8String> userAssets{"kept"};
  reader.GetUserAssets(userAssets);
  EXPECT_EQ(userAssets, (std::vector<UTF8String>{"kept", "0", "1", "0"}));

  const std::vector<std::pair<assets::IAssetInstance*, std::string>> cases = {
      {oak, "visible count=2 [1, 0]"},
      {oak, "count count=2 [3, -7]"},
      {oak, "size count=2 [2.5, 0.125] unit=8205 -> stone"},
      {oak, "tint count=2 [(0.5 0.25 0 1), (1 1 1 0.5)]"},
      {oak, "diffuse count=0 -> bark"},
      {oak, "mode count=1 [2]"},
      {oak, "uid count=2 [\"u-1\", \"u-2\"]"},
      {oak, "next count=0 -> bark"},
      {oak, "note count=1 [\"grain\"]"},
      {oak, "image count=1 [\"Oak\\1\\wood.png\"]"},
      {oak, "hidden count=0 []"},
      {bark, "next count=0 -> oak"},
      {stone, "size count=0 [] unit=0"},
  };
  for (const auto& [instance, line] : cases) {
    SCOPED_TRACE(line);
    // The expected line begins with the property name, so the part before its first space also
    // serves as the name to look up.
    EXPECT_EQ(Line(instance, line.substr(0, line.find(' '))), line);
  }
  // Written again, the rebuilt assets give the same text but for keywords and
  // categories, which the text carries for its readers and Parse leaves alone.
  std::string expected = text;
  // Replaces each list with an empty one in the expected text. If a list were missing from the
  // file, replace would throw and the test would fail instead of comparing the wrong thing.
  for (const std::string listed : {"[\"wood\", \"floor\"]", "[\"Materials/Wood\"]"})
    expected.replace(expected.find(listed), listed.size(), "[]");
  // The order oak, stone, oak repeats the user asset ids 0, 1, 0. Bark is not passed and is
  // reached through the connections of oak.
  EXPECT_EQ(Write({oak, stone, oak}), expected);
  // Each reading pass that was begun must also have been ended.
  EXPECT_EQ(standin::OpenAssetReadPasses(), 0);
}

// Builds three connected assets in code, writes them and reads them back, with values chosen at
// the edges of their types.
TEST_F(LustrinFromJSONTest, RoundTripGivesEqualAssets) {
  assets::IAssetInstance* a = NewAsset("a");
  assets::IAssetInstance* b = NewAsset("b");
  assets::IAssetInstance* c = NewAsset("c");
  SetTexts(a, "note", {"x", "y"});
  SetTexts(a, "uid", {"", "u"});
  Set<assets::IBooleanValue>(a, "visible", std::vector<bool>{false, true, true});
  // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int
  // literal.
  Set<assets::IIntegerValue>(a, "count", std::vector<std::int32_t>{2147483647, -2147483647 - 1, 0});
  Set<assets::IScalarValue>(a, "size", std::vector<double>{1e300, -0.1, 3});
  dynamic_cast<assets::IScalarValue*>(a->GetProperty("size")->GetValue())->SetUnit(0x2009);
  Set<assets::IColorValue>(a, "tint", std::vector<assets::Color>{{0, 0.1, 0.2, 0.3}, {1, 0, 0, 1}});
  Set<assets::IChoiceListValue>(a, "mode", std::vector<std::int32_t>{4, 5});
  // Connects to b twice, so order and repetition both have to survive the round trip.
  ConnectAll(a, "next", {b, c, b});
  ConnectAll(b, "next", {c});
  ConnectAll(c, "diffuse", {a});  // a cycle through all three
  // Taken before the parse, because the rebuilt instances are added to the same global list as the
  // originals.
  const std::vector<std::string> before = Made();
  // Only a is passed. The other two get into the text because they can be reached from a, and the
  // cycle requires the writer to stop at assets it has already met.
  const std::string text = Write({a});

  LustrinFromJSON reader;
  ASSERT_TRUE(reader.Parse(text));
  EXPECT_EQ(Made(before.size()), before);
  // Twice the count means one new instance per asset, although b and c are each referred to more
  // than once.
  EXPECT_EQ(standin::AssetInstances().size(), 2 * before.size());
  EXPECT_EQ(a->GetProperty("next")->GetConnectedInstanceCount(), 3);
  // The third connection of the rebuilt a leads to the very instance filed under "1", not to a
  // second copy of it.
  EXPECT_EQ(reader.GetInstance("0")->GetProperty("next")->GetConnectedInstance(2), reader.GetInstance("1"));
}

// The journal fixes the order: the pass begins, libraries are refreshed, instances are made, the
// pass ends. Libraries whose type cannot be read are not refreshed, yet an instance can still be
// made in user-lib.
TEST_F(LustrinFromJSONTest, ReadingPassAroundTheInstancesAndUserLibrariesRefreshed) {
  standin::AddAssetLibrary("user-2", 15);
  standin::AddAssetLibrary("user-3", 15);
  standin::FailNext("GetLibraryType", 3);  // std-lib, user-lib and user-2 cannot say their type
  LustrinFromJSON reader;
  ASSERT_TRUE(reader.Parse(document("\"0\":" + member("t"))));
  std::vector<std::string> lines;
  // The prefix also covers SetConnectionCount, so no connection call takes part in this
  // comparison.
  for (const std::string& line : standin::Journal())
    if (line.rfind("SetConnection", 0) != 0) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"BeginRead", "RefreshLibrary(user-3)",
                                             "NewInstance(MetallicPaintSchema, user-lib, t)", "EndRead"}));
}

// A text that is not JSON, or that lacks a version or a materials object, makes Parse return false
// before a reading pass begins and before an instance is made.
TEST_F(LustrinFromJSONTest, DocumentsThatAreRefused) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not JSON", "{\"version\":2,"},
      {"empty text", ""},
      {"no version", "{\"materials\":{\"0\":" + member("t") + "}}"},
      {"no materials", "{\"version\":2}"},
      {"materials an array", "{\"version\":2,\"materials\":[" + member("t") + "]}"},
      {"materials a text", "{\"version\":2,\"materials\":\"0\"}"},
      {"materials null", "{\"version\":2,\"materials\":null}"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    // Clears what the case before left, so the check for BeginRead concerns this parse alone.
    standin::ClearJournal();
    LustrinFromJSON reader;
    EXPECT_FALSE(reader.Parse(text));
    EXPECT_TRUE(standin::AssetInstances().empty());
    EXPECT_FALSE(standin::JournalHas("BeginRead"));
  }
}

// The text is one that parses well in another test, so the false answer is due to the missing
// manager. The journal stays empty because no library call was made.
TEST_F(LustrinFromJSONTest, NoLibraryManagerMeansFalse) {
  standin::DropAssetLibraryManager();
  LustrinFromJSON reader;
  EXPECT_FALSE(reader.Parse(fixtureText("material_graph.json")));
  EXPECT_EQ(reader.GetInstance("0"), nullptr);
  EXPECT_TRUE(standin::Journal().empty());
}

// A bad member costs only itself: Parse still returns true and the other members are made.
TEST_F(LustrinFromJSONTest, MembersThatCannotBeMadeAreSkipped) {
  const std::string noTag = "{\"properties\":{\"strings\":{\"BaseSchema\":{\"values\":[\"MetallicPaintSchema\"]},"
                            "\"AssetLibID\":{\"values\":[\"user-lib\"]}}}}";
  struct Case {
    const char* name;
    std::string materials;
    std::vector<std::string> made;  // ids that have an instance
  };
  // Most cases spoil one thing in a valid member. The insert at position 1 puts the tag right
  // behind the opening brace, and the replacements alter the schema or library name so that it is
  // no longer known. When an id occurs twice, the first member wins.
  const std::vector<Case> cases = {
      {"tag a number", "\"0\":" + std::string(noTag).insert(1, "\"tag\":5,"), {}},
      {"no tag", "\"0\":" + noTag, {}},
      {"schema a number", "\"0\":{\"tag\":\"t\",\"properties\":{\"strings\":{\"BaseSchema\":{\"values\":[7]},"
                          "\"AssetLibID\":{\"values\":[\"user-lib\"]}}}}",
       {}},
      {"library missing", "\"0\":{\"tag\":\"t\",\"properties\":{\"strings\":{\"BaseSchema\":{\"values\":"
                          "[\"MetallicPaintSchema\"]}}}}",
       {}},
      {"strings an array", "\"0\":{\"tag\":\"t\",\"properties\":{\"strings\":[]}}", {}},
      {"member a number", "\"0\":3,\"1\":" + member("t"), {"1"}},
      {"unknown schema", "\"0\":" + std::string(member("t")).replace(member("t").find(kSchema), 6, "Other"), {}},
      {"unlisted library", "\"0\":" + std::string(member("t")).replace(member("t").find(kUserLibrary), 8, "no-lib"),
       {}},
      {"key met before", "\"0\":" + member("first") + ",\"1\":" + member("t") + ",\"0\":" + member("second"),
       {"0", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();  // a fresh asset library for each case
    LustrinFromJSON reader;
    EXPECT_TRUE(reader.Parse(document(c.materials)));
    std::vector<std::string> made;
    for (const char* id : {"0", "1", "2"})
      if (reader.GetInstance(id)) made.push_back(id);
    EXPECT_EQ(made, c.made);
    // Compared with the total number of instances, so an instance that was made but is not
    // reachable by id would also fail the case.
    EXPECT_EQ(standin::AssetInstances().size(), c.made.size());
    if (std::string(c.name) == "key met before") {
      EXPECT_EQ(reader.GetInstance("0")->Tag().str(), "first");
    }
  }
}

// A value of the wrong kind keeps its place in the list and becomes the zero or empty value of its
// type, so the values after it do not move.
TEST_F(LustrinFromJSONTest, ValuesOfTheWrongKindCountAsMissing) {
  struct Case {
    const char* property;
    std::string groups;
    std::string strings;
    std::string line;
  };
  // Integers are cut and clamped: 3.7 becomes 3 and 1e300 becomes 2147483647. A colour with one
  // part missing or of the wrong kind becomes all zeros, not partly filled. "values" that is no
  // array gives count 0, and a unit that is unknown or no text gives unit 0.
  const std::vector<Case> cases = {
      {"note", "", "\"note\":{\"values\":[\"a\",5,null,\"d\"]}", "note count=4 [\"a\", \"\", \"\", \"d\"]"},
      {"note", "", "\"note\":{\"values\":\"a\"}", "note count=0 []"},
      {"note", "", "\"note\":5", "note count=0 []"},
      {"visible", "\"booleans\":{\"visible\":{\"values\":[true,1,\"true\",false,true]}}", "",
       "visible count=5 [1, 0, 0, 0, 1]"},
      {"count", "\"integers\":{\"count\":{\"values\":[1,\"2\",3.7,1e300,-1e300]}}", "",
       "count count=5 [1, 0, 3, 2147483647, -2147483648]"},
      {"mode", "\"choicelists\":{\"mode\":{\"values\":[true,6]}}", "", "mode count=2 [0, 6]"},
      {"size", "\"scalars\":{\"size\":{\"units\":\"cm\",\"values\":[1.5,\"x\",1e999]}}", "",
       "size count=3 [1.5, 0, inf] unit=8205"},
      {"size", "\"scalars\":{\"size\":{\"units\":\"furlong\",\"values\":[]}}", "", "size count=0 [] unit=0"},
      {"size", "\"scalars\":{\"size\":{\"units\":5,\"values\":[2]}}", "", "size count=1 [2] unit=0"},
      {"tint",
       "\"colors\":{\"tint\":{\"values\":[{\"r\":1,\"g\":2,\"b\":3,\"a\":4},{\"r\":1,\"g\":2,\"b\":3},"
       "{\"r\":1,\"g\":2,\"b\":\"3\",\"a\":4},[1,2,3,4]]}}",
       "", "tint count=4 [(1 2 3 4), (0 0 0 0), (0 0 0 0), (0 0 0 0)]"},
      {"uid", "\"uuids\":{\"uid\":{\"values\":[{},\"u\"]}}", "", "uid count=2 [\"\", \"u\"]"},
      // A member of one group naming a property of another kind is left alone.
      {"count", "\"strings\":{},\"booleans\":{\"count\":{\"values\":[true]}}", "", "count count=0 []"},
      {"note", "\"unknowns\":{\"note\":{\"values\":[\"z\"]}}", "", "note count=0 []"},
      {"nothing", "\"integers\":{\"nothing\":{\"values\":[1]}}", "", "<none>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LustrinFromJSON reader;
    ASSERT_TRUE(reader.Parse(document("\"0\":" + member("t", c.groups, c.strings))));
    // A bad value must not cost the whole instance, and the next line needs one to describe.
    ASSERT_NE(reader.GetInstance("0"), nullptr);
    EXPECT_EQ(Line(reader.GetInstance("0"), c.property), c.line);
  }
}

// Connections are made by id. Entries that are no text or name no member are dropped, while
// repeated ids and an id naming the asset itself are kept.
TEST_F(LustrinFromJSONTest, ConnectionsSetOnceToTheInstancesOfTheParse) {
  struct Case {
    std::string connections;
    std::vector<std::string> tags;
  };
  const std::vector<Case> cases = {
      {"[\"1\",\"2\",\"3\"]", {"b", "c", "d"}},
      {"[\"1\",7,\"nope\",null,\"1\"]", {"b", "b"}},
      {"[\"0\"]", {"a"}},
      {"[]", {}},
      {"[5]", {}},
      {"\"1\"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.connections);
    standin::ClearJournal();
    LustrinFromJSON reader;
    // The asset with the connections comes first and its targets follow, so the connections can be
    // set only once all the instances exist.
    const std::string materials = "\"0\":" + member("a", "\"references\":{\"next\":{\"connections\":" +
                                                            c.connections + "}}") +
                                  ",\"1\":" + member("b") + ",\"2\":" + member("c") + ",\"3\":" + member("d");
    ASSERT_TRUE(reader.Parse(document(materials)));
    assets::IProperty* next = reader.GetInstance("0")->GetProperty("next");
    std::vector<std::string> tags;
    for (int i = 0; i < next->GetConnectedInstanceCount(); ++i) tags.push_back(next->GetConnectedInstance(i)->Tag().str());
    EXPECT_EQ(tags, c.tags);
    std::vector<std::string> counts;
    for (const std::string& line : standin::Journal())
      if (line.rfind("SetConnectionCount", 0) == 0) counts.push_back(line);
    // The count is set once, to the number of entries that remain: of ["1", 7, "nope", null, "1"]
    // two are left, so it is 2. With none left the call is not made at all.
    EXPECT_EQ(counts, c.tags.empty() ? std::vector<std::string>{}
                                     : std::vector<std::string>{"SetConnectionCount(next, " +
                                                                std::to_string(c.tags.size()) + ")"});
  }
}

// The ids are not checked against the materials: "1" and the empty text are kept although no
// member has them. A user asset list that is an object gives no ids and does not make Parse fail.
TEST_F(LustrinFromJSONTest, UserAssetsKeepOnlyTexts) {
  LustrinFromJSON reader;
  ASSERT_TRUE(reader.Parse(document("\"0\":" + member("t"), "[\"0\",5,null,{},\"1\",\"\"]")));
  std::vector<UTF8String> ids;
  reader.GetUserAssets(ids);
  EXPECT_EQ(ids, (std::vector<UTF8String>{"0", "1", ""}));
  LustrinFromJSON other;
  ASSERT_TRUE(other.Parse(document("", "{\"0\":\"x\"}")));
  ids.clear();
  other.GetUserAssets(ids);
  EXPECT_TRUE(ids.empty());
}

// A parse replaces the earlier result and does not add to it: id "1" is gone and the user assets
// hold one entry, not two.
TEST_F(LustrinFromJSONTest, SecondParseLetsTheFirstGo) {
  LustrinFromJSON reader;
  ASSERT_TRUE(reader.Parse(document("\"0\":" + member("first") + ",\"1\":" + member("other"), "[\"0\"]")));
  ASSERT_TRUE(reader.Parse(document("\"0\":" + member("second"), "[\"0\"]")));
  EXPECT_EQ(reader.GetInstance("0")->Tag().str(), "second");
  EXPECT_EQ(reader.GetInstance("1"), nullptr);
  std::vector<UTF8String> ids;
  reader.GetUserAssets(ids);
  EXPECT_EQ(ids.size(), 1u);
  // A failed parse drops the earlier result as well, so nothing old can be taken for its outcome.
  EXPECT_FALSE(reader.Parse("not json"));
  EXPECT_EQ(reader.GetInstance("0"), nullptr);
}

// A copy keeps the instances reachable after the original reader is destroyed, and a new parse on
// one copy leaves the others as they were.
TEST_F(LustrinFromJSONTest, CopiesShareTheTree) {
  auto reader = std::make_unique<LustrinFromJSON>();
  ASSERT_TRUE(reader->Parse(document("\"0\":" + member("t"), "[\"0\"]")));
  LustrinFromJSON copy(*reader);
  // Assigned from the copy and not from the original, so the result is shared by three readers
  // before the first one goes.
  LustrinFromJSON assigned;
  assigned = copy;
  reader.reset();
  EXPECT_EQ(copy.GetInstance("0")->Tag().str(), "t");
  EXPECT_TRUE(assigned.Parse(document("")));  // lets go of its share only
  EXPECT_EQ(copy.GetInstance("0")->Tag().str(), "t");
  // One instance in total: neither copying nor assigning made another, and the last parse had no
  // materials to make.
  EXPECT_EQ(standin::AssetInstances().size(), 1u);
}

}  // namespace
}  // namespace material_json
