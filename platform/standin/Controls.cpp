#include "platform/standin/Controls.h"

#include <cstdint>
#include <map>

#include "platform/win/Utf8Encoding.h"

namespace standin {
namespace {

struct State {
  std::map<std::string, int, std::less<>> failures;
  std::vector<std::string> journal;
};

State& state() {
  static State s;
  return s;
}

std::vector<detail::ResetFn>& resetHooks() {
  static std::vector<detail::ResetFn> hooks;
  return hooks;
}

}  // namespace

void Reset() {
  ClearFailures();
  ClearJournal();
  for (detail::ResetFn fn : resetHooks()) fn();
}

void FailNext(std::string_view call, int times) {
  if (times > 0) state().failures[std::string(call)] += times;
}

void ClearFailures() { state().failures.clear(); }

const std::vector<std::string>& Journal() { return state().journal; }

void ClearJournal() { state().journal.clear(); }

bool JournalHas(std::string_view prefix) {
  for (const std::string& line : state().journal)
    if (std::string_view(line).substr(0, prefix.size()) == prefix) return true;
  return false;
}

namespace detail {

bool ShouldFail(std::string_view call) {
  auto& failures = state().failures;
  auto it = failures.find(call);
  if (it == failures.end()) return false;
  if (--it->second == 0) failures.erase(it);
  return true;
}

void Record(std::string line) { state().journal.push_back(std::move(line)); }

std::string Narrow(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  char bytes[utf8::kMaxBytes];
  for (wchar_t ch : text) {
    auto code = static_cast<std::uint32_t>(ch);
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    out.append(bytes, utf8::Encode(static_cast<char32_t>(code), bytes));
  }
  return out;
}

ResetHook::ResetHook(ResetFn fn) { resetHooks().push_back(fn); }

}  // namespace detail
}  // namespace standin
