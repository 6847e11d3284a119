/*
 * Checks an XML element class from single values up to whole documents. An element variable refers
 * to a node that several trees can share, so many tests change a node through one variable and
 * read it through another. Values are stored as text; the attribute with the empty name stands for
 * the element's own text. File tests write raw bytes into a temporary folder and load them through
 * a mapped drive letter, while the others use loadXml and xml. A failed load leaves the element
 * unnamed and empty, whatever it held before.
 */
#include "platform/zox/NQxXmlElement.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/WinTypes.h"

namespace {

// A drive T: of its own, mapped to a fresh folder.
class NQxXmlFiles : public ::testing::Test {
 protected:
  // The reset comes first, so that the mapping made at the end is the one the test sees.
  void SetUp() override {
    standin::Reset();
    // A writable array and not a literal, because mkdtemp replaces the X characters in place with
    // the name it chose.
    char pattern[] = "/tmp/qlx-xml-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_folder = pattern;
    standin::MapDrive(L'T', m_folder);
  }
  // GoogleTest calls this after a failed ASSERT in the test body as well, so the folder does not
  // outlive the test.
  void TearDown() override {
    std::filesystem::remove_all(m_folder);
    standin::Reset();
  }

  // path and linuxPath name the same file from two sides: the class under test gets the T: form,
  // the test's own reads and writes use the real folder.
  static std::wstring path(const std::wstring& name) { return L"T:\\" + name; }
  std::string linuxPath(const std::string& name) const { return m_folder + "/" + name; }
  // Binary mode keeps the bytes as given, including invalid ones. The temporary stream closes at
  // the end of the statement, so the data is in the file before a load follows.
  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(linuxPath(name), std::ios::binary) << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(linuxPath(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  std::string m_folder;
};

class NQxXmlElementTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

// Since it returns a value it can only use EXPECT, not ASSERT. After a parse failure the caller
// goes on with an unnamed, empty element.
NQxXmlElement parse(const std::wstring& markup) {
  NQxXmlElement element;
  std::wstring error;
  EXPECT_TRUE(element.loadXml(markup, &error)) << error;
  return element;
}

// --- values ----------------------------------------------------------------

using Value = std::variant<bool, LONG, std::int64_t, double, std::wstring>;

// Sets a value the way the option channel does: numbers through the attribute
// with the empty name (a bool as the int 0 or 1), text as the element's text.
void setValue(NQxXmlElement& element, const Value& value) {
  // The lambda is compiled once per alternative, and if constexpr drops the branches whose
  // assignment does not fit the type.
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>)
          element[L""] = v ? 1 : 0;
        else if constexpr (std::is_same_v<T, std::wstring>)
          element.text(v);
        else
          element[L""] = v;
      },
      value);
}

void expectValue(const NQxXmlElement& element, const Value& value, const std::string& how) {
  // The stored value is only text, so the type of the expected value decides which accessor reads
  // it back.
  NQxXmlAttribute read = element.value();
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) {
          // The fallback is the opposite of the expected answer, so a read that fails cannot pass
          // by luck.
          EXPECT_EQ(read.as_bool(!v), v) << how;
        } else if constexpr (std::is_same_v<T, LONG>) {
          // A LONG has to be readable at both widths, while a 64-bit value is checked only through
          // as_int64.
          EXPECT_EQ(read.as_int(), v) << how;
          EXPECT_EQ(read.as_int64(), v) << how;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          EXPECT_EQ(read.as_int64(), v) << how;
        } else if constexpr (std::is_same_v<T, double>) {
          // Comparing bits tells -0.0 from 0.0, which == would call equal, and accepts no rounding
          // at all.
          EXPECT_EQ(std::bit_cast<std::uint64_t>(read.as_double()), std::bit_cast<std::uint64_t>(v))
              << how << ": " << read.as_double();
        } else {
          // An empty text has to come back as empty and not as the fallback.
          EXPECT_EQ(read.as_str(L"<none>"), v) << how;
        }
      },
      value);
}

TEST_F(NQxXmlFiles, EveryValueKindReadsBackExactlyAfterXmlAndAfterSaveAndLoad) {
  // The doubles need exact decimal output: 0.1 + 0.2 has to read back as 0.30000000000000004, and
  // 4.9e-324 is the smallest subnormal. In the texts a carriage return is the hard case, since an
  // XML parser turns a raw one into a line feed, so it has to be written as a character reference.
  const Value cases[] = {
      true,
      false,
      LONG{0},
      std::numeric_limits<LONG>::min(),
      std::numeric_limits<LONG>::max(),
      std::numeric_limits<std::int64_t>::min(),
      std::numeric_limits<std::int64_t>::max(),
      0.001,
      0.1 + 0.2,
      1.0 / 3.0,
      -2.5e-300,
      1e21,
      4.9e-324,
      -0.0,
      std::numeric_limits<double>::infinity(),
      std::wstring(L"He said \"no\", then left \\ twice\\\\"),
      std::wstring(L"a, b,, c,"),
      std::wstring(L"if (a < b && c > d) <tag attr='1'/> &amp; ]]>"),
      std::wstring(L"Gr\u00FC\u00DFe, \u6771\u4EAC \U0001F600 \u00E9"),
      std::wstring(L"  blanks around  "),
      std::wstring(L"\r\nline\r\rbreaks\n\ttab\r"),
      std::wstring(L" "),
      std::wstring(L""),
  };
  int index = 0;
  for (const Value& value : cases) {
    const std::string label = "case " + std::to_string(index++);
    // Wrapping the option in a parent lets the text and file forms be checked on a child found by
    // name or by position, as well as on the variable.
    NQxXmlElement parent(L"QLxOptions");
    NQxXmlElement option(L"WorkPlaneExport");
    setValue(option, value);
    parent.push_back(option);
    expectValue(option, value, label + " as set");

    NQxXmlElement fromText = parse(parent.xml());
    ASSERT_NE(fromText.find(L"WorkPlaneExport"), fromText.end()) << label;
    expectValue(*fromText.find(L"WorkPlaneExport"), value, label + " through xml");

    std::wstring error;
    // Each pass saves to the same name, so from the second pass on an existing file is replaced.
    ASSERT_TRUE(parent.save(path(L"options.xml"), "utf-8", &error, false))
        << label << ": " << error;
    NQxXmlElement fromFile;
    ASSERT_TRUE(fromFile.load(path(L"options.xml"), &error)) << label << ": " << error;
    ASSERT_EQ(fromFile.size(), 1u) << label;
    expectValue(*fromFile.begin(), value, label + " through a file");
  }
}

