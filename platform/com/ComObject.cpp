/*
 * Counts living ComObject instances in one atomic, as threads may create and release them
 * concurrently.
 */
#include "platform/com/ComObject.h"

#include "platform/standin/ComControls.h"

namespace {
std::atomic<long long> g_live{0};
}

void comdetail::ObjectCreated() { ++g_live; }
void comdetail::ObjectDestroyed() { --g_live; }

long long standin::LiveComObjects() { return g_live.load(); }
