#pragma once
// The host's command transcript manager (KJxUtil::GetTranscriptMgr()). A
// transcript request is one line of text holding named, typed arguments; the
// caller keeps the line: typed Put... appends an argument to a line the caller
// builds, typed Get... reads one from a line the caller hands in, so a line
// written by the library can be read back exactly as when it is replayed.
//
// Text form (self-delimiting; tokens separated by one blank):
//   line     := [ '@' quoted ] { ' ' argument }     the '@' token: request name
//   argument := quoted ':' code '=' value
//   quoted   := '"' text '"' with \" \\ \n \r \t and \xHH (other controls)
//   code     := b bool (true|false)   i 32-bit   l 64-bit   d double (17
//               significant digits)   s text (quoted)
//               S text list: <count> quoted, the items joined by the caller's
//                 separator, a backslash or separator inside an item escaped
//                 with a backslash
//               I 32-bit list, L 64-bit list: [1,-2,3]
// Argument names may hold blanks and keep their case; they are looked up
// exactly. A name may occur more than once; Get reads the first.
//
// A line's arguments are read one call at a time; the line read last on a
// thread is kept parsed, so reading all of a long line parses it once.
//
// Failures: a Get of an absent argument, of an argument of another type, or on a
// line that does not parse fails and leaves the value alone. Every call that
// returns a ZOxResult can be made to fail as "YKxTranscriptMgr::<call>".
//
// Writing a request of the library's own:
//  1. BeginAppRequest(request) empties the request text;
//  2. PutAppRequestName(request, name), then Put... of each argument;
//  3. EndAppRequest(request); WriteLine(request) records the line.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/nhe/NHeIDed.h"
#include "platform/nhe/NHeRef.h"
#include "platform/win/WinTypes.h"
#include "platform/zox/ZOxResult.h"

namespace standin::detail {
struct TranscriptAccess;
}

class YKxTranscriptMgr {
 public:
  bool ArgumentExists(const std::wstring& line, const std::wstring& name) const;

  ZOxResult GetBool(const std::wstring& line, const std::wstring& name, bool& value) const;
  ZOxResult GetInt(const std::wstring& line, const std::wstring& name, int& value) const;
  ZOxResult GetInt64(const std::wstring& line, const std::wstring& name,
                     std::int64_t& value) const;
  ZOxResult GetString(const std::wstring& line, const std::wstring& name,
                      std::wstring& value) const;
  ZOxResult GetDouble(const std::wstring& line, const std::wstring& name, double& value) const;
  ZOxResult GetStringVect(const std::wstring& line, const std::wstring& name,
                          std::vector<std::wstring>& value,
                          const std::wstring& separator = L",") const;
  ZOxResult GetIntVect(const std::wstring& line, const std::wstring& name,
                       std::vector<int>& value) const;
  ZOxResult GetInt64Vect(const std::wstring& line, const std::wstring& name,
                         std::vector<std::int64_t>& value) const;

  ZOxResult PutBool(std::wstring& line, const std::wstring& name, bool value);
  ZOxResult PutInt(std::wstring& line, const std::wstring& name, int value);
  ZOxResult PutInt64(std::wstring& line, const std::wstring& name, std::int64_t value);
  ZOxResult PutString(std::wstring& line, const std::wstring& name, const std::wstring& value);
  ZOxResult PutDouble(std::wstring& line, const std::wstring& name, double value);
  ZOxResult PutStringVect(std::wstring& line, const std::wstring& name,
                          const std::vector<std::wstring>& value,
                          const std::wstring& separator = L",");
  ZOxResult PutIntVect(std::wstring& line, const std::wstring& name,
                       const std::vector<int>& value);
  ZOxResult PutInt64Vect(std::wstring& line, const std::wstring& name,
                         const std::vector<std::int64_t>& value);

  // A request of the library's own. Begin while one is open, and Put of the
  // name or End without one, fail.
  ZOxResult BeginAppRequest(std::wstring& request);
  ZOxResult PutAppRequestName(std::wstring& request, const std::wstring& name);
  ZOxResult GetAppRequestName(const std::wstring& line, std::wstring& name) const;
  ZOxResult EndAppRequest(std::wstring& request);
  // Records the line in the transcript and journals "WriteLine <line>".
  ZOxResult WriteLine(const std::wstring& line);

  // References named in requests, keyed by the object's serial. Ids from
  // GetNextRefRequestId count up from 1, one per call.
  bool IsRefRegistered(const NHeRef<NHeIDed>& ref) const;
  LONG GetNextRefRequestId() { return m_nextRefRequestId++; }
  // Fails for an empty reference and for one already registered.
  ZOxResult RegisterRef(const NHeRef<NHeIDed>& ref, LONG requestId, int kind);

  // While a transcript is replayed (set by tests; 0 and empty otherwise).
  LONG GetReplayTranscriptBuildNumber() const { return m_replayBuildNumber; }
  const std::wstring& GetLatestReplayedTranscriptFileName() const { return m_replayFileName; }
  LONG GetLastExecutedLineNumber() const { return m_lastExecutedLine; }

 private:
  friend struct standin::detail::TranscriptAccess;
  struct Registration {
    std::uint64_t serial;
    LONG requestId;
    int kind;
  };

  bool m_inAppRequest = false;
  std::vector<std::wstring> m_writtenLines;
  std::vector<Registration> m_refs;  // in the order registered
  std::unordered_set<std::uint64_t> m_registeredSerials;
  LONG m_nextRefRequestId = 1;
  LONG m_replayBuildNumber = 0;
  std::wstring m_replayFileName;
  LONG m_lastExecutedLine = 0;
};
