/*
 * Writes and reads the bundle format, plain and enciphered. A plain file is a 12-byte header, a
 * manifest and then the entries' bytes back to back; Build writes it, ReadManifest checks its
 * structure, and Read also checks every entry's md5. Encipher wraps a whole plain file in
 * AES-256-GCM under its own header, and Decipher gives back the bytes that ReadManifest expects.
 * Failures return nullopt with the reason in `error`.
 */
#include "assets/AssetBundleFile.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <set>

#include "assets/AssetUtils.h"
#include "assets/SafeNames.h"

namespace CorvaneKit::Asset {
namespace {

constexpr std::uint8_t kMagic[4] = {'C', 'V', 'A', 'B'};
// Differs from the plain magic in its last byte, so the first four bytes tell the two kinds apart;
// ReadManifest refuses a file that is still enciphered.
constexpr std::uint8_t kEncipheredMagic[4] = {'C', 'V', 'A', 'E'};
constexpr std::uint32_t kEncipheredVersion = 1;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
// 4 + 4 + 12 + 16 = 36 bytes: magic, version, nonce at 8, tag at 20, and the cipher text from 36
// on.
constexpr std::size_t kEncipheredHeader = 4 + 4 + kNonceSize + kTagSize;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Hashing turns a secret of any length into the 32 bytes that AES-256 takes as its key; the same
// secret gives the same key for both directions.
std::array<unsigned char, SHA256_DIGEST_LENGTH> KeyOf(const std::string& secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> key{};
  SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), key.data());
  return key;
}

// Lowest byte first, whatever the machine's byte order: 300 in two bytes becomes 2C 01, which
// Cursor::Take reads back as 0x2C + (0x01 << 8) = 300.
void PutLE(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Takes lower-case digits only; an upper-case one gives -1 like any other character.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

struct Cursor {
  std::span<const std::uint8_t> file;
  std::uint64_t at = 0;
  bool Take(std::uint64_t bytes, std::uint64_t& value) {
    // `at` must not pass the end of the file, or this subtraction wraps. Comparing the remainder
    // avoids the sum at + bytes, which could overflow. On failure neither `at` nor `value`
    // changes.
    if (file.size() - at < bytes) return false;
    value = 0;
    for (std::uint64_t i = 0; i < bytes; ++i) value |= std::uint64_t{file[at + i]} << (8 * i);
    at += bytes;
    return true;
  }
};

}  // namespace

// Entries "a.txt" of 3 bytes and "b.txt" of 5 take 2 + 5 + 8 + 8 + 16 = 39 manifest bytes each, so
// the data starts at 12 + 78 = 90. Their offsets, 0 and 3, count from there, and "b.txt" lies at
// 93.
std::optional<std::vector<std::uint8_t>> AssetBundleFile::Build(const std::vector<BundleEntry>& entries,
                                                                std::string& error) {
  std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
  PutLE(out, kFormatVersion, 4);
  PutLE(out, entries.size(), 4);
  std::set<std::string> names;
  std::uint64_t offset = 0;
  for (const BundleEntry& e : entries) {
    // The name's length is stored in two bytes, hence the 0xffff limit. ReadManifest refuses
    // unsafe and repeated names too, so such a bundle could not be opened.
    if (!IsSafeRelativePath(e.name) || e.name.size() > 0xffff || !names.insert(e.name).second) {
      error = "bad or repeated entry name: " + e.name;
      return std::nullopt;
    }
    PutLE(out, e.name.size(), 2);
    out.insert(out.end(), e.name.begin(), e.name.end());
    PutLE(out, offset, 8);
    PutLE(out, e.bytes.size(), 8);
    const std::string md5 = AssetUtils::Md5Hex(e.bytes);
    // Packs two hex digits into one byte: "4b" becomes 4 * 16 + 11 = 75.
    for (std::size_t i = 0; i + 1 < md5.size(); i += 2)
      out.push_back(static_cast<std::uint8_t>(HexValue(md5[i]) * 16 + HexValue(md5[i + 1])));
    offset += e.bytes.size();
  }
  // Must go through the entries in the same order as the manifest loop, or the offsets written
  // there point at the wrong bytes.
  for (const BundleEntry& e : entries) out.insert(out.end(), e.bytes.begin(), e.bytes.end());
  return out;
}

