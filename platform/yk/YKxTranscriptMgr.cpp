/*
 * Writes and reads transcript lines, a text form holding an optional request name and typed, named
 * arguments, such as @"Save" "n":i=5 "on":b=true. The Put calls format a value and append it
 * through putArgument; the Get calls go through getArgument, which parses the line, finds the
 * name, checks the type code and decodes the value. A per-thread cache keeps the last parsed line,
 * so reading several arguments parses it once. The manager also tracks whether a request is open,
 * the lines written and the references registered.
 */
#include "platform/yk/YKxTranscriptMgr.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "platform/standin/Controls.h"
#include "platform/standin/FailurePoint.h"
#include "platform/standin/YkControls.h"
#include "platform/standin/detail/YkHooks.h"
#include "platform/yk/YKxResultCodes.h"

namespace {

// Type codes of the text form.
constexpr wchar_t kBool = L'b';
constexpr wchar_t kInt = L'i';
constexpr wchar_t kInt64 = L'l';
constexpr wchar_t kDouble = L'd';
constexpr wchar_t kString = L's';
// An upper-case code is the list form of the same lower-case letter. The codes are part of the
// written text, so changing one makes existing lines unreadable.
constexpr wchar_t kStringList = L'S';
constexpr wchar_t kIntList = L'I';
constexpr wchar_t kInt64List = L'L';

// Numbers, booleans and number lists stay as text here and are converted only by the typed read
// that asks for them.
struct Argument {
  std::wstring name;
  wchar_t code;
  std::wstring value;      // unescaped text (s, S) or the value token as written
  std::size_t count = 0;  // items of a text list
};

// firstByName holds indexes rather than pointers, so they stay right while the vector grows and
// when the line is moved or copied.
struct Line {
  std::optional<std::wstring> requestName;
  std::vector<Argument> arguments;
  // Each name's first argument.
  std::unordered_map<std::wstring, std::size_t> firstByName;
};

// --- Quoted text -----------------------------------------------------------

std::wstring quote(std::wstring_view text) {
  // Line breaks and quotes inside the text are escaped, so a value cannot end its own quotes or
  // split the transcript line.
  std::wstring out = L"\"";
  for (wchar_t ch : text) {
    switch (ch) {
      case L'"': out += L"\\\""; break;
      case L'\\': out += L"\\\\"; break;
      case L'\n': out += L"\\n"; break;
      case L'\r': out += L"\\r"; break;
      case L'\t': out += L"\\t"; break;
      default:
        // Remaining control characters become \x and exactly two digits, so 0x01 is written \x01;
        // readQuoted relies on that fixed width.
        if (ch < 0x20 || ch == 0x7F) {
          wchar_t hex[8];
          std::swprintf(hex, 8, L"\\x%02X", static_cast<unsigned>(ch));
          out += hex;
        } else {
          out += ch;
        }
    }
  }
  return out + L"\"";
}

// Gives -1 for anything that is not a hex digit. Lower case is accepted although quote writes
// upper case.
int hexDigit(wchar_t ch) {
  if (ch >= L'0' && ch <= L'9') return ch - L'0';
  if (ch >= L'A' && ch <= L'F') return ch - L'A' + 10;
  if (ch >= L'a' && ch <= L'f') return ch - L'a' + 10;
  return -1;
}

// Expects pos on the opening quote and leaves it just past the closing one, where the caller goes
// on. On failure pos may have moved and out may hold part of the text, so callers drop both.
bool readQuoted(std::wstring_view text, std::size_t& pos, std::wstring& out) {
  if (pos >= text.size() || text[pos] != L'"') return false;
  out.clear();
  for (++pos; pos < text.size(); ++pos) {
    wchar_t ch = text[pos];
    if (ch == L'"') {
      ++pos;
      return true;
    }
    if (ch != L'\\') {
      out += ch;
      continue;
    }
    // A backslash as the last character has nothing to escape, so the text is malformed.
    if (++pos >= text.size()) return false;
    switch (text[pos]) {
      case L'"': out += L'"'; break;
      case L'\\': out += L'\\'; break;
      case L'n': out += L'\n'; break;
      case L'r': out += L'\r'; break;
      case L't': out += L'\t'; break;
      case L'x': {
        // Both digits must lie inside the text before they are read. For \x1F they give 1 * 16 +
        // 15 = 31.
        if (pos + 2 >= text.size()) return false;
        int high = hexDigit(text[pos + 1]);
        int low = hexDigit(text[pos + 2]);
        if (high < 0 || low < 0) return false;
        out += static_cast<wchar_t>(high * 16 + low);
        // Stops on the second digit; the loop's own increment steps past it.
        pos += 2;
        break;
      }
      default: return false;
    }
  }
  return false;  // no closing quote
}

// --- Numbers ---------------------------------------------------------------

// The ASCII text of a token; nothing when it holds anything else.
std::optional<std::string> ascii(std::wstring_view text) {
  std::string out;
  for (wchar_t ch : text) {
    // Zero is refused too, so the narrow copy holds no embedded terminator. The narrow form is
    // needed because from_chars reads char only.
    if (ch <= 0 || ch >= 0x80) return std::nullopt;
    out += static_cast<char>(ch);
  }
  return out;
}

template <class Number>
std::optional<Number> parseNumber(std::wstring_view text) {
  std::optional<std::string> narrow = ascii(text);
  if (!narrow || narrow->empty()) return std::nullopt;
  Number value{};
  const char* end = narrow->data() + narrow->size();
  auto [stop, error] = std::from_chars(narrow->data(), end, value);
  // The whole token must be used: 12x stops early and is refused, and 99999999999 is out of range
  // for a 32-bit int. Leading spaces and a plus sign are refused as well, and the locale has no
  // influence.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::wstring formatDouble(double value) {
  char buffer[64];
  // Seventeen significant digits are enough to read the same double back: 0.1 is written as
  // 0.10000000000000001 and 2.0 as just 2, where the type code still marks it as a double.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::general, 17);
  (void)error;  // 64 characters always hold 17 digits, sign and exponent
  // to_chars adds no terminator, so the end pointer sets the length.
  return std::wstring(buffer, end);
}

template <class Number>
std::wstring formatList(const std::vector<Number>& values) {
  // The values 4 and -7 give [4,-7]; an empty vector gives [].
  std::wstring out = L"[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) out += L',';
    out += std::to_wstring(values[i]);
  }
  return out + L"]";
}

