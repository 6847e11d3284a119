/*
 * Defines the protected constructor and virtual destructor out of line, both defaulted.
 */
#include "platform/yk/YKxQLxOptionsManager.h"

YKxQLxOptionsManager::YKxQLxOptionsManager() = default;
YKxQLxOptionsManager::~YKxQLxOptionsManager() = default;
