#pragma once
// A host presentation document (document type 3): its explosion set, when it
// has one, names explosions (presentation views), each with the design view
// and positional representation it shows and the assembly it explodes.
//   QJxExplosionSet* set = doc->GetExplosionSet();   // null: none
//   const QJxExplosion* view = set->FindExplosion(L"Explosion1");  // null: none
#include <memory>
#include <string>
#include <vector>

#include "platform/kn/KNxAssembly.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxSceneDoc.h"

struct QJxExplosion {
  std::wstring name;
  std::wstring designViewName;
  std::wstring positionalRepName;
  NHeRef<KNxAssembly> rootAssembly;
};

class QJxExplosionSet {
 public:
  const QJxExplosion* FindExplosion(const std::wstring& name) const {
    for (const QJxExplosion& explosion : m_explosions)
      if (explosion.name == name) return &explosion;
    return nullptr;
  }
  void AddExplosion(QJxExplosion explosion) { m_explosions.push_back(std::move(explosion)); }

 private:
  std::vector<QJxExplosion> m_explosions;
};

class QJxExplosionDoc : public YKxSceneDoc {
 public:
  QJxExplosionDoc(const std::wstring& path, const std::wstring& title)
      : YKxSceneDoc(kYKxPresentationDocument, path, title) {}

  QJxExplosionSet* GetExplosionSet() { return m_set.get(); }
  // Made on the first ask with `create`.
  QJxExplosionSet* GetExplosionSet(bool create) {
    if (!m_set && create) m_set = std::make_unique<QJxExplosionSet>();
    return m_set.get();
  }

 private:
  std::unique_ptr<QJxExplosionSet> m_set;
};
