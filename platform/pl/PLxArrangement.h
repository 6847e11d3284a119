#pragma once
// An arrangement of a document's browser tree (the order and grouping its
// entries are shown in), named by the host's number. A plain value.
class PLxArrangement {
 public:
  constexpr explicit PLxArrangement(int id = 0) : m_id(id) {}
  constexpr int GetId() const { return m_id; }

 private:
  int m_id;
};
