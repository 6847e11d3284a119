/*
 * Checks the JSON text and the file reference list that LustrinToJSON produces for observed asset
 * instances. Many tests build assets with the fixture, hand them to its Write, parse the text with
 * cJSON and look at single members; the tests of ids, failures and copies call ObserveInstance and
 * Generate themselves. Observing comes first and hands out the ids, then Generate fills the text
 * and the references. Library paths, schemas and forced failures are set through free functions of
 * standin, so they have to be in place before the call they are meant to influence.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "MaterialAssetsFixture.h"
#include "document/QLxJsonUnitMap.h"

namespace material_json {
namespace {

using QLxJsonUtils::LustrinToJSON;
using FileReference = LustrinToJSON::FileReference;

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;
// Owns the tree and frees it with cJSON_Delete. Text that does not parse gives a null pointer,
// which the lookups below turn into empty or missing results instead of a crash.
Json parsed(const std::string& text) { return Json(cJSON_Parse(text.c_str()), &cJSON_Delete); }

// The member names of an object, in order.
std::vector<std::string> keysOf(const cJSON* object) {
  // A null object gives an empty list, so an absent object and an empty one look the same to a
  // caller. The order is that of the text, because cJSON keeps members in a linked list as it
  // reads them.
  std::vector<std::string> keys;
  for (const cJSON* item = object ? object->child : nullptr; item; item = item->next) keys.push_back(item->string);
  return keys;
}

// Walks materials, id, properties, group and name in turn. cJSON_GetObjectItem returns null for a
// null object, so a gap at any level simply ends as a null result and needs no checks in between.
// Its key comparison ignores case, so these lookups do not prove the case of a key; keysOf does.
const cJSON* property(const cJSON* root, const char* id, const char* group, const char* name) {
  const cJSON* material = cJSON_GetObjectItem(cJSON_GetObjectItem(root, "materials"), id);
  return cJSON_GetObjectItem(cJSON_GetObjectItem(cJSON_GetObjectItem(material, "properties"), group), name);
}

std::string firstValue(const cJSON* root, const char* id, const char* group, const char* name) {
  const cJSON* values = cJSON_GetObjectItem(property(root, id, group, name), "values");
  return values && cJSON_IsString(values->child) ? values->child->valuestring : std::string("<none>");
}

// Binary mode prevents newline translation, which matters because the text is compared byte for
// byte. A file that cannot be opened yields an empty string and so fails the comparison.
std::string fixtureText(const char* name) {
  std::ifstream in(std::string(QLX_DOCUMENT_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Searching backwards from position 0 can match only at the start of the line, so lines that
// merely contain the prefix further on are not counted.
std::vector<std::string> journalWith(const std::string& prefix) {
  std::vector<std::string> lines;
  for (const std::string& line : standin::Journal())
    if (line.rfind(prefix, 0) == 0) lines.push_back(line);
  return lines;
}

class LustrinToJSONTest : public MaterialAssetsFixture {
 protected:
  // The graph of the text fixture: oak (top level) pulls in stone through a
  // scalar and bark through a texture, bark refers back to oak, and stone is
  // observed again as a top-level asset.
  void BuildGraph() {
    oak = NewAsset("oak");
    bark = NewAsset("bark");
    stone = NewAsset("stone");
    // This text becomes the folder name of rewritten user paths, as in Oak\1\wood.png. Bark and
    // stone are written under it too when they are reached through oak.
    oak->SetText("eng", "Oak");
    oak->Asset().AddKeyword("wood");
    oak->Asset().AddKeyword("floor");
    oak->Asset().AddCategory("", "Materials/Wood");
    oak->Asset().AddCategory("fra", "Bois");
    SetTexts(oak, "note", {"", "grain", ""});
    SetTexts(oak, "hidden", {"secret"});
    // Of these three values only wood.png appears among the expected references; neither the empty
    // first value nor other.png adds one.
    SetTexts(oak, "image", {"", "D:\\maps\\wood.png", "D:\\maps\\other.png"});
    SetTexts(oak, "library_image", {"Textures/bump.png"});
    SetTexts(oak, "link", {"http://example.com/oak"});
    Set<assets::IBooleanValue>(oak, "visible", std::vector<bool>{true, false});
    Set<assets::IIntegerValue>(oak, "count", std::vector<std::int32_t>{3, -7});
    Set<assets::IScalarValue>(oak, "size", std::vector<double>{2.5, 0.125});
    // GetValue returns a more general type, so the unit is set through a cast to the scalar
    // interface. 0x200D is written as "cm", while the code 0x1234 given to stone below has no text
    // and comes out as an empty unit.
    dynamic_cast<assets::IScalarValue*>(oak->GetProperty("size")->GetValue())->SetUnit(0x200D);
    Set<assets::IColorValue>(oak, "tint", std::vector<assets::Color>{{0.5, 0.25, 0, 1}, {1, 1, 1, 0.5}});
    Set<assets::IChoiceListValue>(oak, "mode", std::vector<std::int32_t>{2});
    SetTexts(oak, "uid", {"u-1", "u-2"});
    // These connections together with the one from bark to oak form a cycle. Writing ends only
    // because an instance that already has an id is not walked again.
    ConnectAll(oak, "size", {stone});
    ConnectAll(oak, "diffuse", {bark});
    ConnectAll(oak, "next", {bark});

    SetTexts(bark, "image", {"/home/u/bark.jpg"});
    SetTexts(bark, "library_image", {"Textures/bump.png"});
    ConnectAll(bark, "next", {oak});

    SetTexts(stone, "image", {"C:\\t\\x.png"});
    dynamic_cast<assets::IScalarValue*>(stone->GetProperty("size")->GetValue())->SetUnit(0x1234);
    // Registered before anything is observed, so that the library image of oak and bark resolves
    // to this path.
    standin::AddAssetLibraryPath("Textures/bump.png", "/lib/Textures/bump.png");
  }

  // Null until BuildGraph has run. The fixture class does not delete them, so tests use them as
  // plain references to the assets.
  assets::IAssetInstance* oak = nullptr;
  assets::IAssetInstance* bark = nullptr;
  assets::IAssetInstance* stone = nullptr;
};

TEST_F(LustrinToJSONTest, SmallGraphGivesTheFixtureTextAndItsFileReferences) {
  BuildGraph();
  std::vector<FileReference> references;
  // Oak is passed twice on purpose: the repeated observation has to show in the text without
  // adding file references a second time.
  const std::string text = Write({oak, stone, oak}, &references);
  EXPECT_EQ(text, fixtureText("material_graph.json"));

  struct Expected {
    std::string unresolved, resolved;
    bool user;
  };
  // User files get rising numbers under the folder of the top-level asset, so stone's x.png
  // becomes Oak\2\x.png although stone is an asset of its own. The separator before the file name
  // is the last one of the source path, hence Oak\3/bark.jpg. The library file keeps its path and
  // is not marked as user supplied.
  const std::vector<Expected> expected = {{"Oak\\1\\wood.png", "D:\\maps\\wood.png", true},
                                          {"Oak\\2\\x.png", "C:\\t\\x.png", true},
                                          {"Oak\\3/bark.jpg", "/home/u/bark.jpg", true},
                                          {"Textures/bump.png", "/lib/Textures/bump.png", false}};
  // Stops the test on a size mismatch, since the loop indexes both lists with the same counter.
  ASSERT_EQ(references.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].unresolved);
    EXPECT_EQ(references[i].Unresolved().str(), expected[i].unresolved);
    EXPECT_EQ(references[i].Resolved().str(), expected[i].resolved);
    EXPECT_EQ(references[i].IsUserSUpplied(), expected[i].user);
  }
  // The library path is asked of the resolver once, though two assets use it.
  EXPECT_EQ(journalWith("ResolveLibraryPath").size(), 1u);
  // An open iterator left here would mean that the writer did not release one after walking the
  // properties.
  EXPECT_EQ(standin::OpenPropertyIterators(), 0);
}

TEST_F(LustrinToJSONTest, DocumentShapeKeysAndGroupsInOrder) {
  BuildGraph();
  // Only oak is observed; the other two assets come in through its connections.
  Json root = parsed(Write({oak}));
  ASSERT_TRUE(root);
  EXPECT_EQ(keysOf(root.get()), (std::vector<std::string>{"version", "userassets", "materials"}));
  const cJSON* material = cJSON_GetObjectItem(cJSON_GetObjectItem(root.get(), "materials"), "0");
  EXPECT_EQ(keysOf(material), (std::vector<std::string>{"tag", "definition", "keywords", "categories", "properties"}));
  EXPECT_EQ(keysOf(cJSON_GetObjectItem(material, "properties")),
            (std::vector<std::string>{"strings", "uris", "booleans", "integers", "scalars", "colors", "textures",
                                      "choicelists", "uuids", "references"}));
  // The hidden property (flag 2) and the type-3 property are left out.
  EXPECT_EQ(keysOf(cJSON_GetObjectItem(cJSON_GetObjectItem(material, "properties"), "strings")),
            (std::vector<std::string>{"BaseSchema", "AssetLibID", "note"}));
  struct Case {
    const char* group;
    const char* name;
    std::vector<std::string> keys;
  };
  for (const Case& c : std::vector<Case>{{"scalars", "size", {"connections", "units", "values"}},
                                         {"textures", "diffuse", {"connections"}},
                                         {"references", "next", {"connections"}},
                                         {"booleans", "visible", {"values"}}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keysOf(property(root.get(), "0", c.group, c.name)), c.keys);
  }
  // Bark's texture is not connected, so it has no "connections".
  EXPECT_EQ(keysOf(property(root.get(), "1", "textures", "diffuse")), std::vector<std::string>{});
}

TEST_F(LustrinToJSONTest, DefinitionFromTheSchemaName) {
  // The definition is the text before the first "Schema". GlassSchemaSchema therefore gives Glass,
  // and SchemaWall gives an empty string because the marker stands at position 0. A name without
  // the marker is kept whole, and HemisphericalSchema is a special case that maps to Clouds.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"MetallicPaintSchema", "MetallicPaint"}, {"HemisphericalSchema", "Clouds"}, {"Schema", ""},
      {"SchemaWall", ""}, {"", ""}, {"Plain", "Plain"}, {"GlassSchemaSchema", "Glass"}};
  for (const auto& [schema, definition] : cases) {
    SCOPED_TRACE(schema);
    // Names other than kSchema are registered here, before GetSchema asks for them.
    if (schema != kSchema) standin::AddAssetSchema(schema, {});
    assets::IAssetLibraryManager* manager = assets::GetIAssetLibraryManager();
    Json root = parsed(Write({manager->NewInstance(manager->GetSchema(schema), kUserLibrary, "t")}));
    const cJSON* material = cJSON_GetObjectItem(cJSON_GetObjectItem(root.get(), "materials"), "0");
    EXPECT_STREQ(cJSON_GetObjectItem(material, "definition")->valuestring, definition.c_str());
  }
}

TEST_F(LustrinToJSONTest, ScalarUnitsBothWays) {
  // The last two rows are codes without a text. Both are written as an empty unit, so the way back
  // cannot restore 0x1234: CodeOf of an empty string is 0.
  const std::vector<std::pair<int, std::string>> cases = {
      {0x2016, "in"}, {0x2017, "ft"}, {0x2021, "mi"}, {0x201D, "yard"}, {0x2001, "m"},
      {0x200D, "cm"}, {0x200E, "mm"}, {0x2009, "km"}, {0x1234, ""},     {0, ""}};
  for (const auto& [code, text] : cases) {
    SCOPED_TRACE(text);
    assets::IAssetInstance* asset = NewAsset("a");
    dynamic_cast<assets::IScalarValue*>(asset->GetProperty("size")->GetValue())->SetUnit(code);
    Json root = parsed(Write({asset}));
    EXPECT_STREQ(cJSON_GetObjectItem(property(root.get(), "0", "scalars", "size"), "units")->valuestring,
                 text.c_str());
    EXPECT_EQ(QLxJsonUnitMap::CodeOf(text), text.empty() ? 0 : code);
  }
  EXPECT_EQ(QLxJsonUnitMap::CodeOf("furlong"), 0);
  // Eight is the number of rows above that have a text, so a unit added to the map needs a row
  // here as well.
  EXPECT_EQ(QLxJsonUnitMap::Units().size(), 8u);
}

TEST_F(LustrinToJSONTest, MaterialsInTextOrderOfIdsPastTen) {
  std::vector<assets::IAssetInstance*> assets;
  // Twelve assets give the ids 0 to 11, enough for text order and number order to differ: "10" and
  // "11" sort before "2". The tag check below shows that sorting moves whole materials and does
  // not mix up their contents.
  for (int i = 0; i < 12; ++i) assets.push_back(NewAsset("m" + std::to_string(i)));
  Json root = parsed(Write(assets));
  EXPECT_EQ(keysOf(cJSON_GetObjectItem(root.get(), "materials")),
            (std::vector<std::string>{"0", "1", "10", "11", "2", "3", "4", "5", "6", "7", "8", "9"}));
  const cJSON* eleven = cJSON_GetObjectItem(cJSON_GetObjectItem(root.get(), "materials"), "11");
  EXPECT_STREQ(cJSON_GetObjectItem(eleven, "tag")->valuestring, "m11");
}

TEST_F(LustrinToJSONTest, UserPathsRewrittenIntoOneFolderSegment) {
  struct Case {
    const char* prefix;
    const char* path;
    const char* written;
    bool recorded;
  };
  // The folder part has its separators and colons replaced, so a\b/c:d becomes a_b_c_d; an empty
  // name or one made only of dots becomes "_", while .a. stays. The source path is cut at its last
  // separator of either kind, and that separator is kept: D:/a\b/c.png gives Oak\1/c.png. A file
  // name that is empty or ".." also becomes "_". C:x.png has no separator and is written
  // unchanged.
  const std::vector<Case> cases = {
      {"Oak", "D:\\maps\\wood.png", "Oak\\1\\wood.png", true},
      {"Oak", "/home/u/bark.jpg", "Oak\\1/bark.jpg", true},
      {"Oak", "\\\\server\\share\\a.png", "Oak\\1\\a.png", true},
      {"a\\b/c:d", "D:\\x.png", "a_b_c_d\\1\\x.png", true},
      {"", "D:\\x.png", "_\\1\\x.png", true},
      {"..", "D:\\x.png", "_\\1\\x.png", true},
      {"...", "D:\\x.png", "_\\1\\x.png", true},
      {".a.", "D:\\x.png", ".a.\\1\\x.png", true},
      {"Oak", "D:\\a/b\\c.png", "Oak\\1\\c.png", true},
      {"Oak", "D:/a\\b/c.png", "Oak\\1/c.png", true},
      {"Oak", "D:\\maps\\..", "Oak\\1\\_", true},
      {"Oak", "D:\\maps\\", "Oak\\1\\_", true},
      {"Oak", "C:x.png", "C:x.png", true},
      {"Oak", "Textures/missing.png", "Textures/missing.png", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " " + c.path);
    assets::IAssetInstance* asset = NewAsset("a");
    asset->SetText("eng", c.prefix);
    SetTexts(asset, "image", {c.path});
    std::vector<FileReference> references;
    Json root = parsed(Write({asset}, &references));
    EXPECT_EQ(firstValue(root.get(), "0", "uris", "image"), c.written);
    ASSERT_EQ(references.size(), 1u);
    EXPECT_EQ(references[0].Unresolved().str(), c.written);
    // A library path the resolver does not know is recorded unresolved.
    const bool user = std::string(c.path) != "Textures/missing.png";
    // A user path resolves to itself even after rewriting, so the reference links the written name
    // to the real file. The unknown library path keeps an empty resolved path.
    EXPECT_EQ(references[0].Resolved().str(), user ? c.path : "");
    EXPECT_EQ(references[0].IsUserSUpplied(), user);
  }
}

TEST_F(LustrinToJSONTest, RewrittenPathNeverNamesTwoFiles) {
  // Each top-level asset restarts the numbers at 1; a number recorded for
  // another file is passed over, while the same file may share it.
  assets::IAssetInstance* first = NewAsset("first");
  assets::IAssetInstance* second = NewAsset("second");
  assets::IAssetInstance* third = NewAsset("third");
  // The same text on all three makes their folders collide, which is what forces the numbers to be
  // checked against files already recorded.
  for (assets::IAssetInstance* asset : {first, second, third}) asset->SetText("eng", "Oak");
  SetTexts(first, "image", {"D:\\a\\wood.png"});
  SetTexts(second, "image", {"E:\\b\\wood.png"});
  SetTexts(third, "image", {"D:\\a\\wood.png"});
  std::vector<FileReference> references;
  Json root = parsed(Write({first, second, third}, &references));
  EXPECT_EQ(firstValue(root.get(), "0", "uris", "image"), "Oak\\1\\wood.png");
  EXPECT_EQ(firstValue(root.get(), "1", "uris", "image"), "Oak\\2\\wood.png");
  // The third asset names the same file as the first, so it may reuse number 1. That is why three
  // assets leave only two references.
  EXPECT_EQ(firstValue(root.get(), "2", "uris", "image"), "Oak\\1\\wood.png");
  ASSERT_EQ(references.size(), 2u);
  EXPECT_EQ(references[0].Resolved().str(), "D:\\a\\wood.png");
  EXPECT_EQ(references[1].Resolved().str(), "E:\\b\\wood.png");
}

TEST_F(LustrinToJSONTest, SubstitutedPathIsWrittenAndNotRecorded) {
  // The keys are resolved paths: the library image matches through /lib/Textures/bump.png, not
  // through the shorter path stored in the asset.
  const LustrinToJSON::PathSubstitutions substitutions = {{"D:\\maps\\wood.png", "embedded:wood"},
                                                          {"/lib/Textures/bump.png", "embedded:bump"}};
  standin::AddAssetLibraryPath("Textures/bump.png", "/lib/Textures/bump.png");
  assets::IAssetInstance* asset = NewAsset("a");
  asset->SetText("eng", "Oak");
  SetTexts(asset, "image", {"D:\\maps\\wood.png"});
  SetTexts(asset, "library_image", {"Textures/bump.png"});
  SetTexts(asset, "link", {"D:\\maps\\wood.png"});
  std::vector<FileReference> references;
  Json root = parsed(Write({asset}, &references, &substitutions));
  EXPECT_EQ(firstValue(root.get(), "0", "uris", "image"), "embedded:wood");
  EXPECT_EQ(firstValue(root.get(), "0", "uris", "library_image"), "embedded:bump");
  // Without a file flag the path is written as it stands.
  EXPECT_EQ(firstValue(root.get(), "0", "uris", "link"), "D:\\maps\\wood.png");
  EXPECT_TRUE(references.empty());
}

TEST_F(LustrinToJSONTest, InstancesThatCannotBeWritten) {
  assets::IAssetInstance* asset = NewAsset("a");
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the rows capture nothing. It runs just before
    // the row's writer is used, which makes a forced failure hit that row's own call.
    void (*arrange)();
    assets::IAssetInstance* instance;
    std::string id;
    std::vector<std::string> userAssets;
  };
  // A null instance leaves no trace, whereas an instance that fails still adds an empty id to
  // userassets. In all three rows materials stays empty. Dropping the manager is the last row, so
  // no other row runs without it.
  const std::vector<Case> cases = {
      {"null instance", [] {}, nullptr, "", {}},
      {"no asset object", [] { standin::FailNext("GetAsset"); }, asset, "", {""}},
      {"no library manager", [] { standin::DropAssetLibraryManager(); }, asset, "", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    LustrinToJSON writer;
    EXPECT_EQ(writer.ObserveInstance(c.instance).str(), c.id);
    UTF8String text;
    std::vector<FileReference> references;
    writer.Generate(text, references);
    Json root = parsed(text.str());
    std::vector<std::string> ids;
    for (const cJSON* id = cJSON_GetObjectItem(root.get(), "userassets")->child; id; id = id->next)
      ids.push_back(id->valuestring);
    EXPECT_EQ(ids, c.userAssets);
    EXPECT_EQ(keysOf(cJSON_GetObjectItem(root.get(), "materials")), std::vector<std::string>{});
  }
}

TEST_F(LustrinToJSONTest, FailedInstanceIsNotRecordedAndIdsGoOn) {
  assets::IAssetInstance* asset = NewAsset("a");
  LustrinToJSON writer;
  // Only one call is made to fail. The failed attempt uses up id 0, so the next try gets 1, and a
  // further one finds the recorded instance and returns 1 again.
  standin::FailNext("GetAsset");
  EXPECT_EQ(writer.ObserveInstance(asset).str(), "");
  EXPECT_EQ(writer.ObserveInstance(asset).str(), "1");
  EXPECT_EQ(writer.ObserveInstance(asset).str(), "1");
}

TEST_F(LustrinToJSONTest, GenerateStartsTheNextTextAfreshIdsContinuing) {
  assets::IAssetInstance* first = NewAsset("first");
  assets::IAssetInstance* second = NewAsset("second");
  LustrinToJSON writer;
  // Takes id 0 and is written by the first Generate.
  writer.ObserveInstance(first);
  UTF8String text;
  std::vector<FileReference> references;
  writer.Generate(text, references);
  writer.ObserveInstance(second);
  // Generate has forgotten the first asset as a material, so it is written again under the new id
  // 2 after the second asset took 1. The userassets list is not reset: it still holds 0 from the
  // first text.
  writer.ObserveInstance(first);
  writer.Generate(text, references);
  Json root = parsed(text.str());
  EXPECT_EQ(keysOf(cJSON_GetObjectItem(root.get(), "materials")), (std::vector<std::string>{"1", "2"}));
  std::vector<std::string> ids;
  for (const cJSON* id = cJSON_GetObjectItem(root.get(), "userassets")->child; id; id = id->next)
    ids.push_back(id->valuestring);
  EXPECT_EQ(ids, (std::vector<std::string>{"0", "1", "2"}));
}

TEST_F(LustrinToJSONTest, CopiesHoldTheirOwnObjectsNotYetGenerated) {
  BuildGraph();
  // Taken from a separate writer, so each copy is compared with a result that none of them took
  // part in.
  const std::string expected = Write({oak, stone, oak});
  auto generate = [](LustrinToJSON& writer) {
    UTF8String text;
    std::vector<FileReference> references;
    writer.Generate(text, references);
    return text.str();
  };
  LustrinToJSON original;
  for (assets::IAssetInstance* asset : {oak, stone, oak}) original.ObserveInstance(asset);
  // Both copies are made before any Generate, since generating empties a writer of its materials.
  // If they shared objects with the original, its Generate would spoil their texts.
  LustrinToJSON copy(original);
  LustrinToJSON assigned;
  assigned = original;
  LustrinToJSON unused(original);  // never generated: frees its objects itself
  EXPECT_EQ(generate(original), expected);
  EXPECT_EQ(generate(copy), expected);
  // Moved only after the original and the first copy have been generated, so it also shows that
  // the assigned writer's objects outlived both.
  LustrinToJSON moved(std::move(assigned));
  EXPECT_EQ(generate(moved), expected);
}

}  // namespace
}  // namespace material_json
