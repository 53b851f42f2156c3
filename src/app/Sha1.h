#pragma once
// SHA-1 digests of texts (their UTF-8 bytes).
#include <string>
#include <string_view>

class Sha1 {
 public:
  // Standard Base64 with padding: 28 characters.
  static std::string Hash(std::string_view text);
  // 40 lower-case hexadecimal digits.
  static std::string HashEx(std::string_view text);
};
