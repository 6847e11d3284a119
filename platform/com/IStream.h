#pragma once
// Byte streams (ISequentialStream, IStream) and the memory stream over a
// global memory block.
//
// CreateStreamOnHGlobal(block, deleteOnRelease, &stream) makes a stream whose
// bytes are the block's: a null block makes a new empty one. The stream's size
// is the block's size; writing past the end grows the block (a Write that
// would have to move a block someone holds locked fails with
// STG_E_MEDIUMFULL). With deleteOnRelease the stream frees the block with its
// last Release; otherwise the caller frees it (GetHGlobalFromStream gives it).
// A test can make CreateStreamOnHGlobal fail (E_OUTOFMEMORY).
//
// The memory stream answers Read, Write, Seek, SetSize, Stat, CopyTo, Commit
// and Revert (nothing to do); LockRegion and UnlockRegion are
// STG_E_INVALIDFUNCTION and Clone is E_NOTIMPL. Stat never gives a name.
#include "platform/com/ComTypes.h"
#include "platform/com/IUnknown.h"

enum STREAM_SEEK { STREAM_SEEK_SET = 0, STREAM_SEEK_CUR = 1, STREAM_SEEK_END = 2 };
enum STATFLAG { STATFLAG_DEFAULT = 0, STATFLAG_NONAME = 1, STATFLAG_NOOPEN = 2 };
enum STGTY { STGTY_STORAGE = 1, STGTY_STREAM = 2, STGTY_LOCKBYTES = 3, STGTY_PROPERTY = 4 };

struct STATSTG {
  LPOLESTR pwcsName;
  DWORD type;
  ULARGE_INTEGER cbSize;
  FILETIME mtime;
  FILETIME ctime;
  FILETIME atime;
  DWORD grfMode;
  DWORD grfLocksSupported;
  CLSID clsid;
  DWORD grfStateBits;
  DWORD reserved;
};

struct ISequentialStream : IUnknown {
  virtual HRESULT Read(void* buffer, ULONG bytes, ULONG* read) = 0;
  virtual HRESULT Write(const void* buffer, ULONG bytes, ULONG* written) = 0;
};

struct IStream : ISequentialStream {
  virtual HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) = 0;
  virtual HRESULT SetSize(ULARGE_INTEGER size) = 0;
  virtual HRESULT CopyTo(IStream* target, ULARGE_INTEGER bytes, ULARGE_INTEGER* read,
                         ULARGE_INTEGER* written) = 0;
  virtual HRESULT Commit(DWORD flags) = 0;
  virtual HRESULT Revert() = 0;
  virtual HRESULT LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER bytes, DWORD lockType) = 0;
  virtual HRESULT UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER bytes, DWORD lockType) = 0;
  virtual HRESULT Stat(STATSTG* stat, DWORD flags) = 0;
  virtual HRESULT Clone(IStream** copy) = 0;
};
using LPSTREAM = IStream*;

inline constexpr IID IID_ISequentialStream = "0C733A30-2A1C-11CE-ADE5-00AA0044773D"_guid;
inline constexpr IID IID_IStream = "0000000C-0000-0000-C000-000000000046"_guid;

template <>
struct ComInterface<ISequentialStream> {
  static constexpr IID iid = IID_ISequentialStream;
  using Base = IUnknown;
};
template <>
struct ComInterface<IStream> {
  static constexpr IID iid = IID_IStream;
  using Base = ISequentialStream;
};

HRESULT CreateStreamOnHGlobal(HGLOBAL memory, BOOL deleteOnRelease, LPSTREAM* stream);
// E_INVALIDARG for a stream that is not a memory stream.
HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* memory);
