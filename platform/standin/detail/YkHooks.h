#pragma once
// What the application-framework stand-ins (platform/yk) tell their test
// controls, and the state the controls and the stand-ins share. Not for tests.
#include "platform/standin/YkControls.h"

class YKxTranscriptMgr;

namespace standin::detail {

// Applies the new-document design view (HvControls.h) and, with beingOpened,
// registers the document as the one the host is opening.
void PrepareNewDocument(YKxSceneDoc* document, bool beingOpened);
void RecordPartDocFactoryCall(PartDocFactoryCall call);
// The process's transcript manager, whether or not it is made available.
YKxTranscriptMgr& ProcessTranscriptMgr();

}  // namespace standin::detail