TEST_F(NQxXmlElementTest, TextAndNumberAssignmentsAgreeOnTheEmptyNameAttribute) {
  NQxXmlElement element(L"Opt");
  element[L""] = std::wstring(L"via the attribute");
  EXPECT_EQ(element.xml(), L"<Opt>via the attribute</Opt>");
  // The pointer has to be taken as text. A wide literal also converts to bool, and C++ prefers
  // that to building a std::wstring, which would store 1.
  element[L""] = L"literal";
  EXPECT_EQ(element.value().as_str(), L"literal");
  element[L""] = 0.001;
  EXPECT_EQ(element.xml(), L"<Opt>0.001</Opt>");
  // This is -(2^53 + 1), which a double cannot hold. A detour through double would write a number
  // ending in 992.
  element[L""] = std::int64_t{-9007199254740993};
  EXPECT_EQ(element.xml(), L"<Opt>-9007199254740993</Opt>");
  element[L""] = true;
  EXPECT_EQ(element.xml(), L"<Opt>1</Opt>");
  // Assigning one attribute to another copies the value, so both places hold 1 afterwards.
  element[L"other"] = element[L""];
  EXPECT_EQ(element.xml(), L"<Opt other=\"1\">1</Opt>");
}

TEST_F(NQxXmlElementTest, ReadsNumbersOnlyFromTextThatIsTheWholeNumber) {
  struct {
    // One text is read four ways, and each reading decides for itself whether the text fits. "4.5"
    // is a double but no integer, and "3000000000" fits 64 bits but exceeds the int limit of
    // 2147483647, so as_int gives its fallback.
    const wchar_t* text;
    bool asBool;
    int asInt;
    std::int64_t asInt64;
    double asDouble;
  } cases[] = {
      // Fallbacks are true, -1, -1 and -1.5.
      {L" 42\n", true, 42, 42, 42.0},
      {L"0", false, 0, 0, 0.0},
      {L"-7", true, -7, -7, -7.0},
      {L"TRUE", true, -1, -1, -1.5},
      {L"false", false, -1, -1, -1.5},
      {L"4.5", true, -1, -1, 4.5},
      {L"3000000000", true, -1, 3000000000, 3e9},
      {L"12abc", true, -1, -1, -1.5},
      {L"1 2", true, -1, -1, -1.5},
      {L"0x10", true, -1, -1, -1.5},
      {L"yes", true, -1, -1, -1.5},
      {L"\u0661", true, -1, -1, -1.5},  // an Arabic-Indic digit is not a digit here
      {L"   ", true, -1, -1, -1.5},
  };
  // Blanks around a number are accepted, but blanks or letters inside the text make the whole read
  // fall back, and no leading part such as the 12 of "12abc" is used.
  for (const auto& c : cases) {
    NQxXmlElement element(L"e");
    element[L"a"] = c.text;
    NQxXmlAttribute a = element[L"a"];
    // With a fallback of true, only "0" and "false" give false.
    EXPECT_EQ(a.as_bool(true), c.asBool) << c.text;
    EXPECT_EQ(a.as_int(-1), c.asInt) << c.text;
    EXPECT_EQ(a.as_int64(-1), c.asInt64) << c.text;
    EXPECT_EQ(a.as_double(-1.5), c.asDouble) << c.text;
  }
  const NQxXmlElement none(L"e");
  EXPECT_FALSE(none.attribute_exists(L"a"));
  // The element is const, so reading a missing attribute cannot create it; the read gives the
  // fallback.
  EXPECT_EQ(none[L"a"].as_str(L"fallback"), L"fallback");
  // The text is there but empty, which is no number, so a numeric read falls back even though the
  // string read on the next line does not.
  EXPECT_EQ(none.value().as_int(5), 5);
  EXPECT_EQ(none.value().as_str(L"fallback"), L"");  // an element's value is always there
  EXPECT_TRUE(none.value().as_bool(true));
}

// --- attributes and text ---------------------------------------------------

TEST_F(NQxXmlElementTest, AttributesKeepTheirOrderAndValuesSurviveTheMarkup) {
  NQxXmlElement element(L"QblResult");
  element[L"Severity"] = L"Error";
  element[L"EntityId"] = L"#12";
  element[L"ErrorCode"] = 42;
  element[L"Severity"] = L"Warning";  // replaced in place
  EXPECT_EQ(element.xml(), L"<QblResult Severity=\"Warning\" EntityId=\"#12\" ErrorCode=\"42\"/>");

  // Attribute values need more care than text: a parser turns a raw tab or line break in an
  // attribute into a blank, so these have to be written as character references.
  const std::wstring awkward = L"tab\there, line\nbreak, cr\r, \"quoted\" 'single' <&> \u00E9";
  element[L"Text"] = awkward;
  NQxXmlElement back = parse(element.xml());
  EXPECT_EQ(back[L"Text"].as_str(), awkward);
  EXPECT_EQ(back[L"ErrorCode"].as_int(), 42);

  // The result tells whether there was something to erase, so the second call gives false.
  EXPECT_TRUE(element.erase_attribute(L"EntityId"));
  EXPECT_FALSE(element.erase_attribute(L"EntityId"));
  EXPECT_FALSE(element.attribute_exists(L"EntityId"));
  EXPECT_TRUE(element.attribute_exists(L"Severity"));

  // For the empty name, existence means that the element has text of its own; erasing that name
  // removes the text.
  EXPECT_FALSE(element.attribute_exists(L""));
  element.text(L"message");
  EXPECT_TRUE(element.attribute_exists(L""));
  EXPECT_TRUE(element.erase_attribute(L""));
  EXPECT_FALSE(element.attribute_exists(L""));
  EXPECT_EQ(element.xml().find(L"message"), std::wstring::npos);
}

