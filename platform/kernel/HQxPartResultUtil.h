#pragma once
// The host's access to a part's modeling results. GetBodyManager gives the body
// manager of a part document's database: made empty on the first ask when
// `create` is true (null otherwise until made); kept per database, gone at
// standin::Reset.
#include "platform/kernel/HQxBodyManager.h"

class NHeDb;

namespace HQxPartResultUtil {
HQxBodyManager* GetBodyManager(const NHeDb* database, bool create);
}
