#pragma once
// Text tools of the plug-in layer: the native message channel's codec
// (fields joined by U+0001, message parts by U+0002), a 0..1 to integer
// mapping, and emoji removal. Stateless.
#include <string>
#include <string_view>
#include <vector>

namespace Adaptra {

struct Util {
  // Split at every U+0002 (U+0001); empty parts stay; empty input gives none.
  static std::vector<std::string> DecodeEngineMessage(std::string_view msg);
  static std::vector<std::string> DecodeStructString(std::string_view str);
  static std::string EncodeStructString(const std::vector<std::string>& str);
  // min(hi, lo + ceil((hi - lo) * value01)) with lo/hi the ordered bounds.
  static int Float01MapToInteger(float value01, int a_include, int b_include);
  // Removes every character outside the basic multilingual plane (UTF-8
  // sequences of four bytes); symbols inside the plane stay.
  static std::string RemoveEmojiFromString(std::string_view text);
};

// JSON shape of a plug-in list (nothing reads one today).
struct PluginJsonConfig {
  std::string id;
  std::string className;
  std::vector<int> services;
  std::string appId;
};
struct SDKJsonConfig {
  std::vector<PluginJsonConfig> managed;
  std::vector<PluginJsonConfig> native;
};

}  // namespace Adaptra
