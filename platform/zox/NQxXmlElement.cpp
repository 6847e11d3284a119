/*
 * Builds, searches, loads and saves trees of XML elements whose handles are separate from their
 * nodes, so that one node can sit in several trees. Changes go through self(), which gives a
 * moved-from handle a new node. Lookup by name returns a position in the node's mixed content,
 * which the iterators turn into a child element. Larger nodes keep a hash table of child names,
 * and a global edition number, raised when a child may have been renamed, makes older tables be
 * rebuilt at the next lookup. Loading parses into a separate node and moves it in on success;
 * saving composes the document before opening the file.
 */
#include "platform/zox/NQxXmlElement.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/win/Stdio.h"
#include "platform/zox/NQxXmlNode.h"
#include "platform/zox/NQxXmlReader.h"
#include "platform/zox/NQxXmlText.h"
#include "platform/zox/NQxXmlWriter.h"

namespace {

// Read by const calls on a handle without a node. It is one object, so begin() and end() of such a
// handle hold the same address and compare equal.
const NQxXmlNode& emptyNode() {
  static const NQxXmlNode empty;
  return empty;
}

// Empty passes because save then writes "utf-8" itself. "UTF-8" passes in any case, while "utf8"
// fails on its length of 4.
bool isUtf8Name(std::string_view encoding) {
  if (encoding.empty()) return true;
  if (encoding.size() != 5) return false;
  std::string lower;
  for (char c : encoding) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower == "utf-8";
}

void setError(std::wstring* error, std::wstring text) {
  if (error) *error = std::move(text);
}

}  // namespace

// --- the name index ---------------------------------------------------------

namespace {
// One counter serves the tables of all elements, because a handle being renamed does not know here
// which element's table lists it. The price is that one rename makes every table stale.
std::atomic<std::uint64_t> g_nameEdition{1};
// Fewer items than this are scanned; an index costs more than it saves.
constexpr std::size_t kIndexedItems = 16;
}  // namespace

// Relaxed order is enough: the number is only compared for equality and publishes no other data.
void NQxXmlNameIndex::NewEdition() { g_nameEdition.fetch_add(1, std::memory_order_relaxed); }
std::uint64_t NQxXmlNameIndex::Edition() { return g_nameEdition.load(std::memory_order_relaxed); }

namespace {

// A hash of a name over all its characters (names of one document often share
// long prefixes and suffixes), two characters a step in two lanes.
std::uint64_t nameHash(std::wstring_view name) {
  constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
  // The length goes into the start value, so names of different lengths start apart.
  std::uint64_t a = name.size() * kOdd, b = 0xCBF29CE484222325ull;
  const auto pair = [&name](std::size_t at) {
    return static_cast<std::uint32_t>(name[at]) |
           static_cast<std::uint64_t>(static_cast<std::uint32_t>(name[at + 1])) << 32;
  };
  std::size_t at = 0;
  // A name of 10 characters takes two steps here (0 to 3, 4 to 7); the loop below adds characters
  // 8 and 9 one at a time.
  for (; at + 4 <= name.size(); at += 4) {
    a = (a ^ pair(at)) * kOdd;
    b = (b ^ pair(at + 2)) * 0x100000001B3ull;
    // Multiplying carries differences only towards the upper bits; these shifts bring them back
    // down for the next step.
    a ^= a >> 31;
    b ^= b >> 29;
  }
  for (; at < name.size(); ++at) a = (a ^ static_cast<std::uint32_t>(name[at])) * kOdd;
  const std::uint64_t h = (a ^ (b * kOdd)) * 0xFF51AFD7ED558CCDull;
  // The slot comes from the lowest bits, so the upper half is folded into them.
  return h ^ (h >> 32);
}

// The position must hold a child element; there is no check for text or comments. The table lists
// only positions that do.
const std::wstring& childName(const NQxXmlNode& node, std::size_t position) {
  return NQxXmlNodeOf(*node.content[position].element).name;
}

// A slot holds the upper half of its name's hash and the position plus one
// (0: free), so that a probe compares names only when the hashes agree and the
// table grows without hashing again.
constexpr std::uint64_t kPositionBits = 0xFFFFFFFFull;
// With hash 0xAABBCCDD11223344 and position 6 the entry is 0xAABBCCDD00000007. The plus one keeps
// position 0 from looking like a free slot.
std::uint64_t entryOf(std::uint64_t hash, std::size_t position) {
  return (hash & ~kPositionBits) | (position + 1);
}

// The slot of name in the table: the one holding it, or the free one where it
// would go.
std::size_t slotOf(const NQxXmlNode& node, const NQxXmlNameIndex::Table& table, std::wstring_view name,
                   std::uint64_t hash) {
  // The mask works only for a power of two: 32 slots give mask 31, and a probe past slot 31 goes
  // on at slot 0. The loop ends because the table is never full.
  const std::size_t mask = table.slots.size() - 1;
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const std::uint64_t entry = table.slots[slot];
    if (entry == 0) return slot;
    // The XOR is zero in the upper half when both hashes agree there. The names must still be
    // compared, since different names can share that half.
    if (((entry ^ hash) & ~kPositionBits) == 0 && childName(node, (entry & kPositionBits) - 1) == name)
      return slot;
  }
}