TEST_F(NQxXmlElementTest, TextReplacesOnlyTheElementsOwnText) {
  struct {
    const wchar_t* before;
    const wchar_t* text;
    const wchar_t* after;
  } cases[] = {
      {L"<p/>", L"new", L"<p>new</p>"},
      {L"<p>old</p>", L"new", L"<p>new</p>"},
      {L"<p>old</p>", L"", L"<p/>"},
      {L"<p>a<b>keep</b>c<!--note-->d</p>", L"X", L"<p>X<b>keep</b><!--note--></p>"},
      {L"<p><img/>tail</p>", L"X", L"<p><img/>X</p>"},
      {L"<p><b/><i/></p>", L"X", L"<p>X<b/><i/></p>"},
      {L"<p>\n  <b/>\n</p>", L"", L"<p><b/></p>"},
  };
  // The new text takes the place of the first own text run and the other runs go. In
  // a<b>keep</b>c<!--note-->d the a becomes X, while c and d vanish. With <img/>tail the first run
  // stands after img, so X does too. Without an own run the text goes ahead of the children. Child
  // elements and comments stay.
  for (const auto& c : cases) {
    NQxXmlElement element = parse(c.before);
    element.text(c.text);
    EXPECT_EQ(element.xml(), c.after) << c.before;
    // value joins no text from child elements: the "keep" inside b is not part of the result.
    EXPECT_EQ(element.value().as_str(), c.text) << c.before;
  }
}

TEST_F(NQxXmlElementTest, ChangingOneAttributeLeavesTheOthersAsTheyWere) {
  // Far longer than the values beside it, so that storing it and then shortening it again must not
  // disturb the neighbours.
  const std::wstring longValue(5000, L'v');
  // The length is given because the text holds a NUL; built from the pointer alone it would be
  // just "x".
  const std::wstring odd(L"x\0b\x01\x02", 5);  // held in memory, though not writable
  struct {
    std::function<void(NQxXmlElement&)> change;
    std::wstring markup;
  } steps[] = {
      {[](NQxXmlElement& e) { e[L"a"] = L"1", e[L"bb"] = L"22", e[L"c"] = L""; },
       L"<e a=\"1\" bb=\"22\" c=\"\"/>"},
      {[](NQxXmlElement& e) { e[L"a"] = L"longer"; }, L"<e a=\"longer\" bb=\"22\" c=\"\"/>"},
      {[](NQxXmlElement& e) { e[L"bb"] = L""; }, L"<e a=\"longer\" bb=\"\" c=\"\"/>"},
      {[](NQxXmlElement& e) { e.erase_attribute(L"a"); }, L"<e bb=\"\" c=\"\"/>"},
      {[](NQxXmlElement& e) { e[L"a"] = 7; }, L"<e bb=\"\" c=\"\" a=\"7\"/>"},
      {[](NQxXmlElement& e) { e.erase_attribute(L"a"), e.erase_attribute(L"c"); }, L"<e bb=\"\"/>"},
      {[&](NQxXmlElement& e) { e[L"c"] = longValue; }, L"<e bb=\"\" c=\"" + longValue + L"\"/>"},
      {[](NQxXmlElement& e) { e[L"c"] = L"short"; }, L"<e bb=\"\" c=\"short\"/>"},
  };
  NQxXmlElement element(L"e");
  int index = 0;
  // The steps build on one another, so their order matters. An attribute that is erased and set
  // again returns at the end, as a does after c in the fifth step.
  for (const auto& step : steps) {
    step.change(element);
    EXPECT_EQ(element.xml(), step.markup) << "step " << index++;
  }
  EXPECT_FALSE(element.attribute_exists(L"b"));  // a prefix of "bb" names nothing
  EXPECT_FALSE(element.attribute_exists(L"cc"));

  // The NUL inside this value must not cut it short or hide the attribute set after it.
  element[L"odd"] = odd;
  element[L"after"] = L"found";
  EXPECT_EQ(element[L"odd"].as_str(), odd);
  EXPECT_EQ(element[L"after"].as_str(), L"found");
  // The b that follows the NUL in the odd value must not be mistaken for an attribute name.
  EXPECT_FALSE(element.attribute_exists(L"b"));
}

TEST_F(NQxXmlFiles, RefusesToWriteWhatXmlCannotCarry) {
  struct {
    const char* label;
    std::function<void(NQxXmlElement&)> spoil;
  } cases[] = {
      {"element name with a blank",
       [](NQxXmlElement& e) { e.push_back(NQxXmlElement(L"Work Plane")); }},
      {"element name starting with a digit",
       [](NQxXmlElement& e) { e.push_back(NQxXmlElement(L"1st")); }},
      {"attribute name with '<'", [](NQxXmlElement& e) { e[L"a<b"] = 1; }},
      {"control character in text", [](NQxXmlElement& e) { e.text(L"bell\a"); }},
      {"lone surrogate in text",
       [](NQxXmlElement& e) { e.text(std::wstring(1, wchar_t{0xD800})); }},
      {"U+FFFE in an attribute",
       [](NQxXmlElement& e) { e[L"a"] = std::wstring(1, wchar_t{0xFFFE}); }},
      {"beyond U+10FFFF", [](NQxXmlElement& e) { e.text(std::wstring(1, wchar_t{0x110000})); }},
  };
  for (const auto& c : cases) {
    NQxXmlElement root(L"root");
    NQxXmlElement child(L"child");
    root.push_back(child);
    // The child is already in the tree when it is spoiled, so the error has to be found below the
    // element being written and not just at the root.
    c.spoil(child);
    // The same defect is reported in two ways: xml throws, while save returns false, fills the
    // error text and leaves no file behind.
    EXPECT_THROW(root.xml(), std::invalid_argument) << c.label;
    std::wstring error;
    EXPECT_FALSE(root.save(path(L"refused.xml"), "utf-8", &error)) << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
    EXPECT_FALSE(std::filesystem::exists(linuxPath("refused.xml"))) << c.label;
  }
}

