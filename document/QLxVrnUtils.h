#pragma once
// Helpers on the host's documents and on the automation option maps that
// documents are created and opened with. Static functions only; each group of
// functions lives in a source file of its own (QLxVrnUtils<Group>.cpp).
// Not locked: the helpers and their process-wide state are used by one thread at a time.
#include <cstdint>
#include <deque>
#include <list>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "platform/com/CComBSTR.h"
#include "platform/com/CComVariant.h"
#include "document/BodyColorInfo.h"
#include "document/CallBackFuncInfo.h"
#include "document/DocDefaultStyleInfo.h"
#include "document/QLxBodyExportInfo.h"
#include "document/QLxBodyImportInfo.h"
#include "document/QLxBodyNum.h"
#include "document/QLxInstanceInfo.h"
#include "document/QLxViewTypeEnum.h"
#include "platform/jp/JPxDisplayListItem.h"
#include "platform/jp/JPxSceneNode.h"
#include "platform/jp/JPxScenePath.h"
#include "platform/kn/KNxNode.h"
#include "platform/kn/KNxNodes.h"
#include "platform/kn/KNxOccurrencePath.h"
#include "platform/kn/KNxPassiveOccPath.h"
#include "platform/wl/WLxColor.h"
#include "platform/wl/WLxLineStyle.h"
#include "platform/hyge/HyGeVector3d.h"
#include "platform/kernel/PYxTypes.h"
#include "platform/nhe/NHeAllocator.h"
#include "platform/nhe/NHeQueltEntityWrapper.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/wl/WLxCamera.h"
#include "platform/zox/ZOxGUID.h"
#include "platform/zox/ZOxResult.h"
#include "services/QLxOptionListTypes.h"

class CString;
class HJxAssmDoc;
class HjRxAssembly;
class KYxBodyNode;
class KNxAssembly;
class KNxComponent;
class KNxComponentInstance;
class HyGeCurve3d;
class KNxCurve3;
class KNxPoint3;
class KNxSketch3d;
struct HVxLinePropertiesData;
class ConverterToQBLBody;
class KNxBody;
class KNxFragment;
class QLxTransErrorList;
class YWxCollector;
class KNxTranslatorCreateIFOHelper;
class KYxPartDoc;
class NameValueMap;
struct QLxDocInfo;
class NQxLustrinAssetPtr;
class WLxMaterial;
class YKxMaterialStyle;
class YKxRenderingStyle;
class YKxStyle;
class NHeIDed;
class QLxOptionsManager;
class YKxSceneDoc;
class KNxMarkingStyle;
class YKxDesignView;

class QLxVrnUtils {
 public:
  // --- automation option maps ----------------------------------------------------
  // Value(name) get into `out`; true when the call succeeds.
  static bool ReadAPIOption(NameValueMap* map, const CComBSTR& name, CComVariant& out);
  // Value(name) put when the entry exists, else Add(name, value).
  static void WriteAPIOption(NameValueMap* map, const CComBSTR& name, const CComVariant& value);
  // The entry as an integer: -1 when absent or not an integer; a stored -1 gives -2.
  static int ReadAPIOptionAsInt(NameValueMap* map, const CComBSTR& name);
  // Whether a translator called through automation starts from the registry values.
  static bool InitialOptionsFromRegistry(NameValueMap* map);

  // --- automation result entries ------------------------------------------------
  // The entry FeedbackTaskSchedule writes: 0 "Translation Result", 1
  // "Translation Report"; any other value writes nothing.
  enum QLxTSInfoType { TranslationResult = 0, TranslationReport = 1 };
  // Writes the entry of `type` with `text` (an empty result text becomes the
  // "translation completed" message) into a map that holds at least one entry.
  static void FeedbackTaskSchedule(NameValueMap* map, QLxTSInfoType type, const std::wstring& text);
  // Hands the translation-error collection's text to "TranslationErrors"
  // (replaced or added; failures of the map not reported), then ends the
  // collection, map or no map.
  static void GetTranslationErrors(NameValueMap* map);
  // Whether "AssmPlace" holds an integer or boolean: a drag-and-place of a component.
  static bool InDragPlaceComp(NameValueMap* map);

