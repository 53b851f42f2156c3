/*
 * Runs buffers through OpenSSL ciphers and digests, with Base64, hex and RC4 written out by hand.
 * The calls that make their own context meet in EvpRun, which takes a whole input and returns a
 * whole output; the key-less ECB calls instead reuse two contexts held under a lock. Text forms
 * are wrappers that turn text into bytes, call the byte form and encode or decode the result. Two
 * pieces of state outlive a call, the CBC instance and the kept ECB pair; each has its own mutex
 * and a world reset hook that empties it, and each is filled again from the settings on next use.
 */
#include "sdk/Ciphers.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <mutex>
#include <utility>

#include "engine/Log.h"
#include "engine/World.h"
#include "sdk/settings/ConfigurationController.h"

namespace CorvaneKit {
namespace {

// The AES block size, which is also the vector length, the largest padding and the length of an
// AES-128 key; the ECB key checks rely on that last match.
constexpr std::size_t kBlock = 16;
// A character's position is its 6-bit value. Encode indexes this text and Decode builds its
// reverse table from it, so the order must not change.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Lets every early return in the cipher code release its context without a call of its own.
struct CtxFree {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxFree>;

// One whole-buffer pass through an EVP cipher. The library's error queue is
// cleared on failure so it never leaks into unrelated callers.
CipherResult<Bytes> EvpRun(const EVP_CIPHER* cipher, ByteView key, const std::uint8_t* iv,
                           bool padding, bool encrypt, ByteView input) {
  // Called after any OpenSSL failure, so the reason given to the caller is this fixed text and not
  // the library's own error.
  auto fail = [](const char* why) {
    ERR_clear_error();
    return CipherResult<Bytes>::Fail(why);
  };
  // EVP lengths are int. Leaving one block of headroom also keeps written + last within int at the
  // end.
  if (input.size() > static_cast<std::size_t>(INT32_MAX) - kBlock) return fail("input too large");
  CtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return fail("cipher context unavailable");
  // EVP reads as many key and vector bytes as the cipher needs from bare pointers, so callers must
  // have checked both sizes before this point.
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv, encrypt ? 1 : 0) != 1)
    return fail("cipher set-up failed");
  // Has to follow the init, since it applies to the cipher already set. It matters for ECB and
  // CBC; CFB never pads.
  EVP_CIPHER_CTX_set_padding(ctx.get(), padding ? 1 : 0);
  // Padding can add a whole block: 16 input bytes encrypt to 32, while 15 encrypt to 16.
  Bytes out(input.size() + kBlock);
  int written = 0;
  int last = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    return fail("cipher update failed");
  // When decrypting with padding on, this is where a wrong length or bad padding shows; the bytes
  // already written to out are then dropped.
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
    return fail(encrypt ? "cipher final block failed" : "bad length or padding");
  out.resize(static_cast<std::size_t>(written + last));
  return CipherResult<Bytes>::Ok(std::move(out));
}

// Returns an empty buffer when the digest fails, so a caller of MD5 or SHA1 can tell failure by
// the length.
Bytes Digest(const EVP_MD* md, ByteView data) {
  Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1) {
    ERR_clear_error();
    return {};
  }
  out.resize(len);
  return out;
}

// Writes the low byte first whatever the host's byte order: u'A' (0x0041) becomes 41 00. A
// surrogate pair goes out as its two units, four bytes.
Bytes Utf16LeBytes(const std::u16string& text) {
  Bytes out;
  out.reserve(text.size() * 2);
  for (char16_t c : text) {
    out.push_back(static_cast<std::uint8_t>(c & 0xFF));
    out.push_back(static_cast<std::uint8_t>(c >> 8));
  }
  return out;
}

// Reverse of Utf16LeBytes. Five bytes give two code units and then U+FFFD for the odd one; the
// extra 1 in the reserve is room for that mark.
std::u16string FromUtf16Le(ByteView bytes) {
  std::u16string out;
  out.reserve(bytes.size() / 2 + 1);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) out.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
  if (i < bytes.size()) out.push_back(u'\uFFFD');  // a stray last byte is no code unit
  return out;
}

void LogAes(std::string_view what) {
  engine::Debug::LogError(std::string("AESUtils: ") + std::string(what));
}

