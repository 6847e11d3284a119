#pragma once
// Creates in the document being built the work features a translator read
// from a foreign file: work points, axes, planes and coordinate systems, each
// named uniquely against the browser labels already in the document, hidden
// when hidden in the source (with apply visibility), and reported by
// framework id in a WorkFeaturesEntities.
//   QLxWorkFeatureImporter importer(doc, &points, &axes, &planes, &ucss, &objects, true);
//   eQLxStatus status = importer.CreateWorkFeatures(&entities);
// The importer owns nothing: the lists are the caller's (null: none), and it
// only reads them, except that it appends a QLxWorkFeatureObj per created
// feature to the feature-object list. Part and assembly documents are
// supported; on any other document nothing is created and the answer is 5.
// A feature that cannot be made fails alone; the others are still made.
#include <vector>

#include "document/QLxUCS.h"
#include "document/QLxVrnUtils.h"
#include "document/QLxWorkAxis.h"
#include "document/QLxWorkFeatureObj.h"
#include "document/QLxWorkPlane.h"
#include "document/QLxWorkPoint.h"
#include "document/WorkFeaturesEntities.h"
#include "document/eQLxStatus.h"
#include "platform/jp/HVxComponentNode.h"
#include "platform/kn/KNxFragment.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/nhe/NHeSegment.h"
#include "platform/yk/YKxSceneDoc.h"

struct QLxWorkFeatureImporterTestAccess;

class QLxWorkFeatureImporter {
 public:
  QLxWorkFeatureImporter(YKxSceneDoc* document, std::vector<QLxWorkPoint>* points, std::vector<QLxWorkAxis>* axes,
                         std::vector<QLxWorkPlane>* planes, std::vector<QLxUCS>* coordinateSystems,
                         std::vector<QLxWorkFeatureObj>* featureObjects, bool applyVisibility);
  QLxWorkFeatureImporter(const QLxWorkFeatureImporter&) = default;
  QLxWorkFeatureImporter& operator=(const QLxWorkFeatureImporter&) = default;
  virtual ~QLxWorkFeatureImporter();

  // 0 when every feature was created (also when there is nothing to create),
  // 5 when any failed, the document is neither a part nor an assembly, or no
  // entity map is given (then nothing is created).
  eQLxStatus CreateWorkFeatures(WorkFeaturesEntities* entities);

 private:
  friend struct QLxWorkFeatureImporterTestAccess;

  // Each: 0 when every record of its list was created or the list is absent
  // or empty; else its kind's failure (2 points, 3 axes, 4 planes, 6
  // coordinate systems).
  eQLxStatus CreateWorkPoint(const NHeRef<KNxFragment>& fragment, const NHeRef<HVxComponentNode>& componentNode,
                             NHeSegment* designSegment, NHeSegment* documentSegment,
                             std::map<ZEP::UTF8String, NHeRef<KNxPoint3>>& points);
  eQLxStatus CreateWorkAxis(const NHeRef<KNxFragment>& fragment, const NHeRef<HVxComponentNode>& componentNode,
                            NHeSegment* designSegment, NHeSegment* documentSegment,
                            std::map<ZEP::UTF8String, NHeRef<KNxLine3>>& axes);
  eQLxStatus CreateWorkPlane(const NHeRef<KNxFragment>& fragment, const NHeRef<HVxComponentNode>& componentNode,
                             NHeSegment* designSegment, NHeSegment* documentSegment,
                             std::map<ZEP::UTF8String, NHeRef<KNxPlane>>& planes);
  eQLxStatus CreateCoordinateSystem(const NHeRef<KNxFragment>& fragment,
                                    const NHeRef<HVxComponentNode>& componentNode, NHeSegment* designSegment,
                                    NHeSegment* documentSegment,
                                    std::map<ZEP::UTF8String, NHeRef<KNxUCS>>& coordinateSystems);
  // Whether any point, axis, plane or coordinate-system record is given.
  bool bHaveWorkFeature() const;
  // Hides the object in the assembly through the host's visibility request
  // and, when that succeeds, updates the document's views.
  static void HideCreatedWorkFeature(YKxSceneDoc* document, const NHeRef<NHeIDed>& object);

  bool IsAssembly() const;
  void AddFeatureObject(const QLxWorkFeature& record, const NHeRef<JPxSceneNode>& node);

  YKxSceneDoc* m_document;
  std::vector<QLxWorkPoint>* m_points;
  std::vector<QLxWorkAxis>* m_axes;
  std::vector<QLxWorkPlane>* m_planes;
  std::vector<QLxUCS>* m_coordinateSystems;
  std::vector<QLxWorkFeatureObj>* m_featureObjects;
  bool m_applyVisibility;
  QLxVrnUtils::NameMap m_usedNames;
};
