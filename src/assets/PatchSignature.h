#pragma once
// Signed patch files. A patch file is one header line and the payload:
//
//   CKPATCH1 <Base64 of the Ed25519 signature of the payload>\n
//   <payload bytes>
//
// The signature covers the payload bytes exactly as stored. Keys travel as
// Base64 of their 32 raw bytes (RFC 8032). Both halves live here so the game
// and the signing tool agree on one format.
#include <optional>
#include <string>
#include <string_view>

namespace CorvaneKit::Asset {

struct SignedPatch {
  std::string signatureBase64;
  std::string payload;
};

struct PatchKeyPair {
  std::string publicKeyBase64;
  std::string privateKeyBase64;
};

class PatchSignature {
 public:
  static inline const std::string kMagic = "CKPATCH1";

  // Header and payload; nothing when the header line is missing or malformed.
  static std::optional<SignedPatch> Parse(std::string_view fileBytes);
  static std::string Format(const SignedPatch& patch);

  // True only when `publicKeyBase64` is a valid key and the signature of the
  // file's payload verifies under it. Never throws.
  static bool Verify(std::string_view fileBytes, std::string_view publicKeyBase64);

  // Signing side (the patch tool, tests).
  static std::optional<PatchKeyPair> GenerateKeyPair();
  // The signed file; nothing when the key is not a valid private key.
  static std::optional<std::string> Sign(std::string_view payload, std::string_view privateKeyBase64);
};

}  // namespace CorvaneKit::Asset
