/*
 * Counts the live disablers of each thread, so prompts come back only when the outermost scope on
 * that thread ends.
 */
#include "platform/zox/ZOxScopedPrompterDisabler.h"

namespace {
thread_local int t_depth = 0;
}  // namespace

ZOxScopedPrompterDisabler::ZOxScopedPrompterDisabler(bool flag) : m_flag(flag) { ++t_depth; }
ZOxScopedPrompterDisabler::~ZOxScopedPrompterDisabler() { --t_depth; }
bool ZOxScopedPrompterDisabler::ArePromptsDisabled() { return t_depth > 0; }
