#pragma once
// What the translation-framework stand-in (platform/zep) tells its test
// controls: the counters and journal lines of ZepControls.h. Not for tests.
#include <atomic>

#include "platform/zep/HostProductInfo.h"

namespace standin::detail {

void NoteProcessorMade(const ZEP::HostProductInfo& hostInfo);
void NoteDisableMultiThread(bool disable);
void NoteProcessRun();
// Polygons made by ZEP::PolygonFactory and not yet deleted.
std::atomic<long>& LivePolygonCount();

}  // namespace standin::detail
