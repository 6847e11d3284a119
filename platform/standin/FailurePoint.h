#pragma once
// A name that standin::FailNext may ask to fail. Each stand-in declares every
// call it lets fail with a static FailurePoint beside that call, so the whole
// list is known once the platform library is loaded, before any test asks:
//
//   const standin::detail::FailurePoint g_openFails("CFile::Open");
//   ...
//   if (standin::detail::ShouldFail("CFile::Open")) return FALSE;
//
// FailNext refuses a name no FailurePoint declares (a misspelt name would
// otherwise test the success path). A name consumed through ShouldFail while
// some failure is pending, but never declared, is noted as a fault of the
// stand-in (standin::TakeFailureFaults).
// Declaring the same name twice is harmless.
#include <initializer_list>
#include <string_view>

namespace standin::detail {

class FailurePoint {
 public:
  explicit FailurePoint(std::string_view call);
  // Several calls at once: FailurePoint g_fails{"A::Get", "A::Put"}.
  FailurePoint(std::initializer_list<std::string_view> calls);
};

}  // namespace standin::detail
