#pragma once
// What an NQxXmlElement handle points at: one element's qualified name, its
// attributes in document order (namespace declarations among them, as
// "xmlns"/"xmlns:p" attributes) and its content in document order. Only the
// element's own files use it.
//
// Content items are text (never two in a row, never empty), comments,
// processing instructions and child elements. A child element item holds its
// own handle, so the child node may be shared with other trees; copying a node
// copies its children deeply.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/zox/NQxXmlElement.h"

struct NQxXmlNode {
  enum class Kind { Element, Text, Comment, ProcessingInstruction };

  struct Item {
    Kind kind = Kind::Text;
    std::wstring text;    // the text, comment or instruction data
    std::wstring target;  // the instruction's target
    std::unique_ptr<NQxXmlElement> element;

    Item() = default;
    Item(Kind k, std::wstring t, std::wstring tg = {})
        : kind(k), text(std::move(t)), target(std::move(tg)) {}
    explicit Item(std::unique_ptr<NQxXmlElement> child)
        : kind(Kind::Element), element(std::move(child)) {}
    Item(const Item& other)
        : kind(other.kind),
          text(other.text),
          target(other.target),
          element(other.element ? std::make_unique<NQxXmlElement>(*other.element) : nullptr) {}
    Item& operator=(const Item& other) {
      if (this != &other) *this = Item(other);
      return *this;
    }
    Item(Item&&) noexcept = default;
    Item& operator=(Item&&) noexcept = default;
    ~Item() = default;
  };

  std::wstring name;
  std::vector<std::pair<std::wstring, std::wstring>> attributes;
  std::vector<Item> content;

  // Adds text after the last item, joining it to text already there.
  void appendText(std::wstring_view text) {
    if (text.empty()) return;
    if (!content.empty() && content.back().kind == Kind::Text)
      content.back().text += text;
    else
      content.emplace_back(Kind::Text, std::wstring(text));
  }

  // The element's own text: its text items joined.
  std::wstring ownText() const {
    std::wstring joined;
    for (const Item& item : content)
      if (item.kind == Kind::Text) joined += item.text;
    return joined;
  }
  bool hasOwnText() const {
    for (const Item& item : content)
      if (item.kind == Kind::Text) return true;
    return false;
  }

  // The first text item takes the text (a new one goes first when there is
  // none); every other text item goes. Empty text removes them all.
  void setOwnText(std::wstring_view text) {
    std::vector<Item> kept;
    kept.reserve(content.size() + 1);
    bool placed = text.empty();
    for (Item& item : content) {
      if (item.kind != Kind::Text) {
        kept.push_back(std::move(item));
      } else if (!placed) {
        item.text = text;
        kept.push_back(std::move(item));
        placed = true;
      }
    }
    if (!placed) kept.emplace(kept.begin(), Kind::Text, std::wstring(text));
    content = std::move(kept);
  }
};

// The node behind an element. A moved-from element reads as empty and gets a
// new node when it is changed.
NQxXmlNode& NQxXmlNodeOf(NQxXmlElement& element);
const NQxXmlNode& NQxXmlNodeOf(const NQxXmlElement& element);