template <class Number>
std::optional<std::vector<Number>> parseList(std::wstring_view text) {
  std::vector<Number> values;
  // Text is what stood between the brackets, so an empty list arrives empty. Without this exit the
  // loop would look for a number in it and fail.
  if (text.empty()) return values;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(L',', start);
    // When no comma is left, comma - start is larger than the rest and substr stops at the end of
    // the text. For 4,-7 the first pass reads 4 and sets start to 2; the second reads -7. A
    // trailing comma leaves an empty token, which parseNumber refuses.
    std::optional<Number> value = parseNumber<Number>(text.substr(start, comma - start));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (comma == std::wstring_view::npos) return values;
    start = comma + 1;
  }
}

// --- Text lists ------------------------------------------------------------

std::wstring joinItems(const std::vector<std::wstring>& items, std::wstring_view separator) {
  std::wstring out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i) out += separator;
    std::wstring_view item = items[i];
    for (std::size_t pos = 0; pos < item.size();) {
      // Compared over the separator's full length, so one of several characters gets a single
      // backslash in front and is skipped as a unit.
      if (item.substr(pos, separator.size()) == separator) {
        out += L'\\';
        out += separator;
        pos += separator.size();
      } else {
        if (item[pos] == L'\\') out += L'\\';
        out += item[pos++];
      }
    }
  }
  return out;
}

