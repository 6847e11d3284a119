#pragma once
// A consumer of a file-reference crawl (FileReferenceCrawler): it receives the
// files, assemblies and instances of a source and works out which files it
// references. Besides the IConsumer operations it answers two queries the
// crawl may ask: extension data it wants to consume and the extension kinds it
// supports; the base answers null to both (none).
#include "platform/zep/IConsumer.h"
#include "platform/zep/IdSet.h"

namespace ZEP {

class IFileReferenceConsumer : public IConsumer {
 public:
  virtual void* ConsumeExtensionData(const UTF8String& kind);
  virtual const IdSet* SupportedExtensions() const;
};

}  // namespace ZEP
