// A name/value map's entry read as a bool option: by the VARIANT's type, never
// by the low bits of whatever it holds.
#include <gtest/gtest.h>

#include <string>

#include "OptionChannelFixture.h"
#include "platform/com/Bstr.h"
#include "platform/com/CComVariant.h"
#include "platform/standin/AutomationControls.h"
#include "services/QLxOptionChannels.h"

namespace {

using OptionChannelFlag = OptionChannelFixture;

// Fills all 64 payload bits and then sets the type, so bits outside the type's own width can be
// non-zero. With VT_BOOL and 0x10000 the low 16 bits are 0, and the entry has to read as false.
CComVariant Typed(VARTYPE vt, LONGLONG payload) {
  CComVariant v;
  v.vt = vt;
  v.llVal = payload;
  return v;
}

// A text whose pointer's low 16 bits are not 0, so that reading them would
// give true.
CComVariant Text(const wchar_t* text) {
  CComVariant v(text);
  return v;
}

TEST_F(OptionChannelFlag, ReadByTheVariantsType) {
  // kLeft marks types that give no bool: the read still returns true, but the value keeps what it
  // held before.
  enum Outcome { kTrue, kFalse, kLeft };
  struct Case {
    const char* what;
    CComVariant entry;
    Outcome outcome;
  };
  const Case cases[] = {
      {"VT_BOOL true", CComVariant(true), kTrue},
      {"VT_BOOL false", CComVariant(false), kFalse},
      {"VT_BOOL, bits above its 16 ignored", Typed(VT_BOOL, 0x10000), kFalse},
      {"VT_I2 1", CComVariant(short{1}), kTrue},
      {"VT_I2 0, bits above its 16 ignored", Typed(VT_I2, 0x70000), kFalse},
      {"VT_I4 65536", CComVariant(LONG{65536}), kTrue},
      {"VT_I4 0", CComVariant(LONG{0}), kFalse},
      {"VT_I4 -1", CComVariant(LONG{-1}), kTrue},
      {"VT_INT 65536", CComVariant(65536, VT_INT), kTrue},
      {"VT_INT 0", CComVariant(0, VT_INT), kFalse},
      {"VT_UI4 0x80000000", Typed(VT_UI4, 0x80000000LL), kTrue},
      {"VT_UI4 0", Typed(VT_UI4, 0), kFalse},
      {"VT_BSTR \"false\"", Text(L"false"), kLeft},
      {"VT_BSTR \"true\"", Text(L"true"), kLeft},
      {"VT_R8 1.0", CComVariant(1.0), kLeft},
      {"VT_I8 1", Typed(VT_I8, 1), kLeft},
      {"VT_EMPTY", CComVariant(), kLeft},
  };
  const CString key = L"Flag";
  for (const Case& c : cases) {
    // Both starting values are needed to tell the outcomes apart. An ignored entry looks like
    // false when the value starts as false, and like true when it starts as true; only the pair
    // shows that it was left alone. For VT_R8 1.0 the results are therefore false, then true.
    for (bool before : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << ", value before " << before);
      CComPtr<NameValueMap> map = standin::NewNameValueMap({{key.str(), c.entry}});
      QLxOptionsValue value{before};
      EXPECT_TRUE(QLxOptionChannels::ReadNameValueMap(key, QLxOptionsData(false), map, value))
          << "every type counts as read";
      EXPECT_EQ(value.m_bValue, c.outcome == kTrue ? true : c.outcome == kFalse ? false : before);
    }
  }
}

}  // namespace
