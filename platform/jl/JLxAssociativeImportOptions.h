#pragma once
// The host's associative-import option block: what an associative import of a
// foreign file is to bring in, handed between the host's import request and a
// translator's options manager. Each field holds a value or is unsupported
// (std::nullopt), which tells the host that the translator has no such option.
//
//  1. The host makes a block (every field unsupported) or marks a used one so
//     with SetAllToUnsupportedValue.
//  2. The translator fills the fields of the options it supports
//     (QLxOptionsManager::GetAssociativeImportOptions).
//  3. The host edits the supported fields and hands the block back
//     (QLxOptionsManager::SetAssociativeImportOptions).
// The five ZWK texts are reached through their setters and getters; a getter of
// an unsupported one gives empty text.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/WinTypes.h"

class JLxAssociativeImportOptions {
 public:
  void SetAllToUnsupportedValue();

  void ZWKUrn(const std::wstring& urn) { m_zwkUrn = urn; }
  void ZWKEditData(const std::wstring& editData) { m_zwkEditData = editData; }
  void ZWKItemCookie(const std::wstring& cookie) { m_zwkItemCookie = cookie; }
  void ZWKOriginName(const std::wstring& name) { m_zwkOriginName = name; }
  void ZWKFromRevision(const std::wstring& revision) { m_zwkFromRevision = revision; }
  std::wstring ZWKUrn() const { return m_zwkUrn.value_or(L""); }
  std::wstring ZWKEditData() const { return m_zwkEditData.value_or(L""); }
  std::wstring ZWKItemCookie() const { return m_zwkItemCookie.value_or(L""); }
  std::wstring ZWKOriginName() const { return m_zwkOriginName.value_or(L""); }
  std::wstring ZWKFromRevision() const { return m_zwkFromRevision.value_or(L""); }

  std::optional<bool> m_importSolids;
  std::optional<bool> m_importSurfaces;
  std::optional<bool> m_importMeshes;
  std::optional<std::uint8_t> m_importUnit;
  std::optional<bool> m_importKELB;
  std::optional<bool> m_saveComponentsDuringLoad;
  std::optional<bool> m_linkVisibility;
  std::optional<std::wstring> m_designViewRepresentation;
  std::optional<std::wstring> m_positionalRepresentation;
  std::optional<std::int64_t> m_viewId;
  std::optional<std::wstring> m_viewName;
  std::optional<LONG> m_locale;
  std::optional<std::vector<std::int64_t>> m_categories;
  std::optional<bool> m_importAsMultibody;
  std::optional<bool> m_importAsAssembly;
  std::optional<bool> m_importAsMesh;
  std::optional<bool> m_propsAsParameters;
  std::optional<bool> m_propsAsCustomYProps;
  std::optional<bool> m_insertImport;

 private:
  std::optional<std::wstring> m_zwkUrn;
  std::optional<std::wstring> m_zwkEditData;
  std::optional<std::wstring> m_zwkItemCookie;
  std::optional<std::wstring> m_zwkOriginName;
  std::optional<std::wstring> m_zwkFromRevision;
};
