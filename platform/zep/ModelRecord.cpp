/*
 * Copies model objects into plain records, stores the records as packed bytes or as XML, and turns
 * them back into objects that answer the same queries. RecordedObject::Of takes the snapshot and
 * Restore rebuilds an object of the matching interface. PackModel and UnpackModel mirror each
 * other field by field, as do WriteXmlModel and ReadXmlModel, so a change to one side needs the
 * same change to the other. The two file functions at the end move raw bytes and know nothing of
 * the format.
 */
#include "platform/zep/ModelRecord.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/win/FileSystem.h"
#include "platform/zep/IAssembly.h"
#include "platform/zep/IFile.h"
#include "platform/zep/IInstance.h"
#include "platform/zep/IPart.h"
#include "platform/zox/NQxXmlElement.h"

namespace ZEP {
namespace {

// Keeps its own copy of the record, so a restored object does not depend on the list it came from.
// Instances and parts use this template directly; files and assemblies derive from it to answer
// more.
template <class Interface>
class RestoredObject : public Interface {
 public:
  explicit RestoredObject(const RecordedObject& record) : m_record(record) {}
  UTF8String Id() const override { return m_record.id; }
  UTF16String Label() const override { return m_record.label; }

 protected:
  RecordedObject m_record;
};

class RestoredFile : public RestoredObject<IFile> {
 public:
  using RestoredObject::RestoredObject;
  std::int32_t GetFilePath(UTF16String& path) const override {
    // Only status 1 writes the path, which keeps the IFile rule that the caller's path stays
    // untouched otherwise.
    if (m_record.pathStatus == 1) path = m_record.path;
    return m_record.pathStatus;
  }
  bool IsParent() const override { return m_record.parent; }
  // The pointer leads into this object's own record and is valid only while the object lives.
  FileProperties* GetFileProperties() override { return m_record.properties ? &*m_record.properties : nullptr; }
  IdSet ChildIds() const override { return m_record.childIds; }
};

class RestoredAssembly : public RestoredObject<IAssembly> {
 public:
  using RestoredObject::RestoredObject;
  FileProperties* GetFileProperties() override { return m_record.properties ? &*m_record.properties : nullptr; }
  IdSet ChildIds() const override { return m_record.childIds; }
};

// Writes the low byte first whatever the machine's byte order: 258 becomes the bytes 2, 1, 0, 0.
void PutU32(std::string& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}
// The prefix counts bytes, not characters, and there is no terminator, so a text may itself
// contain zero bytes.
void PutText(std::string& out, std::string_view text) {
  PutU32(out, static_cast<std::uint32_t>(text.size()));
  out.append(text);
}

// Reads forward through bytes it does not own; the string must outlive the reader. The position
// never passes the end, so the subtractions below cannot wrap around. A failed read may already
// have consumed a length prefix, so callers give up at the first failure.
class Reader {
 public:
  explicit Reader(const std::string& bytes) : m_bytes(bytes) {}
  bool Byte(char& value) {
    if (m_at >= m_bytes.size()) return false;
    value = m_bytes[m_at++];
    return true;
  }
  bool U32(std::uint32_t& value) {
    if (m_bytes.size() - m_at < 4) return false;
    value = 0;
    // The step through unsigned char matters where char is signed: byte 0xFF would otherwise widen
    // to 0xFFFFFFFF and overwrite the higher bytes.
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(static_cast<unsigned char>(m_bytes[m_at++])) << (8 * i);
    return true;
  }
  bool Text(std::string& text) {
    std::uint32_t size = 0;
    // Comparing the size with what remains, before assigning, rejects a length that runs past the
    // end.
    if (!U32(size) || m_bytes.size() - m_at < size) return false;
    text.assign(m_bytes, m_at, size);
    m_at += size;
    return true;
  }
  bool AtEnd() const { return m_at == m_bytes.size(); }

