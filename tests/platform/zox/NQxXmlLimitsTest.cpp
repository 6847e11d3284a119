// What the XML element does with documents and trees at the edges: many
// attributes on one element, namespace values that need escaping, one very
// large text, and caller-built trees deeper than any stack.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>

#include "platform/standin/Controls.h"
#include "platform/standin/WinControls.h"
#include "platform/zox/NQxXmlElement.h"
#include "support/ForkedChild.h"
#include "support/ScratchFolder.h"
#include "support/Timing.h"

namespace {

class NQxXmlLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    standin::Reset();
    ASSERT_FALSE(m_folder.Path().empty());
    standin::MapDrive(L'T', m_folder.Path());
  }
  void TearDown() override { standin::Reset(); }
  void write(const std::string& name, const std::string& bytes) const { m_folder.Write(name, bytes); }

  ScratchFolder m_folder;
};

// "<e a0="" a1="" ...>" with `count` attributes (UTF-8 or wide).
template <typename Text>
Text withAttributes(std::size_t count) {
  Text markup;
  for (char c : std::string("<e")) markup += static_cast<typename Text::value_type>(c);
  for (std::size_t i = 0; i < count; ++i)
    for (char c : " a" + std::to_string(i) + "=''") markup += static_cast<typename Text::value_type>(c);
  markup += static_cast<typename Text::value_type>('/');
  markup += static_cast<typename Text::value_type>('>');
  return markup;
}

// UTF-16LE with its byte order mark, of ASCII text.
std::string utf16(const std::string& ascii) {
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) bytes += {c, '\0'};
  return bytes;
}

