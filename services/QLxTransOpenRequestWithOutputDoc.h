#pragma once
// The host request through which a translator opens a source file into a new
// or an existing document. It runs outside a host transaction and makes sure
// the destination folder of its options exists before the host executes it.
//  1. The translator makes it (held by SmartPtr) with its options manager and
//     whether it opens into the document already open; SetOwnOptions(true)
//     hands the manager over: the request deletes it when it dies.
//  2. A translator's own request sets the output document (m_outputDoc) once
//     it has one; TargetDocument gives it, else the active server document when
//     opening into an existing one.
//  3. _PreExecute, when the request owns options that name a destination folder
//     (option 3, as a store supplied it), creates the folder with its parents:
//     0xE04A00CB naming the folder when it cannot; then the base's _PreExecute.
//     Without such a folder it succeeds and runs nothing.
#include <string>

#include "platform/yk/YKxNoTxnRequest.h"

class QLxOptionsManager;

class QLxTransOpenRequestWithOutputDoc : public YKxNoTxnRequest {
 public:
  QLxTransOpenRequestWithOutputDoc() : QLxTransOpenRequestWithOutputDoc(nullptr, false) {}
  QLxTransOpenRequestWithOutputDoc(QLxOptionsManager* options, bool openIntoExisting);
  ~QLxTransOpenRequestWithOutputDoc() override;

  YKxSceneDoc* GetOutputDoc() const { return m_outputDoc; }
  void SetOwnOptions(bool own) { m_ownOptions = own; }

  YKxSceneDoc* TargetDocument() override;

 protected:
  // (Opening into an existing document, or the environment option 44) and not
  // the environment option 46; both off without an options manager.
  bool IsOpenIntoExisting() const;

  ZOxResult _PreExecute(YKxSceneDoc* document) override;
  ZOxResult _PostExecute(YKxSceneDoc* document) override;

  YKxSceneDoc* m_outputDoc = nullptr;
  QLxOptionsManager* m_options;
  bool m_ownOptions = false;
  bool m_openIntoExisting;

 private:
  bool _GetDestinationFolderFromOptions(std::wstring& folder) const;
  static bool _EnsureDestinationFolder(const std::wstring& folder);
};