// Picks the AES variant by key length. Null means no variant fits, and callers must stop there,
// because EVP would read a full key from the pointer regardless of its real length.
const EVP_CIPHER* CfbFor(std::size_t keySize) {
  switch (keySize) {
    case 16: return EVP_aes_128_cfb128();
    case 24: return EVP_aes_192_cfb128();
    case 32: return EVP_aes_256_cfb128();
    default: return nullptr;
  }
}

}  // namespace

// ---- Base64 ----

std::string Base64::Encode(ByteView data) {
  // Sized once and written in place: saves encode tens of kilobytes at a time.
  std::string out((data.size() + 2) / 3 * 4, '\0');
  // The output length is rounded up to whole groups of four: 4 input bytes give (4 + 2) / 3 * 4 =
  // 8 characters, so the writes through this pointer stay inside out.
  char* at = out.data();
  std::size_t i = 0;
  for (; i + 2 < data.size(); i += 3) {
    const std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    at[0] = kAlphabet[(v >> 18) & 63];
    at[1] = kAlphabet[(v >> 12) & 63];
    at[2] = kAlphabet[(v >> 6) & 63];
    at[3] = kAlphabet[v & 63];
    at += 4;
  }
  // One or two bytes are left over. "Ma" is 4D 61, so v is 0x4D6100 and the result is "TWE="; a
  // single byte would give two characters and "==".
  if (std::size_t rest = data.size() - i; rest > 0) {
    std::uint32_t v = data[i] << 16;
    if (rest == 2) v |= data[i + 1] << 8;
    at[0] = kAlphabet[(v >> 18) & 63];
    at[1] = kAlphabet[(v >> 12) & 63];
    at[2] = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    at[3] = '=';
  }
  return out;
}

// Collects six bits per character and emits a byte whenever eight are ready. "TWE=" has one pad,
// so three characters give 18 bits: the bytes 4D 61, with the last 2 bits dropped. Empty or
// all-blank text decodes to an empty value, not to a failure.
std::optional<Bytes> Base64::Decode(std::string_view text) {
  // Built once, on the first call; -1 marks characters outside the alphabet.
  static const std::array<std::int8_t, 256> table = [] {
    std::array<std::int8_t, 256> t{};
    t.fill(-1);
    for (int k = 0; k < 64; ++k) t[static_cast<std::uint8_t>(kAlphabet[k])] = static_cast<std::int8_t>(k);
    return t;
  }();
  std::string clean;
  clean.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean.push_back(c);
  if (clean.size() % 4 != 0) return std::nullopt;
  // At most two pads are counted, so a third "=" reaches the table lookup and is refused there.
  std::size_t pad = 0;
  while (pad < 2 && pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
  Bytes out;
  out.reserve(clean.size() / 4 * 3);
  std::uint32_t acc = 0;
  int bits = 0;
  for (std::size_t k = 0; k < clean.size() - pad; ++k) {
    std::int8_t v = table[static_cast<std::uint8_t>(clean[k])];
    if (v < 0) return std::nullopt;  // includes "=" anywhere but the end
    // Bits already emitted stay in acc and in time shift off its top; the 0xFF mask below keeps
    // them out of the next byte.
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
    }
  }
  return out;
}

// ---- Digests and random ----

Bytes Hash::MD5(ByteView data) { return Digest(EVP_md5(), data); }
Bytes Hash::SHA1(ByteView data) { return Digest(EVP_sha1(), data); }

