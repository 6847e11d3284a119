#pragma once
// Test controls of the host's window-level utilities (platform/wn): what the
// desktop-platform utility reports and a document's update interface.
//   standin::SetUpdateInterface(doc, true);
//   ... the library updates the document ...
//   standin::UpdateInterfaceCalls(doc);  // the values, in order
// The update interface belongs to its document and goes with it
// (standin::Reset closes every document); the platform settings go at Reset.
#include <string>
#include <vector>

class YKxSceneDoc;

namespace standin {

// What the desktop-platform utility (WNxKSWUtil) reports: no platform until set.
void SetDesktopPlatform(bool available, std::wstring productName = L"", std::wstring version = L"");

// Gives the document an update interface (WNxUpdate) whose state query answers
// `state`.
void SetUpdateInterface(YKxSceneDoc* document, bool state);
// The values the document's update interface was updated with, in order.
std::vector<int> UpdateInterfaceCalls(YKxSceneDoc* document);

}  // namespace standin
