#pragma once
// What the framework's file consumers (ZEPXConsumer, XMLConsumer) keep of the
// objects they consume, and what their producers (ZEPXProducer, XMLProducer)
// push back: per object its kind, id and label; for a file its path with the
// path's status, the parent test, its properties and child ids; for an
// assembly its child ids and properties.
//
// Two stored forms:
//  - packed ("ZEPX"): the bytes "ZEPX" and a format byte 1, a 32-bit object
//    count, then per object: a kind byte ('F' file, 'P' part, 'A' assembly,
//    'I' instance), the texts id and label, for files a 32-bit path status,
//    the path, a parent byte; for files and assemblies a presence byte and, when
//    1, a 32-bit property count with name/value texts, then a 32-bit child
//    count with the child ids. A text is a 32-bit byte length and its UTF-8;
//    every number is little-endian. Nothing may follow the last object.
//  - XML: root element "ZEPModel" (attribute format="1") with one "Object"
//    element per object (attributes kind "File"/"Part"/"Assembly"/"Instance",
//    id, label; files also pathStatus, path, parent "1"/"0"), holding a
//    "Properties" element with "Property" (name, value) elements when the
//    object has properties, and "Child" (id) elements.
// Read* answers false for a form it cannot read whole (truncated, other kind).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/zep/FileProperties.h"
#include "platform/zep/IObject.h"
#include "platform/zep/IdSet.h"

namespace ZEP {

class IFile;
class IPart;
class IAssembly;
class IInstance;

struct RecordedObject {
  char kind = 'P';
  UTF8String id;
  UTF16String label;
  std::int32_t pathStatus = 0;
  UTF16String path;
  bool parent = false;
  std::optional<FileProperties> properties;
  IdSet childIds;

  static RecordedObject Of(IFile& file);
  static RecordedObject Of(IPart& part);
  static RecordedObject Of(IAssembly& assembly);
  static RecordedObject Of(IInstance& instance);
  // A new object of the recorded kind that answers what was recorded.
  std::unique_ptr<IObject> Restore() const;
};

std::string PackModel(const std::vector<RecordedObject>& objects);
bool UnpackModel(const std::string& bytes, std::vector<RecordedObject>& objects);
bool WriteXmlModel(const std::vector<RecordedObject>& objects, const std::wstring& path);
bool ReadXmlModel(const std::wstring& path, std::vector<RecordedObject>& objects);

// Whole-file helpers on Windows paths: ReadModelFile answers 1 for a missing
// file, 2 for one that cannot be read, 0 with its bytes otherwise.
int ReadModelFile(const std::wstring& path, std::string& bytes);
bool WriteModelFile(const std::wstring& path, const std::string& bytes);

}  // namespace ZEP
