#pragma once
// The work features of a document as an export sees them.
//  - GetWorkFeatures collects the exportable work-feature scene nodes of a part
//    (the active part node's children, those above the part's stop node) or an
//    assembly (the assembly scene node's children), in scene order, with the
//    visibility of each; the filter options say which kinds are wanted
//    (tried as work planes, axes, points, coordinate systems) and whether
//    invisible ones are. A null filter collects nothing.
//  - The four filters give the geometry of a node of their kind that is
//    exported as a feature of its own (not base geometry, not part of a UCS);
//    empty otherwise.
//  - GetObjectIdAndLabel gives the framework id ("<parent>\<Kind><node id>")
//    and the browser label of a work-feature node's geometry.
//  - GetWorkFeatureName gives the label of an object's entry in its document's
//    browser.
#include <map>
#include <string>
#include <vector>

#include "document/QLxViewTypeEnum.h"
#include "platform/jp/HVxUCSNode.h"
#include "platform/jp/HVxWorkaxisNode.h"
#include "platform/jp/HVxWorkplaneNode.h"
#include "platform/jp/HVxWorkpointNode.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/kn/KNxLine3.h"
#include "platform/kn/KNxPlane.h"
#include "platform/kn/KNxPoint3.h"
#include "platform/kn/KNxUCS.h"
#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/yk/YKxSceneDoc.h"
#include "platform/zep/FilterOptions.h"
#include "platform/zep/UTF16String.h"
#include "platform/zep/UTF8String.h"

namespace QLxWorkFeatureUtilities {

// Appends the collected nodes and sets their visibility (an earlier value of
// a node is overwritten).
void GetWorkFeatures(YKxSceneDoc* document, const ZEP::FilterOptions* filter,
                     std::vector<NHeRef<JPxSceneNode>>& nodes, std::map<NHeRef<JPxSceneNode>, bool>& visibility,
                     QLxViewTypeEnum viewType);

NHeRef<KNxPlane> IsExportableWorkPlaneNode(const NHeRef<JPxSceneNode>& node);
NHeRef<KNxLine3> IsExportableWorkAxisNode(const NHeRef<JPxSceneNode>& node);
NHeRef<KNxPoint3> IsExportableWorkPointNode(const NHeRef<JPxSceneNode>& node);
NHeRef<KNxUCS> IsExportableUCSNode(const NHeRef<JPxSceneNode>& node);

// False, both outputs untouched, for an empty node or a node without geometry.
bool GetObjectIdAndLabel(const NHeRef<HVxUCSNode>& node, const ZEP::UTF8String& parentId, ZEP::UTF8String& id,
                         ZEP::UTF16String& label);
bool GetObjectIdAndLabel(const NHeRef<HVxWorkaxisNode>& node, const ZEP::UTF8String& parentId,
                         ZEP::UTF8String& id, ZEP::UTF16String& label);
bool GetObjectIdAndLabel(const NHeRef<HVxWorkplaneNode>& node, const ZEP::UTF8String& parentId,
                         ZEP::UTF8String& id, ZEP::UTF16String& label);
bool GetObjectIdAndLabel(const NHeRef<HVxWorkpointNode>& node, const ZEP::UTF8String& parentId,
                         ZEP::UTF8String& id, ZEP::UTF16String& label);

// The name is left as it is when the object has no document or no browser entry.
void GetWorkFeatureName(const NHeRef<NHeIDed>& object, std::wstring& name);

}  // namespace QLxWorkFeatureUtilities
