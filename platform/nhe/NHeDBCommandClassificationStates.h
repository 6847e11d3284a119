#pragma once
// How a change request classifies itself to the object store. The host only
// keeps the value with the request; the library passes 1 for its open request.
enum NHeDBCommandClassificationStates : int {
  kNHeDBCommandUnclassified = 0,
  kNHeDBCommandChangesDocument = 1,
};
