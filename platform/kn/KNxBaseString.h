#pragma once
// Base of the host's stored strings: a design-data string (KNxString), a text
// collection (LWxTextCollection) or an annotation's formatted text
// (LWxComplexString). Each carries an id that names its role inside the text it
// belongs to; ids may be negative. Passed by NHeRef; typed views tell the kinds
// apart.
#include "platform/nhe/NHeIDed.h"

class KNxBaseString : public NHeIDed {
 public:
  explicit KNxBaseString(int id) : m_id(id) {}

  int GetId() const { return m_id; }

 private:
  int m_id;
};
