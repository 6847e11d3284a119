/*
 * Holds the base answers of both files and assemblies, so a model class that knows nothing more
 * needs to supply only its id and label.
 */
#include "platform/zep/FileQueryResult.h"
#include "platform/zep/IAssembly.h"
#include "platform/zep/IFile.h"

namespace ZEP {

std::int32_t IFile::GetFilePath(UTF16String&) const { return kQueryStatusUnspecified; }
bool IFile::IsParent() const { return false; }
FileProperties* IFile::GetFileProperties() { return nullptr; }
IdSet IFile::ChildIds() const { return {}; }

IdSet IAssembly::ChildIds() const { return {}; }
FileProperties* IAssembly::GetFileProperties() { return nullptr; }

}  // namespace ZEP
