// NQxXmlElement::loadXml on any text: a refused text leaves the element empty;
// a loaded tree writes (xml() never throws for what was read), and what it
// writes loads again to the same tree, which writes the same markup.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "platform/zox/NQxXmlElement.h"
#include "platform/zox/NQxXmlNode.h"

namespace {

bool SameTree(const NQxXmlElement& a, const NQxXmlElement& b) {
  const NQxXmlNode& x = NQxXmlNodeOf(a);
  const NQxXmlNode& y = NQxXmlNodeOf(b);
  if (x.name != y.name) return false;
  auto i = x.attributes.begin(), j = y.attributes.begin();
  for (; i != x.attributes.end() && j != y.attributes.end(); ++i, ++j)
    if ((*i).name != (*j).name || (*i).value != (*j).value) return false;
  if (i != x.attributes.end() || j != y.attributes.end()) return false;
  if (x.content.size() != y.content.size()) return false;
  for (std::size_t k = 0; k < x.content.size(); ++k) {
    const NQxXmlNode::Item& p = x.content[k];
    const NQxXmlNode::Item& q = y.content[k];
    if (p.kind != q.kind) return false;
    if (p.kind == NQxXmlNode::Kind::Element) {
      if (!SameTree(*p.element, *q.element)) return false;
    } else if (p.text != q.text || p.targetLength != q.targetLength) {
      return false;
    }
  }
  return true;
}

bool IsEmpty(const NQxXmlElement& e) {
  const NQxXmlNode& node = NQxXmlNodeOf(e);
  return node.name.empty() && node.attributes.empty() && node.content.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::wstring markup = FuzzWideText(bytes, size);
  try {
    NQxXmlElement first(L"Held");  // what the caller's element held before
    first[L"a"] = 1;
    first.push_back(NQxXmlElement(L"Child"));
    std::wstring error;
    if (!first.loadXml(markup, &error)) {
      FUZZ_CHECK(IsEmpty(first));
      return 0;
    }
    const std::wstring written = first.xml();
    NQxXmlElement second;
    FUZZ_CHECK(second.loadXml(written, &error));
    FUZZ_CHECK(SameTree(first, second));
    FUZZ_CHECK(second.xml() == written);
    const NQxXmlElement copy(first);
    FUZZ_CHECK(SameTree(first, copy));
  } catch (...) {
    FUZZ_CHECK(!"an exception left loadXml or xml()");
  }
  return 0;
}
