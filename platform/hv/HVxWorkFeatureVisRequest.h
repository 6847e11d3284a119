#pragma once
// The work-feature visibility request of the host; here only its table of
// default visibilities per work-feature kind (kinds are the host's numbers).
// The host fills the table (standin::SetWorkFeatureDefaultVisibility); a kind
// not in it is hidden by default.
class HVxWorkFeatureVisRequest {
 public:
  static bool GetDefaultVisibility(int workFeatureKind);
};
