#pragma once
// Global memory blocks, the storage behind CreateStreamOnHGlobal. A block is
// reached through its handle: GlobalLock gives its bytes (zeroed when made)
// and counts a lock, GlobalUnlock drops it. Every block behaves as
// GMEM_MOVEABLE whatever the flags: the handle is never the bytes' address.
// Calls on a handle that is not a live block fail (null, 0 or FALSE).
#include "platform/win/WinTypes.h"

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// Null on success, the handle when it is not a block.
HGLOBAL GlobalFree(HGLOBAL memory);
LPVOID GlobalLock(HGLOBAL memory);
// TRUE while the block stays locked, FALSE once its lock count is 0.
BOOL GlobalUnlock(HGLOBAL memory);
SIZE_T GlobalSize(HGLOBAL memory);

namespace comdetail {
// Resizes a block, keeping its bytes and zeroing the new ones. False when the
// handle is not a block, or the block is locked and would have to grow (its
// locked address must stay valid).
bool GlobalResize(HGLOBAL memory, SIZE_T bytes);
}  // namespace comdetail