// Two digits per byte, high half first, so 0x0F becomes "0f" and leading zeros are kept.
std::string Hash::ToHex(ByteView digest, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(digest.size() * 2);
  for (std::uint8_t b : digest) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

// RAND_bytes takes an int count, hence the limit. A count of 0 gives an empty buffer, which is
// still a value, without asking the source.
std::optional<Bytes> RandomBytes(std::size_t count) {
  Bytes out(count);
  if (count > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  if (count > 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1) {
    ERR_clear_error();
    return std::nullopt;
  }
  return out;
}

// ---- RC4 ----

RC4::State RC4::EncryptInitalize(ByteView key) {
  State s;
  for (std::size_t k = 0; k < s.size(); ++k) s[k] = static_cast<std::uint8_t>(k);
  // The key repeats to cover all 256 steps, and bytes past the 256th have no effect. With the
  // one-byte key 01, step 0 gives j = 1 and swaps s[0] and s[1]; step 1 gives j = 1 + 1 + 0 = 2
  // and swaps s[1] and s[2]. Swapping keeps every value present exactly once.
  for (std::size_t i = 0, j = 0; i < s.size(); ++i) {
    j = (j + key[i % key.size()] + s[i]) & 0xFF;
    Swap(s, i, j);
  }
  return s;
}

Bytes RC4::EncryptOutput(ByteView key, ByteView data) {
  State s = EncryptInitalize(key);
  Bytes out(data.size());
  std::size_t i = 0;
  std::size_t j = 0;
  for (std::size_t n = 0; n < data.size(); ++n) {
    // i advances before use, so the first byte works from s[1], and the swap comes before the
    // output lookup. Both ends must keep this order or their key streams differ.
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    Swap(s, i, j);
    out[n] = static_cast<std::uint8_t>(data[n] ^ s[(s[i] + s[j]) & 0xFF]);
  }
  return out;
}

// The public RC4 forms all pass through here, which is what keeps an empty key away from the
// modulo in the key schedule. Empty data succeeds with an empty result.
CipherResult<Bytes> RC4::Encrypt(ByteView key, ByteView data) {
  if (key.empty()) return CipherResult<Bytes>::Fail("key: empty");
  return CipherResult<Bytes>::Ok(EncryptOutput(key, data));
}

// XOR with the same key stream undoes itself, so decrypting is encrypting again.
CipherResult<Bytes> RC4::Decrypt(ByteView key, ByteView data) { return Encrypt(key, data); }

CipherResult<std::string> RC4::Encrypt(const std::u16string& key, const std::u16string& data) {
  // The temporary buffers behind both views live until the end of this statement, long enough for
  // the call.
  auto r = Encrypt(ByteView(Utf16LeBytes(key)), ByteView(Utf16LeBytes(data)));
  if (!r) return CipherResult<std::string>::Fail(r.error);
  return CipherResult<std::string>::Ok(Base64::Encode(*r));
}

// Base64 is checked before the key, so with both bad the caller sees the Base64 error.
CipherResult<std::u16string> RC4::Decrypt(const std::u16string& key, std::string_view base64Data) {
  auto raw = Base64::Decode(base64Data);
  if (!raw) return CipherResult<std::u16string>::Fail("data: not valid Base64");
  auto r = Encrypt(ByteView(Utf16LeBytes(key)), ByteView(*raw));
  if (!r) return CipherResult<std::u16string>::Fail(r.error);
  return CipherResult<std::u16string>::Ok(FromUtf16Le(*r));
}

// ---- RijndaelManager ----

namespace Util {

// Takes any sizes; Run checks them at every call, which also covers values put in later by the
// setters.
RijndaelManager::RijndaelManager(Bytes key, Bytes iv) : rijndaelKey(std::move(key)), rijndaelIV(std::move(iv)) {}

// The mutex covers finding, making and refilling the instance, not the use of the returned
// reference. A world reset destroys the object, so fetch it anew instead of holding the reference.
RijndaelManager& RijndaelManager::Instance() {
  static std::mutex lock;
  static std::unique_ptr<RijndaelManager> instance;
  std::lock_guard guard(lock);
  // Only emptiness triggers a new read of the settings; a key of the wrong length is kept and
  // reported by Run.
  if (instance && !instance->rijndaelKey.empty() && !instance->rijndaelIV.empty()) return *instance;
  const ConfigurationController& settings = ConfigurationController::Instance();
  if (!instance) {
    instance = std::make_unique<RijndaelManager>(settings.RijndaelKey(), settings.RijndaelIV());
    // The hook locks the same non-recursive mutex, so it must not run while Instance is still on
    // the stack of that thread.
    engine::World::AddResetHook([] {
      std::lock_guard relock(lock);
      instance.reset();
    });
  } else {
    // Made while the settings had no valid key or vector (already logged by
    // the settings): take them now.
    instance->rijndaelKey = settings.RijndaelKey();
    instance->rijndaelIV = settings.RijndaelIV();
  }
  return *instance;
}

// Checks the input, then the key, then the vector, and names the first that fails. Empty input is
// refused in both directions, although CBC with padding could encrypt it.
CipherResult<Bytes> RijndaelManager::Run(ByteView input, bool encrypt, const char* argName) const {
  if (input.empty()) return CipherResult<Bytes>::Fail(std::string(argName) + ": null or empty");
  if (rijndaelKey.empty()) return CipherResult<Bytes>::Fail("Key: null or empty");
  if (rijndaelIV.empty()) return CipherResult<Bytes>::Fail("IV: null or empty");
  if (rijndaelKey.size() != 32) return CipherResult<Bytes>::Fail("Key: must be 32 bytes");
  if (rijndaelIV.size() != kBlock) return CipherResult<Bytes>::Fail("IV: must be 16 bytes");
  return EvpRun(EVP_aes_256_cbc(), rijndaelKey, rijndaelIV.data(), true, encrypt, input);
}

CipherResult<Bytes> RijndaelManager::EncryptStringToBytes(std::string_view plainText) const {
  return Run(AsBytes(plainText), true, "plainText");
}

// Differs from DecryptBytesFromBytes in dropping a leading byte-order mark; the byte form returns
// the data untouched.
CipherResult<std::string> RijndaelManager::DecryptStringFromBytes(ByteView cipherText) const {
  auto r = Run(cipherText, false, "cipherText");
  if (!r) return CipherResult<std::string>::Fail(r.error);
  std::string text = ToString(*r);
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);  // a byte-order mark is dropped
  return CipherResult<std::string>::Ok(std::move(text));
}

CipherResult<Bytes> RijndaelManager::EncryptBytesToBytes(ByteView plainBytes) const {
  return Run(plainBytes, true, "plainBytes");
}

CipherResult<Bytes> RijndaelManager::DecryptBytesFromBytes(ByteView cipherBytes) const {
  return Run(cipherBytes, false, "cipherBytes");
}

}  // namespace Util

// ---- EncryptDecrypt ----

namespace Asset {
namespace {

// ECB has no vector, hence the null. Empty input is not refused here: it encrypts to one block of
// pure padding.
CipherResult<Bytes> Ecb(std::string_view key, ByteView input, bool encrypt) {
  if (key.size() != kBlock) return CipherResult<Bytes>::Fail("Key: must be 16 bytes");
  return EvpRun(EVP_aes_128_ecb(), AsBytes(key), nullptr, true, encrypt, input);
}

// The kept transforms of the settings' key. Locked although the callers are
// on the main thread: a context is stateful while it runs.
struct KeptTransforms {
  std::mutex lock;
  CtxPtr encryptor;
  CtxPtr decryptor;
  // True while a reset hook is registered for this pair, so repeated Init calls add no second one.
  bool resetHooked = false;
};

// The object itself lasts for the process; a world reset only empties its fields, so the mutex
// stays valid for the hook.
KeptTransforms& Kept() {
  static KeptTransforms kept;
  return kept;
}

// Null on failure. The key must already be known to be 16 bytes, since only its pointer is passed
// on.
CtxPtr MakeEcb(std::string_view key, bool encrypt) {
  CtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, AsBytes(key).data(), nullptr, encrypt ? 1 : 0) != 1) {
    ERR_clear_error();
    return nullptr;
  }
  EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
  return ctx;
}

// Under the lock: both transforms from Key(), or neither.
bool InitLocked(KeptTransforms& kept) {
  if (!kept.resetHooked) {
    kept.resetHooked = true;
    // Clearing resetHooked here makes the next InitLocked after a reset register the hook again.
    engine::World::AddResetHook([] {
      std::lock_guard guard(Kept().lock);
      Kept().encryptor.reset();
      Kept().decryptor.reset();
      Kept().resetHooked = false;
    });
  }
  // Dropped before the key is checked, so after a failed set-up no transform of an earlier key can
  // still be used.
  kept.encryptor.reset();
  kept.decryptor.reset();
  const std::string& key = EncryptDecrypt::Key();
  if (key.size() != kBlock) {
    engine::Debug::LogError("EncryptDecrypt: \"EncryptDecrypt_Key\" must be 16 bytes; enciphered resources cannot be read");
    return false;
  }
  // Both are made in locals first and stored only when both exist, which keeps the pair complete
  // or absent.
  CtxPtr enc = MakeEcb(key, true);
  CtxPtr dec = MakeEcb(key, false);
  if (!enc || !dec) {
    engine::Debug::LogError("EncryptDecrypt: cipher set-up failed");
    return false;
  }
  kept.encryptor = std::move(enc);
  kept.decryptor = std::move(dec);
  return true;
}

// One whole-input pass through a kept transform (made first when missing).
CipherResult<Bytes> RunKept(ByteView input, bool encrypt) {
  KeptTransforms& kept = Kept();
  std::lock_guard guard(kept.lock);
  // A reference to the slot, not a copy: when InitLocked fills the pair, ctx refers to the new
  // context at once.
  CtxPtr& ctx = encrypt ? kept.encryptor : kept.decryptor;
  if (!ctx && !InitLocked(kept)) return CipherResult<Bytes>::Fail("Key: must be 16 bytes");
  auto fail = [](const char* why) {
    ERR_clear_error();
    return CipherResult<Bytes>::Fail(why);
  };
  if (input.size() > static_cast<std::size_t>(INT32_MAX) - kBlock) return fail("input too large");
  // Back to the start of a message, same cipher and key.
  if (EVP_CipherInit_ex(ctx.get(), nullptr, nullptr, nullptr, nullptr, encrypt ? 1 : 0) != 1)
    return fail("cipher set-up failed");
  // Same sizing as in EvpRun. If the pass fails from here on, the context stays kept, and the
  // re-init at the start of the next call clears its half-done message.
  Bytes out(input.size() + kBlock);
  int written = 0;
  int last = 0;
  if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
    return fail("cipher update failed");
  if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
    return fail(encrypt ? "cipher final block failed" : "bad length or padding");
  out.resize(static_cast<std::size_t>(written + last));
  return CipherResult<Bytes>::Ok(std::move(out));
}

}  // namespace

