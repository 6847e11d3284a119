// The XML round trip of an import translator's options (every option written
// under a host element, the markup made, loaded again and read into a second
// manager) against libxml2 alone parsing and writing the same UTF-8 document,
// in the same run.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <string>

#include "platform/zox/NQxXmlElement.h"
#include "platform/zox/NQxXmlText.h"
#include "ImportManager.h"

namespace {

void OptionsXmlRoundTripQLx(benchmark::State& state) {
  ImportManager writer;
  ImportManager reader;
  for (auto _ : state) {
    NQxXmlElement host(L"Host");
    writer.WriteXMLOptionsData(host);
    NQxXmlElement parsed;
    parsed.loadXml(host.xml());
    reader.ReadXMLOptionsData(parsed, false);
    benchmark::DoNotOptimize(&reader);
  }
}
BENCHMARK(OptionsXmlRoundTripQLx)->Unit(benchmark::kMicrosecond);

void OptionsXmlParseAndWriteLibxml2(benchmark::State& state) {
  ImportManager writer;
  NQxXmlElement host(L"Host");
  writer.WriteXMLOptionsData(host);
  const std::string markup = NQxXmlText::ToUtf8(host.xml());
  for (auto _ : state) {
    xmlDocPtr doc = xmlReadMemory(markup.data(), static_cast<int>(markup.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    xmlChar* written = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc, &written, &size, "UTF-8");
    benchmark::DoNotOptimize(written);
    xmlFree(written);
    xmlFreeDoc(doc);
  }
}
BENCHMARK(OptionsXmlParseAndWriteLibxml2)->Unit(benchmark::kMicrosecond);

}  // namespace
