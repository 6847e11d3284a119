// Which key and which options an options manager reads and writes through each
// channel: the alternate keys of an option, and the environment options.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OptionChannelFixture.h"
#include "platform/standin/AutomationControls.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxTranscriptMgr.h"
#include "support/TestOptionsManager.h"

namespace {

using OptionReadOrder = OptionChannelFixture;

// Every pair goes into the same string in list order, so one transcript line carries all the
// arguments of a case.
std::wstring Line(const std::vector<std::pair<const wchar_t*, int>>& arguments) {
  std::wstring line;
  for (const auto& [name, value] : arguments) KJxUtil::GetTranscriptMgr()->PutInt(line, name, value);
  return line;
}

// The two channels search in different orders. With ImportUnit=1, Unit3=3 and Unit2=2 stored, the
// transcript yields 2, because an alternate beats the own key; with ImportUnit=1 and Unit2=2 the
// map yields 1. Where several alternates are stored, the order of the alternates list decides and
// not the order of storage, which is why Unit3 is stored ahead of Unit2.
TEST_F(OptionReadOrder, TranscriptTriesTheAlternatesFirstAMapTheOwnKeyFirst) {
  const QLxAlternateKeyMap alternates{{eQLxOptions::ImportUnit, {L"Unit1", L"Unit2", L"Unit3"}}};
  struct Case {
    const char* what;
    QLxOptionsDataType channel;
    std::vector<std::pair<const wchar_t*, int>> stored;
    LONG expected;
  };
  const Case cases[] = {
      {"transcript, own key and alternates", QLxTranscriptDataType,
       {{L"ImportUnit", 1}, {L"Unit3", 3}, {L"Unit2", 2}}, 2},
      {"transcript, own key only", QLxTranscriptDataType, {{L"ImportUnit", 1}}, 1},
      {"map, own key and alternates", QLxNameValueMapDataType, {{L"Unit2", 2}, {L"ImportUnit", 1}}, 1},
      {"map, later alternates", QLxNameValueMapDataType, {{L"Unit3", 3}, {L"Unit2", 2}}, 2},
      {"map, nothing", QLxNameValueMapDataType, {{L"Unit", 4}}, 0},
  };
  // A new manager for each case keeps a value read earlier from passing for the result of this
  // one.
  for (const Case& c : cases) {
    TestOptionsManager manager(true, c.channel);
    manager.AddOptionFilter(eQLxOptions::ImportUnit);
    std::vector<standin::NameValueEntry> entries;
    for (const auto& [name, value] : c.stored) entries.push_back({name, CComVariant(value)});
    CComPtr<NameValueMap> map = standin::NewNameValueMap(entries);
    // The line and the map hold the same pairs, so the channel alone decides which order applies.
    // In the last case the stored name Unit equals neither the own key nor an alternate, and the
    // value stays 0.
    manager.ReadOptionsData(c.channel, &alternates, Line(c.stored), map);
    EXPECT_EQ(manager.GetOptionValue(eQLxOptions::ImportUnit).m_lValue, c.expected) << c.what;
  }
}

TEST_F(OptionReadOrder, EnvironmentOptionsGoThroughTheTranscriptOnly) {
  MakeTranslatorsKey();
  HKEY key = nullptr;
  // The key must exist before it is opened, and a failed open ends the test here because the
  // writes below need the handle.
  ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, TranslatorsPath().c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
  const DWORD on = 1;
  for (const wchar_t* name : {L"InsertImport", L"DragAndDrop", L"PlaceComponent"})
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&on), sizeof(on));
  RegCloseKey(key);
  std::wstring line;
  std::vector<standin::NameValueEntry> entries;
  // The line and the map get the same three names as the registry, all set to true, so a value
  // that stays false shows that the channel was not consulted and not that the data was absent.
  for (const wchar_t* name : {L"InsertImport", L"DragAndDrop", L"PlaceComponent"}) {
    KJxUtil::GetTranscriptMgr()->PutBool(line, name, true);
    entries.push_back({name, CComVariant(true)});
  }
  CComPtr<NameValueMap> map = standin::NewNameValueMap(entries);

  for (QLxOptionsDataType channel : {QLxRegistryDataType, QLxTranscriptDataType, QLxNameValueMapDataType}) {
    TestOptionsManager manager(true, channel);
    for (eQLxOptions id : {eQLxOptions::InsertImport, eQLxOptions::DragAndDrop, eQLxOptions::PlaceComponent})
      manager.AddOptionEnvFilter(id);
    manager.ReadOptionsData(channel, nullptr, line, map);
    const bool viaTranscript = channel == QLxTranscriptDataType;
    for (eQLxOptions id : {eQLxOptions::InsertImport, eQLxOptions::DragAndDrop, eQLxOptions::PlaceComponent})
      EXPECT_EQ(manager.GetOptionEnvValue(id).m_bValue, viaTranscript) << "channel " << channel;
  }

  // Written: only into a transcript line.
  standin::SetRegistryFolder(scratch.PathOf("written"));
  // The registry now lives in another folder, where the values stored above do not exist. Without
  // that switch the Stored check below would find the InsertImport written by the first half.
  MakeTranslatorsKey();
  for (QLxOptionsDataType channel : {QLxRegistryDataType, QLxTranscriptDataType, QLxNameValueMapDataType}) {
    TestOptionsManager manager(true, channel);
    manager.AddOptionEnvFilter(eQLxOptions::InsertImport);
    std::wstring written;
    CComPtr<NameValueMap> target = standin::NewNameValueMap();
    // All three targets are checked after each write, so a value that lands in the wrong channel
    // is noticed as well as one that is lost.
    manager.WriteOptionsData(channel, written, target);
    const bool viaTranscript = channel == QLxTranscriptDataType;
    EXPECT_EQ(KJxUtil::GetTranscriptMgr()->ArgumentExists(written, L"InsertImport"), viaTranscript);
    EXPECT_TRUE(standin::NameValueMapEntries(target).empty()) << "channel " << channel;
    EXPECT_FALSE(Stored(TranslatorsPath(), L"InsertImport")) << "channel " << channel;
  }
}

}  // namespace
