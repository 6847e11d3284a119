// HolmgateRes: the library's English message texts.
//
// The message loader finds this resource library under message facility 74 and
// looks texts up here by message id (0x604Axxxx, and the error ids 0xE04Axxxx).
// The table below must stay sorted by id with no id twice; the checks after it
// hold the build to that.
#include <cstddef>

#include "platform/zox/ZOxMessageTable.h"

namespace {

constexpr ZOxMessageEntry kMessages[] = {
    // Severity labels of a message's display line (the line runs label, text
    // and entity id together, so each label carries its own separator), and
    // the kernel converter's messages, one per result code of the kernel's
    // import results.
    {0x604A0190u, L"The mesh could not be converted."},
    {0x604A0191u, L"The face has no surface."},
    {0x604A0192u, L"The surface could not be converted."},
    {0x604A0193u, L"The geometry lies outside the modeling range."},
    {0x604A0194u, L"The entity refers to data that is missing."},
    {0x604A0195u, L"The entity has no geometry."},
    {0x604A0196u, L"The curve could not be converted."},
    {0x604A0197u, L"The edge could not be converted."},
    {0x604A0198u, L"The body could not be converted."},
    {0x604A0199u, L"Debug: "},  // severity label: debug
    {0x604A019Au, L"The edge has no curve."},
    {0x604A019Bu, L"The vertex does not lie on its edge."},
    {0x604A019Cu, L"The body could not be healed."},
    {0x604A019Du, L"The entity could not be converted."},
    {0x604A019Eu, L"The face could not be converted."},
    {0x604A01A1u, L"The entity was converted."},
    {0x604A01A2u, L"Error: "},  // severity label: error
    {0x604A01A3u, L"The vertex could not be converted."},
    {0x604A01A4u, L"The surface intersects itself."},
    {0x604A01A5u, L"The entity type is not supported."},
    {0x604A01A6u, L"The faces could not be stitched together."},
    {0x604A01A7u, L"The edges of a loop are out of order."},
    {0x604A01A8u, L"There are gaps between faces."},
    {0x604A01A9u, L"A loop of the face is not closed."},
    {0x604A01AAu, L"Message: "},  // severity label: handed through from the kernel
    {0x604A01ABu, L"The curve intersects itself."},
    {0x604A01ACu, L"The curve was approximated."},
    {0x604A01ADu, L"The entity was skipped."},
    {0x604A01AEu, L"The face is smaller than the modeling tolerance."},
    {0x604A01B1u, L"The body is not closed and was imported as surfaces."},
    {0x604A01B2u, L"The body was healed."},
    {0x604A01B3u, L"The body is not valid."},
    {0x604A01B4u, L"The shell is not closed."},
    {0x604A01B5u, L"The body did not pass the quality check."},
    {0x604A01B7u, L"Information: "},  // severity label: no severity set
    {0x604A01B9u, L"The surface was approximated."},
    {0x604A01BAu, L"The face was repaired."},
    {0x604A01BBu, L"The surface is not smooth."},
    {0x604A01BCu, L"Warning: "},  // severity label: warning
    {0x604A01BDu, L"The face has an invalid boundary."},
    {0x604A01BEu, L"The edge does not lie on its face."},
    {0x604A01BFu, L"The edge is shorter than the modeling tolerance."},
    {0x604A01C0u, L"The body was split into separate bodies."},
    {0x604A01C1u, L"The surface has a degenerate region."},
    {0x604A01C2u, L"The curve has a degenerate segment."},
    {0x604A01C4u, L"The surface normals are inconsistent."},
    {0x604A01C5u, L"The curve is not smooth."},
    {0x604A01C6u, L"The surface was trimmed to its boundary."},
    {0x604A01C7u, L"The edge was repaired."},
    {0x604A01C8u, L"Duplicate faces were removed."},
    {0x604A01CAu, L"The face orientation was corrected."},

    // Translation results.
    {0x604A01CBu, L"The translation failed."},
    {0x604A01CCu, L"The file could not be found."},
    {0x604A01CDu, L"The file could not be opened."},
    {0x604A01CEu, L"The file is not a valid file of this format."},
    {0x604A01CFu, L"This version of the file is not supported."},
    {0x604A01D0u, L"The file contains no data."},
    {0x604A01D1u, L"The file is damaged and could not be read."},
    {0x604A01D2u, L"Some data in the file was ignored."},
    {0x604A01D3u, L"The file could not be read."},
    {0x604A01D4u, L"A referenced component could not be found."},
    {0x604A01D5u, L"No entity types were selected for import."},
    {0x604A01D6u, L"The translation was cancelled."},
    {0x604A01D7u, L"There is not enough memory to complete the translation."},
    {0x604A01D8u, L"The file contains no entities of the selected types."},
    {0x604A01D9u, L"The component could not be translated."},
    {0x604A01DAu, L"An assembly component could not be translated."},
    {0x604A01DBu, L"The file contains no data that can be imported."},

    // Default names, folder names and report texts.
    {0x604A01DCu, L"Translation Report"},  // base of an embedded report's item name
    {0x604A01DDu, L"Imported"},            // default prefix for construction groups
    {0x604A01DEu, L"Information"},         // report severity of unreported messages
    {0x604A01DFu, L"Workspace"},           // root shown for destination folders
    {0x604A01E0u, L"Appearance"},          // default appearance name

    // Output document kinds.
    {0x604A01E1u, L"Part"},
    {0x604A01E2u, L"Assembly"},
    {0x604A01E3u, L"Drawing"},

    // Length units.
    {0x604A01E4u, L"Meter"},
    {0x604A01E5u, L"Centimeter"},
    {0x604A01E6u, L"Millimeter"},
    {0x604A01E7u, L"Micrometer"},
    {0x604A01E8u, L"Foot"},
    {0x604A01E9u, L"Inch"},

    // How imported surfaces are created (values 1 and 2; 0, 3 and 4 follow).
    {0x604A01EDu, L"Composite Surface"},
    {0x604A01EEu, L"Surface Quilt"},

    // Name of an occurrence without a name of its own.
    {0x604A01F1u, L"Unnamed"},

    // Translation types 1 to 13 of the report's input file.
    {0x604A01F2u, L"Translation type 1"},
    {0x604A01F3u, L"Translation type 2"},
    {0x604A01F4u, L"Translation type 3"},
    {0x604A01F5u, L"Translation type 4"},
    {0x604A01F6u, L"Translation type 5"},
    {0x604A01F7u, L"Translation type 6"},
    {0x604A01F8u, L"Translation type 7"},
    {0x604A01F9u, L"Translation type 8"},
    {0x604A01FAu, L"Translation type 9"},
    {0x604A01FBu, L"Translation type 10"},
    {0x604A01FCu, L"Translation type 11"},
    {0x604A01FDu, L"Translation type 12"},
    {0x604A01FEu, L"Translation type 13"},

    // More ways to create imported surfaces, the automation result and the
    // imported folders' fallback name.
    {0x604A0200u, L"Individual Surfaces"},
    {0x604A0201u, L"The translation completed."},
    {0x604A0206u, L"Stitched Surfaces"},
    {0x604A0207u, L"Solid Body"},
    {0x604A0209u, L"Imported Components"},

    // Import type.
    {0x604A020Au, L"Associative"},
    {0x604A020Bu, L"Not Associative"},

    // Report captions.
    {0x604A0213u, L"Translation Report"},
    {0x604A0214u, L"Selected File"},
    {0x604A0215u, L"Translation Type"},
    {0x604A0216u, L"Check Parts During Load"},
    {0x604A0217u, L"Translation Time (ms)"},
    {0x604A0218u, L"Multi-Body Part"},
    {0x604A0219u, L"Units"},
    {0x604A021Au, L"Components"},
    {0x604A021Bu, L"Component Results"},
    {0x604A021Cu, L"Name"},
    {0x604A021Du, L"Document File"},
    {0x604A021Eu, L"Status"},
    {0x604A021Fu, L"Severity"},
    {0x604A0220u, L"Entity ID"},
    {0x604A0221u, L"Message"},
    {0x604A0222u, L"+"},
    {0x604A0223u, L"/"},
    {0x604A0224u, L"-"},
    {0x604A0225u, L"Expand"},
    {0x604A0226u, L"Collapse"},
    {0x604A0227u, L"No Details"},
    {0x604A0228u, L"Success"},
    {0x604A0229u, L"Error"},
    {0x604A022Au, L"Warning"},
    {0x604A022Bu, L"Debug"},
    {0x604A022Cu, L"Unknown"},
    {0x604A022Du, L"Yes"},
    {0x604A022Eu, L"No"},
    {0x604A022Fu, L"Not Available"},
    {0x604A0230u, L"Solids"},
    {0x604A0231u, L"Surfaces"},
    {0x604A0232u, L"Wires"},
    {0x604A0233u, L"Points"},
    {0x604A0234u, L"Sending System"},
    {0x604A0235u, L"Author"},
    {0x604A0236u, L"Options"},
    {0x604A0237u, L"Imported Entities"},
    {0x604A0238u, L"Import Assembly as Single Part"},
    {0x604A0239u, L"Create Surfaces As"},
    {0x604A023Au, L"Stitch and Promote"},
    {0x604A023Bu, L"Healing"},
    {0x604A023Cu, L"Import Type"},
    {0x604A023Du, L"Work Planes"},
    {0x604A023Eu, L"Work Axes"},
    {0x604A023Fu, L"Work Points"},
    {0x604A0240u, L"Miscellaneous"},
    {0x604A0241u, L"Other Results"},
    {0x604A0242u, L"Geometry Conversion Results"},
    {0x604A0243u, L"Create Groups From"},
    {0x604A0244u, L"Levels"},
    {0x604A0245u, L"Groups"},
    {0x604A0247u, L"IGES"},
    {0x604A0248u, L"STEP"},
    {0x604A0249u, L"None"},
    {0x604A024Au, L"Meshes"},

    // Kernel converter messages of the codes 48 to 50.
    {0x604A024Bu, L"The mesh contains invalid facets."},
    {0x604A024Du, L"The mesh has no facets."},
    {0x604A024Eu, L"Some parts of the object could not be converted."},

    // Report captions and option values; 0x604A0250 is also the translation
    // result of bad facets.
    {0x604A024Fu, L"Create Imported Features"},
    {0x604A0250u, L"Bad facets were found in the mesh."},
    {0x604A0251u, L"Color"},
    {0x604A0252u, L"Part Colors"},
    {0x604A0253u, L"Face Colors"},
    {0x604A0254u, L"Not Imported"},
    {0x604A0255u, L"Tessellation Detail"},
    {0x604A0256u, L"Low"},
    {0x604A0257u, L"High"},
    {0x604A0258u, L"Stitch Surfaces"},
    {0x604A0259u, L"Translation type 14"},

    // Translation results of the codes 20 and 21.
    {0x604A025Au, L"The file uses features that are not supported; they were skipped."},
    {0x604A025Bu, L"The file is protected and could not be read."},

    // Default material name and how a multi-part model is imported.
    {0x604A025Fu, L"Material"},
    {0x604A0260u, L"Single-Body Part"},
    {0x604A0261u, L"Multi-Body Part"},
    {0x604A0264u, L"Translation type 15"},

    // Mesh captions.
    {0x604A0265u, L"Split Mesh Groups"},
    {0x604A0266u, L"Number of Triangles"},

    // Translation results of the codes 22 and 23.
    {0x604A0267u, L"The file was read with warnings."},
    {0x604A0268u, L"A file could not be accessed and was skipped."},

    // Translation types 16 to 18.
    {0x604A0269u, L"Translation type 16"},
    {0x604A026Bu, L"Translation type 17"},
    {0x604A026Cu, L"Translation type 18"},

    // Labels of exported annotations, by presented annotation type.
    {0x604A026Eu, L"Annotation"},
    {0x604A026Fu, L"Linear Dimension"},
    {0x604A0270u, L"Angular Dimension"},
    {0x604A0271u, L"Radius Dimension"},
    {0x604A0272u, L"Diameter Dimension"},
    {0x604A0273u, L"Ordinate Dimension"},
    {0x604A0274u, L"Feature Control Frame"},
    {0x604A0275u, L"Surface Texture Symbol"},
    {0x604A0276u, L"Weld Symbol"},
    {0x604A0277u, L"Datum Identifier"},
    {0x604A0278u, L"Leader Note"},
    {0x604A0279u, L"General Note"},
    {0x604A027Au, L"Symbol"},

    // The rest: translation types 19 to 21, migration warnings, the
    // translation result of the code 24 and the datum target label.
    {0x604A0288u, L"Translation type 19"},
    {0x604A0289u, L"Migration Warnings"},
    {0x604A028Au, L"A referenced file could not be translated."},
    {0x604A028Bu, L"Translation type 20"},
    {0x604A028Du, L"Datum Target"},
    {0x604A028Eu, L"Translation type 21"},

    // Errors returned to callers.
    {0xE04A00CAu, L"The operation could not be carried out: a document, the translation options or the request is missing."},
    {0xE04A00CBu, L"The destination folder could not be created."},
};

constexpr std::size_t kMessageCount = sizeof(kMessages) / sizeof(kMessages[0]);

// The loader searches the table by id, so ids must rise strictly, and every
// row needs a text.
constexpr bool IsSortedAndComplete() {
  for (std::size_t i = 0; i < kMessageCount; ++i) {
    if (kMessages[i].text == nullptr || kMessages[i].text[0] == L'\0') return false;
    if (i > 0 && !(kMessages[i - 1].id < kMessages[i].id)) return false;
  }
  return true;
}

static_assert(IsSortedAndComplete(), "message table must be sorted by id, unique and non-empty");

}  // namespace

extern "C" __attribute__((visibility("default"))) const ZOxMessageEntry* ZOxGetMessageTable(
    std::size_t* count) {
  if (count != nullptr) *count = kMessageCount;
  return kMessages;
}