// Adds the child at position unless its name is there already; grows the
// table to keep it at most half full.
void addToTable(const NQxXmlNode& node, NQxXmlNameIndex::Table& table, std::size_t position) {
  // 32 slots take 16 names (2 * 16 is not above 32); the 17th makes 34 and doubles the table to
  // 64.
  if (2 * (table.held + 1) > table.slots.size()) {
    std::vector<std::uint64_t> old = std::move(table.slots);
    table.slots.assign(std::max<std::size_t>(32, old.size() * 2), 0);
    const std::size_t mask = table.slots.size() - 1;
    for (const std::uint64_t entry : old) {
      if (entry == 0) continue;
      // The hash's lower bits are gone; the slot is found again from its name.
      const std::wstring& name = childName(node, (entry & kPositionBits) - 1);
      std::size_t slot = nameHash(name) & mask;
      while (table.slots[slot] != 0) slot = (slot + 1) & mask;
      // The old entries have distinct names, so the first free slot is right without comparing
      // any.
      table.slots[slot] = entry;
    }
  }
  const std::wstring& name = childName(node, position);
  const std::uint64_t hash = nameHash(name);
  const std::size_t slot = slotOf(node, table, name, hash);
  // The earlier entry stays. As positions are added in rising order, a lookup finds the first of
  // several children with the same name, just as the plain scan does.
  if (table.slots[slot] != 0) return;
  table.slots[slot] = entryOf(hash, position);
  ++table.held;
}

}  // namespace

// Answers the position of the first child element with this name, or content.size() when there is
// none, which find() turns into end(). The table is a cache that this const method may build or
// replace.
std::size_t NQxXmlNode::findChild(std::wstring_view wanted) const {
  // Positions plus one must fit in the lower 32 bits of an entry, so enormous content is scanned
  // as well.
  if (content.size() < kIndexedItems || content.size() >= kPositionBits) {
    for (std::size_t i = 0; i < content.size(); ++i)
      if (content[i].element && NQxXmlNodeOf(*content[i].element).name == wanted) return i;
    return content.size();
  }
  const std::uint64_t edition = NQxXmlNameIndex::Edition();
  if (!names.table || names.table->edition != edition) {
    auto table = std::make_unique<NQxXmlNameIndex::Table>();
    table->edition = edition;
    // Sized for all items, text included, so the table does not grow while it is filled: 20 items
    // need 40 slots and get 64.
    std::size_t size = 32;
    while (size < 2 * content.size()) size *= 2;
    table->slots.assign(size, 0);
    for (std::size_t i = 0; i < content.size(); ++i)
      if (content[i].element) addToTable(*this, *table, i);
    // Put in place only when complete; if building throws, the node keeps what it had.
    names.table = std::move(table);
  }
  const std::uint64_t entry = names.table->slots[slotOf(*this, *names.table, wanted, nameHash(wanted))];
  return entry == 0 ? content.size() : static_cast<std::size_t>((entry & kPositionBits) - 1);
}

