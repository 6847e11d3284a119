#pragma once
// Reading and writing what a design view stores: its camera (display
// configuration) and section, the colour and visibility overrides of nodes and
// occurrences, and the browser state. Static functions only, in three source
// files (cameras, overrides, what a view changes). An empty view reference makes
// every function return at once (false where it answers).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/hyge/HyGePlane.h"
#include "platform/hyge/HyGeVector3d.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/jp/JPxSceneSlicingAttr.h"
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxOccurrencePath.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/wl/WLxWorldCamera.h"
#include "platform/yk/YKxDesignView.h"
#include "platform/yk/YKxRenderingStyle.h"

class YKxSceneDoc;

class QLxDesignViewUtils {
 public:
  // What a view changes of a scene node (IsNodeChangedInView).
  struct _MemberData {
    static constexpr std::uint8_t kColourChanged = 0x1;
    static constexpr std::uint8_t kVisibilityChanged = 0x2;
    std::uint8_t flags = 0;
    bool visible = false;                     // with kVisibilityChanged
    NHeRef<YKxRenderingStyle> colourStyle;    // with kColourChanged
  };

  // --- cameras and sections ------------------------------------------------------
  // The view's stored camera; a camera never fitted (both extents 0) is fitted
  // to the scene of the view's document when it has a view and a scene. False
  // when the view stores no camera.
  static bool GetDesignViewCamera(const NHeRef<YKxDesignView>& view, WLxWorldCamera& camera);
  // The camera of a displayed document's view; else the default camera: eye
  // (10, 10, 10), target at the origin, up (0, 1, 0). False for no document.
  static bool GetDocumentCamera(YKxSceneDoc* document, WLxWorldCamera& camera);
  // Replaces the view's camera.
  static void SetDesignViewCamera(const NHeRef<YKxDesignView>& view, const HyGePoint3d& eye,
                                  const HyGePoint3d& target, double width, double height, double third,
                                  double fourth, double fifth, const HyGeVector3d& up);
  static bool GetDesignViewSectionCamera(const NHeRef<YKxDesignView>& view, HyGePlane& plane1, HyGePlane& plane2,
                                         JPxSceneSlicingAttr::ESlicingMode& mode);
  // Adds a section (earlier ones stay), drawn in translucent grey.
  static void SetDesignViewSectionCamera(const NHeRef<YKxDesignView>& view, const HyGePlane& plane1,
                                         const HyGePlane& plane2, JPxSceneSlicingAttr::ESlicingMode mode);

  // --- what a view changes -------------------------------------------------------------
  // Appends the rendering style of every occurrence colour modifier of every
  // view of the document, in order, duplicates kept.
  static void GetAllDVRenderStyles(YKxSceneDoc* document, std::vector<NHeRef<YKxRenderingStyle>>& styles);
  // Whether the view overrides the node's visibility (its own modifier or a
  // global one) or colour; `data` tells which and how.
  static bool IsNodeChangedInView(const NHeRef<YKxDesignView>& view, YKxSceneDoc* document,
                                  const NHeRef<JPxSceneNode>& node, _MemberData& data);
  // Whether the node is of the object kinds a global work-geometry modifier
  // names (1 origin work planes, 2 origin axes, 4 origin points, 8/16/32 the
  // user's, 512/1024/2048 those of a UCS, 64 2D sketches, 128 3D sketches, 256
  // bodies, 4096 UCS nodes, 8192 3D annotations; 7, 56 and 7680 the three of a
  // group, 7743 any work feature, 65535 every node). Any other value matches
  // nothing, and neither does an empty node.
  static bool IsNodeOfObjectKind(ULONG objectKind, const NHeRef<JPxSceneNode>& node);

  // --- overrides -------------------------------------------------------------------
  // Every browser-state modifier forgets its tree state (none is removed).
  static void RemoveBrowserStateModifiers(const NHeRef<YKxDesignView>& view);
  // Removes every occurrence visibility and occurrence colour modifier.
  static void RemoveOverrideModifiers(const NHeRef<YKxDesignView>& view);
  // Colour overrides, marked as the library's own (option bit 0x4). The
  // occurrence form adds nothing when the occurrence already has a colour in
  // the view.
  static void SetNodeRenderStyleInview(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& node,
                                       const KNxOccurrencePath& occurrence, const std::wstring& styleName);
  static void SetOccRenderStyleInview(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& node,
                                      const KNxOccurrencePath& occurrence, const std::wstring& styleName);
  // Visibility overrides, added only when the visibility differs from the
  // node's own (the occurrence's in the view).
  static void SetNodeVisibilityInView(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& node,
                                      const KNxOccurrencePath& occurrence, bool visible);
  static void SetOccVisibilityInView(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& node,
                                     const KNxOccurrencePath& occurrence, bool visible);
  // The colour override (when a style is named), then the visibility override.
  static void SetNodeOverridesInView(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& node,
                                     const KNxOccurrencePath& occurrence, const std::wstring& styleName,
                                     bool visible);
  static void SetOccOverridesInView(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& node,
                                    const KNxOccurrencePath& occurrence, const std::wstring& styleName,
                                    bool visible);
  // The occurrence colour override (when a style is named), then always a
  // node visibility override.
  static void SetClientFeatureOverridesInView(const NHeRef<YKxDesignView>& view, const NHeRef<KNxNode>& node,
                                              const KNxOccurrencePath& occurrence, const std::wstring& styleName,
                                              bool visible);
};