  // --- document-id log ----------------------------------------------------------
  // Which document ids became which paths, for a transcript being replayed.
  // "DocInfoLogForTF" (read once per process) selects the form: "0" the
  // transcript request, "1" the log file; any other value, or none, neither.
  // Null records are skipped.
  // The "DocIdToDocPath" request with a DocID and DocPath argument per record;
  // the first failing transcript step's result (E_UNEXPECTED without a
  // transcript manager), else success.
  static ZOxResult WriteDocumentInfoIntoTF(const std::vector<QLxDocInfo*>& docs);
  // Appends two CR LF lines to <replayed transcript without extension>.log, in
  // the thread's code page: the last executed line number, then the replay
  // call with a "DocID=...;DocPath=...;" pair per record. A record whose id or
  // path holds ';', '"', CR or LF, or does not convert whole, is left out, so
  // no record can change the call's arguments or add a line. Nothing once the
  // replayed transcript's build is above 180040000, or when the file does not open.
  static void WriteLogInfo(const std::vector<QLxDocInfo*>& docs);

  // --- documents -----------------------------------------------------------------
  // The open document a translation would write to, or null; `name` becomes
  // its file-name part. An assembly import (assembly, and "ImportKELB" off)
  // looks for <AssemDestFolder>[<name>\]<name>.vha, any other for
  // <ComponentDestFolder><name>.vhp; with both, the assembly path first, then
  // the part path. Paths compare ignoring case; level-of-detail documents never
  // match. A null options manager reads as every option off or empty.
  static YKxSceneDoc* IsOpenInDocument(QLxOptionsManager* options, CString& name, bool assembly,
                                       bool both);
  // New documents (QLxVrnTemplateHelper); null when the host makes none. The
  // first flag of CreateAssmDoc is not used.
  static KYxPartDoc* CreatePartDoc(bool flag);
  static HJxAssmDoc* CreateAssmDoc(bool first, bool second);
  static KYxPartDoc* CreateNewDocument(const PYxBODY& body, bool flag, double scale, const HyGePoint3d& origin,
                                       const ZOxGUID& guid, bool second, const CString& name, bool third,
                                       const std::wstring& wideName, KNxTranslatorCreateIFOHelper* helper);
  // Opens a translated file through the host's document manager; null for an
  // empty path or when the host opens nothing. The flag is not used.
  static YKxSceneDoc* OpenTranslatedVrnFile(const CString& path, bool flag);
  // Makes the pending import-file objects (through the helper, or from the 3D
  // sketches when the construction environment is off), then saves the
  // document under its own path with the host's prompts disabled. True when
  // the save succeeds; false for a null document.
  static bool SaveDocument(YKxSceneDoc* document, bool passThrough, bool viaHelper, bool autoStitch);
  // Closes every document nothing holds any more.
  static void ReleaseDocument();
  // Marks the document's file representation, when it has one, as being edited.
  static void SetEditRep(YKxSceneDoc* document);
  // Runs the assembly's update interface (when it has one that wants it).
  static void UpdateAsmDocDataBase(HJxAssmDoc* document);
  // Registers the reference with the command transcript unless it is already.
  static void RegisterNHeRef(const NHeRef<NHeIDed>& ref);
  // The do-not-delete mark: Block sets it when it is not set, Allow takes one
  // count off when it is set. Null documents are ignored.
  static void AllowDeletion(YKxSceneDoc* document);
  static void BlockDeletion(YKxSceneDoc* document);
  // The document's length unit as an import unit (centimetre when it has none).
  static ImportUnitType GetUnitType(YKxSceneDoc* document);
  // "<company> <product> <release year>".
  static std::wstring GetApplicationVersion();

  // --- transactions ---------------------------------------------------------------
  // One transaction shared by a caller's steps, kept in the caller's two
  // variables:
  //  1. StartSingletonTransaction(doc, started, id): when not started, starts an
  //     object-store transaction (keeping the document open meanwhile); started
  //     and id are set only when the start succeeds.
  //  2. StopSingletonTransaction(started, id): when started and id is not 0,
  //     ends it (its host messages dropped) and clears started.
  static void StartSingletonTransaction(YKxSceneDoc* document, bool& started, DWORD& id);
  static void StopSingletonTransaction(bool& started, DWORD id);
  // Merges the completed transaction into the previous one when more than one
  // has completed.
  static void CoalesceCompletedTransaction(DWORD id);
  // False without a current transaction; else whether it is not active.
  static bool AllowScripting();

