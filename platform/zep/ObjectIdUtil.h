#pragma once
// Builds framework object ids from segments. The text form is fixed, so the
// same segments give the same id in every run and on every machine:
//  - a part of a segment is written with "\" before each "\", ";" and "|" in
//    it; a segment is its parts so written, joined by ";";
//  - a single-segment id is its one segment:
//      ComposeSingleSegmentId({"1.0", "0.5"})            -> "1.0;0.5"
//  - a triple-segment id is the owner's segment, the local segment and the
//    number of parts of the local segment in decimal, joined by "|":
//      ComposeTripleSegmentId("P", "42")                 -> "P|42|1"
//      ComposeTripleSegmentId("P", {"3", "Set"})         -> "P|3;Set|2"
// Thanks to the escapes, different segments give different text; the one
// exception is a single-segment id of no parts and of one empty part (both ""),
// which the part count of a triple-segment id keeps apart.
// Callers that need another case (upper case ids) change the result themselves.
#include "platform/zep/IdSet.h"
#include "platform/zep/UTF8String.h"

namespace ZEP::ObjectIdUtil {

UTF8String ComposeSingleSegmentId(const UTF8String& segment);
UTF8String ComposeSingleSegmentId(const IdSet& parts);
UTF8String ComposeTripleSegmentId(const UTF8String& owner, const UTF8String& local);
UTF8String ComposeTripleSegmentId(const UTF8String& owner, const IdSet& localParts);

}  // namespace ZEP::ObjectIdUtil
