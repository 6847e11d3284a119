/*
 * Resets by assigning a fresh block, so the private texts are cleared too.
 */
#include "platform/jl/JLxAssociativeImportOptions.h"

void JLxAssociativeImportOptions::SetAllToUnsupportedValue() { *this = JLxAssociativeImportOptions(); }
