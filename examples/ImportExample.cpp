// qlx_example: one whole import through the library on the stand-in host, the
// way a translator drives it, ending with the HTML translation report.
//
//   qlx_example [workspace folder]
//
// Without a folder it makes a new one under the temporary folder. It prints
// the report's path on this machine, the item embedded in the new document and
// whether the report was opened for the user (QLX_SHELL_OPEN=1 opens it for
// real). Exit code 0 when a report came out, 1 otherwise.
#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "ExampleHostWorld.h"
#include "ExampleOptions.h"
#include "ExampleProcessor.h"
#include "ExampleTranslator.h"
#include "module/QLxModule.h"
#include "platform/standin/Controls.h"
#include "platform/standin/HvControls.h"
#include "platform/standin/WinControls.h"
#include "platform/win/DriveMapping.h"
#include "platform/yk/KYxPartDoc.h"
#include "platform/zep/UTF8String.h"
#include "report/PropertiesForTransReport.h"
#include "report/TranslationReporter.h"
#include "services/QLxTransErrorList.h"
#include "services/QLxZEPUtils.h"

namespace {

// Where the user keeps things, below the workspace drive.
const std::wstring kInputFile = L"In\\Bracket.stp";
const std::wstring kMissingReference = L"In\\Washer.stp";
const std::wstring kOptionsFile = L"Settings\\ExampleImport.xml";

// The options as the user saved them from the importer's options dialog:
// report embedded in the document and kept on disk beside the output, in the
// output folder; solids and surfaces, no wires or points; lengths in
// millimetres (ImportUnit 5).
const char* const kSavedOptions = R"(<?xml version="1.0" encoding="utf-8"?>
<ExampleImport>
  <QLxOptions>
    <EmbedInDocument>1</EmbedInDocument>
    <SaveToDisk>1</SaveToDisk>
    <ComponentDestFolder>W:\Output\</ComponentDestFolder>
    <ImportSolid>1</ImportSolid>
    <ImportSurface>1</ImportSurface>
    <ImportWire>0</ImportWire>
    <ImportUnit>5</ImportUnit>
  </QLxOptions>
</ExampleImport>
)";

// The input file's first lines, so the file the user picked exists.
const char* const kInputContent = "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n";

std::string Narrow(const std::wstring& text) { return ZEP::UTF8String(text).str(); }

int Fail(const std::string& why) {
  std::fprintf(stderr, "qlx_example: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // 1. The host world. The library attached itself when it was loaded (its
  //    loader constructor ran DllMain), which loaded its resource library with
  //    the message texts; without it the report would have no texts.
  ExampleHostWorld world(argc > 1 ? argv[1] : "");
  if (!world.Ready()) return Fail("cannot set up the workspace folder");
  if (!QLxModule::GetResourceHandle()) return Fail("the library is not attached (no resource library)");
  const std::wstring input = ExampleHostWorld::WindowsPath(kInputFile);
  const std::wstring missing = ExampleHostWorld::WindowsPath(kMissingReference);
  const std::wstring optionsFile = ExampleHostWorld::WindowsPath(kOptionsFile);
  if (!world.Write(kInputFile, kInputContent) || !world.Write(kOptionsFile, kSavedOptions))
    return Fail("cannot write into the workspace " + world.Folder());

  // 2. The options: defaults first, then what the user saved, corrected for
  //    this import.
  ExampleOptions options;
  std::wstring error;
  if (!options.ReadSavedOptions(optionsFile, input, error)) return Fail("cannot read the options: " + Narrow(error));

  // 3. The translator object with its producer and consumer, and the
  //    reporter, made before the run so that the report's timer covers it.
  ExampleTranslator translator(input, missing, &options);
  TranslationReporter reporter(input, translator.GetTranslationType(), &options);
  // An assembly's report files some messages under its components; the
  // producer's file query says this file holds a part.
  reporter.SetAssemblyFlag(QLxZEPUtils::IsAssembly(translator.GetProducer()));
  ExamplePartConsumer& consumer = translator.Consumer();
  reporter.SetEventHistoryListener(&consumer.Listener().History());

  // The run: the processor hands the part to the consumer, which makes the
  // part document, and the events to the consumer's listener.
  ExampleProcessor processor(translator);
  const bool translated = processor.Translate();

  // 4. The report. The translator's own messages about its input file...
  std::map<std::wstring, QLxTransErrorList> messages;
  messages[input].AddWarning(8, "LAYER_7");  // "Some data in the file was ignored."
  // A layer the file names with markup: the report shows the name as text.
  messages[input].AddWarning(8, "<script>document.title='run'</script>");
  if (!translated) messages[input].AddError(1, "0");
  // ... what the source file says about itself...
  const PropertiesForTransReport properties{L"R. Quist", L"Kestrel CAD 12", 1840};
  // ... and the exception events the listener kept (the reporter owns them now).
  reporter.SetZEPEvents(consumer.Listener().TakeExceptionEvents());

  YKxSceneDoc* document = consumer.Document();
  if (!document) return Fail("the import made no document");
  const std::wstring report = reporter.GetTranslationReport(
      document, /*replaying*/ false, consumer.GetObjectIds(), messages, &properties, /*showUnits*/ false,
      /*tessellation*/ false, /*nameMappings*/ nullptr, /*color*/ false, /*doc2*/ nullptr,
      /*importTypeKnown*/ false, /*associative*/ false, /*meshGroup*/ false, /*validation*/ nullptr,
      /*migrationWarnings*/ nullptr);

  // 5. What came out.
  if (report.empty()) return Fail("no report came out");
  const std::optional<std::string> path = winpath::ToLinux(report);
  if (!path) return Fail("the report " + Narrow(report) + " is not on a mapped drive");
  std::printf("Report: %s\n", path->c_str());
  for (const standin::EmbeddedItem& item : standin::EmbeddedItems(document))
    std::printf("Embedded: %s, %zu bytes\n", Narrow(item.name).c_str(), item.bytes.size());
  for (const standin::ShellExecuteCall& call : standin::ShellExecuteCalls())
    std::printf("Opened for the user: %s\n", Narrow(call.file).c_str());
  return 0;
}
