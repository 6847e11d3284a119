#pragma once
// The framework's view of a translator's options manager: options by integer id
// as VARIANTs, the associative-import option block, XML, and copying. A
// translator library derives its manager from this class and the framework
// holds it by this pointer; the owner deletes it through the virtual
// destructor.
//
//  1. The translator library creates its manager.
//  2. The framework reads or sets options (GetValue, SetValue, SetEnvValue,
//     Get/SetAssociativeImportOptions, Read/WriteXMLOptionsData) or copies one
//     manager into another (Copy).
//  3. The owner deletes the manager.
// The virtual operations keep the framework's order; a derived class adds its
// own after them.
#include "platform/com/Variant.h"

class JLxAssociativeImportOptions;
class NQxXmlElement;

class YKxQLxOptionsManager {
 public:
  YKxQLxOptionsManager(const YKxQLxOptionsManager&) = delete;
  YKxQLxOptionsManager& operator=(const YKxQLxOptionsManager&) = delete;
  virtual ~YKxQLxOptionsManager();

  // `out` receives the value; false when the option is not offered.
  virtual bool GetValue(int id, VARIANT* out) = 0;
  virtual bool SetValue(int id, VARIANT* in) = 0;
  virtual void SetAssociativeImportOptions(const JLxAssociativeImportOptions& options) = 0;
  virtual void GetAssociativeImportOptions(JLxAssociativeImportOptions& options) const = 0;
  virtual void ReadOptionsdata(bool first, bool second) = 0;
  virtual void WriteXMLOptionsData(NQxXmlElement& parent) = 0;
  virtual void ReadXMLOptionsData(NQxXmlElement& parent, bool flag) = 0;
  virtual void Copy(const YKxQLxOptionsManager* other) = 0;
  // As SetValue, for an option that describes how the translation was started.
  virtual bool SetEnvValue(int id, VARIANT* in) = 0;

 protected:
  YKxQLxOptionsManager();
};
