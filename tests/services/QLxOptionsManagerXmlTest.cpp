// The XML channel of the options manager: WriteXMLOptionsData and
// ReadXMLOptionsData.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/standin/WinControls.h"
#include "platform/zox/NQxXmlElement.h"
#include "QLxOptionsValueFields.h"
#include "support/AttachedModule.h"
#include "support/ScratchFolder.h"
#include "support/TestOptionsManager.h"

namespace {

using OptionsXml = AttachedModule;

// Takes direct children only, in document order, so comparing the result checks order, number and
// names at once.
std::vector<std::wstring> ChildNames(const NQxXmlElement& element) {
  std::vector<std::wstring> names;
  for (const NQxXmlElement& child : element) names.push_back(child.name());
  return names;
}

// The values of the options, for comparing before and after.
std::vector<ValueFields> Values(const QLxOptionsManager& manager, const std::vector<eQLxOptions>& ids) {
  // The result follows the order of ids, so two calls with the same list can be compared directly.
  std::vector<ValueFields> values;
  for (eQLxOptions id : ids) values.push_back(FieldsOf(manager.GetOptionValue(id)));
  return values;
}

TEST_F(OptionsXml, OneElementPerSupportedOptionWithAKeyInAscendingOrder) {
  TestOptionsManager manager(false);
  // Added out of order; 0 has no key among the export options.
  manager.AddOptionFilter(eQLxOptions::export_fit_tolerance);
  manager.AddOptionFilter(eQLxOptions::Authorization);
  manager.AddOptionFilter(eQLxOptions::WorkPlaneExport);
  manager.AddOptionFilter(eQLxOptions::Version);
  manager.AddOptionFilter(eQLxOptions::Author);
  manager.AddOptionFilter(eQLxOptions::EnableSaveComponentDuringLoad, QLxOptionsData(true));
  // A support type of 0 does not keep an option out of the XML: IncludeSketches is among the
  // elements expected below.
  manager.AddOptionFilter(eQLxOptions::IncludeSketches, QLxOptionsData(false, L"", QLxSupportType(0)));
  // These characters have to be escaped in a file; in the element tree the text is expected back
  // exactly as it was set.
  manager.SetOptionValue(eQLxOptions::Authorization, QLxOptionsValue(L"a < b & \"c\""));

  NQxXmlElement host(L"Host");
  // An element that is already there, to show that writing appends to the host and keeps what it
  // holds.
  host.push_back(NQxXmlElement(L"Before"));
  manager.WriteXMLOptionsData(host);

  ASSERT_EQ(ChildNames(host), (std::vector<std::wstring>{L"Before", L"QLxOptions"}));
  NQxXmlElement& options = *host.find(L"QLxOptions");
  EXPECT_EQ(ChildNames(options), (std::vector<std::wstring>{L"WorkPlaneExport", L"IncludeSketches", L"Version",
                                                             L"Author", L"Authorization", L"export_fit_tolerance"}));
  // Bools are written as 1 or 0 and numbers in decimal. An empty list still gets its element, with
  // empty text.
  struct Value {
    const wchar_t* element;
    const wchar_t* text;
  } values[] = {
      {L"WorkPlaneExport", L"1"}, {L"IncludeSketches", L"0"},          {L"Version", L"0"},
      {L"Author", L""},           {L"Authorization", L"a < b & \"c\""}, {L"export_fit_tolerance", L"0.001"},
  };
  for (const Value& v : values) {
    const NQxXmlElement& option = *options.find(v.element);
    EXPECT_EQ(option.value().as_str(), v.text);
    EXPECT_EQ(option.size(), 0u);
  }
}

// Reading into a manager that supports nothing first calls the hook, which adds the filters, and
// then fills the options in the same call.
TEST_F(OptionsXml, ReadingIntoAManagerWithoutOptionsLetsTheTranslatorSetUpFirst) {
  NQxXmlElement host(L"Host");
  {
    TestOptionsManager writer(false);
    writer.AddOptionFilter(eQLxOptions::WorkPlaneExport);
    writer.AddOptionFilter(eQLxOptions::Version);
    // Both values differ from the defaults, true and 0, so the reader can only show them if it
    // took them from the XML.
    writer.SetOptionValue(eQLxOptions::WorkPlaneExport, QLxOptionsValue(false));
    writer.SetOptionValue(eQLxOptions::Version, QLxOptionsValue(LONG(7)));
    writer.WriteXMLOptionsData(host);
  }
  TestOptionsManager reader(false);
  // Without these filters the reader would support no option and the values in the XML would have
  // nowhere to go.
  reader.onReadOptionsdata = [](TestOptionsManager& m) {
    m.AddOptionFilter(eQLxOptions::WorkPlaneExport);
    m.AddOptionFilter(eQLxOptions::Version);
  };
  reader.ReadXMLOptionsData(host, true);
  EXPECT_EQ(reader.hookCalls, (std::vector<std::pair<bool, bool>>{{true, false}}));
  EXPECT_FALSE(reader.GetOptionValue(eQLxOptions::WorkPlaneExport).m_bValue);
  EXPECT_EQ(reader.GetOptionValue(eQLxOptions::Version).m_lValue, 7);
  QLxOptionsValue value;
  EXPECT_FALSE(reader.ExistedOption(eQLxOptions::Version, value, true)) << "XML sets no read flag";

  // Once options are supported, the hook is not called again.
  reader.ReadXMLOptionsData(host, false);
  EXPECT_EQ(reader.hookCalls.size(), 1u);
}

TEST_F(OptionsXml, WhatTheElementDoesNotHoldLeavesTheOptionsAsTheyWere) {
  // One option each of the kinds bool, long, string list and double, since each turns text into a
  // value in its own way.
  const std::vector<eQLxOptions> ids{eQLxOptions::WorkPlaneExport, eQLxOptions::Version, eQLxOptions::Author,
                                     eQLxOptions::export_fit_tolerance};
  struct Case {
    const char* what;
    const wchar_t* markup;
  } cases[] = {
      {"no QLxOptions", L"<Host><Version>5</Version></Host>"},
      {"QLxOptions deeper down", L"<Host><Other><QLxOptions><Version>5</Version></QLxOptions></Other></Host>"},
      {"no element of the option", L"<Host><QLxOptions><Unknown>5</Unknown></QLxOptions></Host>"},
      {"element name of another case", L"<Host><QLxOptions><version>5</version></QLxOptions></Host>"},
      {"text that is no number",
       L"<Host><QLxOptions><WorkPlaneExport>maybe</WorkPlaneExport><Version>5x</Version>"
       L"<export_fit_tolerance/></QLxOptions></Host>"},
      {"a list is never read", L"<Host><QLxOptions><Author>someone</Author></QLxOptions></Host>"},
  };
  for (const Case& c : cases) {
    TestOptionsManager manager(false);
    for (eQLxOptions id : ids) manager.AddOptionFilter(id);
    // The defaults serve as the reference, so a row passes only if none of the four options moved.
    // For example, 5x must be refused as a whole and not read as 5.
    const auto before = Values(manager, ids);
    NQxXmlElement host;
    // The markup has to load; otherwise a row would pass merely because the host was empty.
    ASSERT_TRUE(host.loadXml(c.markup)) << c.what;
    manager.ReadXMLOptionsData(host, false);
    EXPECT_EQ(Values(manager, ids), before) << c.what;
  }

  // This manager supports nothing, which would normally trigger the hook. That it is not called
  // shows that the QLxOptions element is looked for first.
  TestOptionsManager empty(false);
  NQxXmlElement host;
  ASSERT_TRUE(host.loadXml(L"<Host/>"));
  empty.ReadXMLOptionsData(host, false);
  EXPECT_TRUE(empty.hookCalls.empty()) << "without QLxOptions nothing happens";
}

TEST_F(OptionsXml, AHostileFileGivesNothingToRead) {
  ScratchFolder scratch;
  ASSERT_FALSE(scratch.Path().empty());
  // Makes drive T stand for the scratch folder, so the path passed to load below reaches the files
  // written there.
  standin::MapDrive(L'T', scratch.Path());
  const std::string options = "<QLxOptions><Version>99</Version></QLxOptions>";
  // The file referred to really exists and holds 99, so a reference that was followed would show
  // as 99 instead of the default 0.
  scratch.Write("secret.xml", options);
  struct Case {
    const char* what;
    std::string text;
    bool loads;
  };
  // The 13 characters cut off in the first row are exactly the closing QLxOptions tag, which
  // leaves that element and Host open. The 50 MB row repeats the digit 9 exactly 52428800 times.
  // The XInclude row does load, but its include element is not expanded, so the host has no
  // QLxOptions child.
  const Case cases[] = {
      {"unclosed tags", "<Host>" + options.substr(0, options.size() - 13), false},
      {"external entity",
       "<?xml version=\"1.0\"?><!DOCTYPE Host [<!ENTITY secret SYSTEM \"secret.xml\">]><Host>&secret;</Host>", false},
      {"DTD from the network",
       "<!DOCTYPE Host SYSTEM \"http://127.0.0.1:9/options.dtd\"><Host>" + options + "</Host>", false},
      {"internal DTD",
       "<!DOCTYPE Host [<!ENTITY v \"99\">]><Host><QLxOptions><Version>&v;</Version></QLxOptions></Host>", false},
      {"50 MB of text", "<Host><QLxOptions><Version>" + std::string(50u << 20, '9') + "</Version></QLxOptions></Host>",
       false},
      {"XInclude", "<Host xmlns:xi=\"http://www.w3.org/2001/XInclude\"><xi:include href=\"secret.xml\"/></Host>", true},
  };
  for (const Case& c : cases) {
    scratch.Write("options.xml", c.text);
    TestOptionsManager manager(false);
    manager.AddOptionFilter(eQLxOptions::Version);
    NQxXmlElement host;
    EXPECT_EQ(host.load(L"T:\\options.xml"), c.loads) << c.what;
    // Reading goes ahead even after a failed load, so the check also covers what such a load
    // leaves in the host.
    manager.ReadXMLOptionsData(host, false);
    EXPECT_EQ(manager.GetOptionValue(eQLxOptions::Version).m_lValue, 0) << c.what;
  }
}

}  // namespace