std::optional<std::vector<std::wstring>> splitItems(std::wstring_view joined, std::size_t count,
                                                    std::wstring_view separator) {
  std::vector<std::wstring> items;
  // No items and one empty item both join to empty text; the count tells them apart. Zero items
  // therefore need empty text, and one item with empty text falls through to the push after the
  // loop.
  if (count == 0) {
    if (!joined.empty()) return std::nullopt;
    return items;
  }
  std::wstring item;
  for (std::size_t pos = 0; pos < joined.size();) {
    if (joined[pos] == L'\\') {
      if (pos + 1 >= joined.size()) return std::nullopt;
      // An escaped separator is taken back whole; after any other backslash the single next
      // character is taken literally.
      if (joined.substr(pos + 1, separator.size()) == separator) {
        item += separator;
        pos += 1 + separator.size();
      } else {
        item += joined[pos + 1];
        pos += 2;
      }
    } else if (joined.substr(pos, separator.size()) == separator) {
      items.push_back(std::move(item));
      // The string was moved from, so it is cleared to a known state before the next item is
      // collected.
      item.clear();
      pos += separator.size();
    } else {
      item += joined[pos++];
    }
  }
  // The last item has no separator behind it, so it is added here, even when empty: a; gives a and
  // an empty item.
  items.push_back(std::move(item));
  // A mismatch shows that the text was damaged or is being split with another separator than it
  // was joined with.
  if (items.size() != count) return std::nullopt;
  return items;
}

// --- Lines -----------------------------------------------------------------

bool isScalar(wchar_t code) {
  return code == kBool || code == kInt || code == kInt64 || code == kDouble;
}

// Starts just past the equals sign and leaves pos just past the value. Only the shape is checked:
// "n":i=abc is accepted here and fails when GetInt converts it.
bool readValue(std::wstring_view text, std::size_t& pos, Argument& argument) {
  if (argument.code == kString) return readQuoted(text, pos, argument.value);
  if (argument.code == kStringList) {
    // A text list is its item count followed directly by quoted text, as in 2"a;b". Without digits
    // the token is empty and the count is refused.
    std::size_t digits = pos;
    while (digits < text.size() && text[digits] >= L'0' && text[digits] <= L'9') ++digits;
    std::optional<std::size_t> count = parseNumber<std::size_t>(text.substr(pos, digits - pos));
    if (!count) return false;
    argument.count = *count;
    pos = digits;
    return readQuoted(text, pos, argument.value);
  }
  if (argument.code == kIntList || argument.code == kInt64List) {
    if (pos >= text.size() || text[pos] != L'[') return false;
    std::size_t close = text.find(L']', pos);
    if (close == std::wstring_view::npos) return false;
    argument.value = text.substr(pos + 1, close - pos - 1);
    pos = close + 1;
    return true;
  }
  // An unknown code makes the whole line unreadable, since there is no telling where its value
  // ends.
  if (!isScalar(argument.code)) return false;
  // The last value on a line has no space after it; find then gives npos and min turns that into
  // the end of the text.
  std::size_t end = std::min(text.find(L' ', pos), text.size());
  argument.value = text.substr(pos, end - pos);
  pos = end;
  return !argument.value.empty();
}

// Accepts arguments separated by exactly one space. An empty line is valid and has no arguments,
// while a leading, doubled or trailing space fails, because a quote must follow each separator.
std::optional<Line> parseLine(std::wstring_view text) {
  Line line;
  std::size_t pos = 0;
  bool first = true;
  while (pos < text.size()) {
    if (!first) {
      if (text[pos] != L' ') return std::nullopt;
      ++pos;
    }
    // The request name is recognised only at the very start; later on, an @ fails as a missing
    // quote.
    if (first && text[pos] == L'@') {
      std::wstring name;
      ++pos;
      if (!readQuoted(text, pos, name)) return std::nullopt;
      line.requestName = std::move(name);
    } else {
      Argument argument;
      if (!readQuoted(text, pos, argument.name)) return std::nullopt;
      // For "n":i=5, readQuoted leaves pos at 3, so the colon is at 3, the code at 4, the equals
      // sign at 5, and the value starts at 6.
      if (pos + 2 >= text.size() || text[pos] != L':' || text[pos + 2] != L'=')
        return std::nullopt;
      argument.code = text[pos + 1];
      pos += 3;
      if (!readValue(text, pos, argument)) return std::nullopt;
      // Runs before the push so that size() is this argument's index, and before the move so that
      // the name is still there. emplace keeps an existing entry, so of two arguments with one
      // name the first is found.
      line.firstByName.emplace(argument.name, line.arguments.size());
      line.arguments.push_back(std::move(argument));
    }
    first = false;
  }
  return line;
}

// The line parsed last on this thread. A caller reads a line's arguments one
// call at a time, each call handing in the whole line: the line is parsed
// once, and each further read compares the text and looks the name up.
struct ParsedLine {
  std::wstring text;
  std::optional<Line> line;
};