// --- trees -----------------------------------------------------------------

TEST_F(NQxXmlElementTest, AnAppendedChildStaysTheSameNode) {
  NQxXmlElement root(L"TranslationResults");
  NQxXmlElement output(L"Output");
  NQxXmlElement file(L"File");
  output.push_back(file);
  root.push_back(output);
  NQxXmlElement results(L"QblResults");
  // file was appended to output earlier and still refers to the node in the tree, so this child
  // shows up under root.
  file.push_back(results);
  NQxXmlElement result(L"QblResult");
  result[L"Severity"] = L"Error";
  results.push_back(result);  // two levels below, after everything was appended
  EXPECT_EQ(root.xml(),
            L"<TranslationResults><Output><File><QblResults><QblResult Severity=\"Error\"/>"
            L"</QblResults></File></Output></TranslationResults>");

  // The same node in a second tree; a change through either tree shows in both.
  NQxXmlElement other(L"Other");
  other.push_back(file);
  // push_back added the node itself to the second tree, not a copy, so the text set here also
  // appears in the file variable and under root.
  other.find(L"File")->text(L"shared");
  EXPECT_EQ(file.value().as_str(), L"shared");
  EXPECT_NE(root.xml().find(L"<File>shared<QblResults>"), std::wstring::npos);

  // A copy shares nothing; assigning a variable leaves the trees that held its
  // old node alone.
  NQxXmlElement copy = root;
  copy.find(L"Output")->find(L"File")->text(L"copy only");
  EXPECT_EQ(file.value().as_str(), L"shared");
  // This makes the variable refer to another node. The two trees keep the old one, so other still
  // begins with File.
  file = NQxXmlElement(L"Replacement");
  EXPECT_NE(root.xml().find(L"<File>shared"), std::wstring::npos);
  EXPECT_EQ(other.begin()->name(), L"File");

  // Moving keeps the node: the moved-to element is the one in the tree.
  NQxXmlElement input(L"Input");
  root.push_back(input);
  NQxXmlElement moved = std::move(input);
  moved.push_back(NQxXmlElement(L"ProductEdition"));
  EXPECT_NE(root.xml().find(L"<Input><ProductEdition/></Input>"), std::wstring::npos);
}

TEST_F(NQxXmlElementTest, RefusesToAppendAnElementIntoItsOwnSubtree) {
  NQxXmlElement root(L"root");
  NQxXmlElement middle(L"middle");
  NQxXmlElement leaf(L"leaf");
  root.push_back(middle);
  middle.push_back(leaf);
  // An element counts as part of its own subtree, so it cannot be appended to itself either.
  EXPECT_THROW(root.push_back(root), std::invalid_argument);
  EXPECT_THROW(leaf.push_back(root), std::invalid_argument);
  EXPECT_THROW(leaf.push_back(middle), std::invalid_argument);
  EXPECT_NO_THROW(root.push_back(leaf));  // a second place in the same tree is no cycle
  // The shared leaf is written once for each place it holds.
  EXPECT_EQ(root.xml(), L"<root><middle><leaf/></middle><leaf/></root>");
}

TEST_F(NQxXmlElementTest, TheSubtreeCheckSeesThroughSharedNodesEveryTime) {
  NQxXmlElement a(L"a"), b(L"b"), c(L"c"), d(L"d"), e(L"e");
  d.push_back(e);
  c.push_back(d);
  a.push_back(c);
  b.push_back(c);  // c sits in two trees; each append looked through c's subtree
  a.push_back(b);  // and now twice under a
  // e lies below c by way of d, so this would close a cycle, and writing the tree would not end.
  EXPECT_THROW(e.push_back(c), std::invalid_argument);
  EXPECT_THROW(e.push_back(a), std::invalid_argument);
  EXPECT_THROW(d.push_back(b), std::invalid_argument);
  // Repeats an earlier refusal: the search must not leave marks on nodes that change a later
  // answer.
  EXPECT_THROW(e.push_back(a), std::invalid_argument);
  EXPECT_NO_THROW(e.push_back(NQxXmlElement(L"f")));
  // f was added once to the shared e, and it appears on both paths from the root.
  EXPECT_EQ(a.xml(), L"<a><c><d><e><f/></e></d></c><b><c><d><e><f/></e></d></c></b></a>");

  // Each level holds the one below twice: 2^40 paths, 41 nodes. The check
  // visits each node once, so this finishes at once.
  std::vector<NQxXmlElement> levels{NQxXmlElement(L"level")};
  // Both children are the same node, so each level doubles the number of paths while adding one
  // node. Moving the level into the vector keeps its node, so the sharing holds. Calling xml on
  // the top level would write an element for each path.
  for (int i = 1; i <= 40; ++i) {
    NQxXmlElement level(L"level");
    level.push_back(levels.back());
    level.push_back(levels.back());
    levels.push_back(std::move(level));
  }
  // The front is the bottom level and lies under the back, so this append would close a cycle.
  EXPECT_THROW(levels.front().push_back(levels.back()), std::invalid_argument);
  // A new parent is in none of these subtrees, so the append is allowed, and deciding that must
  // not mean walking each path either.
  EXPECT_NO_THROW(NQxXmlElement(L"top").push_back(levels.back()));
}

