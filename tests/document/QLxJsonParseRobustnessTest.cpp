/*
 * Feeds damaged, extreme and randomly edited documents to LustrinFromJSON and checks that the
 * reader stays consistent, whatever it answers. The tests share ParseKeepingTheRules, which parses
 * one text and compares the global asset state before and after. Inputs come from the graph
 * fixture, cut short, changed item by item or mutated, and from hand-built texts at the limits.
 * Where the outcome is certain the answer is checked too; otherwise only the shared rules are.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <random>
#include <sstream>

#include "MaterialAssetsFixture.h"

namespace material_json {
namespace {

using QLxJsonUtils::LustrinFromJSON;
using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// A file that cannot be read gives an empty string, which the assertions on the parsed document or
// its printed text then catch.
std::string fixtureText(const char* name) {
  std::ifstream in(std::string(QLX_DOCUMENT_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A null tree prints as an empty string. The text is copied before it is released, because cJSON
// allocates the buffer and leaves freeing it to the caller.
std::string printed(const cJSON* tree) {
  char* text = cJSON_PrintUnformatted(tree);
  std::string out = text ? text : "";
  cJSON_free(text);
  return out;
}

// Every item of the tree in pre-order, with its parent (null for the root).
void collect(cJSON* item, cJSON* parent, std::vector<std::pair<cJSON*, cJSON*>>& items) {
  // Pre-order makes an item's index depend only on the shape of the tree, so the same index finds
  // the matching item in a duplicate.
  items.emplace_back(item, parent);
  for (cJSON* child = item->child; child; child = child->next) collect(child, item, items);
}

class ParseRobustnessTest : public MaterialAssetsFixture {
 protected:
  // Parses the text and checks what every answer must keep to: no instance
  // made on false, every instance made reachable by one of the document's
  // material ids, the reading pass closed and no iterator left open.
  static bool ParseKeepingTheRules(const std::string& text) {
    // The instance list is global and keeps growing over the calls of a test, so only the
    // difference in size belongs to this parse.
    const std::size_t before = standin::AssetInstances().size();
    LustrinFromJSON reader;
    const bool answer = reader.Parse(text);
    const std::size_t made = standin::AssetInstances().size() - before;
    EXPECT_EQ(standin::OpenAssetReadPasses(), 0);
    EXPECT_EQ(standin::OpenPropertyIterators(), 0);
    if (!answer) {
      EXPECT_EQ(made, 0u);
      return answer;
    }
    // The ids are read from the text independently of the reader. Duplicate keys are simply tried
    // twice.
    Json tree(cJSON_Parse(text.c_str()), &cJSON_Delete);
    std::vector<std::string> keys;
    const cJSON* materials = cJSON_GetObjectItem(tree.get(), "materials");
    for (const cJSON* member = materials ? materials->child : nullptr; member; member = member->next)
      keys.push_back(member->string);
    // Instances from this index on were made by this call. Each one must be returned for at least
    // one id, otherwise it was created and then lost.
    for (std::size_t i = before; i < standin::AssetInstances().size(); ++i) {
      bool recorded = false;
      for (const std::string& key : keys) recorded = recorded || reader.GetInstance(key) == standin::AssetInstances()[i];
      EXPECT_TRUE(recorded) << "instance " << i << " is not recorded";
    }
    return answer;
  }
};

TEST_F(ParseRobustnessTest, EveryPrefixOfAValidDocument) {
  // Printed without whitespace so that the last character is the closing brace. With a newline at
  // the end, the longest proper prefix would still be a complete document and the expectation of
  // false would not hold.
  const std::string text = printed(Json(cJSON_Parse(fixtureText("material_graph.json").c_str()), &cJSON_Delete).get());
  ASSERT_FALSE(text.empty());
  for (std::size_t length = 0; length < text.size(); ++length) {
    SCOPED_TRACE(length);
    EXPECT_FALSE(ParseKeepingTheRules(text.substr(0, length)));
  }
  EXPECT_TRUE(ParseKeepingTheRules(text));
}

TEST_F(ParseRobustnessTest, EachMemberTurnedIntoEachOtherType) {
  Json original(cJSON_Parse(fixtureText("material_graph.json").c_str()), &cJSON_Delete);
  ASSERT_TRUE(original);
  std::vector<std::pair<cJSON*, cJSON*>> items;
  collect(original.get(), nullptr, items);
  using Make = cJSON* (*)();
  const std::vector<std::pair<int, Make>> kinds = {
      {cJSON_NULL, [] { return cJSON_CreateNull(); }},
      {cJSON_True, [] { return cJSON_CreateTrue(); }},
      {cJSON_False, [] { return cJSON_CreateFalse(); }},
      {cJSON_Number, [] { return cJSON_CreateNumber(-1.5); }},
      {cJSON_String, [] { return cJSON_CreateString("0"); }},
      {cJSON_Array, [] { return cJSON_CreateArray(); }},
      {cJSON_Object, [] { return cJSON_CreateObject(); }},
  };
  int changed = 0;
  // Starts at 1 because the root has no parent in which it could be replaced.
  for (std::size_t k = 1; k < items.size(); ++k) {
    for (const auto& [kind, make] : kinds) {
      // cJSON keeps flags in the bits above the low byte, so the type is masked before comparing.
      // An item that already has the wanted type is skipped, as replacing it would not change its
      // type.
      if ((items[k].first->type & 0xFF) == kind) continue;
      // The same item in a copy of the tree, found by its pre-order index.
      Json copy(cJSON_Duplicate(original.get(), true), &cJSON_Delete);
      std::vector<std::pair<cJSON*, cJSON*>> copied;
      collect(copy.get(), nullptr, copied);
      // Replacing frees the old item, so its pointer in the copied list must not be used
      // afterwards. That is one reason for a fresh copy in each round.
      cJSON_ReplaceItemViaPointer(copied[k].second, copied[k].first, make());
      SCOPED_TRACE(printed(copy.get()));
      // The answer is ignored, because some changes leave a readable document and others do not.
      ParseKeepingTheRules(printed(copy.get()));
      ++changed;
    }
  }
  // Guards against a fixture so small that the loops would pass while testing next to nothing.
  EXPECT_GT(changed, 1000);
}

TEST_F(ParseRobustnessTest, DocumentsAtTheEdges) {
  // Repeats the opening text, puts the inner text in the middle and closes as often: depth 2 with
  // brackets and "1" gives [[1]].
  auto nested = [](int depth, const std::string& open, const std::string& close, const std::string& inner) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  // Leaves the properties object open so that further groups can follow; withGroups closes it
  // together with the material, materials and the root, which makes four braces.
  const std::string header =
      "\"tag\":\"t\",\"properties\":{\"strings\":{\"BaseSchema\":{\"values\":[\"MetallicPaintSchema\"]},"
      "\"AssetLibID\":{\"values\":[\"user-lib\"]}}";
  auto withGroups = [&](const std::string& groups) {
    return "{\"version\":2,\"materials\":{\"0\":{" + header + "," + groups + "}}}}";
  };
  struct Case {
    const char* name;
    std::string text;
    bool answer;
  };
  // cJSON refuses nesting beyond 1000 levels by default. The 990 arrays sit inside six objects and
  // make 996 levels, so they pass, while 1001 arrays do not. Text after a complete document is
  // ignored, so trailing text and a second document are accepted. The row with a NUL passes its
  // length explicitly, since a string built from the literal alone would end at the NUL.
  const std::vector<Case> cases = {
      {"user assets nested past the limit", "{\"version\":2,\"materials\":{},\"userassets\":" +
                                                nested(1001, "[", "]", "") + "}",
       false},
      {"a value nested just within the limit",
       withGroups("\"integers\":{\"count\":{\"values\":" + nested(990, "[", "]", "1") + "}}"), true},
      {"materials nested past the limit", "{\"version\":2,\"materials\":" + nested(1100, "{\"0\":", "}", "1") + "}",
       false},
      {"numbers past the double and 32-bit ranges",
       withGroups("\"integers\":{\"count\":{\"values\":[1e400,-1e400,2147483648,-2147483649,4294967296,1e-400]}},"
                  "\"scalars\":{\"size\":{\"values\":[1e400,-1e400,1e-400,1.7976931348623157e308]}},"
                  "\"colors\":{\"tint\":{\"values\":[{\"r\":1e400,\"g\":-1e400,\"b\":1e-400,\"a\":9e18}]}},"
                  "\"choicelists\":{\"mode\":{\"values\":[-2147483649]}}"),
       true},
      {"duplicate keys everywhere",
       "{\"version\":2,\"version\":3,\"materials\":{\"0\":{" + header +
           ",\"integers\":{\"count\":{\"values\":[1]},\"count\":{\"values\":[2,3]}},\"strings\":{}}},"
           "\"materials\":{},\"userassets\":[\"0\"],\"userassets\":5}}",
       true},
      {"keys differing in case only", "{\"VERSION\":2,\"Materials\":{\"0\":{" + header + "}}}}", true},
      {"trailing text", withGroups("\"integers\":{}") + " trailing {\"version\":", true},
      {"a second document after the first", withGroups("\"integers\":{}") + withGroups("\"integers\":{}"), true},
      {"text cut by a NUL", std::string("{\"version\":2,\"materials\":{}}\0garbage", 37), true},
      {"a NUL inside a key", "{\"version\":2,\"materials\":{\"0\\u0000x\":{" + header + "}}}}", true},
      {"bytes that are not UTF-8", "{\"version\":2,\"materials\":{\"\xff\xfe\":{" + header + "}}}}", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ParseKeepingTheRules(c.text), c.answer);
  }
}

TEST_F(ParseRobustnessTest, IntegersSaturateAtThe32BitRange) {
  LustrinFromJSON reader;
  ASSERT_TRUE(reader.Parse("{\"version\":2,\"materials\":{\"0\":{\"tag\":\"t\",\"properties\":{\"strings\":{"
                           "\"BaseSchema\":{\"values\":[\"MetallicPaintSchema\"]},\"AssetLibID\":{\"values\":["
                           "\"user-lib\"]}},\"integers\":{\"count\":{\"values\":[1e400,-1e400,2147483648,"
                           "-2147483649]}}}}}}"));
  auto* count = dynamic_cast<assets::IIntegerValue*>(reader.GetInstance("0")->GetProperty("count")->GetValue());
  // 1e400 overflows to infinity in a double and is clamped like 2147483648, which is one past the
  // upper bound. The lowest value is written as a subtraction because 2147483648 does not fit an
  // int before the minus sign is applied.
  const std::vector<std::int32_t> expected = {2147483647, -2147483647 - 1, 2147483647, -2147483647 - 1};
  ASSERT_EQ(count->GetCount(), 4);
  for (int i = 0; i < 4; ++i) {
    std::int32_t value = 0;
    count->GetValue(i, value);
    EXPECT_EQ(value, expected[static_cast<std::size_t>(i)]) << i;
  }
}

TEST_F(ParseRobustnessTest, SeededRunOfMutatedDocuments) {
  const std::string base = printed(Json(cJSON_Parse(fixtureText("material_graph.json").c_str()), &cJSON_Delete).get());
  // Pieces of JSON syntax, an overflowing number and an escaped NUL, so that an insertion often
  // touches the structure and not just the inside of a string.
  const std::string tokens[] = {"{", "}", "[", "]", "\"", ",", ":", "0", "-1e999", "null", "true", "\\u0000",
                                "\"0\"", "\"1\"", "{}", "[]", "\\", " "};
  // A fixed seed with mt19937, whose sequence the standard defines, repeats the same mutations, so
  // the run number in a failure message is enough to find the document again.
  std::mt19937 random(20261226);
  int accepted = 0;
  for (int run = 0; run < 4000; ++run) {
    std::string text = base;
    const int edits = 1 + static_cast<int>(random() % 4);
    // One to four edits keep the text close to a valid document. The loop stops once the text is
    // empty, because the position is taken modulo its size.
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = random() % text.size();
      const std::size_t span = 1 + random() % 16;
      switch (random() % 4) {
        case 0: text[at] = static_cast<char>(random() % 256); break;
        // A span reaching past the end is cut off there by erase, and by substr in the next case,
        // so only the position has to be in range.
        case 1: text.erase(at, span); break;
        case 2: text.insert(at, text.substr(at, span)); break;
        default: text.insert(at, tokens[random() % std::size(tokens)]); break;
      }
    }
    SCOPED_TRACE("run " + std::to_string(run));
    if (ParseKeepingTheRules(text)) ++accepted;
  }
  // Some mutations keep the document readable, most do not.
  EXPECT_GT(accepted, 0);
  EXPECT_LT(accepted, 4000);
}

}  // namespace
}  // namespace material_json
