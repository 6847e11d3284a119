#pragma once
// The slicing attribute of a scene node: how section planes cut what it shows.
// The mode values are the host's and are passed through unchanged.
#include "platform/jp/JPxSceneAttr.h"

class JPxSceneSlicingAttr : public JPxSceneAttr {
 public:
  enum ESlicingMode : int {
    kNoSlicing = 0,
    kSingleSlice = 1,
    kDoubleSlice = 2,
  };

  explicit JPxSceneSlicingAttr(ESlicingMode mode) : JPxSceneAttr(kSlicingKind), m_mode(mode) {}
  ESlicingMode GetSlicingMode() const { return m_mode; }

 private:
  ESlicingMode m_mode;
};
