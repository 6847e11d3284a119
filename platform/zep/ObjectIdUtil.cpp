/*
 * Turns id parts into one string by escaping each part, joining the parts and, for triple ids,
 * adding the owner and a part count. The overloads that take one text wrap it in a one-element
 * IdSet, so both forms share one path.
 */
#include "platform/zep/ObjectIdUtil.h"

#include <string>

namespace ZEP::ObjectIdUtil {
namespace {

void AppendPart(std::string& out, std::string_view part) {
  for (char ch : part) {
    if (ch == '\\' || ch == ';' || ch == '|') out.push_back('\\');
    out.push_back(ch);
  }
}

std::string Segment(const IdSet& parts) {
  std::string out;
  // A flag rather than a test for empty output: an empty first part must still be followed by its
  // ";".
  bool first = true;
  for (const UTF8String& part : parts) {
    if (!first) out.push_back(';');
    first = false;
    AppendPart(out, part.view());
  }
  return out;
}

// Expects localSegment already escaped, since escaping again would double its backslashes; only
// the owner is escaped here. Owner "A|B" with local "42" gives "A\|B|42|1".
UTF8String Triple(const UTF8String& owner, const std::string& localSegment, std::size_t localParts) {
  std::string out;
  AppendPart(out, owner.view());
  out += '|';
  out += localSegment;
  out += '|';
  out += std::to_string(localParts);
  return UTF8String(std::move(out));
}

}  // namespace

UTF8String ComposeSingleSegmentId(const UTF8String& segment) { return ComposeSingleSegmentId(IdSet{segment}); }

UTF8String ComposeSingleSegmentId(const IdSet& parts) { return UTF8String(Segment(parts)); }

UTF8String ComposeTripleSegmentId(const UTF8String& owner, const UTF8String& local) {
  return ComposeTripleSegmentId(owner, IdSet{local});
}

UTF8String ComposeTripleSegmentId(const UTF8String& owner, const IdSet& localParts) {
  return Triple(owner, Segment(localParts), localParts.Size());
}

}  // namespace ZEP::ObjectIdUtil
