/*
 * Creates stored file references for documents, numbering them from per-document counters keyed by
 * the document's serial. A call is journaled before its arguments are checked, so refused calls
 * show up too. The counters and the single refused path live in function-local statics that the
 * reset hook clears.
 */
#include "platform/yk/YKxExtendedRefdFilesProxy.h"

#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zox/ZOxUtil.h"

namespace {
const standin::detail::FailurePoint g_fails("YKxExtendedRefdFilesProxy::AddFileRef");

std::map<std::uint64_t, LONG>& itemCounters() {
  static std::map<std::uint64_t, LONG> counters;
  return counters;
}
std::wstring& refusedPath() {
  static std::wstring path;
  return path;
}
const standin::detail::ResetHook g_reset([] {
  itemCounters().clear();
  refusedPath().clear();
});
}  // namespace

NHeRef<YKxFileRef> YKxExtendedRefdFilesProxy::AddFileRef(const std::wstring& path, YKxSceneDoc* document, bool flag1,
                                                         bool flag2) {
  standin::detail::Record("YKxExtendedRefdFilesProxy::AddFileRef " + standin::detail::Narrow(path) +
                          (flag1 ? " true" : " false") + (flag2 ? " true" : " false") +
                          (ZOxUtil::IsPromptingEnabled() ? " prompts on" : " prompts off"));
  if (standin::detail::ShouldFail("YKxExtendedRefdFilesProxy::AddFileRef") || path.empty() || !document ||
      !document->GetSegment() || (!refusedPath().empty() && path == refusedPath()))
    return nullptr;
  // Taken only after every refusal check, so refused calls leave no gap in the numbering.
  // operator[] starts a new document's counter at 0, and the pre-increment then gives 1, 2 and so
  // on.
  const LONG item = ++itemCounters()[document->GetSerial()];
  return document->GetSegment()->Create<YKxFileRef>(path, item);
}

namespace standin {
void RefuseFileRef(std::wstring path) { refusedPath() = std::move(path); }
}  // namespace standin
