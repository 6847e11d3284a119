#pragma once
// One modifier of a design view: a stored object (made in the view's segment)
// with the host's type value, which says what it modifies (1 display
// configuration, 8 section, 32 and 64 global visibility, the others per class),
// and an option word of flags. A modifier that concerns a displayed object
// resolves to that object's scene path in a document: the path and the
// resolving call's own answer are the host's (standin::SetResolvedPath), and a
// modifier never resolved answers false with an empty path.
#include "platform/jp/JPxScenePath.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/win/WinTypes.h"

class YKxSceneDoc;
namespace standin::detail {
struct ModifierAccess;
}

class YKxDesignViewModifier : public NHeIDed {
 public:
  explicit YKxDesignViewModifier(ULONG type) : m_type(type) {}

  ULONG GetType() const { return m_type; }
  DWORD GetOptions() const { return m_options; }
  void SetOptions(DWORD options) { m_options = options; }
  // Fills the scene path the modifier applies to in the document.
  bool ResolveScenePath(YKxSceneDoc* document, JPxScenePath& path) const;

 private:
  friend struct standin::detail::ModifierAccess;

  ULONG m_type;
  DWORD m_options = 0;
  JPxScenePath m_path;
  bool m_resolves = false;
};