// Keeps a current table up to date, so that appending and finding in turn does not rebuild it each
// time. A stale table is dropped rather than extended, since its older entries may carry wrong
// names.
void NQxXmlNode::appendChild(NQxXmlHandle child) {
  content.emplace_back(std::move(child));
  if (!names.table) return;
  if (names.table->edition == NQxXmlNameIndex::Edition() && content.size() < kPositionBits)
    addToTable(*this, *names.table, content.size() - 1);
  else
    names.table.reset();
}

std::shared_ptr<NQxXmlNode> NQxXmlNewNode() {
  return std::allocate_shared<NQxXmlNode>(NQxXmlPoolAllocator<NQxXmlNode>());
}
std::shared_ptr<NQxXmlNode> NQxXmlNewNode(const NQxXmlNode& copied) {
  return std::allocate_shared<NQxXmlNode>(NQxXmlPoolAllocator<NQxXmlNode>(), copied);
}

NQxXmlNode& NQxXmlNodeOf(NQxXmlElement& element) { return element.self(); }
const NQxXmlNode& NQxXmlNodeOf(const NQxXmlElement& element) { return element.self(); }
// Leaves the element without a node, a state that self() handles as empty.
std::shared_ptr<NQxXmlNode> NQxXmlNodeRelease(NQxXmlElement& element) { return std::move(element.m_node); }

// --- iterators -------------------------------------------------------------

template <bool Const>
NQxXmlElement::basic_iterator<Const>::basic_iterator(node_type* node, std::size_t index)
    : m_node(node), m_index(index) {
  // The skip makes begin() of an element without child elements equal to end(), as both stop at
  // content.size().
  while (m_index < m_node->content.size() &&
         m_node->content[m_index].kind != NQxXmlNode::Kind::Element)
    ++m_index;
}

template <bool Const>
typename NQxXmlElement::basic_iterator<Const>::reference
NQxXmlElement::basic_iterator<Const>::operator*() const {
  // Must not be used on end(): the index is not checked.
  return *m_node->content[m_index].element;
}

template <bool Const>
NQxXmlElement::basic_iterator<Const>& NQxXmlElement::basic_iterator<Const>::operator++() {
  *this = basic_iterator(m_node, m_index + 1);
  // Stepping past end() would leave an index beyond content.size() that no longer equals end(), so
  // callers must stop there.
  return *this;
}

// The member templates are defined in this source file, so both forms are instantiated here for
// other files to link against.
template class NQxXmlElement::basic_iterator<false>;
template class NQxXmlElement::basic_iterator<true>;

// --- the element -----------------------------------------------------------

NQxXmlElement::NQxXmlElement() : m_node(NQxXmlNewNode()) {}

NQxXmlElement::NQxXmlElement(std::wstring name) : NQxXmlElement() {
  m_node->name = std::move(name);
}

// Shares the given node instead of copying it; push_back relies on this to put the child's very
// node into the tree.
NQxXmlElement::NQxXmlElement(std::shared_ptr<NQxXmlNode> node) : m_node(std::move(node)) {}

NQxXmlElement::NQxXmlElement(const NQxXmlElement& other)
    : m_node(NQxXmlNewNode(other.self())) {}

// Assigning or moving from a handle may rename a child of some element.
NQxXmlElement::NQxXmlElement(NQxXmlElement&& other) noexcept : m_node(std::move(other.m_node)) {
  // The source may itself be a child in some tree, and its name now reads as empty.
  NQxXmlNameIndex::NewEdition();
}

NQxXmlElement& NQxXmlElement::operator=(const NQxXmlElement& other) {
  // The copy is complete before the old node is let go, so assigning an element to itself or from
  // its own subtree works.
  m_node = NQxXmlNewNode(other.self());
  NQxXmlNameIndex::NewEdition();
  return *this;
}

NQxXmlElement& NQxXmlElement::operator=(NQxXmlElement&& other) noexcept {
  m_node = std::move(other.m_node);
  NQxXmlNameIndex::NewEdition();
  return *this;
}

NQxXmlElement::~NQxXmlElement() = default;

// A handle loses its node when it is moved from, so members reach the node through here instead of
// using m_node unchecked.
NQxXmlNode& NQxXmlElement::self() {
  if (!m_node) m_node = NQxXmlNewNode();
  return *m_node;
}

const NQxXmlNode& NQxXmlElement::self() const { return m_node ? *m_node : emptyNode(); }

