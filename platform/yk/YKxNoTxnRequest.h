#pragma once
// A change request that runs outside a host transaction (the open request of a
// translator is one). It behaves as YKxChangeRequest otherwise, except that its
// _PreExecute journals "YKxNoTxnRequest::_PreExecute" and fails (with
// YKX_E_REQUEST_FAILED) as "YKxNoTxnRequest::_PreExecute".
#include "platform/yk/YKxChangeRequest.h"

class YKxNoTxnRequest : public YKxChangeRequest {
 public:
  explicit YKxNoTxnRequest(
      NHeDBCommandClassificationStates classification = kNHeDBCommandUnclassified)
      : YKxChangeRequest(classification) {}

  const char* GetRequestName() const override { return "YKxNoTxnRequest"; }

 protected:
  ZOxResult _PreExecute(YKxSceneDoc* document) override;
};
