#pragma once
// Saving a body: pyx::save(body, path, text, version) writes the body to the
// 8-bit path (opened as pyx::file_open does, mode "w") in this kernel's text
// form; true when it was written. Only the text form exists, so text false
// fails, and so do a null body, a path that does not open, and a test's ask
// ("pyx::save"). Journals "pyx::save <tag> <path>".
//
// The text form, one entity a line, numbers with 17 significant digits, texts
// quoted as PYxSaveText.h says:
//   qlx-brep 1 <version>
//   body <tag>
//   lump <tag> / shell <tag>
//   face <tag> <surface> forward|reversed
//   loop <tag>
//   coedge <tag> edge <tag> forward|reversed partner <tag>
//   edge <tag> <curve> range <start> <end> vertices <tag> <tag>
//   vertex <tag> <x> <y> <z>
//   end
// Lumps, shells, faces with their loops and coedges come in walk order, then
// the edges (wire edges included), then the vertices. A missing entity is tag
// 0. <surface> is "<kind> origin <3> axis <3> x-axis <3> radius minor half-angle"
// with kind plane, cylinder, cone or torus; <curve> is "<kind> origin <3>
// direction <3> x-axis <3> radius points <n> <3 each>" with kind line,
// circle or other. After an entity's line, each of its attributes in order:
// "  attribute <kind> <values>".
#include "platform/kernel/PYxTypes.h"

namespace pyx {

bool save(const PYxBODY& body, const char* path, bool text, double version);

}  // namespace pyx
