// The transcript line reader of YKxTranscriptMgr on any line. The input's first
// line is an argument name, the rest the transcript line. Every typed Get
// either fails and leaves the value alone, or reads a value that Put writes
// into a new line and Get reads back the same; the request name, and values
// made of the input (texts, a text list, numbers), come back from a line as
// they went in.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "platform/yk/YKxTranscriptMgr.h"

namespace {

bool Same(double a, double b) { return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b); }
template <typename T>
bool Same(const T& a, const T& b) { return a == b; }

// Reads the argument `name` of `line` with get; a value read must be written
// and read back by put and get.
template <typename T, typename Get, typename Put>
void ReadBack(YKxTranscriptMgr& mgr, const std::wstring& line, const std::wstring& name, const T& untouched, Get get,
              Put put) {
  T value = untouched;
  if (!(mgr.*get)(line, name, value).IsSuccess()) {
    FUZZ_CHECK(Same(value, untouched));
    return;
  }
  FUZZ_CHECK(mgr.ArgumentExists(line, name));
  if (name.empty()) return;  // read, but Put takes no empty name
  std::wstring written;
  FUZZ_CHECK((mgr.*put)(written, name, value).IsSuccess());
  T back = untouched;
  FUZZ_CHECK((mgr.*get)(written, name, back).IsSuccess());
  FUZZ_CHECK(Same(back, value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::wstring input = FuzzWideText(bytes, size);
  const std::size_t newline = input.find(L'\n');
  const std::wstring read = input.substr(0, newline);
  const std::wstring line = newline == std::wstring::npos ? std::wstring() : input.substr(newline + 1);
  try {
    YKxTranscriptMgr mgr;
    ReadBack(mgr, line, read, true, &YKxTranscriptMgr::GetBool, &YKxTranscriptMgr::PutBool);
    ReadBack(mgr, line, read, false, &YKxTranscriptMgr::GetBool, &YKxTranscriptMgr::PutBool);
    ReadBack(mgr, line, read, -7, &YKxTranscriptMgr::GetInt, &YKxTranscriptMgr::PutInt);
    ReadBack(mgr, line, read, std::int64_t{-7}, &YKxTranscriptMgr::GetInt64, &YKxTranscriptMgr::PutInt64);
    ReadBack(mgr, line, read, -7.5, &YKxTranscriptMgr::GetDouble, &YKxTranscriptMgr::PutDouble);
    ReadBack(mgr, line, read, std::wstring(L"untouched"), &YKxTranscriptMgr::GetString,
             &YKxTranscriptMgr::PutString);
    ReadBack(mgr, line, read, std::vector<int>{7}, &YKxTranscriptMgr::GetIntVect, &YKxTranscriptMgr::PutIntVect);
    ReadBack(mgr, line, read, std::vector<std::int64_t>{7}, &YKxTranscriptMgr::GetInt64Vect,
             &YKxTranscriptMgr::PutInt64Vect);
    std::vector<std::wstring> items{L"untouched"};
    if (!mgr.GetStringVect(line, read, items).IsSuccess()) {
      FUZZ_CHECK(items == std::vector<std::wstring>{L"untouched"});
    } else if (!read.empty()) {
      std::wstring written;
      FUZZ_CHECK(mgr.PutStringVect(written, read, items).IsSuccess());
      std::vector<std::wstring> back;
      FUZZ_CHECK(mgr.GetStringVect(written, read, back).IsSuccess() && back == items);
    }
    std::wstring requestName = L"untouched";
    if (!mgr.GetAppRequestName(line, requestName).IsSuccess()) FUZZ_CHECK(requestName == L"untouched");

    // Values made of the input, written into one line and read back (Put
    // takes no empty name, and no empty request name).
    const std::wstring key = read.empty() ? L"Name" : read;
    const std::wstring appName = line.empty() ? L"Request" : line;
    std::vector<int> ints;
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
      std::int32_t n;
      std::memcpy(&n, bytes + i, 4);
      ints.push_back(n);
    }
    double number = 0;
    if (size >= 8) std::memcpy(&number, bytes, 8);
    if (!std::isfinite(number)) number = 0;
    const std::vector<std::wstring> list{read, line, L""};

    std::wstring request;
    FUZZ_CHECK(mgr.BeginAppRequest(request).IsSuccess());
    FUZZ_CHECK(mgr.PutAppRequestName(request, appName).IsSuccess());
    FUZZ_CHECK(mgr.PutString(request, key, line).IsSuccess());
    FUZZ_CHECK(mgr.PutStringVect(request, L"list " + key, list, L";").IsSuccess());
    FUZZ_CHECK(mgr.PutIntVect(request, L"ints " + key, ints).IsSuccess());
    FUZZ_CHECK(mgr.PutDouble(request, L"number " + key, number).IsSuccess());
    FUZZ_CHECK(mgr.EndAppRequest(request).IsSuccess());

    std::wstring text, readName;
    std::vector<std::wstring> readList;
    std::vector<int> readInts;
    double readNumber = -1;
    FUZZ_CHECK(mgr.GetAppRequestName(request, readName).IsSuccess() && readName == appName);
    FUZZ_CHECK(mgr.GetString(request, key, text).IsSuccess() && text == line);
    FUZZ_CHECK(mgr.GetStringVect(request, L"list " + key, readList, L";").IsSuccess() && readList == list);
    FUZZ_CHECK(mgr.GetIntVect(request, L"ints " + key, readInts).IsSuccess() && readInts == ints);
    FUZZ_CHECK(mgr.GetDouble(request, L"number " + key, readNumber).IsSuccess() && Same(readNumber, number));
  } catch (...) {
    FUZZ_CHECK(!"an exception left the transcript manager");
  }
  return 0;
}
