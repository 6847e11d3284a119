// Debug messages in the translation-error collection: shown only when
// "VarnholtDiagnostics" is defined, as read once per process. Each suite runs in a
// process of its own with the variable set up for it (Switches.cmake).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <list>
#include <string>

#include "platform/zox/ZOx.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxQBLConverterResult.h"
#include "services/TranslationErrorsSingleton.h"
#include "support/AttachedModule.h"

namespace {

class Diagnostics : public AttachedModule {
 protected:
  void SetUp() override {
    AttachedModule::SetUp();
    TranslationErrorsSingleton::DestroyInstance();
  }
  void TearDown() override {
    TranslationErrorsSingleton::DestroyInstance();
    AttachedModule::TearDown();
  }

  // The text of one component holding an error, a debug text and a warning,
  // added with the variable turned the other way after the first addition.
  static std::wstring collected(bool turnDefined) {
    QLxTranslationErrors* errors = TranslationErrorsSingleton::GetInstance();
    errors->AddResutlToTransErrorList(L"A", {error()});
    if (turnDefined)
      setenv("VarnholtDiagnostics", "", 1);
    else
      unsetenv("VarnholtDiagnostics");
    errors->AddResutlToTransErrorList(
        L"A", {QLxBaseMsg("kernel says <hi> %s", "Face7"), warning()});
    std::wstring out;
    EXPECT_TRUE(errors->GetTransErrorString(out));
    return out;
  }

  static std::wstring entry(DWORD labelId, const std::wstring& text) {
    std::wstring label = ZOx::LoadZOxMessage(labelId);
    EXPECT_FALSE(label.empty());
    return L"<" + label + L">" + text + L"<\\" + label + L">";
  }
  static std::wstring shown(const QLxBaseMsg& message) {
    std::wstring text;
    message.GetErrString(text);
    return text;
  }
  static QLxBaseMsg error() {
    return QLxQBLConverterResult(QLxErrorClass::SeverityError, 2, "Body1");
  }
  static QLxBaseMsg warning() {
    return QLxQBLConverterResult(QLxErrorClass::SeverityWarning, 6, "Edge2");
  }
  static std::wstring component(const std::wstring& entries) {
    return L"<Model><Component><Component name=\" A\">" + entries + L"<\\Component><\\Model>";
  }
};

using DiagnosticsDefined = Diagnostics;
using DiagnosticsUndefined = Diagnostics;

TEST_F(DiagnosticsDefined, DebugTextsAppearWithTheWarningLabel) {
  ASSERT_TRUE(ZOxUtil::IsEnvVarDefined(L"VarnholtDiagnostics")) << "run through ctest";
  EXPECT_EQ(collected(false), component(entry(0x604A0229, shown(error())) +
                                         entry(0x604A022A, L"kernel says <hi> %s") +
                                         entry(0x604A022A, shown(warning()))));
}

TEST_F(DiagnosticsUndefined, DebugTextsAreLeftOut) {
  ASSERT_FALSE(ZOxUtil::IsEnvVarDefined(L"VarnholtDiagnostics")) << "run through ctest";
  EXPECT_EQ(collected(true),
            component(entry(0x604A0229, shown(error())) + entry(0x604A022A, shown(warning()))));
  unsetenv("VarnholtDiagnostics");
}

TEST_F(DiagnosticsUndefined, OnlyDebugTextsLeaveTheCollectionEmpty) {
  ASSERT_FALSE(ZOxUtil::IsEnvVarDefined(L"VarnholtDiagnostics")) << "run through ctest";
  QLxTranslationErrors* errors = TranslationErrorsSingleton::GetInstance();
  errors->AddResutlToTransErrorList(L"A", {QLxBaseMsg("debug", "e"), QLxBaseMsg("more", "f")});
  std::wstring out = L"(unchanged)";
  EXPECT_FALSE(errors->GetTransErrorString(out));
  EXPECT_EQ(out, L"(unchanged)");
}

}  // namespace
