#pragma once
// The material and appearance JSON of the asset library: LustrinToJSON writes
// asset instances as one text, LustrinFromJSON makes instances from one.
#include "document/QLxJsonLustrinFromJSON.h"
#include "document/QLxJsonLustrinToJSON.h"
