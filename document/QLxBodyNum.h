#pragma once
// A count record that travels with the queue of imported bodies; carried
// along as it is, never read here.
class QLxBodyNum {
 public:
  int m_count = 0;
};