  // --- import-file objects ----------------------------------------------------------
  // The process-wide IFO helper, made on first use and deleted by
  // DeleteCreateIFOHelper. A translation:
  //  1. gathers wires (AddWireToIFOHelper) and 3D sketches per part and names
  //     the IFO of each part (SetIFONameToIFOHelper);
  //  2. makes the IFO collectors (CreateIFOViaHelper or CreateIFOWith3DSketch,
  //     both empty the info list; false when a request failed or made nothing);
  //  3. enters the one IFO of a single-part import (AutoEnterIFO).
  static KNxTranslatorCreateIFOHelper* GetCreateIFOHelper();
  static void DeleteCreateIFOHelper();
  static bool AddWireToIFOHelper(KYxPartDoc* document, PYxENTITY wire);
  static bool SetIFONameToIFOHelper(KYxPartDoc* document, const std::wstring& name);
  static void SetIFOName(const std::wstring& name);
  static std::wstring GetIFOName();
  static void SetIsCreateIFO(bool create);
  static bool GetIsCreateIFO();
  static bool CreateIFOViaHelper(bool autoStitch);
  static bool CreateIFOWith3DSketch(bool& created);
  static void AutoEnterIFO();
  // Adds the bodies to the root collector of the part's explicit environment;
  // false without a document or root collector, or at the first failed request.
  static bool AddWiresToCE(KYxPartDoc* document, const std::vector<PYxBODY>& bodies);

  // --- views ------------------------------------------------------------------------
  // Sets the home view of an imported document to look at the whole scene along
  // the floating camera's direction. Nothing for a null document or an empty scene.
  static void SetViewOrientation(YKxSceneDoc* document);
  // The home view's camera; false when the document's default design view had
  // to be asked and gave none (the fixed camera values are given then), and for
  // a null document (outputs untouched).
  static bool GetHomeViewProps(YKxSceneDoc* document, HyGeVector3d& up, HyGePoint3d& eye, HyGePoint3d& target,
                               double& width, double& height, WLxCamera::EProjection& projection);

  // --- visibility -----------------------------------------------------------------
  // Whether the scene path is visible in the document's active design view, as
  // the assembly design-view utility judges; false without a document, utility
  // or design views.
  static bool IsVisible(YKxSceneDoc* document, const JPxScenePath& path);
  // By the node's own visibility for kQLxViewByNodeVisibility; otherwise as the
  // design-view utility judges the node at the passive path in the document's
  // active view (when `useActiveView` is set and the document is a part or an
  // assembly with design views) or in no view.
  static bool IsEntityVisible(YKxSceneDoc* document, const KNxPassiveOccPath& path, const NHeRef<KNxNode>& node,
                              QLxViewTypeEnum viewType, bool useActiveView);
  // The node's visibility attribute; a node without one is visible.
  static bool SceneNodeIsVisible(const NHeRef<JPxSceneNode>& node);

  // --- display lists ------------------------------------------------------------------
  // The nearest colour (line style) attribute of the item or of its parents;
  // black with alpha 1 (a default line style) when there is none.
  static WLxColor GetDisplayListItemColor(const NHeRef<JPxDisplayListItem>& item);
  static WLxLineStyle GetDisplayListItemLineStyle(const NHeRef<JPxDisplayListItem>& item);
  // Pushes a new attribute onto the item's own stack; older ones stay below it.
  static void SetDisplayListItemColor(const NHeRef<JPxDisplayListItem>& item, const WLxColor& colour);
  static void SetDisplayListItemLineStyle(const NHeRef<JPxDisplayListItem>& item, const WLxLineStyle& style);

