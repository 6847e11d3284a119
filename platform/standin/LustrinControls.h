#pragma once
// Test controls of the asset library (platform/lustrin): appearance-asset
// instances. standin::Reset() removes every instance; handles made before
// then refer to none.
//   NQxLustrinAssetPtr red = standin::NewLustrinAsset(L"Red", L"color=1,0,0");
//   ... the library names a style after it, renaming the instance ...
//   NQxLustrinUtil::GetAssetInstanceUIName(red);
#include <string>

#include "platform/lustrin/NQxLustrinAssetPtr.h"

namespace standin {

// A new instance with its user-interface name and definition (two instances
// of one definition are the same asset).
NQxLustrinAssetPtr NewLustrinAsset(const std::wstring& uiName, const std::wstring& definition);

}  // namespace standin
