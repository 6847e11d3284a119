#pragma once
// Runs part of a test in a child process, so that a call that hangs or crashes
// there is a failed expectation here rather than a stuck or dead test program.
//  ChildOutcome outcome = RunInChild([] { ...; return 0; }, timeout, stackBytes);
//  EXPECT_TRUE(outcome.Ok()) << outcome.Describe();
// The child runs the body, which answers its exit code (0 for success, an
// escaping exception is 99), and leaves with _exit. The parent waits at most
// `timeout`, then kills it. `stackBytes`, when given, caps the child's stack.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

struct ChildOutcome {
  bool finished = false;  // false: killed at the timeout
  int code = -1;          // the exit code, when it exited
  int signal = 0;         // the signal that ended it, when one did

  bool Ok() const { return finished && signal == 0 && code == 0; }
  std::string Describe() const {
    if (!finished) return "the child still ran at the timeout";
    if (signal != 0) return "the child died of signal " + std::to_string(signal);
    return "the child exited with " + std::to_string(code);
  }
};

inline ChildOutcome RunInChild(const std::function<int()>& body, std::chrono::milliseconds timeout,
                               std::optional<rlim_t> stackBytes = std::nullopt) {
  ChildOutcome outcome;
  const pid_t child = fork();
  if (child < 0) return outcome;
  if (child == 0) {
    if (stackBytes) {
      const rlimit limit{*stackBytes, *stackBytes};
      setrlimit(RLIMIT_STACK, &limit);
    }
    int code = 99;
    try {
      code = body();
    } catch (...) {
    }
    _exit(code);
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (done < 0 || std::chrono::steady_clock::now() >= deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  outcome.finished = true;
  if (WIFEXITED(status)) outcome.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}
