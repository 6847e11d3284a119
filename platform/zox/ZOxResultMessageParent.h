#pragma once
// Collects the host messages posted while it lives, so that a caller can drop
// the messages of a request that failed instead of showing them to the user.
//  1. ZOxResultMessageParent parent;  (before running the request)
//  2. the host posts messages (ZOxResultMessageParent::Post); the innermost live
//     parent collects them;
//  3. parent.AbortMessages() discards what it collected, when the request failed;
//  4. when the parent ends, what it still holds goes to the enclosing parent,
//     or, with none, is shown to the user (standin::ShownHostMessages()).
// Parents nest on the caller's thread, innermost last.
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

struct ZOxResultMessage {
  DWORD id;
  std::wstring argument;
  bool operator==(const ZOxResultMessage&) const = default;
};

class ZOxResultMessageParent {
 public:
  ZOxResultMessageParent();
  ~ZOxResultMessageParent();
  ZOxResultMessageParent(const ZOxResultMessageParent&) = delete;
  ZOxResultMessageParent& operator=(const ZOxResultMessageParent&) = delete;

  void AbortMessages() { m_messages.clear(); }
  bool HasMessages() const { return !m_messages.empty(); }
  const std::vector<ZOxResultMessage>& GetMessages() const { return m_messages; }

  // Posts a host message to the innermost live parent, or shows it at once.
  static void Post(DWORD id, const std::wstring& argument = L"");

 private:
  void Take(std::vector<ZOxResultMessage> messages);

  std::vector<ZOxResultMessage> m_messages;
};