const std::string& EncryptDecrypt::Key() { return ConfigurationController::Instance().EncryptDecryptKey(); }

// Rebuilds the pair even when one is kept, so call it to take up a changed key. RunKept calls
// InitLocked directly because it already holds this mutex.
bool EncryptDecrypt::Init() {
  std::lock_guard guard(Kept().lock);
  return InitLocked(Kept());
}

CipherResult<Bytes> EncryptDecrypt::EncryptBytes(ByteView input) { return RunKept(input, true); }
CipherResult<Bytes> EncryptDecrypt::DecryptBytes(ByteView input) { return RunKept(input, false); }

// Empty input gives None, which is false as a bool but carries no error; use Failed() to tell it
// from a real failure.
CipherResult<std::string> EncryptDecrypt::Encrypt(std::string_view input) {
  if (input.empty()) return CipherResult<std::string>::None();
  auto r = EncryptBytes(AsBytes(input));
  if (!r) return CipherResult<std::string>::Fail(r.error);
  return CipherResult<std::string>::Ok(Base64::Encode(*r));
}

// Undoes Encrypt in reverse order, Base64 first and then the cipher. A byte-order mark in the text
// is kept, unlike in RijndaelManager.
CipherResult<std::string> EncryptDecrypt::Decrypt(std::string_view input) {
  if (input.empty()) return CipherResult<std::string>::None();
  auto raw = Base64::Decode(input);
  if (!raw) return CipherResult<std::string>::Fail("input: not valid Base64");
  auto r = DecryptBytes(*raw);
  if (!r) return CipherResult<std::string>::Fail(r.error);
  return CipherResult<std::string>::Ok(ToString(*r));
}

