#pragma once
// The host's request that makes a user coordinate system from three points:
// the origin, a point on the x axis and a point in the xy plane, under a
// display name. On a part document it works in the part's fragment under the
// active part node; on an assembly, in the assembly component's fragment under
// the assembly scene node (without that node, or on another document, it
// fails with HVX_E_NO_COMPONENT_NODE and makes nothing). It makes the KNxUCS
// (named as asked) and its seven geometries (planes XY, XZ, YZ through the
// origin, axes X, Y, Z of unit length from it, the origin point), each owned
// by the UCS and named as the host names them ("XY Plane", ..., "X Axis",
// ..., "Center Point"), and eight scene nodes (the UCS node, then the geometries' nodes
// with the UCS kinds of work-feature attribute) added under the component node
// and entered in the scene tag map under their node classes' tag types.
// GetUCS gives the UCS after a successful run (empty before).
// Journaled "Execute HVxCGUCSRequest(name=<name>)"; fails as "HVxCGUCSRequest".
#include <string>

#include "platform/hyge/HyGeVector3d.h"
#include "platform/kn/KNxUCS.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/YKxChangeRequest.h"

inline constexpr DWORD HVX_E_NO_COMPONENT_NODE = 0xE0610101;

class HVxCGUCSRequest : public YKxChangeRequest {
 public:
  HVxCGUCSRequest(const HyGePoint3d& origin, const HyGePoint3d& xPoint, const HyGePoint3d& yPoint,
                  std::wstring name)
      : m_origin(origin), m_xPoint(xPoint), m_yPoint(yPoint), m_name(std::move(name)) {}
  const char* GetRequestName() const override { return "HVxCGUCSRequest"; }
  std::string GetJournalText() const override;

  const HyGePoint3d& GetOriginPoint() const { return m_origin; }
  const HyGePoint3d& GetXPoint() const { return m_xPoint; }
  const HyGePoint3d& GetYPoint() const { return m_yPoint; }
  const std::wstring& GetName() const { return m_name; }
  NHeRef<KNxUCS> GetUCS() const { return m_ucs; }

 protected:
  ZOxResult _Execute(YKxSceneDoc* document) override;

 private:
  HyGePoint3d m_origin;
  HyGePoint3d m_xPoint;
  HyGePoint3d m_yPoint;
  std::wstring m_name;
  NHeRef<KNxUCS> m_ucs;
};
