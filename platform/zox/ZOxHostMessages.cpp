#include "platform/zox/ZOxHostMessages.h"

namespace {

constexpr ZOxMessageEntry kHostMessages[] = {
    // The host's name of the default colour (a face without a colour of its own).
    {0x604B2DC8u, L"Default"},
    // The characters a group (folder) name must not hold, one after another.
    {0x604B2E04u, L"\\/:*?\"<>|"},
    // The name of a document's master design view.
    {0x604BA8F4u, L"Master"},
    // Heading of the message that lists those characters.
    {0xE04B29BDu, L"The name cannot contain any of these characters"},
    // A destination file could not be opened for writing (its path follows).
    {0xE04BA356u, L"The file cannot be written"},
    // A destination file is open in another program.
    {0xE04BA37Cu, L"The file is in use by another process."},
};

constexpr std::size_t kHostMessageCount = sizeof(kHostMessages) / sizeof(kHostMessages[0]);

constexpr bool IsSortedAndComplete() {
  for (std::size_t i = 0; i < kHostMessageCount; ++i) {
    if (kHostMessages[i].text == nullptr || kHostMessages[i].text[0] == L'\0') return false;
    if (i > 0 && !(kHostMessages[i - 1].id < kHostMessages[i].id)) return false;
  }
  return true;
}

static_assert(IsSortedAndComplete(), "host message table must be sorted by id, unique and non-empty");

}  // namespace

const ZOxMessageEntry* ZOxHostMessageTable(std::size_t* count) {
  if (count != nullptr) *count = kHostMessageCount;
  return kHostMessages;
}