 private:
  const std::string& m_bytes;
  std::size_t m_at = 0;
};

const char* KindName(char kind) {
  switch (kind) {
    case 'F': return "File";
    case 'A': return "Assembly";
    case 'I': return "Instance";
    default: return "Part";
  }
}

// The inverse of KindName, but strict: an unknown name is refused and leaves the kind unchanged,
// whereas KindName falls back to "Part".
bool KindOf(const std::wstring& name, char& kind) {
  if (name == L"File") kind = 'F';
  else if (name == L"Assembly") kind = 'A';
  else if (name == L"Instance") kind = 'I';
  else if (name == L"Part") kind = 'P';
  else return false;
  return true;
}

std::wstring W(const UTF8String& text) { return text.ToWString(); }
std::wstring W(const UTF16String& text) { return text.ToWString(); }

}  // namespace

RecordedObject RecordedObject::Of(IFile& file) {
  RecordedObject r;
  r.kind = 'F';
  r.id = file.Id();
  r.label = file.Label();
  r.pathStatus = file.GetFilePath(r.path);
  r.parent = file.IsParent();
  // Copies the properties, since the file owns the originals. A null pointer leaves the optional
  // empty, which stays distinct from properties that hold no values.
  if (const FileProperties* p = file.GetFileProperties()) r.properties = *p;
  r.childIds = file.ChildIds();
  return r;
}

RecordedObject RecordedObject::Of(IPart& part) {
  RecordedObject r;
  r.kind = 'P';
  r.id = part.Id();
  r.label = part.Label();
  return r;
}

RecordedObject RecordedObject::Of(IAssembly& assembly) {
  RecordedObject r;
  r.kind = 'A';
  r.id = assembly.Id();
  r.label = assembly.Label();
  if (const FileProperties* p = assembly.GetFileProperties()) r.properties = *p;
  r.childIds = assembly.ChildIds();
  return r;
}

RecordedObject RecordedObject::Of(IInstance& instance) {
  RecordedObject r;
  r.kind = 'I';
  r.id = instance.Id();
  r.label = instance.Label();
  return r;
}

std::unique_ptr<IObject> RecordedObject::Restore() const {
  switch (kind) {
    case 'F': return std::make_unique<RestoredFile>(*this);
    case 'A': return std::make_unique<RestoredAssembly>(*this);
    case 'I': return std::make_unique<RestoredObject<IInstance>>(*this);
    default: return std::make_unique<RestoredObject<IPart>>(*this);
  }
}

// The layout is a five-byte header, an object count, then the objects back to back. An instance
// with id "a" and label "b" takes 11 bytes: one for the kind and five for each text. Alone in a
// model it gives 5 + 4 + 11 = 20 bytes.
std::string PackModel(const std::vector<RecordedObject>& objects) {
  std::string out("ZEPX\x01", 5);
  PutU32(out, static_cast<std::uint32_t>(objects.size()));
  for (const RecordedObject& r : objects) {
    out.push_back(r.kind);
    PutText(out, r.id.view());
    PutText(out, UTF8String(r.label).view());
    if (r.kind == 'F') {
      // The cast keeps the bit pattern, so a negative status comes back unchanged when UnpackModel
      // casts it the other way.
      PutU32(out, static_cast<std::uint32_t>(r.pathStatus));
      PutText(out, UTF8String(r.path).view());
      out.push_back(r.parent ? 1 : 0);
    }
    if (r.kind == 'F' || r.kind == 'A') {
      // This byte tells absent properties from an empty set; the property count follows only when
      // it is 1.
      out.push_back(r.properties ? 1 : 0);
      if (r.properties) {
        PutU32(out, static_cast<std::uint32_t>(r.properties->Values().size()));
        for (const auto& [name, value] : r.properties->Values()) {
          PutText(out, name.view());
          PutText(out, UTF8String(value).view());
        }
      }
      PutU32(out, static_cast<std::uint32_t>(r.childIds.Size()));
      for (const UTF8String& child : r.childIds) PutText(out, child.view());
    }
  }
  return out;
}

bool UnpackModel(const std::string& bytes, std::vector<RecordedObject>& objects) {
  // A string shorter than the header compares unequal, so the substr below cannot start past the
  // end.
  if (bytes.compare(0, 5, std::string("ZEPX\x01", 5)) != 0) return false;
  const std::string body = bytes.substr(5);
  Reader in(body);
  std::uint32_t count = 0;
  if (!in.U32(count)) return false;
  // Records collect in a local list, so a failure halfway leaves the caller's objects as they
  // were.
  std::vector<RecordedObject> read;
  for (std::uint32_t i = 0; i < count; ++i) {
    RecordedObject r;
    std::string text;
    if (!in.Byte(r.kind) || (r.kind != 'F' && r.kind != 'P' && r.kind != 'A' && r.kind != 'I')) return false;
    if (!in.Text(text)) return false;
    r.id = UTF8String(text);
    if (!in.Text(text)) return false;
    r.label = UTF16String(UTF8String(text));
    if (r.kind == 'F') {
      std::uint32_t status = 0;
      char parent = 0;
      if (!in.U32(status) || !in.Text(text) || !in.Byte(parent)) return false;
      r.pathStatus = static_cast<std::int32_t>(status);
      r.path = UTF16String(UTF8String(text));
      r.parent = parent != 0;
    }
    if (r.kind == 'F' || r.kind == 'A') {
      char hasProps = 0;
      if (!in.Byte(hasProps)) return false;
      if (hasProps) {
        std::uint32_t n = 0;
        if (!in.U32(n)) return false;
        // Creates the set before reading values, so a count of zero still restores as present but
        // empty.
        r.properties.emplace();
        for (std::uint32_t k = 0; k < n; ++k) {
          std::string name, value;
          if (!in.Text(name) || !in.Text(value)) return false;
          r.properties->Set(UTF8String(name), UTF16String(UTF8String(value)));
        }
      }
      std::uint32_t n = 0;
      if (!in.U32(n)) return false;
      for (std::uint32_t k = 0; k < n; ++k) {
        if (!in.Text(text)) return false;
        r.childIds.Add(UTF8String(text));
      }
    }
    read.push_back(std::move(r));
  }
  // Bytes left over after the last object make the whole input invalid.
  if (!in.AtEnd()) return false;
  objects = std::move(read);
  return true;
}

bool WriteXmlModel(const std::vector<RecordedObject>& objects, const std::wstring& path) {
  NQxXmlElement root(L"ZEPModel");
  root[L"format"] = L"1";
  for (const RecordedObject& r : objects) {
    NQxXmlElement object(L"Object");
    object[L"kind"] = UTF8String(KindName(r.kind)).ToWString();
    object[L"id"] = W(r.id);
    object[L"label"] = W(r.label);
    if (r.kind == 'F') {
      object[L"pathStatus"] = std::to_wstring(r.pathStatus);
      object[L"path"] = W(r.path);
      object[L"parent"] = r.parent;
    }
    // The element is written even when it has no values, because its presence alone tells the
    // reader that properties exist.
    if (r.properties) {
      NQxXmlElement properties(L"Properties");
      for (const auto& [name, value] : r.properties->Values()) {
        NQxXmlElement property(L"Property");
        property[L"name"] = W(name);
        property[L"value"] = W(value);
        properties.push_back(property);
      }
      object.push_back(properties);
    }
    for (const UTF8String& child : r.childIds) {
      NQxXmlElement element(L"Child");
      element[L"id"] = W(child);
      object.push_back(element);
    }
    root.push_back(object);
  }
  try {
    return root.save(path);
  } catch (const std::exception&) {
    return false;  // a text XML cannot carry
  }
}

bool ReadXmlModel(const std::wstring& path, std::vector<RecordedObject>& objects) {
  NQxXmlElement root;
  // Any other root name or format value is refused before an object is read.
  if (!root.load(path) || !root.nameIsEqual(L"ZEPModel") || root[L"format"].as_str() != L"1") return false;
  std::vector<RecordedObject> read;
  for (auto it = root.begin(); it != root.end(); ++it) {
    const NQxXmlElement& object = *it;
    RecordedObject r;
    if (!object.nameIsEqual(L"Object") || !KindOf(object[L"kind"].as_str(), r.kind)) return false;
    r.id = UTF8String(object[L"id"].as_str());
    r.label = UTF16String(object[L"label"].as_str());
    if (r.kind == 'F') {
      r.pathStatus = object[L"pathStatus"].as_int();
      r.path = UTF16String(object[L"path"].as_str());
      r.parent = object[L"parent"].as_bool();
    }
    // Children are recognised by name, so the properties may stand before or after the ids;
    // elements with other names are passed over. The ids keep their document order.
    for (auto child = object.begin(); child != object.end(); ++child) {
      if (child->nameIsEqual(L"Child")) {
        r.childIds.Add(UTF8String((*child)[L"id"].as_str()));
      } else if (child->nameIsEqual(L"Properties")) {
        r.properties.emplace();
        for (auto p = child->begin(); p != child->end(); ++p)
          r.properties->Set(UTF8String((*p)[L"name"].as_str()), UTF16String((*p)[L"value"].as_str()));
      }
    }
    read.push_back(std::move(r));
  }
  objects = std::move(read);
  return true;
}

// Returns 0 on success, 1 when the path has no Linux counterpart or lstat fails on it, and 2 when
// opening or reading fails. The output is replaced only on success.
int ReadModelFile(const std::wstring& path, std::string& bytes) {
  const auto file = winfs::LinuxFileOf(path);
  struct stat info {};
  // Because lstat does not follow links, a link whose target is gone passes this test and goes on
  // to the open.
  if (!file || lstat(file->c_str(), &info) != 0) return 1;
  const int fd = winfs::OpenRegularFile(*file, O_RDONLY);
  if (fd < 0) return 2;
  std::string read;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      ::close(fd);
      return 2;
    }
    // A read of zero bytes is the end of the file; shorter reads than the buffer just go round
    // again.
    if (got == 0) break;
    read.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  bytes = std::move(read);
  return 0;
}

bool WriteModelFile(const std::wstring& path, const std::string& bytes) {
  const auto file = winfs::LinuxFileOf(path);
  if (!file) return false;
  const int fd = winfs::OpenRegularFile(*file, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) return false;
  std::size_t done = 0;
  // One write may accept only part of the data: if 60 of 100 bytes go out, the next round offers
  // the remaining 40.
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  // The close stands first so that it runs even after a short write; the other way round, && would
  // skip it and leak the descriptor.
  return ::close(fd) == 0 && done == bytes.size();
}

}  // namespace ZEP
