#pragma once
// Base64 of RFC 4648 (standard alphabet, "=" padding) for the binary blocks that
// translators carry inside text files. Stateless: call the static functions.
// DoEncode may break its text into lines with CR LF; DoDecode reads such text
// back, skipping CR and LF, and stops after the first group that holds padding.
// On Linux a result of 32 MiB or more asks the kernel for huge pages on its
// memory (advice that makes first writes cheaper and changes no content).
#include <cstddef>
#include <string>
#include <vector>

class QLxBase64 {
 public:
  // The text of the data. With a line length that is a positive multiple of 4,
  // CR LF follows every line of exactly that many characters when more text
  // follows; any other line length (0 included) gives a single line. The text
  // holds exactly the characters written.
  static std::string DoEncode(const std::vector<unsigned char>& data, size_t lineLength);

  // Decodes text into data. Every group of 4 characters gives 3 bytes; a group
  // with one "=" keeps 2 of them, with two "=" 1, with three or four none, and
  // decoding ends after it (what follows is not read). Characters of an
  // incomplete last group are dropped. Any character read that is neither of
  // the alphabet, "=", CR nor LF makes the whole decoding fail. True when at
  // least one byte was decoded; on false, data is empty.
  static bool DoDecode(const std::string& text, std::vector<unsigned char>& data);
};