TEST_F(NQxXmlElementTest, IteratesTheChildElementsOnly) {
  NQxXmlElement element = parse(L"<r>text<a n='1'/> <!--c--><b/><?pi x?><a n='2'/>tail</r>");
  // Text, the comment and the processing instruction are skipped; the two a elements and b make 3.
  EXPECT_EQ(element.size(), 3u);
  std::wstring names;
  for (auto it = element.begin(); it != element.end(); ++it) names += it->name() + L";";
  EXPECT_EQ(names, L"a;b;a;");

  auto a = element.find(L"a");
  ASSERT_NE(a, element.end());
  EXPECT_EQ((*a)[L"n"].as_int(), 1);
  // Incrementing passes over the blank and the comment between the two elements.
  EXPECT_TRUE((++a)->nameIsEqual(L"b"));
  EXPECT_EQ(element.find(L"missing"), element.end());

  // Code that appends while holding an iterator depends on this: the iterator must still point at
  // the first a afterwards.
  auto kept = element.begin();
  element.push_back(NQxXmlElement(L"c"));  // appending keeps iterators valid
  EXPECT_EQ(kept->name(), L"a");
  EXPECT_EQ(element.size(), 4u);

  const NQxXmlElement& constant = element;
  EXPECT_EQ(constant.find(L"b")->name(), L"b");
  // A mutable iterator converts to a const one, and both compare equal when they stand at the same
  // child.
  NQxXmlElement::const_iterator converted = element.find(L"c");
  EXPECT_EQ(converted, constant.find(L"c"));

  *element.find(L"b") = NQxXmlElement(L"B");  // takes that child's place
  // Assigning through the iterator swaps the node held at that place. This differs from assigning
  // a variable, which leaves the parent alone. Text and comments around the child stay where they
  // were.
  EXPECT_EQ(element.xml(), L"<r>text<a n=\"1\"/> <!--c--><B/><?pi x?><a n=\"2\"/>tail<c/></r>");

  NQxXmlElement empty;
  EXPECT_EQ(empty.begin(), empty.end());
  EXPECT_EQ(empty.size(), 0u);
}

TEST_F(NQxXmlElementTest, AnUnnamedElementWritesOnlyItsContent) {
  NQxXmlElement unnamed;
  EXPECT_EQ(unnamed.xml(), L"");
  // An unnamed element has no tag to carry an attribute, so this one is not written, while the
  // child below is.
  unnamed[L"ignored"] = 1;
  unnamed.push_back(NQxXmlElement(L"a"));
  NQxXmlElement options(L"Options");
  options.push_back(unnamed);
  options.push_back(NQxXmlElement(L"MetaParts"));
  // The content of the unnamed element appears directly inside its parent, as if the wrapper were
  // not there.
  EXPECT_EQ(options.xml(), L"<Options><a/><MetaParts/></Options>");
}

TEST_F(NQxXmlElementTest, CommentsAndInstructionsKeepTheirPartsThroughCopies) {
  struct {
    const wchar_t* markup;
    const wchar_t* written;
  } cases[] = {
      {L"<r><?a?></r>", L"<r><?a?></r>"},
      {L"<r><?page-break  now and  then ?></r>", L"<r><?page-break now and  then ?></r>"},
      {L"<r>x<?t d?>y<!-- c d -->z<!----></r>", L"<r>x<?t d?>y<!-- c d -->z<!----></r>"},
  };
  for (const auto& c : cases) {
    NQxXmlElement element = parse(c.markup);
    // The copy is taken before the text changes, so it has to keep its own text, comments and
    // instructions. In the second case the blanks between target and data shrink to one, and those
    // within the data stay.
    const NQxXmlElement copy = element;
    element.text(L"changed");
    EXPECT_EQ(copy.xml(), c.written) << c.markup;
  }
}

// --- documents -------------------------------------------------------------

// What the report does to a stylesheet template: captions by key, inner ones
// first.
void localise(NQxXmlElement& element) {
  for (NQxXmlElement& child : element) {
    // The element passed in is not changed itself, only what lies below it. Setting the outer
    // caption afterwards keeps the inner elements, so "Outer <b>inner</b> tail" becomes
    // [IDS_OUTER]<b>[IDS_INNER]</b>.
    localise(child);
    if (child.attribute_exists(L"use-string-resource")) {
      // The key has to be read before the attribute is erased on the next line.
      child.text(L"[" + child[L"use-string-resource"].as_str() + L"]");
      child.erase_attribute(L"use-string-resource");
    }
  }
}

