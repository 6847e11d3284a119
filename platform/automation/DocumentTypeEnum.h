#pragma once
// The host automation's document types, as its automation interfaces and the
// client context's document creation name them.
enum DocumentTypeEnum : int {
  kPartDocumentObject = 12290,
  kAssemblyDocumentObject = 12291,
};
