/*
 * Gives a document's interface set its assembly and assembly-snapshot services, takes them away
 * again, and feeds positional representations to the assembly service. A service that is already
 * present is kept, so a repeated call does not replace it.
 */
#include <memory>

#include "platform/standin/WnControls.h"
#include "platform/wn/WNxAssembly.h"
#include "platform/wn/WNxAssemblySnapshot.h"
#include "platform/yk/YKxSceneDoc.h"

namespace standin {

void SetAssemblyServices(YKxSceneDoc* document, bool assembly, bool snapshot, bool available) {
  if (!document) return;
  YKx::InterfaceSet* interfaces = document->GetInterfaceSet();
  if (!assembly)
    interfaces->SetAssembly(nullptr);
  else if (!interfaces->GetAssembly())
    interfaces->SetAssembly(std::make_unique<WNxAssembly>());
  if (!snapshot)
    interfaces->SetAssemblySnapshot(nullptr);
  else if (!interfaces->GetAssemblySnapshot())
    interfaces->SetAssemblySnapshot(std::make_unique<WNxAssemblySnapshot>(document));
  // Runs for a kept service as well as a new one, so a later call can change the availability
  // alone.
  if (interfaces->GetAssemblySnapshot()) interfaces->GetAssemblySnapshot()->SetAvailable(available);
}

// Does nothing when the document is null or has no assembly service at the moment of the call.
void AddPositionalRep(YKxSceneDoc* document, const std::wstring& name, const ZOxGUID& stateId) {
  if (WNxAssembly* assembly = document ? document->GetInterfaceSet()->GetAssembly() : nullptr)
    assembly->AddPositionalRep(name, stateId);
}

}  // namespace standin