TEST_F(NQxXmlFiles, AStylesheetSurvivesLoadModifySaveLoad) {
  write("template.xsl",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- dropped: outside the root element -->\n"
        "<xsl:stylesheet version=\"1.0\"\n"
        "    xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\"\n"
        "    xmlns:TranslationData=\"urn:qlx:translation-data\" "
        "exclude-result-prefixes=\"TranslationData\">\n"
        "\t<xsl:output method=\"html\" encoding=\"utf-8\"/>\n"
        "  <TranslationData:data></TranslationData:data>\n"
        "  <xsl:template match=\"/\">\r\n"
        "    <html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title "
        "use-string-resource=\"IDS_QL_REPORT_TITLE\">"
        "Title</title></head>\n"
        "      <body>  <?page-break now?>\n"
        "        <p class=\"note &amp; &quot;x&quot; &#38;&#x3c;\" "
        "use-string-resource=\"IDS_OUTER\">Outer "
        "<b use-string-resource=\"IDS_INNER\">inner</b> tail</p>\n"
        "        <script><![CDATA[if (a < b && c) {}]]></script>\n"
        "        <xsl:value-of "
        "select=\"document('')/*/TranslationData:data/TranslationResults/Date\"/>\n"
        "      </body>\n"
        "    </html>\n"
        "  </xsl:template>\n"
        "</xsl:stylesheet>\n");
  // What loading and writing change is visible here: comments outside the root are gone, namespace
  // declarations come before the other attributes, CR LF is a single line feed, CDATA is escaped
  // text and the empty data element uses the short form. Blanks and line breaks between elements
  // stay.
  const std::wstring localised =
      L"<xsl:stylesheet xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
      L"xmlns:TranslationData=\"urn:qlx:translation-data\" version=\"1.0\" "
      L"exclude-result-prefixes=\"TranslationData\">\n"
      L"\t<xsl:output method=\"html\" encoding=\"utf-8\"/>\n"
      L"  <TranslationData:data/>\n"
      L"  <xsl:template match=\"/\">\n"
      L"    <html "
      L"xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>[IDS_QL_REPORT_TITLE]</title></head>\n"
      L"      <body>  <?page-break now?>\n"
      L"        <p class=\"note &amp; &quot;x&quot; &amp;&lt;\">[IDS_OUTER]<b>[IDS_INNER]</b></p>\n"
      L"        <script>if (a &lt; b &amp;&amp; c) {}</script>\n"
      L"        <xsl:value-of "
      L"select=\"document('')/*/TranslationData:data/TranslationResults/Date\"/>\n"
      L"      </body>\n"
      L"    </html>\n"
      L"  </xsl:template>\n"
      L"</xsl:stylesheet>";

  NQxXmlElement stylesheet;
  std::wstring error;
  ASSERT_TRUE(stylesheet.load(path(L"template.xsl"), &error)) << error;
  EXPECT_TRUE(stylesheet.nameIsEqual(L"xsl:stylesheet"));
  localise(stylesheet);
  EXPECT_EQ(stylesheet.xml(), localised);

  // A null error pointer is accepted, so callers that only need the result can leave the text out.
  ASSERT_TRUE(stylesheet.save(path(L"TranslationReport.ver1.xsl"), "utf-8", nullptr, false));
  // save puts a declaration with the given encoding name ahead of the markup and a line feed after
  // it. Narrowing the wide text character by character is right here because it is all ASCII.
  EXPECT_EQ(read("TranslationReport.ver1.xsl"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" +
                std::string(localised.begin(), localised.end()) + "\n");

  NQxXmlElement again;
  ASSERT_TRUE(again.load(path(L"TranslationReport.ver1.xsl"), &error)) << error;
  // A second round through the file changes nothing more, so the written form is stable.
  EXPECT_EQ(again.xml(), localised);

  // The report's tree goes into the data element, found among the root's
  // children.
  NQxXmlElement report(L"TranslationResults");
  for (NQxXmlElement& child : again) {
    if (child.nameIsEqual(L"TranslationData:data")) {
      // The loop variable is a reference to the tree's own child, so the append reaches the
      // document; a copy would be changed and thrown away.
      child.push_back(report);
      break;
    }
  }
  // Date is added after the report was placed in the document and still appears there, because
  // both refer to one node.
  report.push_back(NQxXmlElement(L"Date"));
  EXPECT_NE(
      again.xml().find(L"<TranslationData:data><TranslationResults><Date/></TranslationResults>"
                       L"</TranslationData:data>"),
      std::wstring::npos);
}

TEST_F(NQxXmlFiles, ReadsTheEncodingTheDocumentDeclares) {
  // The single byte E9 is é in ISO-8859-1 but invalid on its own in UTF-8, so this file loads only
  // if the declaration is obeyed. The next one has a byte order mark and no declaration.
  write("latin1.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a b=\"\xE9\">\xE9t\xE9</a>");
  write("bom.xml", "\xEF\xBB\xBF<a b=\"\xC3\xA9\">\xC3\xA9t\xC3\xA9</a>");
  std::string utf16 = "\xFF\xFE";
  // Each character here has a code below 256, so the byte followed by a zero byte is its
  // little-endian UTF-16 unit, matching the FF FE mark in front.
  for (char c : std::string("<a b=\"\xE9\">\xE9t\xE9</a>")) utf16 += {c, '\0'};
  write("utf16.xml", utf16);
  for (const wchar_t* name : {L"latin1.xml", L"bom.xml", L"utf16.xml"}) {
    NQxXmlElement element;
    std::wstring error;
    ASSERT_TRUE(element.load(path(name), &error)) << name << ": " << error;
    EXPECT_EQ(element.value().as_str(), L"\u00E9t\u00E9") << name;
    EXPECT_EQ(element[L"b"].as_str(), L"\u00E9") << name;
  }
  // Wide text has no encoding of its own: what it declares is ignored.
  EXPECT_EQ(
      parse(L"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\u00E9\u6771</a>").value().as_str(),
      L"\u00E9\u6771");
}

TEST_F(NQxXmlFiles, SavesUtf8OnlyAndNeverThroughALink) {
  NQxXmlElement element(L"a");
  element.text(L"\u00E9");
  std::wstring error;
  // The last argument asks for a byte order mark. The encoding name is accepted in either case and
  // written into the declaration as given.
  ASSERT_TRUE(element.save(path(L"bom.xml"), "UTF-8", &error, true)) << error;
  EXPECT_EQ(read("bom.xml"),
            "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\xC3\xA9</a>\n");

  // Another encoding is refused before a file is created.
  EXPECT_FALSE(element.save(path(L"latin1.xml"), "iso-8859-1", &error));
  EXPECT_FALSE(std::filesystem::exists(linuxPath("latin1.xml")));

  write("target.txt", "untouched");
  // Following the link would overwrite target.txt, so save has to fail and leave both alone.
  ASSERT_EQ(symlink(linuxPath("target.txt").c_str(), linuxPath("link.xml").c_str()), 0);
  EXPECT_FALSE(element.save(path(L"link.xml"), "utf-8", &error));
  EXPECT_EQ(read("target.txt"), "untouched");

  EXPECT_FALSE(element.save(L"Q:\\unmapped\\a.xml", "utf-8", &error));

  // The failure applies to one call: the first save leaves no file, and the second one with the
  // same path succeeds.
  standin::FailNext("NQxXmlElement::save");
  EXPECT_FALSE(element.save(path(L"failed.xml")));
  EXPECT_FALSE(std::filesystem::exists(linuxPath("failed.xml")));
  EXPECT_TRUE(element.save(path(L"failed.xml")));
}

// --- hostile input ---------------------------------------------------------

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string billionLaughs() {
  std::string doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol0 \"lol\">\n";
  // Each entity names the one before it ten times, so lol12 would expand to 10^12 copies of "lol"
  // from a document of about a thousand bytes.
  for (int i = 1; i <= 12; ++i) {
    doc += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int j = 0; j < 10; ++j) doc += "&lol" + std::to_string(i - 1) + ";";
    doc += "\">\n";
  }
  return doc + "]>\n<lolz>&lol12;</lolz>\n";
}