TEST_F(NQxXmlLimits, AnElementWithMoreAttributesThanTheLimitIsRefusedWithAReason) {
  const std::size_t limit = NQxXmlElement::kMaxAttributes;
  struct Case {
    std::size_t count;
    bool loads;
  } cases[] = {{limit, true}, {limit + 1, false}, {10 * limit, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    write("utf8.xml", "<r>" + withAttributes<std::string>(c.count) + "</r>");
    write("utf16.xml", utf16("<r>" + withAttributes<std::string>(c.count) + "</r>"));
    const std::wstring markup = L"<r>" + withAttributes<std::wstring>(c.count) + L"</r>";
    for (int how = 0; how < 3; ++how) {
      SCOPED_TRACE(how == 0 ? "loadXml" : how == 1 ? "load UTF-8" : "load UTF-16");
      NQxXmlElement element;
      std::wstring error;
      const bool loaded = how == 0   ? element.loadXml(markup, &error)
                          : how == 1 ? element.load(L"T:\\utf8.xml", &error)
                                     : element.load(L"T:\\utf16.xml", &error);
      EXPECT_EQ(loaded, c.loads) << error;
      if (loaded) {
        ASSERT_EQ(element.size(), 1u);
        EXPECT_TRUE(element.begin()->attribute_exists(L"a" + std::to_wstring(limit - 1)));
      } else {
        EXPECT_NE(error.find(std::to_wstring(limit) + L" attributes"), std::wstring::npos) << error;
      }
    }
  }
}

// The count holds wherever the element sits and whatever surrounds it: long
// texts and values before and inside it, and "=" outside any element.
TEST_F(NQxXmlLimits, TheAttributeCountIsTheSameWhateverSurroundsTheElement) {
  const std::size_t limit = NQxXmlElement::kMaxAttributes;
  const std::wstring many = withAttributes<std::wstring>(limit + 1);
  const std::wstring longText(5000, L'x');
  const std::wstring equals(3 * limit, L'=');
  std::wstring longValues = L"<e";
  for (std::size_t i = 0; i <= limit; ++i) longValues += L" a" + std::to_wstring(i) + L"='" + longText.substr(0, 40) + L"'";
  longValues += L"/>";
  const struct {
    const char* what;
    std::wstring markup;
    bool loads;
  } cases[] = {
      {"after a long text", L"<r>" + longText + many + L"</r>", false},
      {"after a long value", L"<r v='" + longText + L"'>" + many + L"</r>", false},
      {"with long values", L"<r>" + longValues + L"</r>", false},
      {"last in a long document", L"<r>" + longText + L"<s/>" + longText + many + L"</r>", false},
      {"= in a text", L"<r>" + equals + L"</r>", true},
      {"= in a value", L"<r v='" + equals + L"'/>", true},
      {"= in texts between elements", L"<r>" + equals + L"<s a='1'/>" + equals + L"</r>", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NQxXmlElement element;
    std::wstring error;
    EXPECT_EQ(element.loadXml(c.markup, &error), c.loads) << error;
    if (!c.loads) {
      EXPECT_NE(error.find(std::to_wstring(limit) + L" attributes"), std::wstring::npos) << error;
    }
  }
}

// Refusing is linear: four times the attributes take about four times as long
// (libxml2's own check of each new attribute against all before it would take
// sixteen). Files of a few hundred kilobytes keep both sizes in the same cache.
TEST_F(NQxXmlLimits, RefusingManyAttributesTakesTimeLinearInTheMarkup) {
  write("small.xml", withAttributes<std::string>(8192));
  write("large.xml", withAttributes<std::string>(4 * 8192));
  const auto refuse = [](const wchar_t* path) {
    return [path] {
      NQxXmlElement element;
      EXPECT_FALSE(element.load(path));
    };
  };
  const auto [n, n4] = BestSecondsOfEach(refuse(L"T:\\small.xml"), refuse(L"T:\\large.xml"));
  if (kTimingIsFaithful) {
    EXPECT_LT(n4, 6 * n) << "N: " << n << " s, 4N: " << n4 << " s";
  }
}

TEST_F(NQxXmlLimits, NamespaceValuesReadBackExactlyAsWritten) {
  const std::wstring values[] = {L"x&y", L"&&", L"&#38;", L"a&amp;b", L"<\"'>", L"urn:plain"};
  for (const std::wstring& value : values) {
    SCOPED_TRACE(testing::PrintToString(value));
    NQxXmlElement written(L"p:e");
    written[L"xmlns:p"] = value;
    written[L"xmlns"] = value;
    std::wstring markup = written.xml();
    for (int trip = 0; trip < 3; ++trip) {
      NQxXmlElement read;
      std::wstring error;
      ASSERT_TRUE(read.loadXml(markup, &error)) << error;
      EXPECT_EQ(read[L"xmlns:p"].as_str(L""), value);
      EXPECT_EQ(read[L"xmlns"].as_str(L""), value);
      EXPECT_EQ(read.xml(), written.xml());
      markup = read.xml();
    }
  }
}

// A document with one text of 11 MiB, under the document cap, gives the same
// answer from a file as from text; so does one with an attribute value or a
// comment over libxml2's limit of 10,000,000 bytes for those.
TEST_F(NQxXmlLimits, OneLargeTextGivesTheSameAnswerFromAFileAndFromText) {
  const std::string large(11u << 20, 'x');
  const struct {
    const char* what;
    std::string document;
    bool loads;
  } cases[] = {
      {"text", "<a>" + large + "</a>", true},
      {"text after a child", "<a><b/>" + large + "</a>", true},
      {"attribute value", "<a v='" + large + "'/>", false},
      {"comment", "<a><!--" + large + "--></a>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write("large.xml", c.document);
    NQxXmlElement fromFile, fromText;
    std::wstring fileError, textError;
    EXPECT_EQ(fromFile.load(L"T:\\large.xml", &fileError), c.loads) << fileError;
    EXPECT_EQ(fromText.loadXml(std::wstring(c.document.begin(), c.document.end()), &textError), c.loads)
        << textError;
    EXPECT_TRUE(fromFile.xml() == fromText.xml());
    EXPECT_EQ(fileError, textError);
  }
}

// A chain of 100,000 nested elements, built by a caller, is written, copied and
// destroyed on a stack of 1 MiB (the default of a Windows main thread). The
// child process turns a stack overflow into a failed expectation.
TEST_F(NQxXmlLimits, ADeepCallerBuiltTreeIsWrittenCopiedAndDestroyedWithoutRecursion) {
  constexpr std::size_t kDepth = 100000;
  const ChildOutcome outcome = RunInChild(
      [] {
        int failures = 0;
        {
          NQxXmlElement root(L"e");
          NQxXmlElement* last = &root;
          for (std::size_t i = 1; i < kDepth; ++i) {
            last->push_back(NQxXmlElement(L"e"));
            last = &*last->begin();
          }
          last->text(L"deep");
          const std::wstring markup = root.xml();
          if (markup.size() != kDepth * 7 + 4 || markup.find(L"<e>deep</e>") == std::wstring::npos) ++failures;
          NQxXmlElement copy(root);
          if (copy.xml() != markup) ++failures;
          NQxXmlElement assigned;
          assigned = copy;
          if (assigned.xml() != markup) ++failures;
        }
        return failures;
      },
      std::chrono::seconds(60), rlim_t{1} << 20);
  EXPECT_TRUE(outcome.Ok()) << outcome.Describe();
}

}  // namespace
