// Data-exchange ids of kernel bodies, their faces and edges: removal, and the
// split of an id text into the id and named custom attributes.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "document/QLxVrnUtils.h"
#include "platform/kernel/PYxPartition.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/kernel/QBIDataxId.h"
#include "platform/kernel/QBIGenericNamedAttrib.h"

namespace {

constexpr char kNameSeparator[] = "$N$";
constexpr char kValueSeparator[] = "$V$";
constexpr std::size_t kSeparatorLength = 3;
// The kernel's actions for the custom attributes: split, merge and transform
// keep the attribute (1), a copy takes it along (2).
constexpr int kKeepAction = 1;
constexpr int kCopyAction = 2;

std::string ReadText(const char (&buffer)[DXID_DATA::kBufferSize]) {
  return std::string(buffer, strnlen(buffer, DXID_DATA::kBufferSize - 1));
}

void WriteText(char (&buffer)[DXID_DATA::kBufferSize], const std::string& text) {
  const std::size_t length = std::min(text.size(), static_cast<std::size_t>(DXID_DATA::kBufferSize - 1));
  std::memcpy(buffer, text.data(), length);
  std::memset(buffer + length, 0, DXID_DATA::kBufferSize - length);
}

// The text before the separator, and what follows it (all and nothing when
// there is no separator).
std::string TakeUpTo(std::string& rest, const char* separator) {
  const std::size_t at = rest.find(separator);
  std::string taken = rest.substr(0, at);
  rest = at == std::string::npos ? std::string() : rest.substr(at + kSeparatorLength);
  return taken;
}

void SplitFirstRecord(ENTITY* entity) {
  std::vector<DXID_DATA> records;
  if (!qbi_get_datax_id(entity, records) || records.empty()) return;
  const std::string text = ReadText(records.front().id);
  const std::size_t at = text.find(kNameSeparator);
  if (at == std::string::npos) return;
  const std::string head = text.substr(0, at);
  std::string rest = text.substr(at + kSeparatorLength);

  // The ids go and come back in their order, the first one with its id cut
  // down to the head (or not at all when the head is empty).
  if (!qbi_remove_datax_id(entity)) return;
  if (!head.empty()) {
    WriteText(records.front().id, head);
    qbi_set_datax_id(entity, records.front());
  }
  for (std::size_t i = 1; i < records.size(); ++i) qbi_set_datax_id(entity, records[i]);

  while (!rest.empty()) {
    const std::string name = TakeUpTo(rest, kValueSeparator);
    const std::string value = TakeUpTo(rest, kNameSeparator);
    if (!name.empty() && !value.empty())
      QBI_GENERIC_NAMED_ATTRIB::add(entity, name.c_str(), value.c_str(), kKeepAction, kKeepAction, kKeepAction,
                                    kCopyAction);
  }
}

template <class Entities>
void RemoveIds(const Entities& entities) {
  for (auto* entity : entities) qbi_remove_datax_id(entity);
}

}  // namespace

void QLxVrnUtils::RemoveIDAttribsFromBODY(BODY* body) {
  if (!body) return;
  PYxPartitionScope active(body->partition());
  qbi_remove_datax_id(body);
}

void QLxVrnUtils::RemoveIDAttribsFromFACEs(BODY* body) {
  if (!body) return;
  PYxPartitionScope active(body->partition());
  RemoveIds(pyx::get_all_faces(PYxBODY(body)));
}

void QLxVrnUtils::RemoveIDAttribsFromEDGEs(BODY* body) {
  if (!body) return;
  PYxPartitionScope active(body->partition());
  RemoveIds(pyx::get_all_edges(PYxBODY(body)));
}

void QLxVrnUtils::RemoveAllIDAttribsFromBody(BODY* body) {
  RemoveIDAttribsFromBODY(body);
  RemoveIDAttribsFromFACEs(body);
  RemoveIDAttribsFromEDGEs(body);
}

void QLxVrnUtils::SplitIDAttribIntoIDAndCustomAttribs(BODY* body) {
  if (!body) return;
  PYxPartitionScope active(body->partition());
  const PYxBODY handle(body);
  for (LUMP* lump : pyx::get_all_lumps(handle)) SplitFirstRecord(lump);
  for (FACE* face : pyx::get_all_faces(handle)) SplitFirstRecord(face);
  for (EDGE* edge : pyx::get_all_edges(handle)) SplitFirstRecord(edge);
}