// Each case has to fail in the same way: false, an error text, nothing on stderr and an empty
// element. A document type declaration is enough to be refused, even the bare one without
// entities.
TEST_F(NQxXmlFiles, HostileFilesFailCleanlyAndReadNothingElse) {
  const std::string secret = "TOP-SECRET-CONTENT";
  write("secret.txt", secret);
  write("secret.dtd", "<!ENTITY leak \"" + secret + "\">");
  // The entity cases point at a file that really exists, so a parser that followed them would have
  // something to return.
  const std::string secretUrl = "file://" + linuxPath("secret.txt");
  struct {
    const char* label;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"not markup", "hello"},
      {"unclosed tags", "<a><b>text</a>"},
      {"two roots", "<a/><b/>"},
      {"undeclared entity", "<a>&leak;</a>"},
      {"invalid UTF-8", "<a>\xC3\x28</a>"},
      {"internal subset", "<!DOCTYPE a [<!ELEMENT a ANY>]><a/>"},
      {"bare doctype", "<!DOCTYPE a><a/>"},
      {"external entity",
       "<!DOCTYPE a [<!ENTITY leak SYSTEM \"" + secretUrl + "\">]><a>&leak;</a>"},
      {"external entity in an attribute",
       "<!DOCTYPE a [<!ENTITY leak SYSTEM \"" + secretUrl + "\">]><a b=\"&leak;\"/>"},
      {"external subset", "<!DOCTYPE a SYSTEM \"" + linuxPath("secret.dtd") + "\"><a>&leak;</a>"},
      {"parameter entity",
       "<!DOCTYPE a [<!ENTITY % p SYSTEM \"" + linuxPath("secret.dtd") + "\"> %p;]><a>&leak;</a>"},
      {"network subset", "<!DOCTYPE a SYSTEM \"http://127.0.0.1:9/x.dtd\"><a/>"},
      {"billion laughs", billionLaughs()},
      {"nesting too deep", repeated("<a>", 100000) + repeated("</a>", 100000)},
  };
  for (const auto& c : cases) {
    write("hostile.xml", c.bytes);
    // Gives the element a name, an attribute and a child first, so the checks below show that a
    // failed load clears old content and does not keep it.
    NQxXmlElement element(L"Previous");
    element[L"kept"] = 1;
    element.push_back(NQxXmlElement(L"child"));
    std::wstring error;
    // Captures stderr because an XML parser may print its own diagnostics there; the caller should
    // get them only through the error text.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(element.load(path(L"hostile.xml"), &error)) << c.label;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.label;
    EXPECT_FALSE(error.empty()) << c.label;
    EXPECT_EQ(element.name(), L"") << c.label;
    EXPECT_EQ(element.size(), 0u) << c.label;
    EXPECT_FALSE(element.attribute_exists(L"kept")) << c.label;
    EXPECT_EQ(element.xml(), L"") << c.label;
    // The error text is checked too, since a parser message could quote the content of a file it
    // had opened.
    EXPECT_EQ(error.find(L"TOP-SECRET"), std::wstring::npos) << c.label;

    // The same markup as wide text, where it is ASCII.
    if (std::all_of(c.bytes.begin(), c.bytes.end(), [](char b) { return b > 0; })) {
      // Widening byte by byte is right only for ASCII, so the case with invalid UTF-8 is left out.
      // The empty text passes the filter and has to be refused as well.
      NQxXmlElement fromText(L"Previous");
      EXPECT_FALSE(fromText.loadXml(std::wstring(c.bytes.begin(), c.bytes.end()))) << c.label;
      EXPECT_EQ(fromText.xml(), L"") << c.label;
    }
  }
}

TEST_F(NQxXmlFiles, AnIncludeIsKeptAsAnElementNotFollowed) {
  write("secret.txt", "TOP-SECRET-CONTENT");
  write("include.xml",
        "<a xmlns:xi=\"http://www.w3.org/2001/XInclude\"><xi:include href=\"secret.txt\" "
        "parse=\"text\"/></a>");
  NQxXmlElement element;
  ASSERT_TRUE(element.load(path(L"include.xml")));
  // secret.txt lies next to the document and the include names it, so following the include would
  // have put its content in place of this element.
  EXPECT_EQ(element.xml(),
            L"<a xmlns:xi=\"http://www.w3.org/2001/XInclude\"><xi:include href=\"secret.txt\" "
            L"parse=\"text\"/></a>");
}

TEST_F(NQxXmlFiles, RefusesDocumentsOverTheCapUnread) {
  std::string big = "<a>";
  // 50 MiB of text plus the 7 bytes of the two tags.
  big.append(50u * 1024u * 1024u, 'x');
  big += "</a>";
  write("big.xml", big);
  NQxXmlElement element(L"Previous");
  std::wstring error;
  EXPECT_FALSE(element.load(path(L"big.xml"), &error));
  // The message has to name the size, which tells this refusal from a parse error.
  EXPECT_NE(error.find(L"larger"), std::wstring::npos) << error;
  EXPECT_EQ(element.name(), L"");

  // The cap counts the bytes of the UTF-8 form: three for each of these.
  std::wstring wide(NQxXmlElement::kMaxDocumentBytes / 3, L'\u6771');
  // The characters alone come to at most the cap, and the 7 bytes of tags push the document over
  // it. Counting characters and not bytes would see only about a third of that and let it through.
  EXPECT_FALSE(element.loadXml(L"<a>" + wide + L"</a>", &error));
  EXPECT_NE(error.find(L"larger"), std::wstring::npos) << error;
}

