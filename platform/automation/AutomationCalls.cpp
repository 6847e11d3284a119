#include "platform/automation/AutomationCalls.h"

#include <sstream>

#include "platform/standin/Controls.h"

namespace automation_detail {

HRESULT Call(std::string_view call, const std::string& values) {
  std::string line = "Automation ";
  line += call;
  if (!values.empty()) line += " " + values;
  standin::detail::Record(std::move(line));
  return standin::detail::ShouldFail(call) ? E_FAIL : S_OK;
}

// Default stream precision applies, six significant digits: 1234567 prints as 1.23457e+06.
std::string Text(double x, double y, double z) {
  std::ostringstream out;
  out << '(' << x << ',' << y << ',' << z << ')';
  return out.str();
}

}  // namespace automation_detail
