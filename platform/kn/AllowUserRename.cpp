/*
 * Counts live scopes per thread, so a scope is seen only on its own thread.
 */
#include "platform/kn/AllowUserRename.h"

namespace {
thread_local int t_depth = 0;
}  // namespace

AllowUserRename::AllowUserRename() { ++t_depth; }
AllowUserRename::~AllowUserRename() { --t_depth; }
bool AllowUserRename::IsActive() { return t_depth > 0; }
