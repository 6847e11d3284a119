/*
 * Routes posted messages to the most recently made live parent, or straight to the shown list when
 * there is none. Parents enter a shared list on construction and leave it on destruction, handing
 * on what they still hold, so a message climbs one level at a time until the outermost parent
 * shows it.
 */
#include "platform/zox/ZOxResultMessageParent.h"

#include <algorithm>
#include <cstdio>

#include "platform/standin/Controls.h"
#include "platform/standin/ZoxControls.h"

namespace {

std::vector<ZOxResultMessageParent*>& liveParents() {
  static std::vector<ZOxResultMessageParent*> parents;
  return parents;
}

std::vector<ZOxResultMessage>& shownMessages() {
  static std::vector<ZOxResultMessage> shown;
  return shown;
}

void show(const ZOxResultMessage& message) {
  char line[64];
  std::snprintf(line, sizeof line, "Show host message 0x%08X", static_cast<unsigned>(message.id));
  standin::detail::Record(line);
  shownMessages().push_back(message);
}

// Live parents are scoped objects of the test that made them; only what was
// shown is process-wide.
const standin::detail::ResetHook g_reset([] { shownMessages().clear(); });

}  // namespace

ZOxResultMessageParent::ZOxResultMessageParent() { liveParents().push_back(this); }

ZOxResultMessageParent::~ZOxResultMessageParent() {
  auto& parents = liveParents();
  // Searching for this, rather than popping the last entry, keeps the list right when parents do
  // not end in reverse order.
  auto self = std::find(parents.begin(), parents.end(), this);
  // The neighbour has to be read before the erase, which invalidates self.
  ZOxResultMessageParent* enclosing = self == parents.begin() ? nullptr : *std::prev(self);
  parents.erase(self);
  if (enclosing) {
    enclosing->Take(std::move(m_messages));
  } else {
    for (const ZOxResultMessage& message : m_messages) show(message);
  }
}

void ZOxResultMessageParent::Post(DWORD id, const std::wstring& argument) {
  ZOxResultMessage message{id, argument};
  auto& parents = liveParents();
  if (parents.empty()) {
    show(message);
  } else {
    parents.back()->m_messages.push_back(std::move(message));
  }
}

void ZOxResultMessageParent::Take(std::vector<ZOxResultMessage> messages) {
  // Appending keeps the order: messages the enclosing parent already holds stay ahead of those
  // handed up.
  for (ZOxResultMessage& message : messages) m_messages.push_back(std::move(message));
}

namespace standin {
const std::vector<ZOxResultMessage>& ShownHostMessages() { return shownMessages(); }
}  // namespace standin
