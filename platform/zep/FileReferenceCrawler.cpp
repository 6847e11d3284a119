/*
 * Runs one crawl by handing the producer and the consumer to a TranslationProcessor and returning
 * its result. The crawler keeps plain pointers, so the objects behind them must outlive Process.
 */
#include "platform/zep/FileReferenceCrawler.h"

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/zep/Exception.h"
#include "platform/zep/HostProductInfo.h"
#include "platform/zep/IFileReferenceConsumer.h"
#include "platform/zep/TranslationProcessor.h"

namespace ZEP {

namespace {
const standin::detail::FailurePoint g_crawlFails("FileReferenceCrawler::Process");
}

// By default a consumer offers no extension data and no set of supported extensions; both answers
// are null.
void* IFileReferenceConsumer::ConsumeExtensionData(const UTF8String&) { return nullptr; }
const IdSet* IFileReferenceConsumer::SupportedExtensions() const { return nullptr; }

FileReferenceCrawlerOptions::~FileReferenceCrawlerOptions() = default;

FileReferenceCrawler::FileReferenceCrawler(IProducer* producer, IFileReferenceConsumer* consumer,
                                           FileReferenceCrawlerOptions* options)
    : m_producer(producer), m_consumer(consumer), m_options(options) {}

FileReferenceCrawler::~FileReferenceCrawler() = default;

bool FileReferenceCrawler::Process() {
  standin::detail::Record("Process FileReferenceCrawler");
  // This comes before the null check, so a forced failure throws even when the producer or
  // consumer is missing.
  if (standin::detail::ShouldFail("FileReferenceCrawler::Process"))
    throw Exception(kComponentRoleUnknown, "the crawl could not start");
  if (!m_producer || !m_consumer) return false;
  // The processor is local, so each call to Process starts with a new one.
  TranslationProcessor processor(HostProductInfo{}, m_producer, m_consumer, nullptr);
  return processor.Process();
}

}  // namespace ZEP