  // --- document changes -------------------------------------------------------------
  // Each executes one host request on the document; a path whose top node is
  // of no selectable kind, or that shows no occurrence, changes nothing. Only
  // SetPartFeaturesVisibility reports the request's result (true for success).
  static void SetFeatureColor(HJxAssmDoc* document, const JPxScenePath& path, const std::wstring& styleName);
  static void SetFeatureVisibility(HJxAssmDoc* document, const JPxScenePath& path, bool visible);
  static void SetInstanceColor(YKxSceneDoc* document, const std::wstring& styleName,
                               const KNxOccurrencePath& occurrence);
  static void SetInstanceColor(YKxSceneDoc* document, const std::wstring& styleName, const JPxScenePath& path);
  static void SetInstanceVisibility(HJxAssmDoc* document, const JPxScenePath& path, bool visible);
  static bool SetPartFeaturesVisibility(KYxPartDoc* document, const KNxNodes& nodes, bool visible);

  // --- host preferences ----------------------------------------------------------
  // The part preference that enables the construction environment.
  static bool IsConstructionEnvironmentEnabled();
  // --- colours and styles ---------------------------------------------------------
  // Styles are reached through the document's styles interface; a document
  // without it, or without the collection asked for, finds nothing. Filter 0
  // asks a collection for its own styles, 2 for its own and then its library's.
  //
  // The one colour a rendering style shows, as red, green, blue and alpha:
  // a textured style's tinted texture average (QLxColorWithTexture); else from
  // its render attributes, a base colour from the ambient, diffuse and
  // emissive colours blended towards the specular colour above shininess 50,
  // with the transparency as alpha. False (0, 0, 0, 1) for a null style or one
  // that is not a material.
  static bool GetColorFromRenderStyle(YKxRenderingStyle* style, double& red, double& green, double& blue,
                                      double& alpha);
  // Two materials show the same colour when each diffuse channel, as an 8-bit
  // value rounded to nearest (channel * 255 + 0.5, in single precision), is equal.
  static bool IsSameColor(const WLxMaterial& first, const WLxMaterial& second);
  // Appends the own styles of the document's rendering collection.
  static void GetDocStylesVector(YKxSceneDoc* document, std::vector<YKxStyle*>& styles);
  // The document's rendering (true) or material collection, and the names of
  // its own styles appended to info.names.
  static void GetDocDefaultStyleInfo(YKxSceneDoc* document, DocDefaultStyleInfo& info, bool rendering);
  // The first style whose name is `name`, else whose internal name (without
  // trailing line feeds) is `name`, else "1:" + `name`, all ignoring case;
  // `style` is untouched when none is.
  static void GetStyleByName(const std::wstring& name, const std::vector<YKxStyle*>& styles, YKxStyle** style);
  // The document's rendering style of the name (own first, then library);
  // empty for a null document or an empty name.
  static NHeRef<YKxRenderingStyle> GetRenderingStyleByName(YKxSceneDoc* document, const std::wstring& name);
  // A rendering style of the material's colour: the document's part style, or
  // the first untextured style of the collection, when either has the same
  // colour; else the style of a free name: `name` (or the default appearance
  // name), followed by 1, 2, ... while an own style has it, ignoring case. A
  // library style of that name is given as it is; otherwise a new one is made
  // and added. Empty for "not a material" and without a rendering collection.
  static NHeRef<YKxRenderingStyle> ProcessRenderStyleOnDoc(YKxSceneDoc* document, const CString& name,
                                                           const WLxMaterial& material);
  // A rendering style of the appearance asset: the first of `name` (or the
  // default appearance name), name1, name2, ... that no own style has
  // (ignoring case) or whose style holds the same asset. A new style is made
  // for a free name, the asset instance renamed to it first when its name
  // differs. Empty without a rendering collection or when creation fails.
  static NHeRef<YKxRenderingStyle> ProcessRenderStyleOnDoc(YKxSceneDoc* document, const CString& name,
                                                           NQxLustrinAssetPtr& asset);
  // A material style of the document, cached into it when it is a library
  // style. With findOnly, only an existing style of `name` is given. Otherwise
  // a style of `name` (or the default material name) is found, cached or, when
  // neither works, made and added; then each property given (non-null) is
  // written in the order of the arguments.
  static NHeRef<YKxMaterialStyle> ProcessMaterialStyleOnDoc(YKxSceneDoc* document, const CString& name,
                                                            const double* density, const double* youngsModulus,
                                                            const double* poissonsRatio, const double* specificHeat,
                                                            const double* linearExpansion,
                                                            const double* thermalConductivity,
                                                            const double* yieldStrength,
                                                            const double* ultimateTensileStrength, bool findOnly);

