#pragma once
// A filter a fragment query passes each candidate object through; a query
// given no filter (null) keeps every candidate.
class KNxObject;

class KNxObjectFilter {
 public:
  virtual ~KNxObjectFilter() = default;
  virtual bool Accept(const KNxObject& object) const = 0;
};
