#pragma once
// Test controls of the platform stand-ins, kept apart from the platform's own
// names. The library never includes anything under platform/standin.
//
// A test drives the stand-ins in three ways:
//  1. builds what it needs with the builders of each component: one header per
//     platform folder, named after it (platform/yk -> YkControls.h,
//     platform/win -> WinControls.h, ...);
//  2. makes a named platform call fail with FailNext("AfxLoadLibrary");
//  3. reads back what the library asked of the platform from Journal().
// Reset() returns every process-wide stand-in to its start state; test fixtures
// call it in SetUp. Every control here may be called from any thread.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

void Reset();

// The next `times` calls of the named platform call fail, in the way that call
// reports failure (null, FALSE, an error result). The name is the call's name
// as the library spells it, and must be one a stand-in declares (see
// FailurePoint.h): any other name throws std::invalid_argument.
void FailNext(std::string_view call, int times = 1);
// As FailNext, after the next `passes` calls of that name have succeeded: the
// second of two calls fails with FailAfter(call, 1).
void FailAfter(std::string_view call, int passes, int times = 1);
// Drops the pending failures; those never consumed are noted (below).
void ClearFailures();

// Describes, and forgets, what went wrong with failures since the last take:
// each failure asked for and dropped unconsumed (by ClearFailures, Reset, or
// still pending now), and each call name a stand-in consumed without declaring
// it (noticed while some failure is pending). The test programs fail a test
// that leaves any.
std::vector<std::string> TakeFailureFaults();

// Ordered record of what the library asked of the host, one text line a call,
// for example "Register YKxWNxKSWConnector(ZEP KSW Connector Object)". A copy
// taken under the journal's lock: lines recorded later are not in it.
std::vector<std::string> Journal();
void ClearJournal();
// True when some journal line starts with `prefix`.
bool JournalHas(std::string_view prefix);
// The journal lines that start with one of the prefixes, in order.
std::vector<std::string> JournalLinesStartingWith(std::initializer_list<std::string> prefixes);

namespace detail {
// Called by a stand-in at the start of a call that a test may make fail (a
// name it declares with a FailurePoint); true consumes one pending failure.
bool ShouldFail(std::string_view call);
void Record(std::string line);
// UTF-8 of wide text, for journal lines and traces.
std::string Narrow(std::wstring_view text);

// Each component registers how to reset its process-wide state.
using ResetFn = void (*)();
struct ResetHook {
  explicit ResetHook(ResetFn fn);
};
}  // namespace detail

}  // namespace standin
