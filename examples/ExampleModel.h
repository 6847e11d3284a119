#pragma once
// What the example importer reads from its input file, scripted: one part,
// "Bracket", made of two bodies, the kernel's messages about converting them,
// and a referenced file that is missing. The framework stand-in has no body
// objects, so the part carries the ids of its bodies itself (ExamplePart);
// the kernel's messages name those ids.
//  1. std::unique_ptr<ZEP::IProducer> producer = ExampleModel::MakeProducer(missing);
//  2. a processor runs it: the consumer gets the part, its listener the events
//     (two conversion events, one file exception), in that order.
#include <memory>
#include <string>
#include <vector>

#include "platform/standin/ZepControls.h"
#include "platform/zep/UTF8String.h"

// A part of the model with the framework ids of its bodies.
class ExamplePart : public standin::ScriptedPart {
 public:
  ExamplePart(const ZEP::UTF8String& id, const ZEP::UTF16String& label, std::vector<ZEP::UTF8String> bodies)
      : standin::ScriptedPart(id, label), m_bodies(std::move(bodies)) {}

  const std::vector<ZEP::UTF8String>& BodyIds() const { return m_bodies; }

 private:
  std::vector<ZEP::UTF8String> m_bodies;
};

namespace ExampleModel {

// `missingFile`: the Windows path of the referenced file the producer cannot find.
std::unique_ptr<standin::ScriptedProducer> MakeProducer(const std::wstring& missingFile);

}  // namespace ExampleModel
