#include "platform/standin/Controls.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/standin/FailurePoint.h"
#include "platform/win/Utf8Encoding.h"

namespace standin {
namespace {

// Failures asked for, the names that may be asked, and what went wrong with
// them; platform calls on any thread consult it, so it is read under its lock.
struct Failures {
  std::mutex lock;
  // The transparent comparator lets a string_view be looked up without building a std::string.
  std::set<std::string, std::less<>> declared;
  // Per call: the calls still to succeed before the failures, and the failures.
  struct Pending {
    int passes = 0;
    int times = 0;
  };
  std::map<std::string, Pending, std::less<>> pending;
  // Failures pending in all, read without the lock so that calls cost next to
  // nothing while no test asks for a failure.
  std::atomic<long long> pendingCount{0};
  std::vector<std::string> faults;
};

// A function-local static, because FailurePoint objects in other source files may be constructed
// before this file's own globals.
Failures& failures() {
  static Failures f;
  return f;
}

struct JournalState {
  std::mutex lock;
  std::vector<std::string> lines;
};

JournalState& journal() {
  static JournalState j;
  return j;
}

struct ResetHooks {
  std::mutex lock;
  std::vector<detail::ResetFn> hooks;
};

ResetHooks& resetHooks() {
  static ResetHooks h;
  return h;
}

// Notes each pending failure as never consumed, and drops it. The caller holds
// the lock.
void dropPending(Failures& f) {
  // The count is what remains: three failures requested and one consumed leaves a fault that
  // reports 2.
  for (const auto& [call, pending] : f.pending)
    f.faults.push_back("FailNext(\"" + call + "\") asked for " + std::to_string(pending.times) +
                       " more failure(s) than the calls made consumed");
  f.pending.clear();
  f.pendingCount = 0;
}

}  // namespace

void Reset() {
  ClearFailures();
  ClearJournal();
  // The hooks run from a copy with the lock released, since the mutex is not recursive and a hook
  // that registered another would otherwise deadlock.
  std::vector<detail::ResetFn> hooks;
  {
    std::lock_guard guard(resetHooks().lock);
    hooks = resetHooks().hooks;
  }
  for (detail::ResetFn fn : hooks) fn();
}

void FailNext(std::string_view call, int times) { FailAfter(call, 0, times); }

void FailAfter(std::string_view call, int passes, int times) {
  Failures& f = failures();
  std::lock_guard guard(f.lock);
  // Checked before times, so a misspelled name throws even when no failures are requested.
  if (!f.declared.count(call))
    throw std::invalid_argument("no stand-in declares the failure point \"" + std::string(call) + "\"");
  if (times <= 0) return;
  Failures::Pending& pending = f.pending[std::string(call)];
  // Requests for one name merge: the larger pass count wins and the failures add up. FailAfter(c,
  // 2) followed by FailNext(c) lets two calls succeed and then fails two.
  pending.passes = std::max(pending.passes, passes);
  pending.times += times;
  f.pendingCount += times;
}

void ClearFailures() {
  Failures& f = failures();
  std::lock_guard guard(f.lock);
  dropPending(f);
}

std::vector<std::string> TakeFailureFaults() {
  Failures& f = failures();
  std::lock_guard guard(f.lock);
  // Failures still pending are turned into faults first, so this call also cancels them.
  dropPending(f);
  return std::exchange(f.faults, {});
}

std::vector<std::string> Journal() {
  std::lock_guard guard(journal().lock);
  return journal().lines;
}

void ClearJournal() {
  std::lock_guard guard(journal().lock);
  journal().lines.clear();
}

bool JournalHas(std::string_view prefix) {
  std::lock_guard guard(journal().lock);
  // substr stops at the line's end, so a line shorter than the prefix simply does not match. An
  // empty prefix matches any line, but an empty journal still gives false.
  return std::any_of(journal().lines.begin(), journal().lines.end(), [prefix](const std::string& line) {
    return std::string_view(line).substr(0, prefix.size()) == prefix;
  });
}

std::vector<std::string> JournalLinesStartingWith(std::initializer_list<std::string> prefixes) {
  std::lock_guard guard(journal().lock);
  std::vector<std::string> lines;
  // Walking the lines outside and the prefixes inside keeps journal order and adds a line once
  // even when several prefixes match it.
  for (const std::string& line : journal().lines)
    if (std::any_of(prefixes.begin(), prefixes.end(),
                    [&line](const std::string& prefix) { return std::string_view(line).substr(0, prefix.size()) == prefix; }))
      lines.push_back(line);
  return lines;
}

namespace detail {

FailurePoint::FailurePoint(std::string_view call) : FailurePoint({call}) {}

FailurePoint::FailurePoint(std::initializer_list<std::string_view> calls) {
  Failures& f = failures();
  std::lock_guard guard(f.lock);
  for (std::string_view call : calls) f.declared.emplace(call);
}

bool ShouldFail(std::string_view call) {
  Failures& f = failures();
  // The usual way out, without locking. Relaxed order is enough because the count is only a hint;
  // the tables themselves are read under the lock.
  if (f.pendingCount.load(std::memory_order_relaxed) == 0) return false;
  std::lock_guard guard(f.lock);
  if (!f.declared.count(call)) {
    std::string fault = "a stand-in consumed the failure point \"" + std::string(call) +
                        "\" without declaring it";
    // The same fault text is kept once, however often the undeclared name is consumed.
    if (std::find(f.faults.begin(), f.faults.end(), fault) == f.faults.end())
      f.faults.push_back(std::move(fault));
  }
  auto it = f.pending.find(call);
  if (it == f.pending.end()) return false;
  // Passes are used up before failures. After FailAfter(c, 1), the first call lowers passes to 0
  // and succeeds; the second lowers times to 0, erases the entry and fails.
  if (it->second.passes > 0) {
    --it->second.passes;
    return false;
  }
  if (--it->second.times == 0) f.pending.erase(it);
  // Must fall in step with times, so that it reaches zero with the last failure and later calls
  // take the lock-free way out again.
  --f.pendingCount;
  return true;
}

void Record(std::string line) {
  std::lock_guard guard(journal().lock);
  journal().lines.push_back(std::move(line));
}

std::string Narrow(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  char bytes[utf8::kMaxBytes];
  for (wchar_t ch : text) {
    auto code = static_cast<std::uint32_t>(ch);
    // Surrogate values and values above the Unicode range have no valid UTF-8 form, so the
    // replacement character U+FFFD is written for them.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
    out.append(bytes, utf8::Encode(static_cast<char32_t>(code), bytes));
  }
  return out;
}

ResetHook::ResetHook(ResetFn fn) {
  std::lock_guard guard(resetHooks().lock);
  resetHooks().hooks.push_back(fn);
}

}  // namespace detail
}  // namespace standin
