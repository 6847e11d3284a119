/*
 * Implements applet loading as a journaled step, and finds an object's document by comparing
 * databases.
 */
#include <string>

#include "platform/nhe/NHeSegment.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/YkControls.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxSceneDoc.h"

const standin::detail::FailurePoint g_failsLoadApplet("KJxUtil::LoadApplet");

bool KJxUtil::LoadApplet(int kind) {
  // Tested before recording, so a failed load leaves no "LoadApplet" line.
  if (standin::detail::ShouldFail("KJxUtil::LoadApplet")) return false;
  standin::detail::Record("LoadApplet " + std::to_string(kind));
  return true;
}

YKxSceneDoc* KJxUtil::GetOwningDocument(const NHeIDed* object) {
  // The database is reached through the segment, so an object without one belongs to no document.
  if (!object || !object->GetSegment()) return nullptr;
  NHeDb* db = object->GetSegment()->GetDb();
  for (YKxSceneDoc* document : standin::OpenDocuments())
    if (document->GetNHeDb() == db) return document;
  return nullptr;
}
