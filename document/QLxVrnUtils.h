#pragma once
// Helpers on the host's documents and on the automation option maps that
// documents are created and opened with. Static functions only; each group of
// functions lives in a source file of its own (QLxVrnUtils<Group>.cpp).
#include "platform/com/CComBSTR.h"
#include "platform/com/CComVariant.h"

class CString;
class NameValueMap;
class QLxOptionsManager;
class YKxSceneDoc;

class QLxVrnUtils {
 public:
  // --- automation option maps ----------------------------------------------------
  // Value(name) get into `out`; true when the call succeeds.
  static bool ReadAPIOption(NameValueMap* map, const CComBSTR& name, CComVariant& out);
  // Value(name) put when the entry exists, else Add(name, value).
  static void WriteAPIOption(NameValueMap* map, const CComBSTR& name, const CComVariant& value);
  // The entry as an integer: -1 when absent or not an integer; a stored -1 gives -2.
  static int ReadAPIOptionAsInt(NameValueMap* map, const CComBSTR& name);
  // Whether a translator called through automation starts from the registry values.
  static bool InitialOptionsFromRegistry(NameValueMap* map);

  // --- documents -----------------------------------------------------------------
  // The open document a translation would write to, or null. `name` becomes its
  // file-name part. (Until the host's document templates are walked, no open
  // document is found: the answer is null, with `name` rewritten.)
  static YKxSceneDoc* IsOpenInDocument(QLxOptionsManager* options, CString& name, bool assembly,
                                       bool both);

  // --- host preferences ----------------------------------------------------------
  // The part preference that enables the construction environment.
  static bool IsConstructionEnvironmentEnabled();
};
