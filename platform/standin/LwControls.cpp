/*
 * Assembles annotation texts bottom-up: strings go into a collection, text or collections into
 * fragments, and fragments into the lines of a complex string. Collections and complex strings are
 * created in the caller's segment, while fragments are plain values.
 */
#include "platform/standin/LwControls.h"

namespace standin {

LWxTextCollection* NewTextCollection(NHeSegment* segment, int id,
                                     std::initializer_list<KNxBaseString*> strings) {
  if (!segment) return nullptr;
  auto* collection = segment->Create<LWxTextCollection>(id);
  for (KNxBaseString* string : strings) collection->AddString(NHeRef<KNxBaseString>(string));
  return collection;
}

LWxLineFrag Frag(const std::wstring& text, LONG font) { return LWxLineFrag(text, font); }

LWxLineFrag Frag(LWxTextCollection* collection) {
  return LWxLineFrag(NHeRef<LWxTextCollection>(collection));
}

LWxComplexString* NewComplexString(NHeSegment* segment, int id,
                                   const std::vector<std::vector<LWxLineFrag>>& lines) {
  if (!segment) return nullptr;
  auto* text = segment->Create<LWxComplexString>(id);
  for (const auto& frags : lines) {
    // Each inner list becomes its own line object, so {{a, b}, {c}} gives two lines, and an empty
    // inner list still gives a line without fragments.
    auto* line = segment->Create<LWxComplexString>(id);
    for (const LWxLineFrag& frag : frags) line->AddFrag(frag);
    text->AddLine(NHeRef<LWxComplexString>(line));
  }
  return text;
}

}  // namespace standin
