#pragma once
// The request that stitches the surfaces of an import-file-object collector
// into bodies: OWxAutoStitchRequest(collector, part). The stand-in adds as many
// bodies to the collector's browser children as standin::SetAutoStitchBodies
// says (none by default). Journaled as
// "Execute OWxAutoStitchRequest(collector=<name>)".
#include "platform/kn/KNxIFOCollector.h"
#include "platform/kn/KNxPart.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxChangeRequest.h"

class OWxAutoStitchRequest : public YKxChangeRequest {
 public:
  OWxAutoStitchRequest(const NHeRef<KNxIFOCollector>& collector, const NHeRef<KNxPart>& part)
      : m_collector(collector), m_part(part) {}
  const char* GetRequestName() const override { return "OWxAutoStitchRequest"; }
  std::string GetJournalText() const override;
  const NHeRef<KNxIFOCollector>& GetCollector() const { return m_collector; }
  const NHeRef<KNxPart>& GetPart() const { return m_part; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  NHeRef<KNxIFOCollector> m_collector;
  NHeRef<KNxPart> m_part;
};