// The reference points at this thread's cache, so a later call with different text changes what it
// shows. Use the result before parsing another line.
const std::optional<Line>& parsed(const std::wstring& text) {
  // Starts with the parse of the empty line, so an empty text on the first call matches a valid
  // result instead of reading as a bad line.
  thread_local ParsedLine last{std::wstring(), parseLine(L"")};
  if (last.text != text) {
    // Failed parses are kept too, so a bad line is not parsed again on each read. Storing the text
    // last keeps the old pair intact if parsing throws.
    last.line = parseLine(text);
    last.text = text;
  }
  return last.line;
}

// The pointer leads into the given line and is good only as long as that line is unchanged.
const Argument* findArgument(const Line& line, const std::wstring& name) {
  auto found = line.firstByName.find(name);
  return found == line.firstByName.end() ? nullptr : &line.arguments[found->second];
}

std::string callName(const char* call) { return std::string("YKxTranscriptMgr::") + call; }

// The typed Get... and Put... calls, which fail by callName.
const standin::detail::FailurePoint g_failsTypedArguments{
    "YKxTranscriptMgr::GetBool",       "YKxTranscriptMgr::GetInt",
    "YKxTranscriptMgr::GetInt64",      "YKxTranscriptMgr::GetString",
    "YKxTranscriptMgr::GetDouble",     "YKxTranscriptMgr::GetStringVect",
    "YKxTranscriptMgr::GetIntVect",    "YKxTranscriptMgr::GetInt64Vect",
    "YKxTranscriptMgr::PutBool",       "YKxTranscriptMgr::PutInt",
    "YKxTranscriptMgr::PutInt64",      "YKxTranscriptMgr::PutString",
    "YKxTranscriptMgr::PutDouble",     "YKxTranscriptMgr::PutStringVect",
    "YKxTranscriptMgr::PutIntVect",    "YKxTranscriptMgr::PutInt64Vect"};

// Finds the argument of the given type code and hands it to `decode`, which
// stores the value and answers whether it could.
template <class Decode>
ZOxResult getArgument(const char* call, const std::wstring& text, const std::wstring& name,
                      wchar_t code, Decode decode) {
  // The checks run from the general to the particular: forced failure, unreadable line, missing
  // name, wrong type, undecodable value. The caller's variable is written only by a decode that
  // succeeds.
  if (standin::detail::ShouldFail(callName(call))) return ZOX_ERROR_RESULT(YKX_E_CALL_FAILED);
  const std::optional<Line>& line = parsed(text);
  if (!line) return ZOX_ERROR_RESULT(YKX_E_BAD_LINE);
  const Argument* argument = findArgument(*line, name);
  if (!argument) return ZOX_ERROR_RESULT(YKX_E_NO_ARGUMENT);
  // Codes must match exactly, with no conversion: a value written by PutInt cannot be read by
  // GetInt64.
  if (argument->code != code) return ZOX_ERROR_RESULT(YKX_E_WRONG_ARGUMENT_TYPE);
  if (!decode(*argument)) return ZOX_ERROR_RESULT(YKX_E_BAD_LINE);
  return ZOxResult();
}

// Expects the value already in its text form. Both failures return before the line is changed. A
// name already in the line is not refused, but reads will find the earlier argument.
ZOxResult putArgument(const char* call, std::wstring& line, const std::wstring& name,
                      wchar_t code, const std::wstring& value) {
  if (standin::detail::ShouldFail(callName(call))) return ZOX_ERROR_RESULT(YKX_E_CALL_FAILED);
  if (name.empty()) return ZOX_ERROR_RESULT(YKX_E_BAD_ARGUMENT);
  // The first argument gets no space in front, since parseLine refuses a leading one.
  if (!line.empty()) line += L' ';
  line += quote(name);
  line += L':';
  line += code;
  line += L'=';
  line += value;
  return ZOxResult();
}

template <class Number>
auto storeNumber(Number& value) {
  // Holds the caller's variable by reference, so the returned function must be used while that
  // variable lives, as the Get calls do.
  return [&value](const Argument& argument) {
    std::optional<Number> parsed = parseNumber<Number>(argument.value);
    if (parsed) value = *parsed;
    return parsed.has_value();
  };
}

