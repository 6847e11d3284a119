// How the cost of turning imported colour indices into face colours grows with
// the body: translators colour bodies of 100,000 faces, with a handful of
// colours and documents of a thousand styles. The styles are searched once per
// colour, so the time per face should stay flat as the body grows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "document/QLxVrnUtils.h"
#include "platform/kernel/HQxFFColorUtil.h"
#include "platform/kernel/PYxImportAttribute.h"
#include "platform/kernel/PYxPartition.h"
#include "platform/kernel/PYxTopologyWalk.h"
#include "platform/kernel/QBIEntityRgb.h"
#include "platform/standin/KernelControls.h"
#include "platform/standin/YkControls.h"

namespace {

constexpr int kColours = 10;
constexpr int kDocumentStyles = 1000;

// A colour value unlike the document's styles (their green is 0.5).
std::vector<double> colourValue(int index) { return {index / 10.0, 0.0, 1.0}; }

// Gives every face back the RGB colour the import removes, and takes off the
// face colours it attached.
void restore(const PYxBODY& body) {
  PYxPartitionScope scope(body->partition());
  for (FACE* face : pyx::get_all_faces(body)) QBI_set_entity_rgb(face, {0.5, 0.5, 0.5});
  HQxFFColorUtil::StripFFColorAttrib(body);
}

void AttachColorAttrOnBodyFaces(benchmark::State& state) {
  standin::Reset();
  const int faces = static_cast<int>(state.range(0));
  YKxSceneDoc* document = standin::NewPartDoc();
  YKxStylesCollection* looks = standin::RenderingStyles(document);
  for (int i = 0; i < kDocumentStyles; ++i)
    standin::AddRenderingStyle(looks, L"Look" + std::to_wstring(i),
                               WLxMaterial(WLxColor(static_cast<float>(i % 256) / 255.0f, 0.5f, 0.5f)));
  DocDefaultStyleInfo docInfo;
  QLxVrnUtils::GetDocDefaultStyleInfo(document, docInfo, true);

  PYxBODY body = standin::NewStrip(faces);
  int index = 0;
  for (FACE* face : pyx::get_all_faces(body)) pyx::set_import_attribute(face, "", std::to_string(index++ % kColours));
  BodyColorInfo info;
  info.wholeBodyAllowed = true;
  for (int i = 0; i < kColours; ++i) info.faceColors[i] = {L"Colour" + std::to_wstring(i), colourValue(i)};
  CallBackFuncInfo callbacks;
  callbacks.makeMaterial = [](const std::vector<double>& value, WLxMaterial& material) {
    material = WLxMaterial(WLxColor(static_cast<float>(value[0]), static_cast<float>(value[1]),
                                    static_cast<float>(value[2])));
  };
  callbacks.registerMaterial = [](CallBackFuncInfo::MaterialMap& materials, const CString& name,
                                  const WLxMaterial& material) { materials[name] = material; };

  for (auto _ : state) {
    state.PauseTiming();
    restore(body);
    CallBackFuncInfo::MaterialMap materials;
    bool single = false;
    state.ResumeTiming();
    QLxVrnUtils::AttachColorAttrOnBody(body.get(), info, docInfo, materials, callbacks, single, true);
    benchmark::DoNotOptimize(single);
  }
  state.SetComplexityN(faces);
  state.counters["per_face"] =
      benchmark::Counter(faces, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  standin::Reset();
}
BENCHMARK(AttachColorAttrOnBodyFaces)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
