// Names, plain texts and annotation texts of QLxStrUtils.
#include <cstdint>
#include <cwctype>
#include <set>
#include <vector>

#include "platform/lw/LWxStringUtil.h"
#include "platform/lw/LWxTextCollection.h"
#include "platform/nhe/NHeStaticInterfaceSet.h"
#include "platform/wn/WNxDimTextUtil.h"
#include "platform/zox/ZOx.h"
#include "services/QLxStrUtils.h"

namespace {

// Both group-name helpers load this message on each call, so a name is judged and repaired by the
// same list of characters.
constexpr DWORD kGroupNameForbiddenCharacters = 0x604B2E04;

// Ids of the strings of a text collection that the simple string leaves out.
bool isSkippedStringId(int id) {
  // Ids 35 to 39 are kept, although they lie between skipped ones. Only strings of a text
  // collection are tested; plain fragments pass without this filter.
  switch (id) {
    case 33: case 34: case 40: case 41: case 42: case 43: return true;
    default: return false;
  }
}

// The depth-first search of FindKNxString. `visiting` holds the collections on
// the current path, so a collection that (wrongly) contains itself ends the
// search there instead of recursing without end.
NHeRef<KNxString> find(const NHeRef<KNxBaseString>& base, int id, std::set<std::uint64_t>& visiting) {
  if (!base.HasTarget()) return {};
  NHeRef<LWxTextCollection> collection(base);
  // The insert reports false for a serial already on the path, so a repeated collection is not
  // opened again and goes straight to the id test at the end.
  if (collection.HasTarget() && visiting.insert(base.GetSerial()).second) {
    NHeRef<KNxString> found;
    NHeRef<KNxBaseString> direct = collection->GetString(id);
    // A string the collection gives for the id settles the search: only that branch is followed,
    // and the other strings are not tried even if it yields nothing.
    if (direct.HasTarget()) {
      found = find(direct, id, visiting);
    } else {
      std::vector<NHeRef<KNxBaseString>> strings;
      collection->GetAllStrings(strings);
      for (const auto& string : strings) {
        found = find(string, id, visiting);
        if (found.HasTarget()) break;
      }
    }
    // Leaving a collection takes it off the path, so one that hangs under two parents is searched
    // under both. Without this the second visit would be taken for a cycle.
    visiting.erase(base.GetSerial());
    if (direct.HasTarget() || found.HasTarget()) return found;
  }
  // Reached by a node that is no collection, by a repeated collection and by one whose strings
  // gave nothing, so contents win over the container's own id.
  return base->GetId() == id ? NHeRef<KNxString>(base) : NHeRef<KNxString>();
}

}  // namespace

namespace QLxStrUtils {

bool IsInvalidGroupName(const std::wstring& name) {
  std::wstring forbidden = ZOx::LoadZOxMessage(kGroupNameForbiddenCharacters);
  // A message that loads empty forbids nothing, and every name passes.
  return !forbidden.empty() && name.find_first_of(forbidden) != std::wstring::npos;
}

std::wstring Replace_Bad_Group_Chars(const std::wstring& name) {
  std::wstring forbidden = ZOx::LoadZOxMessage(kGroupNameForbiddenCharacters);
  std::wstring out = name;
  if (forbidden.empty()) return out;
  // One character replaces one, so the length stays: with ? in the list, a?b becomes a_b.
  for (wchar_t& c : out)
    if (forbidden.find(c) != std::wstring::npos) c = L'_';
  return out;
}

bool IsWhiteSpaceOrEmptyString(const std::wstring& text) {
  for (wchar_t c : text)
    if (!std::iswspace(static_cast<wint_t>(c))) return false;
  return true;
}

std::wstring ConstructStringFromAttributes(const std::wstring& name, const std::wstring& value) {
  return L"$N$" + name + L"$V$" + value;
}

std::wstring ConvertToSimpleString(NHeRef<LWxComplexString> text, YKxSceneDoc* document) {
  // The cast gives null for a missing interface as well as for one of another type, so one test
  // covers both.
  auto* util = dynamic_cast<WNxDimTextUtil*>(NHeStaticInterfaceSet::GetInterface(ZOxGuidForWNxDimTextUtil));
  if (!util) return {};
  std::wstring result;
  int lines = util->GetNumberOfLines(text);
  for (int line = 0; line < lines; ++line) {
    NHeRef<LWxComplexString> lineString = util->GetLineString(text, line);
    if (!lineString.HasTarget()) continue;
    std::vector<LWxLineFrag> frags;
    lineString->GetLineFrags(frags);
    for (const LWxLineFrag& frag : frags) {
      NHeRef<LWxTextCollection> collection = frag.GetTextCollection();
      if (!collection.HasTarget()) {
        std::wstring part = frag.GetText();
        LWxStringUtil::ConvertWholeStringToUnicode(part, document, frag.GetFont());
        result += part;
        continue;
      }
      std::vector<NHeRef<KNxBaseString>> strings;
      collection->GetAllStrings(strings);
      for (const auto& string : strings) {
        NHeRef<KNxString> plain(string);
        // An entry that does not convert to a KNxString is passed over, not searched for strings
        // of its own.
        if (!plain.HasTarget() || isSkippedStringId(plain->GetId())) continue;
        std::wstring part = plain->GetParaValue();
        LWxStringUtil::ConvertWholeStringToUnicode(part, document, plain->GetFont());
        result += part;
      }
    }
  }
  return result;
}

NHeRef<KNxString> FindKNxString(NHeRef<KNxBaseString> base, int id) {
  std::set<std::uint64_t> visiting;
  return find(base, id, visiting);
}

void ConvertVqgdtTextToUnicode(std::wstring& text, YKxSceneDoc* document) {
  LWxStringUtil::ConvertVqgdtTextToUnicode(text, document);
}

void ConvertWholeStringToUnicode(std::wstring& text, YKxSceneDoc* document, int font) {
  LWxStringUtil::ConvertWholeStringToUnicode(text, document, font);
}

void RemoveFontTokens(std::wstring& text) { LWxStringUtil::RemoveFontTokens(text); }

}  // namespace QLxStrUtils
