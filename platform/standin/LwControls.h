#pragma once
// Test controls of annotation texts (platform/lw): text collections and
// multi-line complex strings, all created in a given segment (a document's
// segment, or a free-standing one the test owns). The design-data strings they
// hold come from standin::NewKNxString (KnControls.h).
//   NHeSegment segment;
//   auto* text = standin::NewComplexString(&segment, 7, {
//       {standin::Frag(L"12.5", 0), standin::Frag(L"n", kLWxVqgdtFont)},
//       {standin::Frag(collection)}});
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/kn/KNxBaseString.h"
#include "platform/lw/LWxComplexString.h"
#include "platform/lw/LWxTextCollection.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/win/WinTypes.h"

namespace standin {

// A collection of the given strings, in order.
LWxTextCollection* NewTextCollection(NHeSegment* segment, int id,
                                     std::initializer_list<KNxBaseString*> strings = {});

// Fragments of a line: plain text in a font, or a text collection.
LWxLineFrag Frag(const std::wstring& text, LONG font = 0);
LWxLineFrag Frag(LWxTextCollection* collection);

// A text with one line string (a LWxComplexString of the same id) per list of
// fragments.
LWxComplexString* NewComplexString(NHeSegment* segment, int id,
                                   const std::vector<std::vector<LWxLineFrag>>& lines);

}  // namespace standin
