#pragma once
// The asset library's calls on appearance-asset instances. An instance has a
// user-interface name and a definition (its properties, as one text here);
// two instances are the same asset when both exist and their definitions are
// equal, whatever their names.
//  - CompareLustrinAssets: the same asset; false when either is none.
//  - GetAssetInstanceUIName: the instance's name; empty for none.
//  - RenameAssetInstance: gives the instance a new name; journaled
//    "NQxLustrinUtil::RenameAssetInstance <old> -> <new>"; false for none, or
//    when a test makes "NQxLustrinUtil::RenameAssetInstance" fail.
#include <string>

#include "platform/lustrin/NQxLustrinAssetPtr.h"

namespace NQxLustrinUtil {

bool CompareLustrinAssets(const NQxLustrinAssetPtr& first, const NQxLustrinAssetPtr& second);
std::wstring GetAssetInstanceUIName(const NQxLustrinAssetPtr& asset);
bool RenameAssetInstance(NQxLustrinAssetPtr& asset, const std::wstring& name);

}  // namespace NQxLustrinUtil
