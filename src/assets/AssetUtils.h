#pragma once
// Small file helpers of the asset code: md5 texts of files and bytes, a
// file's whole text, and emptying a folder.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace CorvaneKit::Asset {

class AssetUtils {
 public:
  // The md5 of the file as 32 lower-case hex digits; empty when it is missing
  // or cannot be read (a read failure is logged at error level).
  static std::string BuildFileMd5(const std::string& path);
  // The bytes as lower-case hex digits, no separators.
  static std::string FormatMD5(std::span<const std::uint8_t> data);
  // The 16-byte md5 of the bytes (empty if the digest cannot be made).
  static std::vector<std::uint8_t> CreateMD5(std::span<const std::uint8_t> data);
  // FormatMD5(CreateMD5(bytes)).
  static std::string Md5Hex(std::span<const std::uint8_t> bytes);
  // The file's bytes as text; nothing when it cannot be read.
  static std::optional<std::string> ReadText(const std::string& path);
  // Deletes everything inside the folder, keeping the folder.
  static void Empty(const std::string& directory);
};

}  // namespace CorvaneKit::Asset