const std::wstring& NQxXmlElement::name() const { return self().name; }

bool NQxXmlElement::nameIsEqual(std::wstring_view name) const { return self().name == name; }

void NQxXmlElement::text(std::wstring_view text) { self().setOwnText(text); }

NQxXmlAttribute NQxXmlElement::operator[](std::wstring_view name) {
  // Called for its effect: m_node must not be null when the attribute takes it.
  self();
  return NQxXmlAttribute(m_node, name);
}

const NQxXmlAttribute NQxXmlElement::operator[](std::wstring_view name) const {
  return NQxXmlAttribute(m_node ? m_node : NQxXmlNewNode(), name);
}

bool NQxXmlElement::attribute_exists(std::wstring_view name) const {
  return name.empty() ? self().hasOwnText() : (*this)[name].exists();
}

bool NQxXmlElement::erase_attribute(std::wstring_view name) {
  NQxXmlNode& node = self();
  if (name.empty()) {
    // Asked before the text is cleared, as the answer is lost afterwards.
    bool had = node.hasOwnText();
    node.setOwnText(L"");
    return had;
  }
  return node.attributes.erase(name);
}

// Whether node is this element's node or one in its subtree. Shared nodes are
// visited once: each search marks what it passed with a number of its own.
bool NQxXmlElement::holds(const NQxXmlNode* node) const {
  const NQxXmlNode* top = &self();
  if (top == node) return true;
  const auto hasChildElement = [](const NQxXmlNode& parent) {
    for (const NQxXmlNode::Item& item : parent.content)
      if (item.element) return true;
    return false;
  };
  if (!hasChildElement(*top)) return false;  // the common case: a leaf is appended

  static std::atomic<std::uint64_t> searches{0};
  // The number is new for each search, so marks left by earlier ones need no clearing. A node
  // under two parents is expanded once.
  const std::uint64_t search = searches.fetch_add(1, std::memory_order_relaxed) + 1;
  std::vector<const NQxXmlNode*> pending{top};
  top->searched = search;
  while (!pending.empty()) {
    const NQxXmlNode* current = pending.back();
    pending.pop_back();
    for (const NQxXmlNode::Item& item : current->content) {
      if (!item.element) continue;
      const NQxXmlNode* child = &NQxXmlNodeOf(*item.element);
      if (child == node) return true;
      if (child->searched == search) continue;
      child->searched = search;
      if (hasChildElement(*child)) pending.push_back(child);
    }
  }
  return false;
}

void NQxXmlElement::push_back(const NQxXmlElement& child) {
  // Taken first, so that a moved-from element appended to itself already has a node and is caught
  // by the check below. A cycle would keep its nodes alive forever and make walks of the tree
  // endless.
  NQxXmlNode& node = self();
  std::shared_ptr<NQxXmlNode> shared = child.m_node ? child.m_node : NQxXmlNewNode();
  if (child.m_node && child.holds(&node))
    throw std::invalid_argument("an element cannot be appended to itself or into its own subtree");
  void* memory = NQxXmlPool::Allocate(sizeof(NQxXmlElement));
  // The new handle sits in pool memory and goes to NQxXmlHandle. It is built from the node, not by
  // moving an element, so the name edition stays and existing tables remain usable.
  node.appendChild(NQxXmlHandle(new (memory) NQxXmlElement(std::move(shared))));
}

// Counts on every call, in time linear in the content, and leaves out text, comments and
// instructions.
std::size_t NQxXmlElement::size() const {
  std::size_t count = 0;
  for (const NQxXmlNode::Item& item : self().content)
    if (item.kind == NQxXmlNode::Kind::Element) ++count;
  return count;
}

NQxXmlElement::iterator NQxXmlElement::begin() { return iterator(&self(), 0); }
NQxXmlElement::iterator NQxXmlElement::end() { return iterator(&self(), self().content.size()); }
NQxXmlElement::const_iterator NQxXmlElement::begin() const { return const_iterator(&self(), 0); }
NQxXmlElement::const_iterator NQxXmlElement::end() const {
  return const_iterator(&self(), self().content.size());
}

NQxXmlElement::iterator NQxXmlElement::find(std::wstring_view name) {
  return iterator(&self(), self().findChild(name));
}

