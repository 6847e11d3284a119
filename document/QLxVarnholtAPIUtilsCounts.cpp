// Body and occurrence counts over component definitions.
#include "document/QLxVarnholtAPIUtils.h"
#include "platform/com/CComVariant.h"

namespace QLxVarnholtAPIUtils {

namespace {

// A missing collection or a failed read counts as 0, so callers can add the result without
// checking it.
long CountOf(YKxAutomationSurfaceBodies* bodies) {
  LONG count = 0;
  if (!bodies || FAILED(bodies->get_Count(&count))) return 0;
  return count;
}

}  // namespace

// Adds the definition's own surface bodies to those held by each of its work surfaces: 2 bodies
// plus work surfaces with 1 and 3 bodies give 6. If the work surfaces can't be read, the bodies
// counted so far are still returned.
int BodiesCount(const PartComponentDefinitionPtr& definition) {
  if (!definition) return 0;
  CComPtr<YKxAutomationSurfaceBodies> bodies;
  if (FAILED(definition->get_SurfaceBodies(&bodies)) || !bodies) return 0;
  long total = CountOf(bodies);
  CComPtr<YKxAutomationWorkSurfaces> surfaces;
  LONG surfaceCount = 0;
  if (FAILED(definition->get_WorkSurfaces(&surfaces)) || !surfaces || FAILED(surfaces->get_Count(&surfaceCount)))
    return static_cast<int>(total);
  // Automation collections are indexed from 1, so the last item is surfaceCount itself. An item
  // that can't be read is skipped rather than ending the count.
  for (LONG i = 1; i <= surfaceCount; ++i) {
    CComPtr<YKxAutomationWorkSurface> surface;
    if (FAILED(surfaces->get_Item(CComVariant(static_cast<int>(i)), &surface)) || !surface) continue;
    CComPtr<YKxAutomationSurfaceBodies> surfaceBodies;
    if (FAILED(surface->get_SurfaceBodies(&surfaceBodies))) continue;
    total += CountOf(surfaceBodies);
  }
  return static_cast<int>(total);
}

int GetBodiesCount(YKxSceneDoc* document) {
  DocumentPtr api = GetApiDoc(document);
  if (!api) return 0;
  CComPtr<YKxAutomationPartDocument> part;
  // Only a part document answers this interface; for an assembly the query fails and the count is
  // 0.
  if (FAILED(api.QueryInterface(&part)) || !part) return 0;
  PartComponentDefinitionPtr definition;
  if (FAILED(part->get_PartComponentDefinition(&definition))) return 0;
  return BodiesCount(definition);
}

// Counts leaves by recursion: an assembly with 3 parts and two occurrences of a subassembly
// holding 2 parts gives 3 + 2 + 2 = 7. The subassemblies themselves add nothing, and an unreadable
// occurrence is left out.
int OccurrencesCount(const AssemblyComponentDefinitionPtr& definition) {
  if (!definition) return 0;
  CComPtr<YKxAutomationOccurrences> occurrences;
  LONG count = 0;
  if (FAILED(definition->get_Occurrences(&occurrences)) || !occurrences || FAILED(occurrences->get_Count(&count)) ||
      count < 1)
    return 0;
  int total = 0;
  for (LONG i = 1; i <= count; ++i) {
    CComPtr<YKxAutomationOccurrence> occurrence;
    if (FAILED(occurrences->get_Item(i, &occurrence)) || !occurrence) continue;
    LONG type = 0;
    if (FAILED(occurrence->get_DefinitionDocumentType(&type))) continue;
    // The type of the occurrence's definition decides: anything but an assembly is a leaf and
    // needs no further look.
    if (type != kAssemblyDocumentType) {
      ++total;
      continue;
    }
    CComPtr<YKxAutomationComponentDefinition> child;
    if (FAILED(occurrence->get_Definition(&child)) || !child) continue;
    AssemblyComponentDefinitionPtr assembly;
    // The walk goes through the child's definition, so a definition used several times is counted
    // again for each occurrence.
    if (SUCCEEDED(child.QueryInterface(&assembly)) && assembly) total += OccurrencesCount(assembly);
  }
  return total;
}

int GetOccurrencesCount(YKxSceneDoc* document) {
  DocumentPtr api = GetApiDoc(document);
  if (!api) return 0;
  CComPtr<YKxAutomationAssemblyDocument> assembly;
  if (FAILED(api.QueryInterface(&assembly)) || !assembly) return 0;
  AssemblyComponentDefinitionPtr definition;
  if (FAILED(assembly->get_AssemblyComponentDefinition(&definition))) return 0;
  return OccurrencesCount(definition);
}

// Walks the whole occurrence tree, and an assembly holding only empty subassemblies answers false.
bool DocumentHasOccurrences(YKxSceneDoc* document) { return GetOccurrencesCount(document) > 0; }

}  // namespace QLxVarnholtAPIUtils
