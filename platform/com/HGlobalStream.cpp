/*
 * Implements IStream over a global memory block and makes such streams. The block holds the bytes
 * and their size, while the stream keeps just the handle, a position and whether to free the
 * block, so two streams on one handle share contents but not position. Read and Write ask for the
 * block's current size and lock it only for the copy, which lets the block be resized between
 * calls.
 */
#include <algorithm>
#include <cstring>

#include "platform/com/ComErrors.h"
#include "platform/com/ComObject.h"
#include "platform/com/GlobalMemory.h"
#include "platform/com/IStream.h"
#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"

namespace {

// A stream over a global memory block; the position is the stream's own.
class HGlobalStream : public ComObject<IStream> {
 public:
  HGlobalStream(HGLOBAL memory, bool deleteOnRelease) : m_memory(memory), m_deleteOnRelease(deleteOnRelease) {}

  HGLOBAL memory() const { return m_memory; }

  HRESULT Read(void* buffer, ULONG bytes, ULONG* read) override {
    if (read) *read = 0;
    if (!buffer && bytes) return STG_E_INVALIDPOINTER;
    const ULONGLONG size = GlobalSize(m_memory);
    // Past the end the count is 0, tested first because size - m_position is unsigned and would
    // wrap. With 10 bytes and position 8, asking for 5 reads 2.
    const ULONGLONG count = m_position < size ? std::min<ULONGLONG>(bytes, size - m_position) : 0;
    if (count) {
      const BYTE* data = static_cast<const BYTE*>(GlobalLock(m_memory));
      std::memcpy(buffer, data + m_position, count);
      GlobalUnlock(m_memory);
    }
    m_position += count;
    if (read) *read = static_cast<ULONG>(count);
    return S_OK;
  }

  HRESULT Write(const void* buffer, ULONG bytes, ULONG* written) override {
    if (written) *written = 0;
    if (!buffer && bytes) return STG_E_INVALIDPOINTER;
    // Returns before any growth, so an empty write past the end does not enlarge the block.
    if (bytes == 0) return S_OK;
    const ULONGLONG end = m_position + bytes;
    // Growth comes before the lock, since a locked block may refuse it. Bytes between the old end
    // and the position become zero: 2 bytes written at position 6 of a 4-byte block make it 8
    // bytes, with bytes 4 and 5 zero.
    if (end > GlobalSize(m_memory) && !comdetail::GlobalResize(m_memory, end)) return STG_E_MEDIUMFULL;
    BYTE* data = static_cast<BYTE*>(GlobalLock(m_memory));
    std::memcpy(data + m_position, buffer, bytes);
    GlobalUnlock(m_memory);
    m_position = end;
    if (written) *written = bytes;
    return S_OK;
  }

  HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* position) override {
    long long base = 0;
    switch (origin) {
      case STREAM_SEEK_SET: base = 0; break;
      case STREAM_SEEK_CUR: base = static_cast<long long>(m_position); break;
      case STREAM_SEEK_END: base = static_cast<long long>(GlobalSize(m_memory)); break;
      default: return STG_E_INVALIDFUNCTION;
    }
    const long long target = base + move.QuadPart;
    if (target < 0) return STG_E_INVALIDFUNCTION;
    // A position past the end is accepted; the block grows when something is written there.
    m_position = static_cast<ULONGLONG>(target);
    if (position) position->QuadPart = m_position;
    return S_OK;
  }

  HRESULT SetSize(ULARGE_INTEGER size) override {
    return comdetail::GlobalResize(m_memory, size.QuadPart) ? S_OK : STG_E_MEDIUMFULL;
  }

  HRESULT CopyTo(IStream* target, ULARGE_INTEGER bytes, ULARGE_INTEGER* read, ULARGE_INTEGER* written) override {
    if (read) read->QuadPart = 0;
    if (written) written->QuadPart = 0;
    if (!target) return STG_E_INVALIDPOINTER;
    ULONGLONG left = bytes.QuadPart;
    BYTE chunk[4096];
    while (left > 0) {
      ULONG got = 0;
      Read(chunk, static_cast<ULONG>(std::min<ULONGLONG>(left, sizeof chunk)), &got);
      // The source has ended; a caller may ask for far more than it holds and still get S_OK.
      if (got == 0) break;
      if (read) read->QuadPart += got;
      ULONG put = 0;
      const HRESULT hr = target->Write(chunk, got, &put);
      // Counted before the failure check, so what the target reports of a partial write is kept.
      if (written) written->QuadPart += put;
      if (FAILED(hr)) return hr;
      left -= got;
    }
    return S_OK;
  }

  HRESULT Commit(DWORD) override { return S_OK; }
  HRESULT Revert() override { return S_OK; }
  HRESULT LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
  HRESULT UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }

  HRESULT Stat(STATSTG* stat, DWORD) override {
    if (!stat) return STG_E_INVALIDPOINTER;
    *stat = STATSTG{};
    stat->type = STGTY_STREAM;
    stat->cbSize.QuadPart = GlobalSize(m_memory);
    return S_OK;
  }

  HRESULT Clone(IStream** copy) override {
    if (copy) *copy = nullptr;
    return E_NOTIMPL;
  }

 private:
  ~HGlobalStream() override {
    if (m_deleteOnRelease) GlobalFree(m_memory);
  }

  HGLOBAL m_memory;
  bool m_deleteOnRelease;
  ULONGLONG m_position = 0;
};

}  // namespace

const standin::detail::FailurePoint g_failsCreateStreamOnHGlobal("CreateStreamOnHGlobal");

HRESULT CreateStreamOnHGlobal(HGLOBAL memory, BOOL deleteOnRelease, LPSTREAM* stream) {
  if (!stream) return E_INVALIDARG;
  *stream = nullptr;
  if (standin::detail::ShouldFail("CreateStreamOnHGlobal")) return E_OUTOFMEMORY;
  // A handle from the caller is tested by locking it, and the lock is undone at once. A block of 0
  // bytes passes, as GlobalLock gives it an address too.
  if (!memory) {
    // With deleteOnRelease FALSE this block outlives the stream; GetHGlobalFromStream gives the
    // handle by which to free it.
    memory = GlobalAlloc(GMEM_MOVEABLE, 0);
  } else if (!GlobalLock(memory)) {
    return E_INVALIDARG;
  } else {
    GlobalUnlock(memory);
  }
  *stream = new HGlobalStream(memory, deleteOnRelease != FALSE);
  return S_OK;
}

HRESULT GetHGlobalFromStream(IStream* stream, HGLOBAL* memory) {
  if (!memory) return E_INVALIDARG;
  *memory = nullptr;
  // Null for a null stream as well as for another IStream implementation, so both end in
  // E_INVALIDARG.
  const auto* memoryStream = dynamic_cast<const HGlobalStream*>(stream);
  if (!memoryStream) return E_INVALIDARG;
  *memory = memoryStream->memory();
  return S_OK;
}
