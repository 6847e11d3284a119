/*
 * Holds the transcript manager and the workspace folder as process-wide state. KJxUtil reads that
 * state, the standin functions change it, and the reset hook restores the defaults.
 */
#include "platform/yk/KJxUtil.h"

#include "platform/standin/Controls.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/detail/YkHooks.h"
#include "platform/yk/YKxTranscriptMgr.h"

namespace {

struct TranscriptService {
  YKxTranscriptMgr mgr;
  bool available = true;
};

TranscriptService& service() {
  static auto* s = new TranscriptService();  // outlives module unloads at exit
  return *s;
}

std::wstring& workspace() {
  static std::wstring folder;
  return folder;
}

const standin::detail::ResetHook g_reset([] {
  // Assigns into the existing object, so a manager pointer handed out earlier keeps its address
  // but sees fresh state.
  service() = TranscriptService();
  workspace().clear();
});

}  // namespace

YKxTranscriptMgr* KJxUtil::GetTranscriptMgr() {
  return service().available ? &service().mgr : nullptr;
}

std::wstring KJxUtil::GetWorkspace() { return workspace(); }

namespace standin {
void SetTranscriptMgrAvailable(bool available) { service().available = available; }
void SetWorkspace(std::wstring folder) { workspace() = std::move(folder); }
namespace detail {
// Ignores the availability switch, so the manager stays reachable while GetTranscriptMgr answers
// null.
YKxTranscriptMgr& ProcessTranscriptMgr() { return service().mgr; }
}  // namespace detail
}  // namespace standin
