#pragma once
// Small file helpers of the asset code: md5 texts of files and bytes, a
// file's whole text, and emptying a folder.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace CorvaneKit::Asset {

class AssetUtils {
 public:
  // The md5 of the file as 32 lower-case hex digits; empty when it cannot be read.
  static std::string BuildFileMd5(const std::string& path);
  static std::string Md5Hex(std::span<const std::uint8_t> bytes);
  // The file's bytes as text; nothing when it cannot be read.
  static std::optional<std::string> ReadText(const std::string& path);
  // Deletes everything inside the folder, keeping the folder.
  static void Empty(const std::string& directory);
};

}  // namespace CorvaneKit::Asset
