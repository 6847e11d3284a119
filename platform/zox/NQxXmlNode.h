#pragma once
// What an NQxXmlElement handle points at: one element's qualified name, its
// attributes in document order (namespace declarations among them, as
// "xmlns"/"xmlns:p" attributes) and its content in document order. Only the
// element's own files use it.
//
// Content items are text (never two in a row, never empty), comments,
// processing instructions and child elements. A child element item holds its
// own handle, so the child node may be shared with other trees; copying a node
// copies its children deeply. A child's handle stays at its address for as long
// as its item is in the content, whatever else is added or removed, so a
// reference to a child taken through an iterator outlives appends.
//
// A report holds tens of thousands of small elements, so the node keeps its
// allocations few: all attributes share one buffer, and an item is a kind, one
// string and the child handle.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/zox/NQxXmlElement.h"
#include "platform/zox/NQxXmlPool.h"

// An element's attributes in order, all in one wide string: for each attribute
// the length of its name, the name, the length of its value and the value, a
// length taking one wchar_t (wchar_t is 32 bits wide here).
class NQxXmlAttributeList {
 public:
  struct Entry {
    std::wstring_view name;
    std::wstring_view value;
  };

  class const_iterator {
   public:
    Entry operator*() const {
      const std::size_t nameLength = lengthAt(*m_chars, m_at);
      const std::size_t valueAt = m_at + 1 + nameLength;
      const std::wstring_view all(*m_chars);
      return {all.substr(m_at + 1, nameLength),
              all.substr(valueAt + 1, lengthAt(*m_chars, valueAt))};
    }
    const_iterator& operator++() {
      m_at = next(*m_chars, m_at);
      return *this;
    }
    bool operator==(const const_iterator& other) const { return m_at == other.m_at; }

   private:
    friend class NQxXmlAttributeList;
    const_iterator(const std::wstring* chars, std::size_t at) : m_chars(chars), m_at(at) {}
    const std::wstring* m_chars;
    std::size_t m_at;
  };

  bool empty() const { return m_chars.empty(); }
  const_iterator begin() const { return {&m_chars, 0}; }
  const_iterator end() const { return {&m_chars, m_chars.size()}; }

  std::optional<std::wstring_view> find(std::wstring_view name) const {
    const std::size_t at = locate(name);
    if (at == std::wstring::npos) return std::nullopt;
    return (*const_iterator(&m_chars, at)).value;
  }

  // Replaces the value of the attribute of that name in place, or adds the
  // attribute at the end.
  void set(std::wstring_view name, std::wstring_view value) {
    const std::size_t at = locate(name);
    if (at == std::wstring::npos) {
      append(name, value);
      return;
    }
    const wchar_t valueLength = lengthChar(value.size());
    const std::size_t valueAt = at + 1 + lengthAt(m_chars, at);
    m_chars.replace(valueAt + 1, lengthAt(m_chars, valueAt), value);
    m_chars[valueAt] = valueLength;
  }

  // Adds an attribute at the end, whatever is there (the reader's documents
  // name each attribute once).
  void append(std::wstring_view name, std::wstring_view value) {
    const wchar_t nameLength = lengthChar(name.size());
    const wchar_t valueLength = lengthChar(value.size());
    const std::size_t needed = m_chars.size() + name.size() + value.size() + 2;
    // Growing by at least kSpare leaves room for a few more short attributes.
    if (m_chars.capacity() < needed) m_chars.reserve(needed + std::max(needed, kSpare));
    m_chars += nameLength;
    m_chars += name;
    m_chars += valueLength;
    m_chars += value;
  }

  bool erase(std::wstring_view name) {
    const std::size_t at = locate(name);
    if (at == std::wstring::npos) return false;
    m_chars.erase(at, next(m_chars, at) - at);
    return true;
  }

 private:
  static constexpr std::size_t kMaxLength = 0x7FFFFFFF;
  static constexpr std::size_t kSpare = 32;
  static_assert(sizeof(wchar_t) == 4, "a length takes one 32-bit wchar_t");

