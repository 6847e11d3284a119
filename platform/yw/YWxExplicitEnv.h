#pragma once
// A part document's explicit (construction) environment: the place where
// imported bodies that are not yet solid features are kept. It must be
// initialised before use; its construction folder is initialised on its own.
// Its root collector holds the bodies added to it (YWxAddEntitiesRequest).
//  1. Initialize() (journaled "YWxExplicitEnv::Initialize") makes the root
//     collector;
//  2. InitializeConstructionFolder() (journaled);
//  3. GetRootCollector(): null before Initialize; fails (null) as
//     "YWxExplicitEnv::GetRootCollector".
#include <vector>

#include "platform/kernel/PYxTypes.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yw/YWxCollector.h"

class NHeSegment;

class YWxExplicitEnv {
 public:
  explicit YWxExplicitEnv(NHeSegment* segment) : m_segment(segment) {}

  bool IsInitialized() const { return m_initialized; }
  void Initialize();
  bool IsConstructionFolderInitialized() const { return m_folderInitialized; }
  void InitializeConstructionFolder();
  NHeRef<YWxCollector> GetRootCollector() const;

 private:
  NHeSegment* m_segment;
  bool m_initialized = false;
  bool m_folderInitialized = false;
  NHeRef<YWxCollector> m_root;
};