  // --- body and browser-node names ----------------------------------------------------
  // Names in use, keyed in lower case; the value is the highest ":N" suffix
  // handed out for the name (0 while only the plain name is used).
  using NameMap = std::map<CString, int>;
  // The name (with ":1" when addSuffix), or, when taken ignoring case, the
  // name with the next free ":N" counted on from the entry first found; the
  // result is recorded in the map.
  static CString GetOriginalDisplayName(const CString& name, NameMap& names, bool addSuffix);
  // Empties the map, then records the name of every browser node of the fragment.
  static void InitialNodeNameMap(const NHeRef<KNxFragment>& fragment, NameMap& names);
  // Gives a node of a component's browser tree a unique name (hidden nodes
  // through the component, visible ones as the user would); an empty name
  // lets the host name it and records the name it has.
  static void RenameNode(const NHeRef<KNxNode>& node, const CString& name, NameMap& names, bool addSuffix);

  // --- data-exchange ids on kernel bodies -----------------------------------------------
  // Remove the ids of the body, of its faces, of its edges, or of all three,
  // with the body's partition active meanwhile. Nothing for a null body.
  static void RemoveIDAttribsFromBODY(BODY* body);
  static void RemoveIDAttribsFromFACEs(BODY* body);
  static void RemoveIDAttribsFromEDGEs(BODY* body);
  static void RemoveAllIDAttribsFromBody(BODY* body);
  // For every lump, face and edge (in that order) whose first id record reads
  // "<id>$N$<name>$V$<value>$N$...": the record keeps <id> (dropped when
  // empty), the entity's other records stay after it in their order, and each
  // pair with a name and a value becomes a named attribute. Texts are read up
  // to 511 characters. Runs with the body's partition active.
  static void SplitIDAttribIntoIDAndCustomAttribs(BODY* body);

  // --- body quality, dumps and repairs --------------------------------------------------
  // Checks the body's kernel body and gives the body an information attribute:
  // sick when the check finds a problem, its source unknown in every case.
  static void CheckQualityOfBody(NHeRef<KNxBody>& body);
  // One warning (kernel code 44, entity "0") when some body of the part is
  // marked sick by its first information attribute; nothing otherwise.
  static void CollectQualityCheckErrors(KYxPartDoc* document, QLxTransErrorList* list);
  // Writes the kernel check's report to <base>.txt and, for a body, the body
  // to <base>.sat; a report that cannot be opened (or a path that does not
  // convert to the thread's code page) is skipped. Nothing for a null entity.
  static void DumpSanityCheckAndSatData(ENTITY* entity, const std::wstring& base);
  // Repairs the torus loops of the group's solid and surface bodies and
  // refreshes its scene node when a loop was turned; false only without a group.
  static bool FixTorusLoopOrientation(NHeRef<YWxCollector> group);
  // Deletes the data interfaces the converter hands out (it owns none).
  static void DeleteAllDataInterfaces(ConverterToQBLBody* converter);

  // --- placing imported bodies -------------------------------------------------------------
  // The partition a body copy goes to: the kernel's scratch partition, the
  // scratch partition cleared by hand, the part document's own; any other
  // value: none (the copy fails).
  enum QLxPartitionType { kKernelScratch = 0, kManualScratch = 1, kDocumentSegment = 2 };
  // The imported bodies and their count, with the placements.
  using BodyImportData = std::pair<std::pair<std::deque<QLxBodyImportInfo>, QLxBodyNum>, std::deque<QLxInstanceInfo>>;
  // Places every body under every placement: bodies of kind 1 and 2 go to
  // first and second at the placement's slots, others to bodies. A copy is
  // made for every placement but the last, and for kind 1 into the document
  // unless keepInScratch; the placement's style colours the faces (kind 2, and
  // kind 1 kept in scratch) or, for kind 1 copied into the document, replaces
  // the record's style and material. A missing slot skips the body.
  static void CollectBodiesForInsertImport(KYxPartDoc* document, const BodyImportData& data, bool keepInScratch,
                                           std::vector<QLxBodyImportInfo>& first,
                                           std::vector<QLxBodyImportInfo>& second, std::vector<PYxBODY>& bodies);
  // Copies a body into the partition of the type (success, to untouched, for
  // an empty from); the kernel's result.
  static ZOxResult copy_body(const PYxBODY& from, PYxBODY& to, QLxPartitionType type, KYxPartDoc* document);
  // Scales the translation of the matrix (not its rotation); 1.0 leaves it.
  static void ConvertHygeMatrix(HyGeMatrix3d& matrix, double scale);
  // Colours every face of the body with the document's rendering style for
  // the material (found or made under the name). Nothing for a null document.
  static void SetOverrideColorAsFaceColor(KYxPartDoc* document, const PYxBODY& body, const CString& name,
                                          const WLxMaterial& material);

