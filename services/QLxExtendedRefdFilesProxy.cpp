/*
 * Links a source file and the files it references into the host's document. ExtendLink starts the
 * work: GetRefdFileIdAndPath decides whether the producer can be crawled as it is or must first be
 * replaced by one that reads an exported structure, and CrawlInto turns the crawl's data into an
 * id-to-path map. The map's order then fixes the order in which the references are added.
 * Framework exceptions raised while searching end as a false result, which ExtendLink ignores.
 */
#include "services/QLxExtendedRefdFilesProxy.h"

#include <cwchar>
#include <memory>

#include "platform/kernel/PYxModelerVersion.h"
#include "platform/yk/YKxOpenFutureCADSupport.h"
#include "platform/zep/BaseOptions.h"
#include "platform/zep/Exception.h"
#include "platform/zep/FileProducers.h"
#include "platform/zep/FileReferenceCrawler.h"
#include "platform/zep/IProducer.h"
#include "platform/zep/Version.h"
#include "platform/zox/ZOxScopedPrompterDisabler.h"
#include "platform/zox/ZOxVersionInfo.h"
#include "services/QLxFileQueryResult.h"
#include "services/QLxFileReferenceConsumer.h"
#include "services/QLxTransProcessor.h"
#include "services/QLxZEPUtils.h"

namespace {

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper-case hex.
std::wstring GuidText(const ZOxGUID& id) {
  // The text takes 38 characters (32 digits, four hyphens, two braces) and a NUL, so 39 of the 40
  // places are used.
  wchar_t text[40] = {};
  std::swprintf(text, 40, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", static_cast<unsigned>(id.Data1),
                static_cast<unsigned>(id.Data2), static_cast<unsigned>(id.Data3), id.Data4[0], id.Data4[1], id.Data4[2],
                id.Data4[3], id.Data4[4], id.Data4[5], id.Data4[6], id.Data4[7]);
  return text;
}

}  // namespace

QLxExtendedRefdFilesProxy::QLxExtendedRefdFilesProxy(ZEP::IProducer* producer, ZEP::BaseOptions* options,
                                                     std::wstring& file, YKxSceneDoc* document,
                                                     const ZOxGUID& translatorId)
    : YKxExtendedRefdFilesProxy(file, document),
      m_producer(producer),
      m_producerOptions(options),
      m_translatorId(translatorId) {}

QLxExtendedRefdFilesProxy::~QLxExtendedRefdFilesProxy() {
  // The producer goes before its options, because the producers made in this class are constructed
  // on a pointer to them. Either pointer may be null after a failed replacement, and deleting null
  // does nothing.
  delete m_producer;
  delete m_producerOptions;
}

bool QLxExtendedRefdFilesProxy::ExportFCADFileStructure(const std::wstring& target, bool flag) {
  YKxOpenFutureCADSupport support(m_file);
  YKxOpenFutureCADSupport::YKxExportFCADInput input;
  input.structureOnly = true;
  input.flag = flag;
  input.sourceFile = m_file;
  input.targetFile = target;
  input.errorLog = YKxOpenFutureCADSupport::GetTempBaseFileName(target) + L".Error.Log";
  input.frameworkMajorVersion = std::to_wstring(ZEP::Version::MajorVersion());
  input.kernelMajorVersion = std::to_wstring(pyx::PYxModelerVersion::Current().GetQBLMajorVersion());
  input.hostMajorRelease =
      std::to_wstring(static_cast<long long>(static_cast<std::int32_t>(ZOxVersionInfo::Software(false).MajorRelease())));
  input.translatorId = GuidText(m_translatorId);
  return support.ExportFCAD(input) >= 0;
}

