#pragma once
// The finishes of a part document as export reads them: a finish is a face
// colour attribute (KYxFaceColorAttr) on the part's active part node that
// colours the body one scene path names, as a whole and face by face (by
// passive face id). Only part documents have finishes; every call on another
// document, or on none, finds nothing. Static functions only.
#include <string>

#include "platform/jp/JPxSceneNode.h"
#include "platform/jp/JPxScenePath.h"
#include "platform/nhe/NHeRef.h"

class FACE;
class KYxFaceColorAttr;
class YKxSceneDoc;

class QLxFinishUtils {
 public:
  // The colour name the part's finish for the body at the path gives the face:
  // the face's own entry, else (for a face without one) the body's colour when
  // the finish colours faces at all. True when that name is not empty. The
  // face gets its passive id (its partition active meanwhile).
  static bool GetFinishFaceColor(YKxSceneDoc* document, const JPxScenePath& path, FACE* face, std::wstring& name);
  // The body colour of the part's finish for the body at the path; true when
  // it is not empty (name untouched when there is no finish).
  static bool GetFinishBodyColor(YKxSceneDoc* document, const JPxScenePath& path, std::wstring& name);
  // The newest face colour attribute of the node whose (non-empty) scene path
  // is the path; null for none or a null node.
  static KYxFaceColorAttr* FindFinishBodyColorAttribute(const NHeRef<JPxSceneNode>& node, const JPxScenePath& path);
};