// The forms with a key go through Ecb and a context of their own, so they neither wait for the
// kept pair's lock nor change it.
CipherResult<Bytes> EncryptDecrypt::EncryptBytes(std::string_view key, ByteView input) {
  return Ecb(key, input, true);
}

CipherResult<Bytes> EncryptDecrypt::DecryptBytes(std::string_view key, ByteView input) {
  return Ecb(key, input, false);
}

CipherResult<std::string> EncryptDecrypt::Encrypt(std::string_view key, std::string_view input) {
  if (input.empty()) return CipherResult<std::string>::None();
  auto r = EncryptBytes(key, AsBytes(input));
  if (!r) return CipherResult<std::string>::Fail(r.error);
  return CipherResult<std::string>::Ok(Base64::Encode(*r));
}

CipherResult<std::string> EncryptDecrypt::Decrypt(std::string_view key, std::string_view input) {
  if (input.empty()) return CipherResult<std::string>::None();
  auto raw = Base64::Decode(input);
  if (!raw) return CipherResult<std::string>::Fail("input: not valid Base64");
  auto r = DecryptBytes(key, *raw);
  if (!r) return CipherResult<std::string>::Fail(r.error);
  return CipherResult<std::string>::Ok(ToString(*r));
}

}  // namespace Asset

// ---- AESUtils ----