template <class Number>
auto storeList(std::vector<Number>& value) {
  return [&value](const Argument& argument) {
    auto parsed = parseList<Number>(argument.value);
    if (parsed) value = std::move(*parsed);
    return parsed.has_value();
  };
}

}  // namespace

// An unreadable line gives false, the same as a missing name. The type is not considered, so true
// does not promise that a particular Get will succeed.
bool YKxTranscriptMgr::ArgumentExists(const std::wstring& line, const std::wstring& name) const {
  const std::optional<Line>& arguments = parsed(line);
  return arguments && findArgument(*arguments, name);
}

ZOxResult YKxTranscriptMgr::GetBool(const std::wstring& line, const std::wstring& name,
                                    bool& value) const {
  return getArgument("GetBool", line, name, kBool, [&value](const Argument& argument) {
    // Only the two lower-case words that PutBool writes are accepted; 1 or True gives
    // YKX_E_BAD_LINE.
    if (argument.value != L"true" && argument.value != L"false") return false;
    value = argument.value == L"true";
    return true;
  });
}

ZOxResult YKxTranscriptMgr::GetInt(const std::wstring& line, const std::wstring& name,
                                   int& value) const {
  return getArgument("GetInt", line, name, kInt, storeNumber(value));
}

ZOxResult YKxTranscriptMgr::GetInt64(const std::wstring& line, const std::wstring& name,
                                     std::int64_t& value) const {
  return getArgument("GetInt64", line, name, kInt64, storeNumber(value));
}

ZOxResult YKxTranscriptMgr::GetString(const std::wstring& line, const std::wstring& name,
                                      std::wstring& value) const {
  return getArgument("GetString", line, name, kString, [&value](const Argument& argument) {
    // readQuoted has already removed the escapes, so the text is copied as it is and decoding
    // cannot fail.
    value = argument.value;
    return true;
  });
}

ZOxResult YKxTranscriptMgr::GetDouble(const std::wstring& line, const std::wstring& name,
                                      double& value) const {
  return getArgument("GetDouble", line, name, kDouble, storeNumber(value));
}

ZOxResult YKxTranscriptMgr::GetStringVect(const std::wstring& line, const std::wstring& name,
                                          std::vector<std::wstring>& value,
                                          const std::wstring& separator) const {
  // An empty separator would match at each position without advancing, and splitItems would not
  // finish. Being tested first, it is reported even for a line that does not parse.
  if (separator.empty()) return ZOX_ERROR_RESULT(YKX_E_BAD_ARGUMENT);
  return getArgument("GetStringVect", line, name, kStringList,
                     [&value, &separator](const Argument& argument) {
                       // The separator must be the one given to PutStringVect. Reading 2"a;b" with
                       // a comma gives one item against a count of 2, hence YKX_E_BAD_LINE and an
                       // unchanged vector.
                       auto items = splitItems(argument.value, argument.count, separator);
                       if (items) value = std::move(*items);
                       return items.has_value();
                     });
}

ZOxResult YKxTranscriptMgr::GetIntVect(const std::wstring& line, const std::wstring& name,
                                       std::vector<int>& value) const {
  return getArgument("GetIntVect", line, name, kIntList, storeList(value));
}

ZOxResult YKxTranscriptMgr::GetInt64Vect(const std::wstring& line, const std::wstring& name,
                                         std::vector<std::int64_t>& value) const {
  return getArgument("GetInt64Vect", line, name, kInt64List, storeList(value));
}

ZOxResult YKxTranscriptMgr::PutBool(std::wstring& line, const std::wstring& name, bool value) {
  return putArgument("PutBool", line, name, kBool, value ? L"true" : L"false");
}

ZOxResult YKxTranscriptMgr::PutInt(std::wstring& line, const std::wstring& name, int value) {
  return putArgument("PutInt", line, name, kInt, std::to_wstring(value));
}

ZOxResult YKxTranscriptMgr::PutInt64(std::wstring& line, const std::wstring& name,
                                     std::int64_t value) {
  return putArgument("PutInt64", line, name, kInt64, std::to_wstring(value));
}

ZOxResult YKxTranscriptMgr::PutString(std::wstring& line, const std::wstring& name,
                                      const std::wstring& value) {
  return putArgument("PutString", line, name, kString, quote(value));
}

