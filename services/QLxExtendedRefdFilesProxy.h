#pragma once
// The host's referenced-files proxy for a foreign or newer-version source
// file: it finds the files the source references, by a file-reference crawl
// over the source's producer, and adds a host file reference to the document
// for the source itself and for each of them (ExtendLink). For a newer-version
// source the host first exports the file structure to a packed temporary file
// (ExportFCADFileStructure), which the crawl then reads instead.
// The proxy owns the producer and its options it is given (and any producer
// it makes in their place); the document stays the host's.
#include <map>
#include <string>

#include "platform/yk/YKxExtendedRefdFilesProxy.h"
#include "platform/zox/ZOxGUID.h"

namespace ZEP {
class IProducer;
class BaseOptions;
}  // namespace ZEP

class QLxExtendedRefdFilesProxy : public YKxExtendedRefdFilesProxy {
 public:
  QLxExtendedRefdFilesProxy(ZEP::IProducer* producer, ZEP::BaseOptions* options, std::wstring& file,
                            YKxSceneDoc* document, const ZOxGUID& translatorId);
  QLxExtendedRefdFilesProxy(const QLxExtendedRefdFilesProxy&) = delete;
  QLxExtendedRefdFilesProxy& operator=(const QLxExtendedRefdFilesProxy&) = delete;
  ~QLxExtendedRefdFilesProxy() override;

  // Adds the top reference and one per referenced file found, in id order
  // (a reference the host refuses is skipped); true even when finding the
  // referenced files failed, as the host relies on the top reference.
  virtual bool ExtendLink(bool flag);
  // Has the host export the source's file structure to the packed target;
  // true when the export answers a non-negative code.
  virtual bool ExportFCADFileStructure(const std::wstring& target, bool flag);

 protected:
  // The referenced files (id -> path, the root file left out). False without
  // a producer, for a newer-version file the host cannot read, a failed
  // export or a failed crawl; out then holds whatever the crawl found. No
  // framework exception leaves it.
  bool GetRefdFileIdAndPath(std::map<std::string, std::wstring>& out);

 private:
  bool CrawlInto(std::map<std::string, std::wstring>& out);

  ZEP::IProducer* m_producer;
  ZEP::BaseOptions* m_producerOptions;
  ZOxGUID m_translatorId;
};
