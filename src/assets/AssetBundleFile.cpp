#include "assets/AssetBundleFile.h"

#include <algorithm>
#include <set>

#include "assets/AssetUtils.h"
#include "assets/SafeNames.h"

namespace CorvaneKit::Asset {
namespace {

constexpr std::uint8_t kMagic[4] = {'C', 'V', 'A', 'B'};

void PutLE(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

struct Cursor {
  std::span<const std::uint8_t> file;
  std::uint64_t at = 0;
  bool Take(std::uint64_t bytes, std::uint64_t& value) {
    if (file.size() - at < bytes) return false;
    value = 0;
    for (std::uint64_t i = 0; i < bytes; ++i) value |= std::uint64_t{file[at + i]} << (8 * i);
    at += bytes;
    return true;
  }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> AssetBundleFile::Build(const std::vector<BundleEntry>& entries,
                                                                std::string& error) {
  std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
  PutLE(out, kFormatVersion, 4);
  PutLE(out, entries.size(), 4);
  std::set<std::string> names;
  std::uint64_t offset = 0;
  for (const BundleEntry& e : entries) {
    if (!IsSafeRelativePath(e.name) || e.name.size() > 0xffff || !names.insert(e.name).second) {
      error = "bad or repeated entry name: " + e.name;
      return std::nullopt;
    }
    PutLE(out, e.name.size(), 2);
    out.insert(out.end(), e.name.begin(), e.name.end());
    PutLE(out, offset, 8);
    PutLE(out, e.bytes.size(), 8);
    const std::string md5 = AssetUtils::Md5Hex(e.bytes);
    for (std::size_t i = 0; i + 1 < md5.size(); i += 2)
      out.push_back(static_cast<std::uint8_t>(HexValue(md5[i]) * 16 + HexValue(md5[i + 1])));
    offset += e.bytes.size();
  }
  for (const BundleEntry& e : entries) out.insert(out.end(), e.bytes.begin(), e.bytes.end());
  return out;
}

std::optional<AssetBundleFile::Manifest> AssetBundleFile::ReadManifest(std::span<const std::uint8_t> file,
                                                                       std::string& error) {
  if (file.size() < 12 || !std::equal(std::begin(kMagic), std::end(kMagic), file.begin())) {
    error = "not a bundle file";
    return std::nullopt;
  }
  Cursor c{file, 4};
  std::uint64_t version = 0, count = 0;
  c.Take(4, version);
  c.Take(4, count);
  if (version != kFormatVersion) {
    error = "unknown bundle format version " + std::to_string(version);
    return std::nullopt;
  }
  Manifest m;
  std::set<std::string> names;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t length = 0;
    BundleManifestEntry e;
    if (!c.Take(2, length) || file.size() - c.at < length) {
      error = "manifest runs past the end of the file";
      return std::nullopt;
    }
    e.name.assign(reinterpret_cast<const char*>(file.data() + c.at), length);
    c.at += length;
    if (!c.Take(8, e.offset) || !c.Take(8, e.size) || file.size() - c.at < 16) {
      error = "manifest runs past the end of the file";
      return std::nullopt;
    }
    static const char* digits = "0123456789abcdef";
    for (int k = 0; k < 16; ++k) {
      e.md5 += digits[file[c.at + k] >> 4];
      e.md5 += digits[file[c.at + k] & 15];
    }
    c.at += 16;
    if (!IsSafeRelativePath(e.name) || !names.insert(e.name).second) {
      error = "bad or repeated entry name in the manifest";
      return std::nullopt;
    }
    m.entries.push_back(std::move(e));
  }
  m.dataStart = c.at;
  const std::uint64_t dataSize = file.size() - m.dataStart;
  std::uint64_t expected = 0;
  for (const auto& e : m.entries) {
    // Entries follow each other without gaps, so none can overlap another.
    if (e.offset != expected || e.size > dataSize - e.offset) {
      error = "entry " + e.name + " lies outside the data";
      return std::nullopt;
    }
    expected += e.size;
  }
  return m;
}

std::optional<std::vector<BundleEntry>> AssetBundleFile::Read(std::span<const std::uint8_t> file,
                                                              std::string& error) {
  auto manifest = ReadManifest(file, error);
  if (!manifest) return std::nullopt;
  std::vector<BundleEntry> out;
  for (const auto& e : manifest->entries) {
    auto bytes = file.subspan(manifest->dataStart + e.offset, e.size);
    if (AssetUtils::Md5Hex(bytes) != e.md5) {
      error = "entry " + e.name + " does not match its md5";
      return std::nullopt;
    }
    out.push_back({e.name, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
  }
  return out;
}

}  // namespace CorvaneKit::Asset