ZOxResult YKxTranscriptMgr::PutDouble(std::wstring& line, const std::wstring& name,
                                      double value) {
  return putArgument("PutDouble", line, name, kDouble, formatDouble(value));
}

ZOxResult YKxTranscriptMgr::PutStringVect(std::wstring& line, const std::wstring& name,
                                          const std::vector<std::wstring>& value,
                                          const std::wstring& separator) {
  // joinItems would not advance past an empty separator either, so it is refused before any text
  // is built.
  if (separator.empty()) return ZOX_ERROR_RESULT(YKX_E_BAD_ARGUMENT);
  // The items a and b with a semicolon are written as 2"a;b"; the count goes outside the quotes,
  // where readValue expects it.
  return putArgument("PutStringVect", line, name, kStringList,
                     std::to_wstring(value.size()) + quote(joinItems(value, separator)));
}

ZOxResult YKxTranscriptMgr::PutIntVect(std::wstring& line, const std::wstring& name,
                                       const std::vector<int>& value) {
  return putArgument("PutIntVect", line, name, kIntList, formatList(value));
}

ZOxResult YKxTranscriptMgr::PutInt64Vect(std::wstring& line, const std::wstring& name,
                                         const std::vector<std::int64_t>& value) {
  return putArgument("PutInt64Vect", line, name, kInt64List, formatList(value));
}

const standin::detail::FailurePoint g_failsBeginAppRequest("YKxTranscriptMgr::BeginAppRequest");

// One request can be open at a time. A second Begin fails before the text is cleared, so the
// request being built is not lost.
ZOxResult YKxTranscriptMgr::BeginAppRequest(std::wstring& request) {
  if (standin::detail::ShouldFail("YKxTranscriptMgr::BeginAppRequest"))
    return ZOX_ERROR_RESULT(YKX_E_CALL_FAILED);
  if (m_inAppRequest) return ZOX_ERROR_RESULT(YKX_E_REQUEST_STATE);
  m_inAppRequest = true;
  request.clear();
  return ZOxResult();
}

const standin::detail::FailurePoint g_failsPutAppRequestName("YKxTranscriptMgr::PutAppRequestName");

ZOxResult YKxTranscriptMgr::PutAppRequestName(std::wstring& request, const std::wstring& name) {
  if (standin::detail::ShouldFail("YKxTranscriptMgr::PutAppRequestName"))
    return ZOX_ERROR_RESULT(YKX_E_CALL_FAILED);
  // A line that begins with @ already has its name, because arguments begin with a quote; a second
  // name is refused.
  if (!m_inAppRequest || (!request.empty() && request.front() == L'@'))
    return ZOX_ERROR_RESULT(YKX_E_REQUEST_STATE);
  if (name.empty()) return ZOX_ERROR_RESULT(YKX_E_BAD_ARGUMENT);
  // Inserted at the front because parseLine accepts a name only there, so it may be given after
  // arguments: "n":i=5 becomes @"Save" "n":i=5.
  request.insert(0, L"@" + quote(name) + (request.empty() ? L"" : L" "));
  return ZOxResult();
}

// Works on any line, with or without an open request. A readable line without a name gives
// YKX_E_NO_ARGUMENT and leaves the output alone.
ZOxResult YKxTranscriptMgr::GetAppRequestName(const std::wstring& line, std::wstring& name) const {
  const std::optional<Line>& arguments = parsed(line);
  if (!arguments) return ZOX_ERROR_RESULT(YKX_E_BAD_LINE);
  if (!arguments->requestName) return ZOX_ERROR_RESULT(YKX_E_NO_ARGUMENT);
  name = *arguments->requestName;
  return ZOxResult();
}

const standin::detail::FailurePoint g_failsEndAppRequest("YKxTranscriptMgr::EndAppRequest");

// Just closes the open state so that the next Begin is accepted. The text is neither changed nor
// written; that takes a separate WriteLine call.
ZOxResult YKxTranscriptMgr::EndAppRequest(std::wstring& /*request*/) {
  if (standin::detail::ShouldFail("YKxTranscriptMgr::EndAppRequest"))
    return ZOX_ERROR_RESULT(YKX_E_CALL_FAILED);
  if (!m_inAppRequest) return ZOX_ERROR_RESULT(YKX_E_REQUEST_STATE);
  m_inAppRequest = false;
  return ZOxResult();
}

