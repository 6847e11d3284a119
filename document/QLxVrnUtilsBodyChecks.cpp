// Body quality marks, the message they give, and the diagnostic dumps of an entity.
#include <cstdio>
#include <string>

#include "document/QLxVrnUtils.h"
#include "platform/kernel/PYxCheckEntity.h"
#include "platform/kernel/PYxFileOpen.h"
#include "platform/kernel/PYxSave.h"
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxBodyInfoAttr.h"
#include "platform/kn/KNxPart.h"
#include "platform/win/CodePage.h"
#include "platform/yk/KYxPartDoc.h"
#include "services/QLxQBLConverterResult.h"
#include "services/QLxTransErrorList.h"

namespace {

// The kernel's code of a body that failed its quality check.
constexpr int kSickBodyCode = 44;

// Wide text in the thread's ANSI code page with nothing replaced: UTF-8 refuses
// an unpaired surrogate (WC_ERR_INVALID_CHARS, which only UTF-8 takes), any
// other code page a character it would write as its default character.
int NarrowStrictly(const wchar_t* text, char* out, int outBytes) {
  int bytes = WideCharToMultiByte(CP_THREAD_ACP, WC_ERR_INVALID_CHARS, text, -1, out, outBytes, nullptr, nullptr);
  if (bytes > 0 || GetLastError() != static_cast<DWORD>(ERROR_INVALID_FLAGS)) return bytes;
  BOOL substituted = FALSE;
  bytes = WideCharToMultiByte(CP_THREAD_ACP, 0, text, -1, out, outBytes, nullptr, &substituted);
  return substituted ? 0 : bytes;
}

// The path as the kernel opens files; empty when it does not convert.
std::string KernelPath(const std::wstring& path) {
  const int bytes = NarrowStrictly(path.c_str(), nullptr, 0);
  if (bytes <= 0) return {};
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  if (NarrowStrictly(path.c_str(), narrow.data(), bytes) != bytes) return {};
  narrow.pop_back();
  return narrow;
}

bool IsMarkedSick(const NHeRef<KNxBody>& body) {
  if (!body.HasTarget() || body->GetBodyInfoAttrs().empty()) return false;
  const NHeRef<KNxBodyInfoAttr>& first = body->GetBodyInfoAttrs().front();
  return first.HasTarget() && first->IsSick();
}

}  // namespace

void QLxVrnUtils::CheckQualityOfBody(NHeRef<KNxBody>& body) {
  if (!body.HasTarget()) return;
  const PYxBODY kernelBody = body->GetKernelBody();
  PYxCheckEntity(kernelBody, kernelBody ? kernelBody->partition() : nullptr, 0, nullptr);
  const bool healthy = pyx::is_healthy(kernelBody);
  KNxBodyInfoAttr* info = KNxBodyInfoAttr::Create(body->GetSegment(), body);
  if (!info) return;
  if (!healthy) info->MarkSick();
  info->MarkSourceUnknown();
}

void QLxVrnUtils::CollectQualityCheckErrors(KYxPartDoc* document, QLxTransErrorList* list) {
  if (!document || !list) return;
  const NHeRef<KNxPart> part = document->GetPart();
  if (!part.HasTarget()) return;
  for (const NHeRef<KNxBody>& body : part->GetBodies()) {
    if (!IsMarkedSick(body)) continue;
    list->AddResultMessage(QLxQBLConverterResult(QLxErrorClass::SeverityWarning, kSickBodyCode, "0"));
    return;
  }
}

void QLxVrnUtils::DumpSanityCheckAndSatData(ENTITY* entity, const std::wstring& base) {
  if (!entity) return;
  const PYxENTITY handle(entity);
  const std::string reportPath = KernelPath(base + L".txt");
  if (FILE* report = reportPath.empty() ? nullptr : pyx::file_open(reportPath.c_str(), "w+")) {
    PYxCheckEntity(handle, entity->partition(), kPYxCheckReportLevel, report);
    std::fclose(report);
  }
  const PYxBODY body(handle);
  if (!body) return;
  const std::string bodyPath = KernelPath(base + L".sat");
  if (!bodyPath.empty()) pyx::save(body, bodyPath.c_str(), true, 10.0);
}
