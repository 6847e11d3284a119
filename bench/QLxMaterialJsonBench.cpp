// How the material JSON reader and writer scale with the size of a material
// file (1 to 10 MiB), beside cJSON parsing and printing the same text alone.
// Each file holds two materials with an integer array of 100,000 entries per
// MiB (a million each at 10 MiB, a little over half the bytes) and fills the
// rest with small materials, all connected to one shared base material. Every run reports bytes
// per second over the text, so sizes and the four runs compare directly.
#include <benchmark/benchmark.h>
#include <cjson/cJSON.h>

#include <map>
#include <string>
#include <vector>

#include "document/QLxJsonUtils.h"
#include "platform/standin/Controls.h"
#include "platform/standin/TalvoranControls.h"

namespace {

namespace assets = talvoran::platform::assets;
using UTF8String = talvoran::platform::core::string::UTF8String;

constexpr std::size_t kMiB = std::size_t{1} << 20;
const char* const kSchema = "GenericSchema";
const char* const kLibrary = "bench-lib";

// Resets first, so that repeated calls start from the same state. The property names listed here
// are the ones looked up when materials are filled below, so a rename has to be made in both
// places.
void PrepareLibrary() {
  standin::Reset();
  standin::AddAssetLibrary(kLibrary, 15);
  standin::AddAssetSchema(kSchema, {{"BaseSchema", 2, 0},
                                    {"AssetLibID", 2, 0},
                                    {"note", 2, 0},
                                    {"visible", 5, 0},
                                    {"count", 6, 0},
                                    {"size", 7, 0},
                                    {"tint", 8, 0},
                                    {"mode", 10, 0},
                                    {"uid", 11, 0},
                                    {"base", 12, 0}});
}

// Kind has to be an interface that the named property's value implements, as the cast result is
// used directly. The count is set before the entries: two strings give a count of 2 and writes at
// indices 0 and 1.
template <class Kind, class T>
void Fill(assets::IAssetInstance* instance, const char* name, const std::vector<T>& entries) {
  auto* value = dynamic_cast<Kind*>(instance->GetProperty(name)->GetValue());
  value->SetCount(static_cast<int>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) value->SetValue(static_cast<int>(i), entries[i]);
}

assets::IAssetInstance* NewMaterial(const std::string& tag) {
  assets::IAssetLibraryManager* manager = assets::GetIAssetLibraryManager();
  assets::IAssetInstance* instance = manager->NewInstance(manager->GetSchema(kSchema), kLibrary, tag);
  Fill<assets::IStringValue>(instance, "BaseSchema", std::vector<UTF8String>{kSchema});
  Fill<assets::IStringValue>(instance, "AssetLibID", std::vector<UTF8String>{kLibrary});
  return instance;
}

// The index m goes into the tag, count and uid, so the text grows slightly with its digits. The
// size repeats every 1,000 materials: m = 1,500 gives 0.25 * 500 = 125.
assets::IAssetInstance* NewSmallMaterial(std::size_t m, assets::IAssetInstance* base) {
  assets::IAssetInstance* material = NewMaterial("m" + std::to_string(m));
  Fill<assets::IStringValue>(material, "note", std::vector<UTF8String>{"brushed", "satin"});
  Fill<assets::IBooleanValue>(material, "visible", std::vector<bool>{true});
  Fill<assets::IIntegerValue>(material, "count", std::vector<std::int32_t>{static_cast<std::int32_t>(m)});
  Fill<assets::IScalarValue>(material, "size", std::vector<double>{0.25 * static_cast<double>(m % 1000), 1.5});
  Fill<assets::IColorValue>(material, "tint", std::vector<assets::Color>{{0.2, 0.4, 0.6, 1}});
  Fill<assets::IChoiceListValue>(material, "mode", std::vector<std::int32_t>{3});
  Fill<assets::IUuidValue>(material, "uid", std::vector<UTF8String>{"0b6c3f1e-" + std::to_string(m)});
  material->GetProperty("base")->SetConnectionCount(1);
  material->GetProperty("base")->Connect(base);
  return material;
}

// Declared ahead because MakeMaterials measures materials by writing them.
std::string Write(const std::vector<assets::IAssetInstance*>& top);

// The top-level materials of a file of about `mib` MiB, made in the stand-in.
std::vector<assets::IAssetInstance*> MakeMaterials(std::size_t mib) {
  std::vector<assets::IAssetInstance*> top;
  assets::IAssetInstance* base = NewMaterial("base");
  top.push_back(base);
  // The bytes of one small material, from a sample of them.
  std::vector<assets::IAssetInstance*> sample = top;
  for (std::size_t m = 0; m < 100; ++m) sample.push_back(NewSmallMaterial(m, base));
  // Both texts contain the base material, so the difference leaves the 100 small ones, and
  // dividing gives their average size. The sample materials are not put into top.
  const std::size_t perSmall = (Write(sample).size() - Write(top).size()) / 100;
  std::size_t arrayBytes = 0;
  for (int a = 0; a < 2; ++a) {
    assets::IAssetInstance* big = NewMaterial("big" + std::to_string(a));
    std::vector<std::int32_t> entries(mib * 100'000);
    // One digit per entry keeps the array's bytes proportional to its length.
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = static_cast<std::int32_t>(i % 10);
    Fill<assets::IIntegerValue>(big, "count", entries);
    top.push_back(big);
    arrayBytes += Write({big}).size();
  }
  const std::size_t wanted = mib * kMiB;
  // Adds a small material only while the estimate including it still fits. With 600,000 array
  // bytes, 1,000 per small material and 1,048,576 wanted, m = 447 gives 1,048,000 and m = 448
  // would give 1,049,000, so 448 are added. The base is left out of the estimate, so the size is
  // approximate.
  for (std::size_t m = 0; arrayBytes + (m + 1) * perSmall <= wanted; ++m) top.push_back(NewSmallMaterial(m, base));
  return top;
}

std::string Write(const std::vector<assets::IAssetInstance*>& top) {
  QLxJsonUtils::LustrinToJSON writer;
  for (assets::IAssetInstance* instance : top) writer.ObserveInstance(instance);
  UTF8String text;
  std::vector<QLxJsonUtils::LustrinToJSON::FileReference> references;
  writer.Generate(text, references);
  return text.str();
}

// The returned reference stays valid while other sizes are added, because a std::map does not move
// its elements. The cache also spares the repeated calls the benchmark library makes to settle its
// iteration count.
const std::string& MaterialFile(std::size_t mib) {
  static std::map<std::size_t, std::string> files;
  auto it = files.find(mib);
  if (it == files.end()) {
    PrepareLibrary();
    it = files.emplace(mib, Write(MakeMaterials(mib))).first;
    standin::Reset();
  }
  return it->second;
}

void ReportRate(benchmark::State& state, const std::string& text) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
  // The real size of the text, which can differ a little from the size asked for.
  state.counters["MiB"] = static_cast<double>(text.size()) / static_cast<double>(kMiB);
}

void BM_LibraryParse(benchmark::State& state) {
  const std::string& text = MaterialFile(static_cast<std::size_t>(state.range(0)));
  const UTF8String input(text);
  for (auto _ : state) {
    // Each read gets a freshly prepared library, with the preparation kept out of the time.
    state.PauseTiming();
    PrepareLibrary();
    state.ResumeTiming();
    QLxJsonUtils::LustrinFromJSON reader;
    benchmark::DoNotOptimize(reader.Parse(input));
  }
  ReportRate(state, text);
  standin::Reset();
}

void BM_LibraryGenerate(benchmark::State& state) {
  const std::string& text = MaterialFile(static_cast<std::size_t>(state.range(0)));
  // Has to follow MaterialFile, whose reset would otherwise undo this preparation. The materials
  // are built once and written anew by each round.
  PrepareLibrary();
  const std::vector<assets::IAssetInstance*> top = MakeMaterials(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(Write(top));
  ReportRate(state, text);
  standin::Reset();
}

void BM_cJSONParse(benchmark::State& state) {
  const std::string& text = MaterialFile(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) cJSON_Delete(cJSON_Parse(text.c_str()));
  ReportRate(state, text);
}

void BM_cJSONPrint(benchmark::State& state) {
  // Parsed once outside the loop, so only printing and freeing the buffer are timed. The rate is
  // taken over the input text, not over what cJSON prints.
  const std::string& text = MaterialFile(static_cast<std::size_t>(state.range(0)));
  cJSON* tree = cJSON_Parse(text.c_str());
  for (auto _ : state) {
    char* printed = cJSON_Print(tree);
    benchmark::DoNotOptimize(printed);
    cJSON_free(printed);
  }
  cJSON_Delete(tree);
  ReportRate(state, text);
}

}  // namespace

BENCHMARK(BM_LibraryParse)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cJSONParse)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibraryGenerate)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_cJSONPrint)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);