const standin::detail::FailurePoint g_failsWriteLine("YKxTranscriptMgr::WriteLine");

ZOxResult YKxTranscriptMgr::WriteLine(const std::wstring& line) {
  if (standin::detail::ShouldFail("YKxTranscriptMgr::WriteLine"))
    return ZOX_ERROR_RESULT(YKX_E_CALL_FAILED);
  // The line is stored as given, without a check that it parses or that a request is open.
  m_writtenLines.push_back(line);
  standin::detail::Record("WriteLine " + standin::detail::Narrow(line));
  return ZOxResult();
}

// Serial 0 counts as not registered, so such a reference is answered without a lookup.
bool YKxTranscriptMgr::IsRefRegistered(const NHeRef<NHeIDed>& ref) const {
  std::uint64_t serial = ref.GetSerial();
  return serial != 0 && m_registeredSerials.count(serial) != 0;
}

const standin::detail::FailurePoint g_failsRegisterRef("YKxTranscriptMgr::RegisterRef");

ZOxResult YKxTranscriptMgr::RegisterRef(const NHeRef<NHeIDed>& ref, LONG requestId, int kind) {
  if (standin::detail::ShouldFail("YKxTranscriptMgr::RegisterRef"))
    return ZOX_ERROR_RESULT(YKX_E_CALL_FAILED);
  // An object can be registered once; a second attempt fails even with another request id or kind.
  if (!ref.HasTarget() || IsRefRegistered(ref)) return ZOX_ERROR_RESULT(YKX_E_REF_REGISTRATION);
  // The vector keeps the order and details, the set makes IsRefRegistered quick; both must be
  // updated together. Only the serial is stored, not the reference itself.
  m_refs.push_back(Registration{ref.GetSerial(), requestId, kind});
  m_registeredSerials.insert(ref.GetSerial());
  return ZOxResult();
}

namespace standin {
namespace detail {

// Gathers the access to the process-wide manager's private state, so the free functions below need
// none of their own.
struct TranscriptAccess {
  static YKxTranscriptMgr& Mgr() { return ProcessTranscriptMgr(); }
  static const std::vector<std::wstring>& Lines() { return Mgr().m_writtenLines; }
  static std::vector<RegisteredRef> Refs() {
    std::vector<RegisteredRef> refs;
    for (const auto& registration : Mgr().m_refs)
      refs.push_back(RegisteredRef{registration.serial, registration.requestId, registration.kind});
    return refs;
  }
  static void SetBuild(LONG build) { Mgr().m_replayBuildNumber = build; }
  static void SetFile(const std::wstring& file) { Mgr().m_replayFileName = file; }
  static void SetLine(LONG line) { Mgr().m_lastExecutedLine = line; }
};

}  // namespace detail

// This is the live list, so later WriteLine calls show in it and may invalidate iterators;
// RegisteredRefs gives a copy.
const std::vector<std::wstring>& WrittenTranscriptLines() {
  return detail::TranscriptAccess::Lines();
}
std::vector<RegisteredRef> RegisteredRefs() { return detail::TranscriptAccess::Refs(); }
void SetReplayTranscriptBuildNumber(LONG buildNumber) {
  detail::TranscriptAccess::SetBuild(buildNumber);
}
void SetLatestReplayedTranscriptFileName(const std::wstring& fileName) {
  detail::TranscriptAccess::SetFile(fileName);
}
void SetLastExecutedLineNumber(LONG lineNumber) { detail::TranscriptAccess::SetLine(lineNumber); }

std::optional<TranscriptLineOutline> OutlineTranscriptLine(const std::wstring& line) {
  // Calls parseLine directly, leaving the thread's cached line as it was.
  std::optional<Line> parsed = parseLine(line);
  if (!parsed) return std::nullopt;
  TranscriptLineOutline outline;
  // A line without a request name and one whose name is empty both give an empty string here.
  // Repeated argument names are all listed, in line order.
  outline.requestName = parsed->requestName.value_or(L"");
  for (const Argument& argument : parsed->arguments) outline.argumentNames.push_back(argument.name);
  return outline;
}

}  // namespace standin
