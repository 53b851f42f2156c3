#pragma once
// The SDK's cipher helpers: RC4 for server bodies and pushes, AES-256-CBC for
// preference values, AES-128-ECB for enciphered text resources, AES-CFB, plus
// Base64, MD5 and SHA-1. Keys, vectors and the API secret come from the
// deployment's settings (ConfigurationController), read by the key-less forms
// below or passed in; nothing here logs them or any plaintext.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace CorvaneKit {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// The bytes of a text (UTF-8 in, as stored), without copying.
inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string ToString(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Outcome of a cipher call: a value, or no value with the reason in `error`.
// Operations that give "nothing" for an empty input return no value and
// an empty `error`.
template <class T>
struct CipherResult {
  std::optional<T> value;
  std::string error;

  static CipherResult Ok(T v) { return {std::move(v), {}}; }
  static CipherResult Fail(std::string why) { return {std::nullopt, std::move(why)}; }
  static CipherResult None() { return {}; }

  explicit operator bool() const noexcept { return value.has_value(); }
  bool Failed() const noexcept { return !error.empty(); }
  const T& operator*() const { return *value; }
  const T* operator->() const { return &*value; }
};

// Standard Base64 (RFC 4648 alphabet, "=" padding).
class Base64 {
 public:
  static std::string Encode(ByteView data);
  // Whitespace is skipped; any other character outside the alphabet, a length
  // that is not a multiple of four or misplaced padding gives no value.
  static std::optional<Bytes> Decode(std::string_view text);
};

// Message digests.
class Hash {
 public:
  static Bytes MD5(ByteView data);   // 16 bytes
  static Bytes SHA1(ByteView data);  // 20 bytes
  static std::string ToHex(ByteView digest, bool upperCase = false);
};

// Bytes from the operating system's cryptographic random source; no value if
// the source fails.
std::optional<Bytes> RandomBytes(std::size_t count);

// The RC4 stream cipher, no key-stream bytes dropped. Each call starts again
// from the key schedule, so Decrypt(key, Encrypt(key, x)) == x.
class RC4 {
 public:
  // data XOR the key stream of key; fails for an empty key.
  static CipherResult<Bytes> Encrypt(ByteView key, ByteView data);
  static CipherResult<Bytes> Decrypt(ByteView key, ByteView data);

  // Text forms: key and data as UTF-16LE code units; the cipher text is Base64.
  static CipherResult<std::string> Encrypt(const std::u16string& key, const std::u16string& data);
  static CipherResult<std::u16string> Decrypt(const std::u16string& key, std::string_view base64Data);

 private:
  using State = std::array<std::uint8_t, 256>;
  // Key schedule: the permutation S after mixing in the key (key not empty).
  static State EncryptInitalize(ByteView key);
  // The output bytes for data under key (key not empty).
  static Bytes EncryptOutput(ByteView key, ByteView data);
  // Inline: it runs once per byte.
  static void Swap(State& s, std::size_t i, std::size_t j) {
    const std::uint8_t t = s[i];
    s[i] = s[j];
    s[j] = t;
  }
};

namespace Util {

// AES-256-CBC with PKCS#7 for values kept in the key-value preferences. The
// 32-byte key and 16-byte vector are the build's settings, given at
// construction. A new cipher context is made for every call.
class RijndaelManager {
 public:
  RijndaelManager(Bytes rijndaelKey, Bytes rijndaelIV);

  // The build's instance, made on first use with the key and vector of the
  // settings ("Rijndael_Key", "Rijndael_IV"). While the settings give no valid
  // key or vector (not loadable yet) it reads them again at the next use, so
  // a late load is picked up; a world reset drops it.
  static RijndaelManager& Instance();

  const Bytes& RijndaelKey() const { return rijndaelKey; }
  void SetRijndaelKey(Bytes key) { rijndaelKey = std::move(key); }
  const Bytes& RijndaelIV() const { return rijndaelIV; }
  void SetRijndaelIV(Bytes iv) { rijndaelIV = std::move(iv); }

  // Errors name the bad argument first ("plainText", "cipherText", "plainBytes",
  // "cipherBytes", "Key", "IV"), checked in that order; a cipher text of the
  // wrong length or padding fails with the cipher's error.
  CipherResult<Bytes> EncryptStringToBytes(std::string_view plainText) const;
  CipherResult<std::string> DecryptStringFromBytes(ByteView cipherText) const;
  CipherResult<Bytes> EncryptBytesToBytes(ByteView plainBytes) const;
  CipherResult<Bytes> DecryptBytesFromBytes(ByteView cipherBytes) const;

 private:
  CipherResult<Bytes> Run(ByteView input, bool encrypt, const char* argName) const;

  Bytes rijndaelKey;
  Bytes rijndaelIV;
};

}  // namespace Util

namespace Asset {

// AES-128-ECB with PKCS#7 for text resources shipped enciphered. `Key()` is
// the build's 16-character key text (its UTF-8 bytes are the AES key); the
// key-less forms use it through one encryptor and one decryptor made by
// Init() on first use and kept (a world reset drops them). The forms that
// take `key` make a context for the call.
class EncryptDecrypt {
 public:
  // The settings' "EncryptDecrypt_Key".
  static const std::string& Key();
  // Makes the encryptor and decryptor from Key(), replacing any kept ones.
  // False (logged by name, never the key) when the key is not 16 bytes; then
  // none is kept and the next call tries again.
  static bool Init();
  static CipherResult<Bytes> EncryptBytes(ByteView input);
  static CipherResult<Bytes> DecryptBytes(ByteView input);
  static CipherResult<std::string> Encrypt(std::string_view input);
  static CipherResult<std::string> Decrypt(std::string_view input);

  static CipherResult<Bytes> EncryptBytes(std::string_view key, ByteView input);
  static CipherResult<Bytes> DecryptBytes(std::string_view key, ByteView input);
  // Base64 of EncryptBytes of the text; no value for an empty input.
  static CipherResult<std::string> Encrypt(std::string_view key, std::string_view input);
  // UTF-8 text of DecryptBytes of the Base64-decoded input; no value for an
  // empty input; an error for bad Base64, bad padding or a bad key.
  static CipherResult<std::string> Decrypt(std::string_view key, std::string_view input);
};

}  // namespace Asset

// AES in CFB mode (128-bit feedback) with a random first block. The key is
// the settings text "_AesKey" (its UTF-8 bytes, 16, 24 or 32 of them), read
// from the settings on every call of the key-less forms; the forms that take
// `aesKey` use that text instead. Every failure is logged (without key or
// data) and gives no value.
class AESUtils {
 public:
  static std::optional<Bytes> AESEncrypt(std::string_view plainText);
  static std::optional<Bytes> AESEncrypt(ByteView byteArray);
  static std::optional<Bytes> AESDecryptBytes(ByteView encryptedArray);
  static std::optional<std::string> AESDecrypt(ByteView encryptedArray);

  static std::optional<Bytes> AESEncrypt(std::string_view aesKey, std::string_view plainText);
  static std::optional<Bytes> AESEncrypt(std::string_view aesKey, ByteView byteArray);
  // The data after the random block, its padding bytes still at the end.
  static std::optional<Bytes> AESDecryptBytes(std::string_view aesKey, ByteView encryptedArray);
  // The data as UTF-8 text with the padding removed.
  static std::optional<std::string> AESDecrypt(std::string_view aesKey, ByteView encryptedArray);
};

}  // namespace CorvaneKit
