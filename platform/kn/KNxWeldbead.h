#pragma once
// The weldbead component of a weldment assembly: its weld body and its
// cosmetic body (each empty until set), and the host's state query
// (GetWeldbeadState, false until set; its meaning is the host's).
#include "platform/kn/KNxBody.h"
#include "platform/kn/KNxComponent.h"
#include "platform/nhe/NHeRef.h"

class KNxWeldbead : public KNxComponent {
 public:
  KNxWeldbead() = default;

  NHeRef<KNxBody> GetWeldBody() const { return m_weldBody; }
  void SetWeldBody(const NHeRef<KNxBody>& body) { m_weldBody = body; }
  NHeRef<KNxBody> GetCosmeticBody() const { return m_cosmeticBody; }
  void SetCosmeticBody(const NHeRef<KNxBody>& body) { m_cosmeticBody = body; }
  bool GetWeldbeadState() const { return m_state; }
  void SetWeldbeadState(bool state) { m_state = state; }

 private:
  NHeRef<KNxBody> m_weldBody;
  NHeRef<KNxBody> m_cosmeticBody;
  bool m_state = false;
};
