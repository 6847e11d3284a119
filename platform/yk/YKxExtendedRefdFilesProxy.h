#pragma once
// The host's proxy over the files a linked source file references: it holds
// the source file, the document, the host file reference of the top file, the
// item numbers of the referenced files' references and the map from a file id
// to the database id of its reference. A derived proxy fills them.
//
// AddFileRef(path, document, flag1, flag2) makes a stored file reference in the
// document's segment (the document owns it): item numbers count 1, 2, ... per
// document; the database id is the reference's serial. It answers a null
// reference for an empty path, no document, or when forced
// (standin::FailNext("YKxExtendedRefdFilesProxy::AddFileRef")), and always for
// the one path a test refuses (standin::RefuseFileRef). Every call is
// journaled "YKxExtendedRefdFilesProxy::AddFileRef <path> <flag1> <flag2>
// prompts on|off" (whether the host may prompt at the time).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/yk/CountedObj.h"

class YKxSceneDoc;

class YKxFileRef : public NHeIDed {
 public:
  YKxFileRef(std::wstring file, LONG itemNumber) : m_file(std::move(file)), m_itemNumber(itemNumber) {}

  const std::wstring& GetFile() const { return m_file; }
  LONG GetItemNumber() const { return m_itemNumber; }
  std::uint64_t GetNHeDbId() const { return GetSerial(); }

 private:
  std::wstring m_file;
  LONG m_itemNumber;
};

class YKxExtendedRefdFilesProxy : public CountedObj {
 public:
  YKxExtendedRefdFilesProxy(const std::wstring& file, YKxSceneDoc* document) : m_file(file), m_document(document) {}

  static NHeRef<YKxFileRef> AddFileRef(const std::wstring& path, YKxSceneDoc* document, bool flag1, bool flag2);

  const std::wstring& GetFile() const { return m_file; }
  YKxSceneDoc* GetDocument() const { return m_document; }
  const NHeRef<YKxFileRef>& GetTopFileRef() const { return m_topFileRef; }
  const std::vector<LONG>& GetItemNumbers() const { return m_itemNumbers; }
  const std::map<std::string, std::uint64_t>& GetIdMap() const { return m_idMap; }

 protected:
  std::wstring m_file;
  YKxSceneDoc* m_document;
  NHeRef<YKxFileRef> m_topFileRef;
  std::vector<LONG> m_itemNumbers;
  std::map<std::string, std::uint64_t> m_idMap;
};