namespace {
// Read on every call: the settings' "_AesKey".
std::string_view SettingsAesKey() { return ConfigurationController::Instance()._AesKey; }
}  // namespace

// The key-less forms add the settings' key and hand over to the forms below, so key checks and
// logging happen there.
std::optional<Bytes> AESUtils::AESEncrypt(std::string_view plainText) { return AESEncrypt(SettingsAesKey(), plainText); }
std::optional<Bytes> AESUtils::AESEncrypt(ByteView byteArray) { return AESEncrypt(SettingsAesKey(), byteArray); }
std::optional<Bytes> AESUtils::AESDecryptBytes(ByteView encryptedArray) {
  return AESDecryptBytes(SettingsAesKey(), encryptedArray);
}
std::optional<std::string> AESUtils::AESDecrypt(ByteView encryptedArray) {
  return AESDecrypt(SettingsAesKey(), encryptedArray);
}

std::optional<Bytes> AESUtils::AESEncrypt(std::string_view aesKey, std::string_view plainText) {
  return AESEncrypt(aesKey, AsBytes(plainText));
}

std::optional<Bytes> AESUtils::AESEncrypt(std::string_view aesKey, ByteView byteArray) {
  const EVP_CIPHER* cipher = CfbFor(aesKey.size());
  if (!cipher) {
    LogAes("key must be 16, 24 or 32 bytes");
    return std::nullopt;
  }
  // A new block for each call, so the same text encrypts differently each time. It serves twice,
  // as the CFB vector and as the first plain block, which is why the vector need not be sent
  // separately.
  auto iv = RandomBytes(kBlock);
  if (!iv) {
    LogAes("no random vector");
    return std::nullopt;
  }
  // The random block, then the data, PKCS#7-padded to whole blocks; CFB itself
  // is a stream mode, so the padding is added here.
  Bytes plain(*iv);
  plain.insert(plain.end(), byteArray.begin(), byteArray.end());
  // Always 1 to 16, never 0. Five data bytes make 16 + 5 = 21, so 11 bytes of value 11 are added
  // and the result is 32 long; 16 data bytes get a full 16 more and end at 48.
  std::size_t pad = kBlock - plain.size() % kBlock;
  plain.insert(plain.end(), pad, static_cast<std::uint8_t>(pad));
  auto r = EvpRun(cipher, AsBytes(aesKey), iv->data(), false, true, plain);
  if (!r) {
    LogAes(r.error);
    return std::nullopt;
  }
  return std::move(r.value);
}

// The random block itself is not recovered, only what follows it. CFB has no padding check, so a
// wrong key gives garbled bytes here and not an error.
std::optional<Bytes> AESUtils::AESDecryptBytes(std::string_view aesKey, ByteView encryptedArray) {
  const EVP_CIPHER* cipher = CfbFor(aesKey.size());
  if (!cipher) {
    LogAes("key must be 16, 24 or 32 bytes");
    return std::nullopt;
  }
  // Keeps the subspan below in range. Exactly 16 bytes pass and give an empty value, which
  // AESDecrypt then refuses.
  if (encryptedArray.size() < kBlock) {
    LogAes("input shorter than one block");
    return std::nullopt;
  }
  // In CFB the first cipher block is the vector for the rest.
  auto r = EvpRun(cipher, AsBytes(aesKey), encryptedArray.data(), false, false, encryptedArray.subspan(kBlock));
  if (!r) {
    LogAes(r.error);
    return std::nullopt;
  }
  return std::move(r.value);
}

std::optional<std::string> AESUtils::AESDecrypt(std::string_view aesKey, ByteView encryptedArray) {
  auto data = AESDecryptBytes(aesKey, encryptedArray);
  if (!data) return std::nullopt;
  if (data->empty()) {
    LogAes("no data after the first block");
    return std::nullopt;
  }
  // The last byte tells how many to remove: 16 bytes ending in 11 leave 5. The range test comes
  // before the subtraction, so a count larger than the data cannot wrap the new size round.
  std::size_t pad = data->back();
  if (pad == 0 || pad > kBlock || pad > data->size()) {
    LogAes("bad padding");
    return std::nullopt;
  }
  data->resize(data->size() - pad);
  return ToString(*data);
}

}  // namespace CorvaneKit
