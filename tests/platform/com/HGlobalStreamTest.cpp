/*
 * Tests a stream that keeps its bytes in a global memory block, read both through the stream and
 * directly through the block. The flag given at creation decides who frees the block: with TRUE
 * the stream does so when it is released, with FALSE it stays with the caller. Growing the stream
 * means resizing the block, which ties writes to the block's lock state.
 */
#include "platform/com/IStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/com/CComPtr.h"
#include "platform/com/ComErrors.h"
#include "platform/com/GlobalMemory.h"
#include "platform/standin/ComControls.h"
#include "platform/standin/Controls.h"

namespace {

class HGlobalStreamTest : public ::testing::Test {
 protected:
  void SetUp() override { standin::Reset(); }
};

LARGE_INTEGER offset(LONGLONG value) {
  LARGE_INTEGER result;
  result.QuadPart = value;
  return result;
}

// What the report does with a transform's output: the stream's size, then
// the bytes behind its memory block.
std::string contents(IStream* stream) {
  HGLOBAL memory = nullptr;
  EXPECT_EQ(GetHGlobalFromStream(stream, &memory), S_OK);
  STATSTG stat;
  EXPECT_EQ(stream->Stat(&stat, STATFLAG_NONAME), S_OK);
  EXPECT_EQ(stat.type, static_cast<DWORD>(STGTY_STREAM));
  EXPECT_EQ(stat.pwcsName, nullptr);
  const char* bytes = static_cast<const char*>(GlobalLock(memory));
  // The length comes from Stat because the bytes carry no terminator and may contain NULs.
  std::string result(bytes, static_cast<std::size_t>(stat.cbSize.QuadPart));
  GlobalUnlock(memory);
  return result;
}

TEST_F(HGlobalStreamTest, WritesReachTheMemoryBlock) {
  const long long live = standin::LiveComObjects();
  CComPtr<IStream> stream;
  // With a null handle the stream allocates its own block, and TRUE makes it free that block on
  // the last release.
  ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), S_OK);
  ULONG written = 0;
  EXPECT_EQ(stream->Write("<html>", 6, &written), S_OK);
  EXPECT_EQ(written, 6u);
  EXPECT_EQ(contents(stream), "<html>");

  ULARGE_INTEGER position;
  // Seeking past the end is allowed: 6 + 2 = 8. The one-byte write there makes the length 9, with
  // two zero bytes at 6 and 7.
  EXPECT_EQ(stream->Seek(offset(2), STREAM_SEEK_END, &position), S_OK);
  EXPECT_EQ(position.QuadPart, 8u);
  EXPECT_EQ(stream->Write("!", 1, nullptr), S_OK);  // past the end: the gap is zeroed
  EXPECT_EQ(contents(stream), std::string("<html>\0\0!", 9));

  // The write left the position at 9, so this lands on 6, the first byte of the gap, with three
  // bytes left to read.
  EXPECT_EQ(stream->Seek(offset(-3), STREAM_SEEK_CUR, &position), S_OK);
  EXPECT_EQ(position.QuadPart, 6u);
  char buffer[8] = {};
  ULONG read = 0;
  EXPECT_EQ(stream->Read(buffer, sizeof buffer, &read), S_OK);
  EXPECT_EQ(read, 3u);  // what is left
  // Reading at the end is still S_OK, so a reading loop must stop on a count of 0 and not on the
  // result code.
  EXPECT_EQ(stream->Read(buffer, sizeof buffer, &read), S_OK);
  EXPECT_EQ(read, 0u);
  EXPECT_EQ(stream->Seek(offset(-1), STREAM_SEEK_SET, &position), STG_E_INVALIDFUNCTION);

  stream.Release();
  EXPECT_EQ(standin::LiveComObjects(), live);
}

TEST_F(HGlobalStreamTest, ABlockOfTheCallersOwn) {
  HGLOBAL memory = GlobalAlloc(GHND, 4);
  std::memcpy(GlobalLock(memory), "abcd", 4);
  // GlobalUnlock returns FALSE once the last lock is gone, which is the normal outcome here.
  EXPECT_EQ(GlobalUnlock(memory), FALSE);
  IStream* stream = nullptr;
  ASSERT_EQ(CreateStreamOnHGlobal(memory, FALSE, &stream), S_OK);
  char first[2];
  stream->Read(first, 2, nullptr);
  EXPECT_EQ(std::string(first, 2), "ab");

  // A block someone holds locked keeps its address: the stream cannot grow it.
  GlobalLock(memory);
  stream->Seek(offset(0), STREAM_SEEK_END, nullptr);
  std::string big(4096, 'x');
  // The refused write leaves the position at 4, so the same write after the unlock needs no new
  // seek and ends at 4 + 4096 = 4100.
  EXPECT_EQ(stream->Write(big.data(), static_cast<ULONG>(big.size()), nullptr), STG_E_MEDIUMFULL);
  GlobalUnlock(memory);
  EXPECT_EQ(stream->Write(big.data(), static_cast<ULONG>(big.size()), nullptr), S_OK);
  EXPECT_EQ(GlobalSize(memory), 4100u);

  stream->Release();
  EXPECT_EQ(GlobalSize(memory), 4100u);  // still the caller's
  EXPECT_EQ(GlobalFree(memory), nullptr);
  EXPECT_EQ(GlobalSize(memory), 0u);
}

TEST_F(HGlobalStreamTest, FailuresAndForeignStreams) {
  // A non-null start value, to show that a failed creation sets the output to null.
  IStream* stream = reinterpret_cast<IStream*>(1);
  standin::FailNext("CreateStreamOnHGlobal");
  EXPECT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &stream), E_OUTOFMEMORY);
  EXPECT_EQ(stream, nullptr);
  // The address of a local variable is not a handle from GlobalAlloc and is turned down as an
  // argument.
  int notABlock = 0;
  EXPECT_EQ(CreateStreamOnHGlobal(&notABlock, TRUE, &stream), E_INVALIDARG);
  HGLOBAL memory = nullptr;
  EXPECT_EQ(GetHGlobalFromStream(nullptr, &memory), E_INVALIDARG);
}

}  // namespace
