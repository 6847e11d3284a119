// QLxVrnUtils: the document-id log of a replayed transcript, as a transcript
// request or as a ".log" file beside the transcript.
#include <cstdio>
#include <optional>
#include <string>

#include "document/QLxDocInfo.h"
#include "document/QLxVrnUtils.h"
#include "platform/com/ComTypes.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/win/CodePage.h"
#include "platform/win/Stdio.h"
#include "platform/yk/KJxUtil.h"
#include "platform/yk/YKxTranscriptMgr.h"
#include "platform/zox/ZOxUtil.h"
#include "services/QLxStrUtils.h"

namespace {

// "DocInfoLogForTF", read once per process for both forms, so a change of the
// variable between their first uses cannot turn both on.
enum class DocInfoLogForm { None, TranscriptRequest, LogFile };

DocInfoLogForm readDocInfoLogForm() {
  if (ZOxUtil::EnvVarExistsAndEquals(L"DocInfoLogForTF", L"0")) return DocInfoLogForm::TranscriptRequest;
  if (ZOxUtil::EnvVarExistsAndEquals(L"DocInfoLogForTF", L"1")) return DocInfoLogForm::LogFile;
  return DocInfoLogForm::None;
}

DocInfoLogForm docInfoLogForm() {
  static const DocInfoLogForm form = readDocInfoLogForm();
  return form;
}

bool transcriptRequestWanted() { return docInfoLogForm() == DocInfoLogForm::TranscriptRequest; }
bool logFileWanted() { return docInfoLogForm() == DocInfoLogForm::LogFile; }

// Only transcripts recorded by builds up to this one get the log file.
constexpr LONG kLastBuildWithoutDocIds = 180040000;

// Wide text in the thread's ANSI code page, or nothing when some character
// would not survive: UTF-8 refuses an unpaired surrogate (WC_ERR_INVALID_CHARS,
// which only UTF-8 takes), any other code page a character it would write as
// its default character.
int narrowStrictly(const std::wstring& text, char* out, int outBytes) {
  const int length = static_cast<int>(text.size());
  int bytes = WideCharToMultiByte(CP_THREAD_ACP, WC_ERR_INVALID_CHARS, text.data(), length, out, outBytes, nullptr,
                                  nullptr);
  if (bytes > 0 || GetLastError() != static_cast<DWORD>(ERROR_INVALID_FLAGS)) return bytes;
  BOOL substituted = FALSE;
  bytes = WideCharToMultiByte(CP_THREAD_ACP, 0, text.data(), length, out, outBytes, nullptr, &substituted);
  return substituted ? 0 : bytes;
}

std::optional<std::string> toAnsi(const std::wstring& text) {
  if (text.empty()) return std::string();
  int bytes = narrowStrictly(text, nullptr, 0);
  if (bytes <= 0) return std::nullopt;
  std::string narrow(static_cast<std::size_t>(bytes), '\0');
  if (narrowStrictly(text, narrow.data(), bytes) != bytes) return std::nullopt;
  return narrow;
}

// A text that can stand inside the replay call's argument text: it ends no
// "name=value;" pair, closes no quote and starts no line.
std::optional<std::string> argumentText(const std::wstring& text) {
  if (text.find_first_of(L";\"\r\n") != std::wstring::npos) return std::nullopt;
  return toAnsi(text);
}

}  // namespace

ZOxResult QLxVrnUtils::WriteDocumentInfoIntoTF(const std::vector<QLxDocInfo*>& docs) {
  if (docs.empty() || !transcriptRequestWanted()) return ZOxResult();
  YKxTranscriptMgr* transcript = KJxUtil::GetTranscriptMgr();
  if (!transcript) return ZOX_ERROR_RESULT(static_cast<DWORD>(E_UNEXPECTED));
  std::wstring request;
  if (ZOxResult r = transcript->BeginAppRequest(request); r.IsError()) return r;
  if (ZOxResult r = transcript->PutAppRequestName(request, L"DocIdToDocPath"); r.IsError()) return r;
  for (const QLxDocInfo* doc : docs) {
    if (!doc) continue;
    if (ZOxResult r = transcript->PutString(request, L"DocID", doc->docId); r.IsError()) return r;
    if (ZOxResult r = transcript->PutString(request, L"DocPath", doc->docPath); r.IsError()) return r;
  }
  if (ZOxResult r = transcript->EndAppRequest(request); r.IsError()) return r;
  return transcript->WriteLine(request);
}

void QLxVrnUtils::WriteLogInfo(const std::vector<QLxDocInfo*>& docs) {
  if (docs.empty() || !logFileWanted()) return;
  YKxTranscriptMgr* transcript = KJxUtil::GetTranscriptMgr();
  if (!transcript || transcript->GetReplayTranscriptBuildNumber() > kLastBuildWithoutDocIds) return;

  std::string block = "Insert_Num=" + std::to_string(transcript->GetLastExecutedLineNumber()) + "\r\n";
  block += "Varnholt.Execute(\"DocIdToDocPath\",\"";
  for (const QLxDocInfo* doc : docs) {
    if (!doc) continue;
    std::optional<std::string> id = argumentText(doc->docId);
    std::optional<std::string> path = argumentText(doc->docPath);
    if (!id || !path) continue;
    block += "DocID=" + *id + ";DocPath=" + *path + ";";
  }
  block += "AllowRetry=0;AllowIgnore=0;\")\r\n";

  const CString logPath =
      QLxStrUtils::trimFileNameExtension(CString(transcript->GetLatestReplayedTranscriptFileName()), CStringArray()) +
      L".log";
  FILE* file = nullptr;
  if (_wfopen_s(&file, logPath.GetString(), L"ab") != 0 || !file) return;
  std::fwrite(block.data(), 1, block.size(), file);
  std::fclose(file);
}
