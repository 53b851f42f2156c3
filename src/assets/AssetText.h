#pragma once
// Bundle names, atlas paths and settings keys compare in ASCII lower case.
#include <string>
#include <string_view>

namespace CorvaneKit::Asset {

inline std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

}  // namespace CorvaneKit::Asset
