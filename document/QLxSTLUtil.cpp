#include "document/QLxSTLUtil.h"

namespace QLxSTLUtil {
namespace {

// Live guards; the flag is on while any is alive.
int g_liveGuards = 0;

}  // namespace

ProducingSTLFlag::ProducingSTLFlag() { ++g_liveGuards; }
ProducingSTLFlag::~ProducingSTLFlag() { --g_liveGuards; }
bool ProducingSTLFlag::IsOn() { return g_liveGuards > 0; }

}  // namespace QLxSTLUtil
