#include "platform/nhe/NHeIDed.h"

#include <atomic>

namespace {
// Never reset: a serial identifies one object for the life of the process.
std::atomic<std::uint64_t> g_nextSerial{1};
}  // namespace

NHeIDed::NHeIDed() : m_lifeline(std::make_shared<Lifeline>(Lifeline{this, NextSerial()})) {}

std::uint64_t NHeIDed::NextSerial() { return g_nextSerial.fetch_add(1); }

NHeIDed::~NHeIDed() { CutLifeline(); }
