/*
 * Stores response bodies as one file per key, each with a header that lets Read prove the body
 * complete and unchanged. Write builds a temporary file and renames it into place, Read drops
 * entries that fail a check, and Upkeep removes leftovers, old entries and then the excess over a
 * size limit. One lock covers these operations within an object.
 */
#include "sdk/HttpDiskCache.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "sdk/DebugUtil.h"

namespace CorvaneKit {
namespace fs = std::filesystem;

namespace {

constexpr std::array<std::uint8_t, 4> kMagic{'C', 'K', 'H', 'C'};
constexpr std::size_t kDigestSize = 16;
// The header is 28 bytes: 4 of mark, 8 of body length and 16 of MD5 digest; the body follows. Read
// and Write both rely on this layout.
constexpr std::size_t kHeaderSize = kMagic.size() + 8 + kDigestSize;
constexpr std::string_view kTempSuffix = ".tmp";

bool IsTempName(const std::string& name) { return name.ends_with(kTempSuffix); }

}  // namespace

HttpDiskCache::HttpDiskCache(fs::path folderPath) : folder(std::move(folderPath)) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  // An existing folder also counts; without a folder Write refuses everything.
  supported = fs::is_directory(folder, ec);
}

bool HttpDiskCache::IsValidKey(std::string_view key) {
  // Such a key holds no separator or dot, so it names a direct child of the folder and never
  // matches a temporary name.
  return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

std::optional<fs::path> HttpDiskCache::PathFor(std::string_view key) const {
  if (!IsValidKey(key)) return std::nullopt;
  return folder / std::string(key);
}

std::optional<Bytes> HttpDiskCache::Read(std::string_view key) {
  const auto path = PathFor(key);
  if (!path) return std::nullopt;
  std::lock_guard guard(lock);
  std::error_code ec;
  if (!fs::exists(*path, ec)) return std::nullopt;

  // Only a regular file is read; anything else under the key counts as damage.
  Bytes file;
  bool valid = fs::is_regular_file(*path, ec);
  if (valid) {
    try {
      std::ifstream in(*path, std::ios::binary);
      file.resize(static_cast<std::size_t>(fs::file_size(*path)));
      in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
      // The peek finds a file that grew after its size was taken.
      valid = in && in.gcount() == static_cast<std::streamsize>(file.size()) && in.peek() == EOF;
    } catch (const std::exception&) {
      valid = false;
    }
  }
  valid = valid && file.size() >= kHeaderSize && std::equal(kMagic.begin(), kMagic.end(), file.begin());
  std::uint64_t length = 0;
  if (valid) {
    // The length is stored lowest byte first, whatever the processor's order: bytes 2C 01 and six
    // zeros give 44 + 256 = 300.
    for (int i = 0; i < 8; ++i) length |= std::uint64_t{file[kMagic.size() + i]} << (8 * i);
    // The size check above keeps this subtraction from wrapping below zero.
    valid = length == file.size() - kHeaderSize;
  }
  if (valid) {
    const ByteView body(file.data() + kHeaderSize, length);
    const Bytes digest = Hash::MD5(body);
    valid = std::equal(digest.begin(), digest.end(), file.begin() + kMagic.size() + 8);
  }
  if (!valid) {
    DebugUtil::LogWarning("http cache entry damaged, dropped : {0}", path->string());
    // With the damaged file gone, the next Read is a plain miss and a new Write can fill the key.
    fs::remove(*path, ec);
    return std::nullopt;
  }
  return Bytes(file.begin() + kHeaderSize, file.end());
}

bool HttpDiskCache::Write(std::string_view key, ByteView body) {
  const auto path = PathFor(key);
  if (!path || !supported) {
    DebugUtil::LogWarning("http cache refused key : {0}", key);
    return false;
  }
  std::lock_guard guard(lock);
  // The temporary file lies in the same folder, so the rename stays within one file system and
  // replaces an older entry whole.
  const fs::path temp = folder / (std::string(key) + "." + std::to_string(++tempCounter) + std::string(kTempSuffix));

  std::array<std::uint8_t, kHeaderSize> header{};
  std::copy(kMagic.begin(), kMagic.end(), header.begin());
  const std::uint64_t length = body.size();
  for (int i = 0; i < 8; ++i) header[kMagic.size() + i] = static_cast<std::uint8_t>(length >> (8 * i));
  const Bytes digest = Hash::MD5(body);
  std::copy(digest.begin(), digest.end(), header.begin() + kMagic.size() + 8);

  bool ok;
  {
    // The inner block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(header.data()), header.size());
    out.write(reinterpret_cast<const char*>(body.data()), static_cast<std::streamsize>(body.size()));
    out.flush();
    ok = out.good();
  }
  std::error_code ec;
  if (ok) {
    fs::rename(temp, *path, ec);
    ok = !ec;
  }
  if (!ok) {
    DebugUtil::LogWarning("http cache write failed : {0} {1}", path->string(), ec.message());
    fs::remove(temp, ec);
  }
  return ok;
}

void HttpDiskCache::Upkeep(int maxDays, std::uint64_t maxBytes) {
  std::lock_guard guard(lock);
  struct Entry {
    fs::path path;
    fs::file_time_type stored;
    std::uint64_t size;
  };
  std::vector<Entry> entries;
  // With maxDays 7, entries written more than 168 hours ago go.
  const auto oldest = fs::file_time_type::clock::now() - std::chrono::hours(24) * maxDays;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // A separate error code per entry keeps one unreadable file from ending the walk.
    std::error_code entryEc;
    if (!it->is_regular_file(entryEc)) continue;
    if (IsTempName(name)) {
      fs::remove(it->path(), entryEc);  // a write cut short in an earlier run
      continue;
    }
    if (!IsValidKey(name)) continue;
    const auto stored = it->last_write_time(entryEc);
    const auto size = it->file_size(entryEc);
    if (entryEc) continue;
    if (stored < oldest) {
      fs::remove(it->path(), entryEc);
      continue;
    }
    entries.push_back({it->path(), stored, size});
  }
  std::uint64_t total = 0;
  for (const Entry& e : entries) total += e.size;
  // Oldest written goes first; reading does not renew an entry. With sizes 40, 30 and 50 and a
  // limit of 90, the total of 120 drops to 80 after the first removal and the loop stops.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.stored < b.stored; });
  for (const Entry& e : entries) {
    if (total <= maxBytes) break;
    // A file that could not be removed stays in the total, so the next one is tried.
    if (fs::remove(e.path, ec)) total -= e.size;
  }
}

std::uint64_t HttpDiskCache::Size() const {
  std::lock_guard guard(lock);
  std::uint64_t total = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryEc;
    // Temporary and foreign files are left out, as in the total Upkeep compares with its limit.
    if (IsValidKey(it->path().filename().string()) && it->is_regular_file(entryEc)) total += it->file_size(entryEc);
  }
  return total;
}

}  // namespace CorvaneKit
