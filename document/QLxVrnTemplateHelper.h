#pragma once
// Makes the host's new part and assembly documents, and caches the assembly
// template (and its template file path) once it has been found. One instance
// per process behind Get/Create/Destroy; it never owns the template.
//  1. CreateAssmDoc finds the assembly template on first use and keeps it;
//  2. later calls reuse it until Destroy.
// No lock: one translation at a time.
#include <string>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/kernel/PYxTypes.h"
#include "platform/mfc/CString.h"
#include "platform/zox/ZOxGUID.h"

class HJxAssmDoc;
class KNxTranslatorCreateIFOHelper;
class KYxPartDoc;
class YKxDocTemplate;

class QLxVrnTemplateHelper {
 public:
  QLxVrnTemplateHelper() = default;
  QLxVrnTemplateHelper(const QLxVrnTemplateHelper&) = default;
  QLxVrnTemplateHelper& operator=(const QLxVrnTemplateHelper&) = default;
  ~QLxVrnTemplateHelper() = default;

  // The process-wide instance (made when absent).
  static QLxVrnTemplateHelper* Get();
  static void Create();
  static void Destroy();

  // Stores the template and path, and marks the helper set; a null template
  // changes nothing.
  void SetTemplateData(YKxDocTemplate* docTemplate, const CString& path);
  void GetTemplateData(YKxDocTemplate*& docTemplate, CString& path) const;
  bool IsSet() const { return m_isSet; }

  // A new part document in the master design view; null when the host makes none.
  static KYxPartDoc* CreatePartDoc(bool flag);
  // A new assembly document, from the cached template file when there is one;
  // with defaultView a new one gets a "Default" design view. Null when the host
  // makes none or what it makes is not an assembly.
  static HJxAssmDoc* CreateAssmDoc(bool defaultView, bool withView);
  // The host's part-document factory, after loading the part applet.
  static KYxPartDoc* CreateNewDocument(const PYxBODY& body, bool flag, double scale, const HyGePoint3d& origin,
                                       const ZOxGUID& guid, bool second, const CString& name, bool third,
                                       const std::wstring& wideName, KNxTranslatorCreateIFOHelper* helper);

 private:
  YKxDocTemplate* m_template = nullptr;
  CString m_templatePath;
  bool m_isSet = false;
};