NQxXmlElement::const_iterator NQxXmlElement::find(std::wstring_view name) const {
  return const_iterator(&self(), self().findChild(name));
}

// --- documents -------------------------------------------------------------

const standin::detail::FailurePoint g_failsLoad("NQxXmlElement::load");

bool NQxXmlElement::load(const std::wstring& path, std::wstring* error) {
  NQxXmlNameIndex::NewEdition();  // the node is renamed in place
  NQxXmlNode& node = self();
  // Emptied in place and not replaced, so that other trees holding this node see the change, and
  // so that a failure leaves it empty.
  node = NQxXmlNode();
  std::wstring reason;
  std::string bytes;
  NQxXmlNode parsed;
  if (standin::detail::ShouldFail("NQxXmlElement::load")) {
    reason = L"the load was made to fail";
  } else if (NQxXmlReader::ReadFile(path, bytes, reason) &&
             NQxXmlReader::Parse(bytes, false, parsed, reason)) {
    // Only a fully parsed document gets here; a partial result stays in the local node and is
    // discarded.
    node = std::move(parsed);
    return true;
  }
  setError(error, std::move(reason));
  return false;
}

bool NQxXmlElement::loadXml(std::wstring_view markup, std::wstring* error) {
  NQxXmlNameIndex::NewEdition();  // the node is renamed in place
  NQxXmlNode& node = self();
  node = NQxXmlNode();
  std::wstring reason;
  NQxXmlNode parsed;
  if (markup.size() > kMaxDocumentBytes) {  // each character takes a byte at least
    reason = L"the document is larger than " + std::to_wstring(kMaxDocumentBytes) + L" bytes";
  } else if (std::string bytes; NQxXmlText::ToUtf8UnlessNonChar(markup, bytes) != std::wstring_view::npos) {
    // Conversion stops the load here, before the parser sees the bytes.
    reason = L"the text holds a character XML cannot carry";
  } else if (NQxXmlReader::Parse(bytes, true, parsed, reason)) {
    node = std::move(parsed);
    return true;
  }
  setError(error, std::move(reason));
  return false;
}

std::wstring NQxXmlElement::xml() const {
  std::wstring out;
  out.reserve(1024);  // past the first steps of growth: markup is seldom shorter
  NQxXmlWriter::Write(self(), out);
  return out;
}

const standin::detail::FailurePoint g_failsSave("NQxXmlElement::save");

// The checks and the conversion come before the file is opened, so a refused encoding or
// unwritable content leaves an existing file as it was.
bool NQxXmlElement::save(const std::wstring& path, std::string_view encoding, std::wstring* error,
                         bool byteOrderMark) const {
  if (standin::detail::ShouldFail("NQxXmlElement::save")) {
    setError(error, L"the save was made to fail");
    return false;
  }
  if (!isUtf8Name(encoding)) {
    setError(error, L"only UTF-8 is written, not " + NQxXmlText::FromUtf8(encoding));
    return false;
  }
  std::string bytes = byteOrderMark ? "\xEF\xBB\xBF" : "";
  bytes += "<?xml version=\"1.0\" encoding=\"";
  // The caller's spelling is kept: "UTF-8" is declared as "UTF-8".
  bytes += encoding.empty() ? std::string_view("utf-8") : encoding;
  bytes += "\"?>\n";
  try {
    // xml() throws for names or characters it cannot write; the catch turns that into the false
    // answer save promises.
    bytes += NQxXmlText::ToUtf8(xml());
  } catch (const std::invalid_argument& refused) {
    setError(error, NQxXmlText::FromUtf8(refused.what()));
    return false;
  }
  bytes += '\n';
  FILE* file = nullptr;
  // Binary mode keeps each line feed a single byte; text mode would write CR LF on Windows.
  if (int failure = _wfopen_s(&file, path.c_str(), L"wb"); failure != 0) {
    setError(error, L"cannot open the file: " + NQxXmlText::FromUtf8(std::strerror(failure)));
    return false;
  }
  bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose comes first in the condition so that the file is closed even after a short write. Its
  // result counts, since buffered bytes may fail to reach the disk only then.
  written = std::fclose(file) == 0 && written;
  if (!written) setError(error, L"cannot write the file");
  return written;
}