  static wchar_t lengthChar(std::size_t length) {
    if (length > kMaxLength) throw std::length_error("an attribute name or value is too long");
    return static_cast<wchar_t>(length);
  }
  static std::size_t lengthAt(const std::wstring& chars, std::size_t at) {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(chars[at]));
  }
  // Where the attribute after the one at `at` starts.
  static std::size_t next(const std::wstring& chars, std::size_t at) {
    const std::size_t valueAt = at + 1 + lengthAt(chars, at);
    return valueAt + 1 + lengthAt(chars, valueAt);
  }
  std::size_t locate(std::wstring_view name) const {
    const std::wstring_view all(m_chars);
    for (std::size_t at = 0; at < all.size(); at = next(m_chars, at))
      if (all.substr(at + 1, lengthAt(m_chars, at)) == name) return at;
    return std::wstring::npos;
  }

  std::wstring m_chars;
};

// Where the first child element of each name sits in a node's content, so that
// find on an element with many children does not scan them. Built on a find,
// kept true by appends; the node drops it when its content changes otherwise.
// A child can also change its name from outside its parent (its handle
// assigned or moved from, or a load into it): each such change anywhere starts
// a new edition, and an index of an older edition is built again. A copied or
// moved node starts without one.
struct NQxXmlNameIndex {
  // An open-addressed table in one block: each slot holds the first position
  // of a name plus one (0: free) with part of the name's hash; its size is a
  // power of two, at least twice the names held.
  struct Table {
    std::vector<std::uint64_t> slots;
    std::size_t held = 0;
    std::uint64_t edition = 0;
  };

  NQxXmlNameIndex() = default;
  NQxXmlNameIndex(const NQxXmlNameIndex&) {}
  NQxXmlNameIndex& operator=(const NQxXmlNameIndex&) {
    table.reset();
    return *this;
  }
  NQxXmlNameIndex(NQxXmlNameIndex&&) noexcept {}
  NQxXmlNameIndex& operator=(NQxXmlNameIndex&&) noexcept {
    table.reset();
    return *this;
  }
  ~NQxXmlNameIndex() = default;

  static void NewEdition();
  static std::uint64_t Edition();

  mutable std::unique_ptr<Table> table;
};

// A child element's handle, in the pool.
struct NQxXmlHandleDelete {
  void operator()(NQxXmlElement* handle) const noexcept {
    handle->~NQxXmlElement();
    NQxXmlPool::Deallocate(handle, sizeof(NQxXmlElement));
  }
};
using NQxXmlHandle = std::unique_ptr<NQxXmlElement, NQxXmlHandleDelete>;

// A new handle in the pool, made from args.
template <typename... Args>
NQxXmlHandle NQxXmlNewHandle(Args&&... args) {
  void* memory = NQxXmlPool::Allocate(sizeof(NQxXmlElement));
  try {
    return NQxXmlHandle(new (memory) NQxXmlElement(std::forward<Args>(args)...));
  } catch (...) {
    NQxXmlPool::Deallocate(memory, sizeof(NQxXmlElement));
    throw;
  }
}

struct NQxXmlNode {
  enum class Kind : std::uint32_t { Element, Text, Comment, ProcessingInstruction };

  struct Item {
    Kind kind = Kind::Text;
    // An instruction's text is its target followed by its data.
    std::uint32_t targetLength = 0;
    std::wstring text;  // the text, the comment, or the instruction's target and data
    NQxXmlHandle element;

