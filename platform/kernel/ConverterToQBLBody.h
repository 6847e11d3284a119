#pragma once
// The kernel converter's view of the data interfaces it made while converting
// a body. It hands them out but does not own them: whoever asks deletes them.
//  - GetDataInterfaceCount(): how many it holds (null slots included);
//  - GetDataInterfaces(out): writes them to out[0 .. count - 1].
// QBLDataInterface counts the live ones (LiveCount), so a test sees what was
// deleted and what leaked.
#include <vector>

class QBLDataInterface {
 public:
  QBLDataInterface();
  virtual ~QBLDataInterface();
  QBLDataInterface(const QBLDataInterface&) = delete;
  QBLDataInterface& operator=(const QBLDataInterface&) = delete;
  static int LiveCount();
};

class ConverterToQBLBody {
 public:
  // Hands the converter an interface to hand out (null: an empty slot).
  void AddDataInterface(QBLDataInterface* dataInterface) { m_interfaces.push_back(dataInterface); }
  int GetDataInterfaceCount() const { return static_cast<int>(m_interfaces.size()); }
  void GetDataInterfaces(QBLDataInterface** out) const;

 private:
  std::vector<QBLDataInterface*> m_interfaces;
};
