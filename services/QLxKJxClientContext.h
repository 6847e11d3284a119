#pragma once
// The process-wide client context the host calls for associative import, for
// derived newer-version files and for placing components in place. There is one
// instance, reached through Get(); translators may derive their own.
//
// Only the operation the file utilities call is here yet: activating a document
// that already holds an import target. The rest of the context's operations come
// with the open request.
class YKxSceneDoc;

class QLxKJxClientContext {
 public:
  static QLxKJxClientContext& Get();

  // Brings the document to the front; the base does nothing.
  virtual void ActivateDocument(YKxSceneDoc* document);

 protected:
  QLxKJxClientContext() = default;
  virtual ~QLxKJxClientContext() = default;
};
