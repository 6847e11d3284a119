#pragma once
// The small status code of document operations: 0 success, 5 failure, and
// the failures of one kind of work feature that the work-feature import
// reports from its creators.
enum eQLxStatus : int {
  kQLxStatusSuccess = 0,
  kQLxStatusWorkPointFailed = 2,
  kQLxStatusWorkAxisFailed = 3,
  kQLxStatusWorkPlaneFailed = 4,
  kQLxStatusFailed = 5,
  kQLxStatusCoordSysFailed = 6,
};
