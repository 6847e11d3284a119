#pragma once
// Test controls of the modeling requests of platform/ow: what an auto-stitch
// makes. OWxAutoStitchRequest is journaled "Execute OWxAutoStitchRequest(...)"
// and fails by its class name (standin::FailNext("OWxAutoStitchRequest")).
namespace standin {

// How many stitched bodies each OWxAutoStitchRequest adds to its collector's
// browser children (0 until set).
void SetAutoStitchBodies(int bodies);

}  // namespace standin
