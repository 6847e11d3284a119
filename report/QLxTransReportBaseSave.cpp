// Writing the report: the stylesheet folders and files, the HTML path and the
// save itself (stylesheet + tree through MSXML into the ".htm" file).
#include <cstdio>
#include <mutex>

#include "platform/com/ComError.h"
#include "platform/com/GlobalMemory.h"
#include "platform/com/IStream.h"
#include "platform/msxml/MsXml6.h"
#include "platform/win/FileApi.h"
#include "platform/win/Stdio.h"
#include "platform/win/TempPath.h"
#include "platform/zox/ZOxUtil.h"
#include "report/QLxReportXsl.h"
#include "report/QLxTransReportBase.h"
#include "services/QLxCommonUtils.h"
#include "services/QLxStrUtils.h"

namespace {

std::wstring withTrailingBackslash(std::wstring folder) {
  if (folder.empty() || folder.back() != L'\\') folder += L'\\';
  return folder;
}

}  // namespace

// --- Folders and file names -----------------------------------------------------------

const std::wstring& QLxTransReportBase::GetTranslationXslFolder(bool templateFolder) const {
  static std::mutex lock;
  static std::wstring outputFolder;
  static std::wstring templateFolderPath;
  std::lock_guard<std::mutex> guard(lock);
  if (outputFolder.empty()) {
    if (ZOxUtil::IsDevelopment()) {
      outputFolder = ZOxUtil::GetTempDirectory();
      templateFolderPath = L"R:\\Server\\Support\\Translation\\";
    } else {
      outputFolder = withTrailingBackslash(ZOxUtil::GetAppDataPathRoaming(false)) + L"Translation\\";
      ZOxUtil::CreateDirectoryDeep(outputFolder);
      templateFolderPath = withTrailingBackslash(ZOxUtil::GetThisZOxDirectoryName()) + L"Translation\\";
    }
  }
  return templateFolder ? templateFolderPath : outputFolder;
}

void QLxTransReportBase::GetTranslationXslFilename(std::wstring& name) const {
  if (!name.empty()) return;
  name = GetTranslationXslFolder(false) + GetReportTemplateName() + L"." + GetReportBaseXslVersion() + L".xsl";
}

void QLxTransReportBase::GetTranslationXslTemplateFilename(std::wstring& name) const {
  if (!name.empty()) return;
  name = GetTranslationXslFolder(true) + GetReportTemplateName() + L".template.xsl";
}

// --- The localised stylesheet -------------------------------------------------------------

std::wstring QLxTransReportBase::CreateXslTranslationFile() const {
  std::wstring xsl;
  GetTranslationXslFilename(xsl);
  if (QLxCommonUtils::DoesFileExist(xsl)) return xsl;

  std::wstring tpl;
  GetTranslationXslTemplateFilename(tpl);
  if (!QLxCommonUtils::DoesFileExist(tpl)) return {};

  // A template that does not load, or a stylesheet that cannot be written
  // whole, gives no stylesheet: a broken file here would be reused by every
  // later report.
  NQxXmlElement stylesheet;
  if (!stylesheet.load(tpl)) return {};
  LocaliseTemplateStrings(stylesheet);

  // Probe whether the output folder takes the file.
  HANDLE probe = CreateFileW(xsl.c_str(), FILE_ALL_ACCESS, FILE_SHARE_WRITE, nullptr, CREATE_ALWAYS,
                             FILE_ATTRIBUTE_ARCHIVE, nullptr);
  if (probe != INVALID_HANDLE_VALUE) {
    CloseHandle(probe);
    DeleteFileW(xsl.c_str());
    return stylesheet.save(xsl, "utf-8", nullptr, false) ? xsl : std::wstring();
  }

  // The temporary folder instead. Its path already ends with a backslash, so
  // this one holds two in a row; since it is not the path tested above, the
  // stylesheet is made again on every save while the output folder refuses it.
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  std::wstring fallback =
      std::wstring(temp) + L"\\" + GetReportTemplateName() + L"." + GetReportBaseXslVersion() + L".xsl";
  return stylesheet.save(fallback, "utf-8", nullptr, false) ? fallback : std::wstring();
}

// --- The HTML file ----------------------------------------------------------------------------

void QLxTransReportBase::SetReportPath(const std::wstring& folder) {
  m_reportPath = QLxStrUtils::AddTrailingBackslash(folder) + m_baseName + L".htm";
}

namespace {

// The transform's stream with its memory locked; unlocks and releases it when
// it goes.
class LockedStream {
 public:
  explicit LockedStream(IStream* stream) : m_stream(stream) {}
  ~LockedStream() {
    if (m_memory && m_bytes) GlobalUnlock(m_memory);
    m_stream->Release();
  }
  LockedStream(const LockedStream&) = delete;
  LockedStream& operator=(const LockedStream&) = delete;

  // False when the stream's memory or size cannot be had.
  bool Lock() {
    if (FAILED(GetHGlobalFromStream(m_stream, &m_memory))) return false;
    m_bytes = GlobalLock(m_memory);
    STATSTG stat{};
    if (FAILED(m_stream->Stat(&stat, STATFLAG_NONAME))) return false;
    m_size = static_cast<std::size_t>(stat.cbSize.QuadPart);
    return m_bytes || m_size == 0;
  }
  const void* Bytes() const { return m_bytes; }
  std::size_t Size() const { return m_size; }

 private:
  IStream* m_stream;
  HGLOBAL m_memory = nullptr;
  void* m_bytes = nullptr;
  std::size_t m_size = 0;
};

}  // namespace

bool QLxTransReportBase::DoSave() const {
  const std::wstring xsl = CreateXslTranslationFile();
  if (xsl.empty()) return false;

  // The stylesheet with the report tree in its data element.
  NQxXmlElement stylesheet;
  stylesheet.load(xsl);
  for (auto child = stylesheet.begin(); child != stylesheet.end(); ++child) {
    if (child->nameIsEqual(L"TranslationData:data")) {
      child->push_back(m_root);
      break;
    }
  }
  const std::wstring markup = stylesheet.xml();

  try {
    CComPtr<IXMLDOMDocument> xslDocument = LoadXslDocument(xsl);
    CComPtr<IXMLDOMDocument> input = LoadXmlText(markup);
    IStream* stream = nullptr;
    TransformToStream(xslDocument, input, &stream);
    LockedStream html(stream);
    if (!html.Lock()) return false;

    FILE* file = nullptr;
    if (_wfopen_s(&file, m_reportPath.c_str(), L"wb") != 0) return false;
    const std::size_t written = html.Size() == 0 ? 0 : std::fwrite(html.Bytes(), 1, html.Size(), file);
    const bool closed = std::fclose(file) == 0;
    // A report that did not reach the disk whole is no report: remove what
    // was written so that nobody opens or embeds a truncated page.
    if (written != html.Size() || !closed) {
      DeleteFileW(m_reportPath.c_str());
      return false;
    }
    return true;
  } catch (const _com_error&) {
    return false;
  }
}

bool QLxTransReportBase::Save() const {
  try {
    return DoSave();
  } catch (...) {
    return false;
  }
}
