#pragma once
// An XML element of the utility library: a qualified name ("xsl:template"),
// attributes in order and mixed content (text, comments, processing
// instructions and child elements in document order, blank text included). The
// element is a handle to a node; children are shared nodes.
//
//  1. NQxXmlElement file(L"File"); output.push_back(file); appends file's very
//     node, so whatever is added to file later shows in output's tree too. One
//     node may sit in several trees; appending an element to itself or into its
//     own subtree throws std::invalid_argument.
//  2. file[L"Type"] = L"Part"; file[L""] = 3; file.text(L"..."): attributes and
//     the element's own text (the attribute with the empty name is that text,
//     see NQxXmlAttribute.h).
//  3. for (auto it = e.begin(); it != e.end(); ++it), e.find(L"Type"), e.size():
//     the child elements only, in order. An iterator stays valid while children
//     are appended (end() does not); whatever removes content (text(),
//     erase_attribute(L""), load, assigning the element) invalidates it.
//     Assigning through an iterator (*it = other) puts other (a copy, or the
//     node itself when moved) in that child's place.
//  4. e.load(path) / e.loadXml(text) makes e the document's root element, in
//     place (trees holding e's node see it); on failure e is empty (as
//     default-constructed) and the call answers false. e.save(path) writes the
//     document; e.xml() gives the markup as wide text.
//
// Copying an element copies its whole subtree (the copy shares no node with the
// original); a moved-from element is empty. Copying, writing and destroying
// never recurse, so a tree of any depth a caller builds is safe. A loaded
// element keeps its namespace declarations, read back exactly as written, as
// "xmlns"/"xmlns:p" attributes, ahead of its other attributes (each group in
// document order). Output escapes & < > " (and in attribute values tab, CR and
// LF, in text CR) so that text and attribute values read back exactly. An
// element with no name writes only its content (its attributes are dropped).
// Elements are not safe to share between threads.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/zox/NQxXmlAttribute.h"

struct NQxXmlNode;

class NQxXmlElement {
 public:
  template <bool Const>
  class basic_iterator {
   public:
    using value_type = NQxXmlElement;
    using reference = std::conditional_t<Const, const NQxXmlElement&, NQxXmlElement&>;
    using pointer = std::conditional_t<Const, const NQxXmlElement*, NQxXmlElement*>;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;
    using node_type = std::conditional_t<Const, const NQxXmlNode, NQxXmlNode>;

    basic_iterator() = default;
    operator basic_iterator<true>() const requires(!Const) {
      return basic_iterator<true>(m_node, m_index);
    }

    reference operator*() const;
    pointer operator->() const { return &**this; }
    basic_iterator& operator++();
    basic_iterator operator++(int) {
      basic_iterator before = *this;
      ++*this;
      return before;
    }
    bool operator==(const basic_iterator&) const = default;

   private:
    friend class NQxXmlElement;
    friend class basic_iterator<!Const>;
    // Stands on the first child element at or after index.
    basic_iterator(node_type* node, std::size_t index);

    node_type* m_node = nullptr;
    std::size_t m_index = 0;
  };
  using iterator = basic_iterator<false>;
  using const_iterator = basic_iterator<true>;

  // Caps what load and loadXml read (bytes of the document as stored).
  static constexpr std::size_t kMaxDocumentBytes = 32u * 1024u * 1024u;
  // Caps the attributes (namespace declarations included) of one element that
  // load and loadXml accept: libxml2 checks each new attribute against all
  // before it, so the time grows with the square of their number (40,000 took
  // seconds).
  static constexpr std::size_t kMaxAttributes = 4096;

  NQxXmlElement();
  explicit NQxXmlElement(std::wstring name);
  NQxXmlElement(const NQxXmlElement& other);
  NQxXmlElement(NQxXmlElement&& other) noexcept;
  // Makes this element a new node, a copy of other's; trees that held the old
  // node keep it unchanged.
  NQxXmlElement& operator=(const NQxXmlElement& other);
  NQxXmlElement& operator=(NQxXmlElement&& other) noexcept;
  ~NQxXmlElement();

  const std::wstring& name() const;
  bool nameIsEqual(std::wstring_view name) const;

  // Replaces the element's own text: the first text item takes the new text (it
  // goes first when there is none), the other text items go; child elements,
  // comments and instructions stay where they are. Empty text removes it all.
  void text(std::wstring_view text);
  NQxXmlAttribute value() { return (*this)[L""]; }
  const NQxXmlAttribute value() const { return (*this)[L""]; }

  NQxXmlAttribute operator[](std::wstring_view name);
  const NQxXmlAttribute operator[](std::wstring_view name) const;
  // For the empty name: whether the element has text of its own.
  bool attribute_exists(std::wstring_view name) const;
  // Answers whether there was such an attribute (for the empty name: text).
  bool erase_attribute(std::wstring_view name);

  void push_back(const NQxXmlElement& child);
  std::size_t size() const;
  iterator begin();
  iterator end();
  const_iterator begin() const;
  const_iterator end() const;
  iterator find(std::wstring_view name);
  const_iterator find(std::wstring_view name) const;

  // Reads a file by its Windows path, in the encoding it declares (UTF-8 or
  // UTF-16 by its byte order mark otherwise). The document may hold no DTD;
  // outside resources (entities, includes, the network) are never read; a file
  // over kMaxDocumentBytes is refused unread, and so is nesting deeper than 256
  // elements or an element with more than kMaxAttributes attributes. error,
  // when given, receives why a load failed.
  bool load(const std::wstring& path, std::wstring* error = nullptr);
  // The same from markup in wide text; an encoding the text declares is ignored.
  bool loadXml(std::wstring_view markup, std::wstring* error = nullptr);
  // Writes an XML declaration naming encoding, then the element. Only UTF-8 is
  // written (encoding "utf-8" in any case, or empty for "utf-8"); byteOrderMark
  // puts EF BB BF first. The file is replaced; a symbolic link in its place is
  // refused. Answers false (with error, when given) when the encoding is not
  // UTF-8, the element cannot be written (see xml) or the file cannot be.
  bool save(const std::wstring& path, std::string_view encoding = "utf-8",
            std::wstring* error = nullptr, bool byteOrderMark = false) const;
  // The markup of the element, without an XML declaration. Throws
  // std::invalid_argument when a name is not an XML name or some text holds a
  // character that XML 1.0 cannot carry (control characters, U+FFFE, U+FFFF,
  // surrogates).
  std::wstring xml() const;

 private:
  friend NQxXmlNode& NQxXmlNodeOf(NQxXmlElement& element);
  friend const NQxXmlNode& NQxXmlNodeOf(const NQxXmlElement& element);
  friend std::shared_ptr<NQxXmlNode> NQxXmlNodeRelease(NQxXmlElement& element);
  explicit NQxXmlElement(std::shared_ptr<NQxXmlNode> node);

  NQxXmlNode& self();
  const NQxXmlNode& self() const;
  bool holds(const NQxXmlNode* node) const;

  std::shared_ptr<NQxXmlNode> m_node;
};
