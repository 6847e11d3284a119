#pragma once
// A host change request: the one way a document is changed. It is counted
// intrusively and held by SmartPtr; the holder that drops the last reference
// deletes it.
//  1. The creator makes the request with its arguments and holds one SmartPtr.
//  2. ValidateInputs(doc) checks the arguments (success unless a request says
//     otherwise).
//  3. Execute(doc) journals "Execute <GetJournalText()>", then runs _PreExecute,
//     the request's own body (_Execute), then _PostExecute, stopping at the
//     first failure. A product of the request is read from it afterwards.
//  4. The creator drops its reference.
// A test makes one request class fail with standin::FailNext(<its
// GetRequestName()>): Execute then returns YKX_E_REQUEST_FAILED, runs nothing
// and posts that id to the innermost ZOxResultMessageParent.
// ValidateInputs fails the same way under "<GetRequestName()>::ValidateInputs".
// The stand-in requests store their arguments and apply only the effect that a
// later step reads back; values whose meaning belongs to the host are journaled
// and nothing more.
#include <cstdint>
#include <string>

#include "platform/nhe/NHeDBCommandClassificationStates.h"
#include "platform/zox/ZOxResult.h"

class YKxSceneDoc;

class YKxChangeRequest {
 public:
  explicit YKxChangeRequest(
      NHeDBCommandClassificationStates classification = kNHeDBCommandUnclassified)
      : m_classification(classification) {}
  virtual ~YKxChangeRequest() = default;
  YKxChangeRequest(const YKxChangeRequest&) = delete;
  YKxChangeRequest& operator=(const YKxChangeRequest&) = delete;

  void IncRef() { ++m_refCount; }
  void DecRef() { --m_refCount; }
  bool UnReferenced() const { return m_refCount == 0; }
  int GetRefCount() const { return m_refCount; }

  // The request's class name, as journaled and as named to standin::FailNext.
  virtual const char* GetRequestName() const { return "YKxChangeRequest"; }
  // The journal's text for the request: its name, and its arguments where a
  // request shows them ("HVxActivateDesignViewRequest(name=Default)").
  virtual std::string GetJournalText() const { return GetRequestName(); }
  // The document the request wants to run on, when it knows one.
  virtual YKxSceneDoc* TargetDocument() { return nullptr; }
  NHeDBCommandClassificationStates GetClassification() const { return m_classification; }

  virtual ZOxResult ValidateInputs(YKxSceneDoc* document);
  ZOxResult Execute(YKxSceneDoc* document);

 protected:
  virtual ZOxResult _PreExecute(YKxSceneDoc* document);
  virtual ZOxResult _Execute(YKxSceneDoc* document);
  virtual ZOxResult _PostExecute(YKxSceneDoc* document);

 private:
  std::int32_t m_refCount = 0;
  NHeDBCommandClassificationStates m_classification;
};