    Item() = default;
    Item(Kind k, std::wstring t) : kind(k), text(std::move(t)) {}
    explicit Item(NQxXmlHandle child)
        : kind(Kind::Element), element(std::move(child)) {}
    static Item Instruction(std::wstring_view target, std::wstring_view data) {
      if (target.size() > UINT32_MAX) throw std::length_error("an instruction target is too long");
      Item item(Kind::ProcessingInstruction, std::wstring());
      item.targetLength = static_cast<std::uint32_t>(target.size());
      item.text.reserve(target.size() + data.size());
      item.text.append(target).append(data);
      return item;
    }
    Item(const Item& other)
        : kind(other.kind),
          targetLength(other.targetLength),
          text(other.text),
          element(other.element ? NQxXmlNewHandle(*other.element) : nullptr) {}
    Item& operator=(const Item& other) {
      if (this != &other) *this = Item(other);
      return *this;
    }
    Item(Item&&) noexcept = default;
    Item& operator=(Item&&) noexcept = default;
    ~Item() = default;

    std::wstring_view target() const { return std::wstring_view(text).substr(0, targetLength); }
    std::wstring_view data() const { return std::wstring_view(text).substr(targetLength); }
  };

  NQxXmlNode() = default;
  // Copies the whole subtree, and destroys it, level by level with a list of
  // its own instead of by recursion: a caller may build a chain of elements far
  // deeper than the stack would allow.
  NQxXmlNode(const NQxXmlNode& other);
  NQxXmlNode(NQxXmlNode&&) noexcept = default;
  NQxXmlNode& operator=(const NQxXmlNode& other);
  NQxXmlNode& operator=(NQxXmlNode&&) noexcept = default;
  ~NQxXmlNode();

  using Content = std::vector<Item, NQxXmlPoolAllocator<Item>>;

  std::wstring name;
  NQxXmlAttributeList attributes;
  Content content;
  // The last search of a subtree that passed this node (NQxXmlElement::holds):
  // each search takes a new number, so no node needs unmarking afterwards.
  mutable std::uint64_t searched = 0;
  NQxXmlNameIndex names;

  // The position in content of the first child element of that name, or
  // content.size() when there is none.
  std::size_t findChild(std::wstring_view name) const;
  // Appends a child element's item.
  void appendChild(NQxXmlHandle child);

  // Adds text after the last item, joining it to text already there.
  void appendText(std::wstring_view text) {
    if (text.empty()) return;
    if (!content.empty() && content.back().kind == Kind::Text)
      content.back().text += text;
    else
      content.emplace_back(Kind::Text, std::wstring(text));
  }
  void appendText(std::wstring&& text) {
    if (text.empty()) return;
    if (!content.empty() && content.back().kind == Kind::Text)
      content.back().text += text;
    else
      content.emplace_back(Kind::Text, std::move(text));
  }

  // The element's own text: its text items joined.
  std::wstring ownText() const {
    std::wstring joined;
    for (const Item& item : content)
      if (item.kind == Kind::Text) joined += item.text;
    return joined;
  }
  bool hasOwnText() const { return std::any_of(content.begin(), content.end(), isText); }

  // The first text item takes the text (a new one goes first when there is
  // none); every other text item goes. Empty text removes them all. Child
  // handles move with their items, so they keep their addresses.
  void setOwnText(std::wstring_view text) {
    names.table.reset();  // positions of child elements move
    auto first = std::find_if(content.begin(), content.end(), isText);
    if (text.empty()) {
      content.erase(std::remove_if(first, content.end(), isText), content.end());
    } else if (first == content.end()) {
      content.emplace(content.begin(), Kind::Text, std::wstring(text));
    } else {
      first->text.assign(text);
      content.erase(std::remove_if(first + 1, content.end(), isText), content.end());
    }
  }

 private:
  static bool isText(const Item& item) { return item.kind == Kind::Text; }
};

// The node behind an element. A moved-from element reads as empty and gets a
// new node when it is changed.
NQxXmlNode& NQxXmlNodeOf(NQxXmlElement& element);
const NQxXmlNode& NQxXmlNodeOf(const NQxXmlElement& element);
// A new node, in the pool.
std::shared_ptr<NQxXmlNode> NQxXmlNewNode();
std::shared_ptr<NQxXmlNode> NQxXmlNewNode(const NQxXmlNode& copied);
// Takes the node out of the element, which is left empty.
std::shared_ptr<NQxXmlNode> NQxXmlNodeRelease(NQxXmlElement& element);
