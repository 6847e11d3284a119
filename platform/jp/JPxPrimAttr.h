#pragma once
// A primitive attribute of a display-list item: how the item's primitives are
// drawn. Each class answers its kind (2 colour and material, 5 line style) and
// is made in the item's segment, then pushed onto the item's stack.
#include "platform/nhe/NHeIDed.h"

class JPxPrimAttr : public NHeIDed {
 public:
  enum EKind : int {
    kColorMaterialKind = 2,
    kLineStyleKind = 5,
  };

  explicit JPxPrimAttr(int kind) : m_kind(kind) {}
  int GetKind() const { return m_kind; }

 private:
  int m_kind;
};
