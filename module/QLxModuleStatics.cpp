// The module's static objects, every library folder's, in the order they must
// be built. Each carries an init priority, so the order holds whatever the order
// in which the library's object files are linked: the kernel converter's class
// is always 1 and the translation result's class always 2. Module attach
// (QLxModule.cpp) runs at a later priority, after all of them. The plain data
// here (the resource library's handle, the document hooks) is constant
// initialised, so it is in place before any of them.
#include "services/QLxModuleStatics.h"

#include "document/QLxJsonUnitMap.h"
#include "document/QLxVrnTemplateHelper.h"
#include "document/QLxVrnUtils.h"
#include "platform/zep/PMI3DAExtensionData.h"
#include "report/QLxReportResourceMap.h"
#include "services/QLxDocumentHooks.h"
#include "services/QLxExtensionDataIds.h"
#include "services/QLxQBLConverterResult.h"
#include "services/QLxResourceMapHandle.h"

std::int32_t QLxErrorClass::m_nextErrorClass = 1;

namespace {
constinit HINSTANCE g_resourceLibrary = nullptr;

// The document helpers' answers to the questions services asks of them.
constinit const QLxDocumentHooks g_documentHooks{&QLxVrnUtils::IsOpenInDocument,
                                                 &QLxVrnUtils::IsConstructionEnvironmentEnabled,
                                                 &QLxVrnTemplateHelper::CreateAssmDoc,
                                                 &QLxVrnTemplateHelper::CreateNewDocument,
                                                 &QLxVrnUtils::InDragPlaceComp};
}  // namespace

// 1. The kernel converter's class.
[[gnu::init_priority(30001)]] QLxErrorClass QLxQBLConverterResult::m_QBLError;

// 2. The resource-id map and the temporary-file list.
[[gnu::init_priority(30002)]] QLxResourceIdMapInterface QLxResourceMapHandle::m_resourceIdMap;
namespace {
[[gnu::init_priority(30002)]] CStringArray g_tempFileList;

// 3. The framework's extension-data kind ids.
[[gnu::init_priority(30003)]] const std::vector<ZEP::UTF8String> g_frameworkKinds = {
    ZEP::UTF8String("98B52997-77F5-498D-8AFF-ED3B074F1BCC"),
    ZEP::UTF8String("1B694403-EF27-4E28-8499-BA730DC04434"),
    ZEP::UTF8String("D98D7568-BECE-4FA7-8436-753192DD086B"),
    ZEP::UTF8String("26C45EC8-C6DA-4836-90A9-C50421B25686"),
    ZEP::UTF8String("66A95D96-E267-4B3C-940D-EFC0B536759F"),
    ZEP::UTF8String("ACBF986D-1ADE-488A-8E8F-B0786EA13099"),
};

// 4. The translation result's class.
[[gnu::init_priority(30004)]] QLxErrorClass g_transResultClass;
}  // namespace

// 5. The report caption map.
[[gnu::init_priority(30005)]] QLxReportResourceMap QLxReportResourceHandle::m_reportResourceInterface;

// 6. The unit map of the material JSON, filled on first use.
[[gnu::init_priority(30006)]] std::map<QLxJsonUnitMap::UTF8String, std::int32_t> QLxJsonUnitMap::m_units;

CStringArray& QLxModuleStatics::TempFileList() { return g_tempFileList; }
QLxErrorClass QLxModuleStatics::TransResultClass() { return g_transResultClass; }
HINSTANCE& QLxModuleStatics::ResourceLibrary() { return g_resourceLibrary; }

const QLxDocumentHooks& QLxDocumentHooks::Get() { return g_documentHooks; }

const std::vector<ZEP::UTF8String>& QLxExtensionDataIds::FrameworkKinds() { return g_frameworkKinds; }

std::vector<ZEP::UTF8String> QLxExtensionDataIds::XmlConsumerKinds() {
  std::vector<ZEP::UTF8String> kinds = g_frameworkKinds;
  kinds.push_back(ZEP::PMI3DAExtensionData::AnnotationLabelExtensionData::kExtensionDataTypeId);
  return kinds;
}
