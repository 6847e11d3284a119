/*
 * Renders an asset instance as text, so that a failed comparison in a test shows where two
 * instances differ. Describe prints the header and then steps through the properties, offering
 * each value to describeEntries once for every value kind it knows. The kind that matches the
 * value prints the entries and the others add nothing.
 */
#include "MaterialAssetsFixture.h"

#include <sstream>

namespace material_json {

namespace {
template <class Kind, class Print>
void describeEntries(std::ostringstream& out, assets::IValue* value, Print print) {
  // The cast picks the kind: a value of another type returns without output. Integers 3 and 5
  // print as [3, 5], and a matching value without entries prints as [], which differs from no
  // brackets at all.
  auto* entries = dynamic_cast<Kind*>(value);
  if (!entries) return;
  out << " [";
  for (int i = 0; i < entries->GetCount(); ++i) {
    // The entry type comes from the value interface itself, and the braces give it a defined value
    // before GetValue fills it.
    typename std::remove_reference_t<decltype(*entries)>::Entry entry{};
    entries->GetValue(i, entry);
    out << (i ? ", " : "");
    print(out, entry);
  }
  out << "]";
}
}  // namespace

std::string Describe(assets::IAssetInstance* instance) {
  std::ostringstream out;
  assets::IAsset& asset = instance->Asset();
  out << "tag=" << asset.GetTag().str() << " schema=" << (asset.GetSchema() ? asset.GetSchema()->GetName().str() : "")
      << "\n keywords:";
  for (int i = 0; i < asset.GetKeywordCount(); ++i) out << " " << asset.GetKeyword(i).str();
  out << "\n categories:";
  for (int i = 0; i < asset.GetCategoryCount(""); ++i) out << " " << asset.GetCategory(i, "").str();
  assets::IPropertyIterator* it = instance->NewPropertyIterator();
  for (it->Start(); it->IsValid(); it->Next()) {
    assets::IProperty* property = it->Current();
    assets::IValue* value = property->GetValue();
    out << "\n " << property->GetName().str() << " count=" << value->GetCount();
    // The quotes keep entries apart: one text holding a comma prints as "a, b", two texts as "a",
    // "b".
    auto text = [](std::ostringstream& o, const UTF8String& s) { o << '"' << s.str() << '"'; };
    auto plain = [](std::ostringstream& o, auto v) { o << v; };
    describeEntries<assets::IStringValue>(out, value, text);
    describeEntries<assets::IUriValue>(out, value, text);
    describeEntries<assets::IUuidValue>(out, value, text);
    describeEntries<assets::IBooleanValue>(out, value, plain);
    describeEntries<assets::IIntegerValue>(out, value, plain);
    describeEntries<assets::IChoiceListValue>(out, value, plain);
    describeEntries<assets::IScalarValue>(out, value, plain);
    describeEntries<assets::IColorValue>(out, value, [](std::ostringstream& o, const assets::Color& c) {
      o << "(" << c.r << " " << c.g << " " << c.b << " " << c.a << ")";
    });
    if (auto* scalar = dynamic_cast<assets::IScalarValue*>(value)) out << " unit=" << scalar->GetUnit();
    if (property->IsConnected()) {
      out << " ->";
      for (int i = 0; i < property->GetConnectedInstanceCount(); ++i)
        out << " " << property->GetConnectedInstance(i)->Tag().str();
    }
  }
  // The instance handed out the iterator and takes it back here; an early return added above would
  // skip this.
  instance->ReleasePropertyIterator(it);
  return out.str();
}

}  // namespace material_json