TEST_F(NQxXmlFiles, LoadFailsOnWhatIsNotARegularFile) {
  // Opening a FIFO for reading normally waits for a writer, and there is none here, so load has to
  // refuse it without blocking or the test would hang.
  ASSERT_EQ(mkfifo(linuxPath("fifo.xml").c_str(), 0600), 0);
  std::filesystem::create_directory(linuxPath("folder.xml"));
  for (const wchar_t* name : {L"fifo.xml", L"folder.xml", L"missing.xml"}) {
    NQxXmlElement element(L"Previous");
    EXPECT_FALSE(element.load(path(name))) << name;
    EXPECT_EQ(element.name(), L"") << name;
  }
  EXPECT_FALSE(NQxXmlElement().load(L"Q:\\unmapped.xml"));

  write("good.xml", "<a/>");
  // Only the next load fails. It still empties the element, and the retry on the same element
  // succeeds.
  standin::FailNext("NQxXmlElement::load");
  NQxXmlElement element(L"Previous");
  EXPECT_FALSE(element.load(path(L"good.xml")));
  EXPECT_EQ(element.name(), L"");
  EXPECT_TRUE(element.load(path(L"good.xml")));
  EXPECT_EQ(element.name(), L"a");
}

TEST_F(NQxXmlElementTest, LoadingReplacesTheNodeInPlace) {
  NQxXmlElement parent(L"parent");
  NQxXmlElement child(L"child");
  parent.push_back(child);
  // The new content goes into the existing node, so the parent sees it without the child being
  // appended again.
  ASSERT_TRUE(child.loadXml(L"<loaded x='1'>t</loaded>"));
  EXPECT_EQ(parent.xml(), L"<parent><loaded x=\"1\">t</loaded></parent>");
  EXPECT_FALSE(child.loadXml(L"<broken>"));
  // The failed load leaves an unnamed child that writes nothing. It still counts as content, so
  // the parent is written with two tags and not as <parent/>.
  EXPECT_EQ(parent.xml(), L"<parent></parent>");
}

}  // namespace

namespace {

// Finding a child by name on an element with many children, after every kind of
// change that moves children or gives one another name: find must give what a
// scan from the first child gives.
TEST(NQxXmlElementFind, AgreesWithAScanAfterEveryChange) {
  // Each change starts from a fresh parent, and its name goes into the trace of a failure.
  struct Case {
    const char* name;
    std::function<void(NQxXmlElement&)> change;
  } cases[] = {
      {"nothing", [](NQxXmlElement&) {}},
      {"appends", [](NQxXmlElement& e) {
         e.push_back(NQxXmlElement(L"c5"));
         e.push_back(NQxXmlElement(L"new"));
       }},
      {"a child assigned another", [](NQxXmlElement& e) { *e.find(L"c3") = NQxXmlElement(L"c7"); }},
      {"a child moved from", [](NQxXmlElement& e) { NQxXmlElement taken = std::move(*e.find(L"c2")); }},
      {"a child loaded", [](NQxXmlElement& e) { ASSERT_TRUE(e.find(L"c9")->loadXml(L"<renamed/>")); }},
      {"own text put first", [](NQxXmlElement& e) {
         // The text goes ahead of the first child, so the place of each child among the parent's
         // content shifts before the append.
         e.text(L"own");
         e.push_back(NQxXmlElement(L"c1"));
       }},
      {"own text removed", [](NQxXmlElement& e) {
         // The order matters: the search on the next line runs while the text is in front, and
         // removing the text then shifts the children back.
         e.text(L"own");
         (void)e.find(L"c0");
         e.erase_attribute(L"");
       }},
      {"the element itself loaded", [](NQxXmlElement& e) {
         // Replaces the 40 children by three, two of them named c8, so nothing remembered from
         // before the load may be used.
         ASSERT_TRUE(e.loadXml(L"<p>" + std::wstring(L"<c8/><x/>") + L"<c8 n=\"2\"/></p>"));
       }},
  };
  // Covers names that only some changes produce, the empty name included, as well as names no
  // child has. Those have to give end in both the scan and find.
  const std::vector<std::wstring> names = [] {
    std::vector<std::wstring> all = {L"new", L"renamed", L"", L"x", L"absent"};
    for (int i = 0; i < 40; ++i) all.push_back(L"c" + std::to_wstring(i));
    return all;
  }();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NQxXmlElement parent(L"p");
    // 40 children share 30 names: c0 to c9 occur twice, at i and i + 30, so find has to give the
    // first of the two. c30 to c39 do not occur.
    for (int i = 0; i < 40; ++i) parent.push_back(NQxXmlElement(L"c" + std::to_wstring(i % 30)));
    (void)parent.find(L"c1");  // whatever a first search prepares
    c.change(parent);
    for (const std::wstring& name : names) {
      SCOPED_TRACE(testing::Message() << "name \"" << std::string(name.begin(), name.end()) << "\"");
      const NQxXmlElement* scanned = nullptr;
      for (auto it = parent.begin(); it != parent.end(); ++it)
        if (it->name() == name) {
          // Keeps the address and not the name, so the comparison below fails if find returns a
          // later child of the same name.
          scanned = &*it;
          break;
        }
      const auto found = parent.find(name);
      EXPECT_EQ(found == parent.end() ? nullptr : &*found, scanned);
      const NQxXmlElement& constant = parent;
      // The const overload is checked on its own, against the same scan and after the mutable
      // search has already run.
      const auto constFound = constant.find(name);
      EXPECT_EQ(constFound == constant.end() ? nullptr : &*constFound, scanned);
    }
  }
}

}  // namespace
