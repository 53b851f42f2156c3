#pragma once
// The game's packaged bundle file: resources under their paths inside the
// bundle, with a manifest in front. All numbers are little-endian.
//
//   magic      4 bytes  "CVAB"
//   version    u32      1
//   count      u32      number of entries
//   entries    count x { nameLength u16, name (UTF-8, "/"-separated relative
//              path, checked like a bundle key), offset u64 (from the start of
//              the data), size u64, md5 16 raw bytes of the entry's bytes }
//   data       the entries' bytes, one after another
//
// A reader refuses a file whose manifest or data runs past its end, whose
// names are unsafe or repeated, or whose entries overlap or leave the data.
//
// The enciphered form wraps a whole file as above:
//
//   magic      4 bytes  "CVAE"
//   version    u32      1
//   nonce      12 bytes
//   tag        16 bytes
//   data       the plain file under AES-256-GCM, keyed by the SHA-256 of the
//              game's bundle secret (a setting)
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace CorvaneKit::Asset {

struct BundleEntry {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

struct BundleManifestEntry {
  std::string name;
  std::uint64_t offset = 0;  // into the data
  std::uint64_t size = 0;
  std::string md5;  // 32 lower-case hex digits
};

class AssetBundleFile {
 public:
  static constexpr std::uint32_t kFormatVersion = 1;

  // The file's bytes for these entries in this order; none with `error` for an
  // unsafe or repeated name.
  static std::optional<std::vector<std::uint8_t>> Build(const std::vector<BundleEntry>& entries, std::string& error);
  // The manifest and where the data starts; none with `error` for a bad file.
  struct Manifest {
    std::vector<BundleManifestEntry> entries;
    std::uint64_t dataStart = 0;
  };
  static std::optional<Manifest> ReadManifest(std::span<const std::uint8_t> file, std::string& error);
  // Every entry's bytes, each checked against its md5; none with `error` otherwise.
  static std::optional<std::vector<BundleEntry>> Read(std::span<const std::uint8_t> file, std::string& error);

  // Whether the bytes are the enciphered form.
  static bool IsEnciphered(std::span<const std::uint8_t> file);
  // The enciphered form of a plain file under `secret` (not empty).
  static std::optional<std::vector<std::uint8_t>> Encipher(std::span<const std::uint8_t> plain,
                                                           const std::string& secret, std::string& error);
  // The plain file inside an enciphered one; none with `error` when the secret
  // is empty or not the one it was made with, or the file is damaged. The
  // error never holds the secret.
  static std::optional<std::vector<std::uint8_t>> Decipher(std::span<const std::uint8_t> file,
                                                           const std::string& secret, std::string& error);
};

}  // namespace CorvaneKit::Asset
