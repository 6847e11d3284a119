#include "platform/gv/GVxIncludeWireBodiesReq.h"

#include "platform/standin/FailurePoint.h"

// Execute and ValidateInputs fail by the request's class name (see YKxChangeRequest.h).
const standin::detail::FailurePoint g_failsGVxIncludeWireBodiesReq{"GVxIncludeWireBodiesReq",
                                                                   "GVxIncludeWireBodiesReq::ValidateInputs"};
