/*
 * Checks the map that turns the report's IDS_QL_ caption keys into localised text. The tests take
 * the map from QLxReportResourceHandle::Get and compare its answers with the messages ZOx loads
 * for known ids. A second source is the installed stylesheet template: the keys found in its text
 * must all have a caption. The rest covers the number of entries, unknown keys, and refilling or
 * copying the map.
 */
#include "report/QLxReportResourceMap.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "platform/win/DriveMapping.h"
#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxUtil.h"
#include "support/AttachedModule.h"

// Gives the number of entries, which lookups cannot: FindResourceW answers for one key at a time
// and would not reveal a surplus one.
struct QLxReportResourceMapTestAccess {
  static std::size_t Count(const QLxReportResourceMap& map) { return map.m_ids.size(); }
};

namespace {

struct Caption {
  const wchar_t* key;
  DWORD id;
};

// A few keys whose ids do not follow from their neighbours': the first, one
// out of sequence, one after a gap, the two ids below the run and the last,
// which is no report key.
const Caption kCaptions[] = {
    {L"IDS_QL_REPORT_TITLE", 0x604A0213},         {L"IDS_QL_REPORT_AUTOSTITCH", 0x604A0258},
    {L"IDS_QL_REPORT_IGES", 0x604A0247},          {L"IDS_QL_REPORT_TESSELLATION_DETAIL", 0x604A0255},
    {L"IDS_QL_REPORT_ASSOCIATIVE", 0x604A020A},   {L"IDS_QL_REPORT_ASSOCIATIVENON", 0x604A020B},
    {L"IDS_QL_MIGRATION_WARNINGS", 0x604A0289},
};

// The caption keys the installed stylesheet template names.
std::set<std::wstring> TemplateCaptionKeys() {
  std::optional<std::string> install = winpath::ToLinux(ZOxUtil::GetThisZOxDirectoryName());
  std::set<std::wstring> keys;
  // An install folder without a Linux path gives an empty set, as does a template that cannot be
  // opened; the caller has to treat empty as a failure.
  if (!install) return keys;
  std::ifstream in(*install + "/Translation/TranslationReport.template.xsl", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  const std::string xsl = text.str();
  // The match is greedy, so IDS_QL_REPORT_ASSOCIATIVENON is taken whole and not as
  // IDS_QL_REPORT_ASSOCIATIVE.
  const std::regex key("IDS_QL_[A-Z0-9_]+");
  for (auto it = std::sregex_iterator(xsl.begin(), xsl.end(), key); it != std::sregex_iterator(); ++it) {
    const std::string found = it->str();
    // Widening byte by byte is correct here because the pattern admits only ASCII characters.
    keys.insert(std::wstring(found.begin(), found.end()));
  }
  return keys;
}

using ReportCaptions = AttachedModule;

TEST_F(ReportCaptions, EveryKeyFindsTheCaptionOfItsMessageId) {
  const QLxReportResourceMap& map = QLxReportResourceHandle::Get();
  for (const Caption& c : kCaptions) {
    std::wstring caption = map.FindResourceW(c.key);
    // Checked apart from the comparison below, which would also pass if both sides were empty.
    EXPECT_FALSE(caption.empty()) << c.key;
    EXPECT_EQ(caption, ZOx::LoadZOxMessage(c.id)) << c.key;
  }
}

TEST_F(ReportCaptions, TheMapHoldsItsSixtySixKeysOnceFilled) {
  EXPECT_EQ(QLxReportResourceMapTestAccess::Count(QLxReportResourceHandle::Get()), 66u);
}

TEST_F(ReportCaptions, EveryCaptionTheTemplateNamesIsThere) {
  const std::set<std::wstring> keys = TemplateCaptionKeys();
  // Without this the loop would pass over nothing when the template was not read.
  ASSERT_FALSE(keys.empty());
  const QLxReportResourceMap& map = QLxReportResourceHandle::Get();
  for (const std::wstring& key : keys)
    EXPECT_FALSE(map.FindResourceW(key).empty()) << std::string(key.begin(), key.end());
}

TEST_F(ReportCaptions, UnknownKeysAndOtherCaseFindNothing) {
  const QLxReportResourceMap& map = QLxReportResourceHandle::Get();
  // Lookup is exact: case, a trailing space and an id written as text all miss, and a miss gives
  // empty text.
  for (const wchar_t* key : {L"", L"ids_ql_report_title", L"IDS_QL_REPORT_TITLE ", L"0x604A0252"})
    EXPECT_EQ(map.FindResourceW(key), L"") << key;
}

TEST_F(ReportCaptions, FillingAgainAndCopyingKeepTheSameCaptions) {
  // Works on a copy so that the refill does not touch the map the other tests read; the
  // self-assignment must not lose the entries either.
  QLxReportResourceMap copy = QLxReportResourceHandle::Get();
  copy.InitReportResMap();
  copy = copy;
  for (const Caption& c : kCaptions) EXPECT_EQ(copy.FindResourceW(c.key), ZOx::LoadZOxMessage(c.id));
}

}  // namespace