bool QLxExtendedRefdFilesProxy::GetRefdFileIdAndPath(std::map<std::string, std::wstring>& out) {
  // This exit comes before the clear, so without a producer the caller's map keeps its old
  // entries; each later failure starts from an emptied map.
  if (!m_producer) return false;
  out.clear();
  try {
    bool exportFirst = false;
    if (YKxOpenFutureCADSupport::IsFutureVersionFile(m_file)) {
      if (!YKxOpenFutureCADSupport(m_file).IsVersionSupported(m_file, false, false)) return false;
      exportFirst = true;
    } else {
      std::unique_ptr<ZEP::FileQueryResult> framework;
      try {
        framework = m_producer->QueryFile();
      } catch (const ZEP::Exception&) {
        framework.reset();  // an unqueryable file is taken as not newer; the crawl decides
      }
      const QLxFileQueryResult query(framework.get());
      QLxTransProcessor::QLxFileQuery answer;
      const bool supported = QLxTransProcessor::IsVersionSupported(m_file.c_str(), &query, answer);
      // The support answer counts only for a newer file. One that is not newer goes on to the
      // crawl even when it is reported as unsupported.
      if (answer.isNewerVersion) {
        if (!supported) return false;
        exportFirst = true;
      }
    }
    if (exportFirst) {
      const std::wstring target = YKxOpenFutureCADSupport::GetTempBaseFileName(m_file) + L".FCAD.O.ZEPXZ";
      if (!ExportFCADFileStructure(target, false)) return false;
      // The old pair is given up only once the export has succeeded, so a failed export leaves the
      // producer usable. The pointers are nulled at once because the constructions below may
      // throw, and the destructor would otherwise delete the old objects a second time.
      delete m_producer;
      delete m_producerOptions;
      m_producer = nullptr;
      m_producerOptions = nullptr;
      if (QLxZEPUtils::IsCompatibleZEPxFormat(target.c_str())) {
        auto* options = new ZEP::ZEPXProducerOptions;
        // The options are stored before the producer is constructed, so they still have an owner
        // if that constructor throws. m_producer is then null, and the next search returns false
        // at once.
        m_producerOptions = options;
        m_producer = new ZEP::ZEPXProducer(options, ZEP::UTF16String(target));
      } else {
        auto* options = new ZEP::XMLProducerOptions;
        m_producerOptions = options;
        m_producer = new ZEP::XMLProducer(options, ZEP::UTF16String(target));
      }
    }
    return CrawlInto(out);
  } catch (const ZEP::Exception&) {
    return false;
  }
}

bool QLxExtendedRefdFilesProxy::CrawlInto(std::map<std::string, std::wstring>& out) {
  // Data and options are declared before the consumer that points to them, so they are destroyed
  // after it.
  QLxFileReferenceData data;
  QLxFileReferenceConsumerOptions options;
  options.SetWantMissingFiles(false);
  QLxFileReferenceConsumer consumer(&data, &options);
  ZEP::FileReferenceCrawlerOptions crawlOptions;
  bool crawled = false;
  try {
    crawled = ZEP::FileReferenceCrawler(m_producer, &consumer, &crawlOptions).Process();
  } catch (const ZEP::Exception&) {
    crawled = false;  // what was found before the failure still counts
  }
  const ZEP::UTF8String root = data.RootFileId();
  data.ForEachFile([&](std::string_view id, const ZEP::UTF16String& path) {
    // The source itself is left out here because ExtendLink adds it separately as the top
    // reference.
    if (id == root.view() || path.empty()) return;
    out.emplace_hint(out.end(), std::string(id), path.ToWString());  // ids come in order
  });
  return crawled;
}

bool QLxExtendedRefdFilesProxy::ExtendLink(bool) {
  std::map<std::string, std::wstring> files;
  // The result is dropped on purpose: after a failed crawl the files found so far are still
  // linked, and with an empty map only the top reference is added.
  GetRefdFileIdAndPath(files);
  // The object lives until the return, so its effect spans each AddFileRef call below.
  ZOxScopedPrompterDisabler quiet(false);
  m_topFileRef = AddFileRef(m_file, m_document, false, true);
  // Clearing both containers makes a repeated call replace the earlier item numbers and ids
  // instead of adding to them.
  m_itemNumbers.clear();
  m_idMap.clear();
  for (const auto& [id, path] : files) {
    NHeRef<YKxFileRef> ref = AddFileRef(path, m_document, true, true);
    if (!ref.HasTarget()) continue;
    m_itemNumbers.push_back(ref->GetItemNumber());
    m_idMap[id] = ref->GetNHeDbId();
  }
  return true;
}