std::optional<AssetBundleFile::Manifest> AssetBundleFile::ReadManifest(std::span<const std::uint8_t> file,
                                                                       std::string& error) {
  // Twelve bytes cover magic, version and count, so the two Take calls below cannot fail.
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
  // The count comes from the file and nothing is reserved by it; a count too large for the file
  // ends at the first entry that does not fit.
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t length = 0;
    BundleManifestEntry e;
    if (!c.Take(2, length) || file.size() - c.at < length) {
      error = "manifest runs past the end of the file";
      return std::nullopt;
    }
    e.name.assign(reinterpret_cast<const char*>(file.data() + c.at), length);
    c.at += length;
    // The 16 md5 bytes are checked for here because the loop below indexes them directly.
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
    // One damaged entry fails the whole read, and the entries already copied are dropped.
    if (AssetUtils::Md5Hex(bytes) != e.md5) {
      error = "entry " + e.name + " does not match its md5";
      return std::nullopt;
    }
    out.push_back({e.name, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
  }
  return out;
}

bool AssetBundleFile::IsEnciphered(std::span<const std::uint8_t> file) {
  // Looks at the magic alone; version and length are left to Decipher.
  return file.size() >= 4 && std::equal(std::begin(kEncipheredMagic), std::end(kEncipheredMagic), file.begin());
}

std::optional<std::vector<std::uint8_t>> AssetBundleFile::Encipher(std::span<const std::uint8_t> plain,
                                                                   const std::string& secret, std::string& error) {
  // The EVP calls take their lengths as int, which sets the size limit.
  if (secret.empty() || plain.size() > std::size_t{INT_MAX}) {
    error = secret.empty() ? "no bundle key" : "the bundle is too large";
    return std::nullopt;
  }
  std::vector<std::uint8_t> out(std::begin(kEncipheredMagic), std::end(kEncipheredMagic));
  PutLE(out, kEncipheredVersion, 4);
  // GCM must not meet the same nonce twice under one key, and one secret gives one key, so each
  // call draws new random bytes. Twelve is the length OpenSSL expects for GCM by default.
  std::array<unsigned char, kNonceSize> nonce{};
  if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
    error = "no random nonce";
    return std::nullopt;
  }
  out.insert(out.end(), nonce.begin(), nonce.end());
  const std::size_t tagAt = out.size();
  // Makes room for tag and cipher text at once, so pointers into `out` stay valid. GCM adds no
  // padding: the cipher text is as long as the plain bytes. The tag is filled in last, since it is
  // known only after the final step.
  out.resize(out.size() + kTagSize + plain.size());
  const auto key = KeyOf(secret);
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  int written = 0, last = 0;
  const bool ok =
      ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) == 1 &&
      (plain.empty() || EVP_EncryptUpdate(ctx.get(), out.data() + kEncipheredHeader, &written, plain.data(),
                                          static_cast<int>(plain.size())) == 1) &&
      EVP_EncryptFinal_ex(ctx.get(), out.data() + kEncipheredHeader + written, &last) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), out.data() + tagAt) == 1;
  if (!ok) {
    error = "the bundle cannot be enciphered";
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> AssetBundleFile::Decipher(std::span<const std::uint8_t> file,
                                                                   const std::string& secret, std::string& error) {
  Cursor c{file, 4};
  std::uint64_t version = 0;
  // The order matters: IsEnciphered makes sure of the first four bytes before the cursor, which
  // starts at 4, subtracts, and the header check comes before the body's size is worked out.
  if (!IsEnciphered(file) || file.size() < kEncipheredHeader || !c.Take(4, version) ||
      version != kEncipheredVersion || file.size() - kEncipheredHeader > std::size_t{INT_MAX}) {
    error = "not an enciphered bundle of a known version";
    return std::nullopt;
  }
  if (secret.empty()) {
    error = "the bundle is enciphered and no bundle key is set";
    return std::nullopt;
  }
  const std::uint8_t* nonce = file.data() + 8;
  const std::uint8_t* tag = nonce + kNonceSize;
  const std::span<const std::uint8_t> body = file.subspan(kEncipheredHeader);
  std::vector<std::uint8_t> plain(body.size());
  const auto key = KeyOf(secret);
  CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  std::array<unsigned char, kTagSize> expected{};
  // Copied because the control call takes a pointer to non-const bytes, while `file` is read-only.
  std::copy(tag, tag + kTagSize, expected.begin());
  int written = 0, last = 0;
  // The tag has to be set before the final step, which compares it and fails on a mismatch. Until
  // then the bytes in `plain` are unproven, so they are returned only when the whole chain
  // succeeds.
  const bool ok =
      ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) == 1 &&
      (body.empty() ||
       EVP_DecryptUpdate(ctx.get(), plain.data(), &written, body.data(), static_cast<int>(body.size())) == 1) &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), expected.data()) == 1 &&
      EVP_DecryptFinal_ex(ctx.get(), plain.data() + written, &last) == 1;
  if (!ok) {
    error = "the bundle does not open with the bundle key (another key, or a damaged file)";
    return std::nullopt;
  }
  return plain;
}

}  // namespace CorvaneKit::Asset