  // --- named groups ---------------------------------------------------------------------------
  // A new group of the part (its name cleaned of characters groups may not
  // hold), coloured with the style when one is given; empty without a part or
  // when the host makes none (a failure or an exception of its request).
  static NHeRef<YWxCollector> CreateNamedGroup(KYxPartDoc* document, const std::wstring& name,
                                               const std::wstring& style, bool flag);
  // The first group of the part labelled exactly `name`; group is left as it
  // was when there is none.
  static void GetExistedGroup(KYxPartDoc* document, const std::wstring& name, NHeRef<YWxCollector>& group);

  // --- composite features, placed components, position overrides -----------------------
  // Brings the bodies into the part as one base feature named featureName and,
  // when rename, gives that feature a unique display name made from name.
  // Nothing without a document or bodies; the host's failure is not reported.
  static void CreateCompositeNodeAndRename(KYxPartDoc* document, const std::vector<PYxBODY>& bodies, bool rename,
                                           const CString& name, const std::wstring& featureName);
  // Places the source's part or assembly in the assembly by the transform, as
  // an instance named with the source's title (or name without one); with
  // designView in the source's default design view. With setName the instance
  // is then named name (or the title); it is grounded when the assembly says
  // so; the component's and the instance's scene nodes are appended to path.
  // The component and the instance go to the out pointers that are given.
  // False without a source or an assembly, or when the host places nothing.
  static bool InsertComponent(const NHeRef<KNxAssembly>& assembly, YKxSceneDoc* source,
                              const HyGeMatrix3d& transform, const std::wstring& name, JPxScenePath* path,
                              NHeRef<KNxComponent>* component, NHeRef<KNxComponentInstance>* instance, bool setName,
                              bool designView, bool quiet, LONG value);
  // Renews the independent adaptivity of the assembly's top-level instances
  // and of the first instances of the paths, then moves the occurrences of
  // the paths by their transforms. Host failures are not reported.
  static void RefreshPositionOverrides(HJxAssmDoc* document, const std::vector<KNxOccurrencePath>& paths,
                                       const std::vector<HyGeMatrix3d>& transforms);
  // --- body, face and edge colours --------------------------------------------------------------
  // Import. Feature colour attributes set here have colour type 2, an empty
  // feature id, and the face flag set on faces only.
  //
  // Turns the colour indices the translator left on the body's faces (or, when
  // it gave no face colours, its edges) into feature colour attributes. Each
  // entity visited loses its kernel RGB colour; its index is the second text of
  // its import attribute when that is wholly a decimal integer (optional sign)
  // in 32 bits. A colour value is named once per call: the first style of
  // docInfo (own or library, untextured) of the same colour, else the entry's
  // own name; the callbacks make and register its material then. Faces come
  // first: singleColour tells whether every face has one and the same colour,
  // and then, unless keepFaces or the info forbids it, no face attribute is
  // set (the caller colours the body whole). Edges are coloured only without
  // face colours and with info.colorEdges. Nothing for a null body.
  static void AttachColorAttrOnBody(BODY* body, BodyColorInfo& info, DocDefaultStyleInfo& docInfo,
                                    CallBackFuncInfo::MaterialMap& materials, CallBackFuncInfo& callbacks,
                                    bool& singleColour, bool keepFaces);
  // A feature colour attribute of the style on a face or an edge; other
  // entities: nothing.
  static void AttachColorAttr(const PYxENTITY& entity, const std::wstring& styleName);
  // Removes the feature colour attributes of the body's faces (edges keep
  // theirs); nothing for an empty body.
  static void StripColorOnFaces(const NHeRef<KNxBody>& body);
  // Gives the body the style as a whole (its face colours stripped first with
  // stripFaces) through the host's body colour request; the request's success.
  // True, with nothing done, without a body or a document.
  static bool ApplyBodyStyle(const NHeRef<KNxBody>& body, const NHeRef<YKxRenderingStyle>& style,
                             KYxPartDoc*& document, bool stripFaces);
  // Shows or hides the body as the document's active design view (for part and
  // assembly documents) sees it; nothing to do (true) when it already is, else
  // SetPartFeaturesVisibility's answer. True without a body or a document.
  static bool ApplyBodyVisibility(const NHeRef<KNxBody>& body, bool visible, KYxPartDoc*& document);
  //
  // Export. Each gives false and leaves its output alone when there is nothing
  // to give.
  //
  // The rendering style of a face: of its finish colour (QLxFinishUtils) or
  // else of its feature colour data, unless that is empty or the host's default
  // colour; looked up by name in styles (GetStyleByName), else by any name in
  // the document's rendering collection. True when a rendering style is found.
  static bool GetFaceColor(const std::vector<YKxStyle*>& styles, YKxSceneDoc* document, const JPxScenePath& path,
                           FACE* face, YKxRenderingStyle*& style);
  // The part's colour: the document's own part style with documentStyle, else
  // GetPartRenderingStyle(document, true). True when there is one.
  static bool GetPartColor(YKxSceneDoc* document, YKxRenderingStyle*& style, bool documentStyle);
  // The style of the part colour modifier the active design view (asked with
  // flag) holds, when it has one; else the document's own part style.
  static NHeRef<YKxRenderingStyle> GetPartRenderingStyle(YKxSceneDoc* document, bool flag);
  // The rendering style a design view gives the occurrence (the manager's
  // active view instead of view with activeView). False for an occurrence the
  // host shows no scene path of, for a mesh part that ignores its edges, and
  // for a document without design views.
  static bool GetInstanceColor(YKxSceneDoc* document, NHeRef<YKxDesignView> view, const KNxOccurrencePath& path,
                               YKxRenderingStyle*& style, bool activeView);
  // The edge's marking style; true when it has one.
  static bool GetMarkEdgeColor(EDGE* edge, NHeRef<KNxMarkingStyle>& style);
  // --- sketches -------------------------------------------------------------------
  // 3D sketches built in a part from the geometry library's curves and points;
  // the curves stay the caller's. Piece by piece: CreateSketch, then
  // AddCurvesIntoSketch and AddPointIntoSketch as often as needed, then
  // FinalizeSketch; AddCurvesIntoPart and AddPointDataIntoPart do it all in one
  // call. Every change goes through a host request; a failed request ends the
  // call and what was made before stays. Registering gathers the sketch for
  // the part's import-file object.
  static void AddCurvesIntoPart(KYxPartDoc*& document, const std::vector<HyGeCurve3d*>& curves,
                                bool registerSketch);
  // Points, curves, uses, centres and coincidence constraints, by curve kind
  // (line segment, circular arc, elliptic arc, NURBS curve; other kinds add
  // nothing); the line properties (null: none) go to what was made.
  static void AddCurvesIntoSketch(KYxPartDoc*& document, std::vector<HyGeCurve3d*> curves,
                                  NHeRef<KNxSketch3d> sketch, HVxLinePropertiesData* lineProperties);
  // Imports the points into a new sketch and empties the list; a failed new
  // sketch leaves the list as it is.
  static void AddPointDataIntoPart(KYxPartDoc*& document, std::vector<HyGePoint3d>& points);
  static void AddPointIntoSketch(KYxPartDoc*& document, const HyGePoint3d& point, NHeRef<KNxSketch3d> sketch,
                                 HVxLinePropertiesData* lineProperties);
  // A new sketch in the document's part; empty when the request fails.
  static NHeRef<KNxSketch3d> CreateSketch(KYxPartDoc*& document, const std::wstring& name);
  static void FinalizeSketch(KYxPartDoc*& document, NHeRef<KNxSketch3d> sketch, bool registerSketch, bool visible);
  // Takes the wires gathered for the document's part into its first gathered
  // sketch (a new, registered one when there is none); true when there was
  // nothing to do or every request passed, false (the requests' messages
  // aborted) at the first that failed.
  static bool PromoteHelperWiresIntoSketch3d(KYxPartDoc* document);
  // The step of AddCurvesIntoSketch that ties a point to a curve: a new
  // coincidence (concentric: a concentric constraint) of the point and the
  // curve in the point's sketch, unless a coincidence of the point already
  // names the curve among its first two geometries.
  static void AddSketch3dPointConstraints(const NHeRef<KNxPoint3>& point, const NHeRef<KNxCurve3>& curve,
                                          bool concentric);
  // --- export geometry and measurements ------------------------------------------
  // What exporting translators read of an assembly's bodies and weldments and
  // the measurements of parts and sketches they report. Missing host objects
  // give the neutral answer (empty, null, 0); nothing here throws but the
  // bounding box of an empty node list.
  using EntityMap = std::map<PYxENTITY, PYxENTITY>;
  using WeldBodyList = std::vector<PYxBODY, NHeAllocator<PYxBODY>>;
  // The bodies of the occurrence, one record each; the map gets the modeler
  // body of each body node found for a body whose component knows its node
  // (the first pair for a key stays).
  static std::list<QLxBodyExportInfo> GetAssemblyGeometries(HJxAssmDoc* document, const KNxPassiveOccPath& path,
                                                            EntityMap& entityMap);
  static void CollectBodyInfo(const NHeRef<KYxBodyNode>& bodyNode, QLxBodyExportInfo& info);
  static KYxBodyNode* GetKYxBodyNode(const NHeRef<KNxBody>& body);
  static KYxBodyNode* GetKYxBodyNode(const NHeQueltEntityWrapper& wrapper);
  // The weldbead's weld and cosmetic bodies; empty without a weldbead or when
  // its state query answers true.
  static std::list<NHeRef<KNxBody>> GetWeldBodies(HJxAssmDoc* document);
  static WeldBodyList GetWeldBodies(const NHeRef<HjRxAssembly>& modeling, HJxAssmDoc* document,
                                    const KNxOccurrencePath& path);
  static void GetWeldBodiesAndNodeIds(const NHeRef<HjRxAssembly>& modeling, HJxAssmDoc* document,
                                      const KNxOccurrencePath& path, std::vector<std::pair<PYxBODY, ULONG>>& bodies);
  // Whether the instance (appended to the path while it is tested, removed
  // before the answer) is to be exported: not suppressed, excluded or
  // virtual, with a document, and shown, or an assembly holding one that is.
  static bool NeedExportCurrentInstance(const NHeRef<KNxComponentInstance>& instance, KNxOccurrencePath& path);
  static double GetArea(const NHeRef<KNxComponent>& component);
  static double GetArea(const KNxNodes& nodes);
  static double GetVolume(const NHeRef<KNxComponent>& component);
  static double GetVolume(const KNxNodes& nodes);
  // The box's maximum corner goes to the first output, its minimum to the
  // second; an empty box gives the origin for both. A component that is no
  // part, or a first node that is no body, leaves them alone; an empty node
  // list throws std::out_of_range.
  static void GetBoundingBox(const NHeRef<KNxComponent>& component, HyGePoint3d& maximum, HyGePoint3d& minimum);
  static void GetBoundingBox(const KNxNodes& nodes, HyGePoint3d& maximum, HyGePoint3d& minimum);
  static HyGePoint3d GetCentroid(const NHeRef<KNxComponent>& component);
  static HyGePoint3d GetCentroid(const KNxNodes& nodes);
  // The length of the curves of the part's 2D and 3D sketches that are
  // neither construction nor (2D) centerline geometry; the node-list form
  // measures nothing and answers 0.
  static double GetCurveLen(KYxPartDoc* document);
  static double GetCurveLen(const KNxNodes& nodes);
  static std::uint64_t GetPointsCount(KYxPartDoc* document);
};
