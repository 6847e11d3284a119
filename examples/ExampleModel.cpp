#include "ExampleModel.h"

#include "platform/kernel/ImportErrorSeverity.h"
#include "platform/zep/ExceptionEvent.h"
#include "platform/zep/FileException.h"
#include "platform/zep/FileQueryResult.h"
#include "platform/zep/GeomProcessMessageSet.h"
#include "platform/zep/QBLConversionEvent.h"

namespace ExampleModel {

namespace {

using ZEP::GeomProcessMessage;

// Kernel message types (the kernel's numbers; the library has a text for each).
constexpr std::int32_t kEntityConverted = 0;
constexpr std::int32_t kBodyNotValid = 19;
constexpr std::int32_t kCurveApproximated = 26;
constexpr std::int32_t kFaceRepaired = 30;
constexpr std::int32_t kBodyHealed = 36;

}  // namespace

std::unique_ptr<standin::ScriptedProducer> MakeProducer(const std::wstring& missingFile) {
  auto producer = std::make_unique<standin::ScriptedProducer>(true);

  // Asked before the run: a part file, not an assembly.
  ZEP::FileQueryResult query;
  query.SetAssembly(0);
  query.SetVersion(u"AP214");
  producer->SetFileQuery(query);

  producer->AddObject(std::make_unique<ExamplePart>("PART_BRACKET", u"Bracket",
                                                    std::vector<ZEP::UTF8String>{"BODY_1", "BODY_2"}));
  // The first body converts with repairs; the second is not valid.
  producer->AddEvent(std::make_unique<ZEP::QBLConversionEvent>(
      "BODY_1", ZEP::GeomProcessMessageSet{
                    GeomProcessMessage(Import::kSeverityInfo, kEntityConverted, "BODY_1"),
                    GeomProcessMessage(Import::kSeverityWarning, kFaceRepaired, "FACE_12"),
                    GeomProcessMessage(Import::kSeverityWarning, kBodyHealed, "BODY_1"),
                }));
  producer->AddEvent(std::make_unique<ZEP::QBLConversionEvent>(
      "BODY_2", ZEP::GeomProcessMessageSet{
                    GeomProcessMessage(Import::kSeverityInfo, kCurveApproximated, "EDGE_7"),
                    GeomProcessMessage(Import::kSeverityError, kBodyNotValid, "BODY_2"),
                }));
  // The part refers to a file that is not there.
  producer->AddEvent(std::make_unique<ZEP::ExceptionEvent>(
      ZEP::FileException(ZEP::FileException::kFileNotFound, missingFile, ZEP::kComponentRoleProducer)));
  return producer;
}

}  // namespace ExampleModel
