#include "platform/yk/KJxUtil.h"

#include "platform/standin/Controls.h"
#include "platform/standin/HostControls.h"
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

const standin::detail::ResetHook g_reset([] { service() = TranscriptService(); });

}  // namespace

YKxTranscriptMgr* KJxUtil::GetTranscriptMgr() {
  return service().available ? &service().mgr : nullptr;
}

namespace standin {
void SetTranscriptMgrAvailable(bool available) { service().available = available; }
namespace detail {
YKxTranscriptMgr& ProcessTranscriptMgr() { return service().mgr; }
}  // namespace detail
}  // namespace standin
