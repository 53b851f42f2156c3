/*
 * Splits, builds, signs and verifies patch files with OpenSSL's Ed25519 functions. Verify runs
 * Parse, decodes the signature and key to their exact lengths and checks the payload; Sign does
 * the reverse and ends in Format, so its result can be read by Parse. Bad input comes back as an
 * empty result or false.
 */
#include "assets/PatchSignature.h"

#include <openssl/evp.h>

#include <memory>

#include "sdk/Ciphers.h"

namespace CorvaneKit::Asset {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kSignatureBytes = 64;

// These deleters let unique_ptr free the OpenSSL objects on each early return.
struct PkeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
  void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

// The length is checked here because the decoded bytes go straight to OpenSSL: 32 for a key, 64
// for a signature. Text that decodes to any other length is refused.
std::optional<Bytes> DecodeExact(std::string_view base64, std::size_t size) {
  std::optional<Bytes> bytes = Base64::Decode(base64);
  if (!bytes || bytes->size() != size) return std::nullopt;
  return bytes;
}

Pkey PublicKey(std::string_view base64) {
  std::optional<Bytes> raw = DecodeExact(base64, kKeyBytes);
  if (!raw) return nullptr;
  return Pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size()));
}

Pkey PrivateKey(std::string_view base64) {
  std::optional<Bytes> raw = DecodeExact(base64, kKeyBytes);
  if (!raw) return nullptr;
  return Pkey(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, raw->data(), raw->size()));
}

std::optional<std::string> RawKey(EVP_PKEY* key, bool isPrivate) {
  std::uint8_t raw[kKeyBytes];
  // Goes in as the room in raw and comes back as the number of bytes written.
  std::size_t size = sizeof raw;
  const int ok = isPrivate ? EVP_PKEY_get_raw_private_key(key, raw, &size)
                           : EVP_PKEY_get_raw_public_key(key, raw, &size);
  if (ok != 1 || size != kKeyBytes) return std::nullopt;
  return Base64::Encode(ByteView(raw, size));
}

ByteView View(std::string_view text) {
  return ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace

std::optional<SignedPatch> PatchSignature::Parse(std::string_view fileBytes) {
  const std::size_t newline = fileBytes.find('\n');
  if (newline == std::string_view::npos) return std::nullopt;
  std::string_view header = fileBytes.substr(0, newline);
  // The length test comes before the index, so a header that is only the magic word is never read
  // past its end. At least one character must follow the space: "CKPATCH1 " has 9 characters and
  // is refused, "CKPATCH1 x" has 10 and passes.
  if (!header.starts_with(kMagic) || header.size() <= kMagic.size() + 1 || header[kMagic.size()] != ' ') {
    return std::nullopt;
  }
  SignedPatch patch;
  patch.signatureBase64 = std::string(header.substr(kMagic.size() + 1));
  // Only the first newline splits the file, so the payload may hold newlines itself or be empty.
  patch.payload = std::string(fileBytes.substr(newline + 1));
  return patch;
}

std::string PatchSignature::Format(const SignedPatch& patch) {
  return kMagic + " " + patch.signatureBase64 + "\n" + patch.payload;
}

bool PatchSignature::Verify(std::string_view fileBytes, std::string_view publicKeyBase64) {
  std::optional<SignedPatch> patch = Parse(fileBytes);
  if (!patch) return false;
  std::optional<Bytes> signature = DecodeExact(patch->signatureBase64, kSignatureBytes);
  if (!signature) return false;
  Pkey key = PublicKey(publicKeyBase64);
  if (!key) return false;
  MdCtx ctx(EVP_MD_CTX_new());
  // The digest argument is null because Ed25519 does its own hashing. It also needs the one-shot
  // EVP_DigestVerify, which takes the whole payload at once. Only a result of 1 means a match; 0
  // and negative values both count as failure.
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  ByteView payload = View(patch->payload);
  return EVP_DigestVerify(ctx.get(), signature->data(), signature->size(), payload.data(), payload.size()) == 1;
}

std::optional<PatchKeyPair> PatchSignature::GenerateKeyPair() {
  EVP_PKEY* generated = nullptr;
  std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                             EVP_PKEY_CTX_free);
  if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &generated) != 1) {
    return std::nullopt;
  }
  // Takes ownership of the generated key, so it is freed even when one of the RawKey calls fails.
  Pkey key(generated);
  std::optional<std::string> pub = RawKey(key.get(), false);
  std::optional<std::string> priv = RawKey(key.get(), true);
  if (!pub || !priv) return std::nullopt;
  return PatchKeyPair{*pub, *priv};
}

std::optional<std::string> PatchSignature::Sign(std::string_view payload, std::string_view privateKeyBase64) {
  Pkey key = PrivateKey(privateKeyBase64);
  if (!key) return std::nullopt;
  MdCtx ctx(EVP_MD_CTX_new());
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return std::nullopt;
  std::uint8_t signature[kSignatureBytes];
  std::size_t size = sizeof signature;
  ByteView bytes = View(payload);
  // As in RawKey, size is the buffer's room on entry and the signature's length on return.
  if (EVP_DigestSign(ctx.get(), signature, &size, bytes.data(), bytes.size()) != 1 || size != kSignatureBytes) {
    return std::nullopt;
  }
  return Format(SignedPatch{Base64::Encode(ByteView(signature, size)), std::string(payload)});
}

}  // namespace CorvaneKit::Asset
