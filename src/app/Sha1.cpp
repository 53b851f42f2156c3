/*
 * Hashes a text's bytes with SHA-1 and returns the digest as Base64 or as hexadecimal.
 */
#include "app/Sha1.h"

#include "sdk/Ciphers.h"

using CorvaneKit::AsBytes;

std::string Sha1::Hash(std::string_view text) {
  return CorvaneKit::Base64::Encode(CorvaneKit::Hash::SHA1(AsBytes(text)));
}

std::string Sha1::HashEx(std::string_view text) {
  return CorvaneKit::Hash::ToHex(CorvaneKit::Hash::SHA1(AsBytes(text)));
}
