/*
 * Checks Base64, digests, random bytes, RC4 and three AES wrappers against published vectors, then
 * by round trips and with bad input. Two hex helpers turn the vectors into bytes or string keys
 * shared by the AES tests. Results come back as optionals or as a value with an error text, so the
 * tests separate success, failure and "nothing to do". The last group covers the forms that take
 * no key: its fixture writes a settings file, points the resource loader at it and captures the
 * log. There the world must be reset before new settings are put in place.
 */
#include "sdk/Ciphers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/BuildPaths.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "sdk/settings/ConfigurationController.h"
#include "support/engine/WorldTest.h"

using namespace CorvaneKit;

namespace {

// Takes two digits per byte. The test i + 1 < size drops an unpaired last digit, and an empty
// string gives empty bytes. std::stoi throws if a pair does not start with a hex digit, so a
// mistyped vector tends to stop the run early.
Bytes FromHex(std::string_view hex) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}
std::string Hex(ByteView b) { return Hash::ToHex(b); }
// Gives the same raw bytes as a std::string, because EncryptDecrypt and AESUtils take their keys
// as strings. The result may hold zero bytes, so it must not be passed on as a C string.
std::string HexText(std::string_view hex) { return ToString(FromHex(hex)); }

// SP 800-38A sample plaintext (two blocks) and keys.
const Bytes kPlain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
// Serves as the CBC vector for RijndaelManager and also as the leading cipher block in the CFB
// vector test.
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string kKey128 = HexText("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kKey256 = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");

}  // namespace

// ---- Base64, digests ----

TEST(Base64Test, Rfc4648VectorsBothWays) {
  // The lengths run through each remainder modulo three: "f" leaves one byte and needs two '=',
  // "fo" leaves two and needs one, "foo" needs none. The empty pair requires decoding "" to give a
  // present but empty value, since the loop asserts that a value exists.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
    auto back = Base64::Decode(encoded);
    ASSERT_TRUE(back) << encoded;
    EXPECT_EQ(ToString(*back), plain);
  }
  // The bits of fb ff split into 111110, 111111 and 1111 padded to 111100, which are 62, 63 and
  // 60: '+', '/' and '8'.
  EXPECT_EQ(Base64::Encode(FromHex("fbff")), "+/8=");  // both special letters
}

TEST(Base64Test, SkipsWhitespaceAndRejectsMalformedText) {
  auto spaced = Base64::Decode(" Zm9v\r\nYmFy\n");
  ASSERT_TRUE(spaced);
  EXPECT_EQ(ToString(*spaced), "foobar");
  // Covers a length that is not a multiple of four, data after padding, too much or misplaced
  // padding, a foreign character, the URL-safe '-' and a control character. Only whitespace may be
  // skipped; other strays must make the whole decode fail.
  for (std::string_view bad : {"Zg=", "Zg=a", "Z===", "====", "=Zg=", "Zm9v!A==", "Zm-v", "Zm9vYg=\x01"})
    EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST(HashTest, Md5AndSha1PublishedVectors) {
  const std::pair<std::string_view, std::string_view> md5[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"}};
  for (auto [in, out] : md5) EXPECT_EQ(Hex(Hash::MD5(AsBytes(in))), out) << in;
  // The last input is 56 bytes long. With the 0x80 marker and the 8-byte length it needs 65 bytes,
  // one more than a 64-byte block, so the digest has to run over a second block.
  const std::pair<std::string_view, std::string_view> sha1[] = {
      {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
      {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1"}};
  for (auto [in, out] : sha1) EXPECT_EQ(Hex(Hash::SHA1(AsBytes(in))), out) << in;
  // The second argument selects upper case. The leading zero byte must still print as two digits.
  EXPECT_EQ(Hash::ToHex(FromHex("00abff"), true), "00ABFF");
}

TEST(RandomBytesTest, GivesRequestedLengthAndVaries) {
  auto a = RandomBytes(32), b = RandomBytes(32);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->size(), 32u);
  // Two honest 32-byte draws are equal with a chance of 1 in 2^256, so a match means the generator
  // repeats itself.
  EXPECT_NE(*a, *b);
  // A request for zero bytes must succeed with an empty value, as the result is dereferenced
  // without a check.
  EXPECT_TRUE(RandomBytes(0)->empty());
}

// ---- RC4 ----

TEST(RC4Test, KeyStreamMatchesRfc6229) {
  struct Case { std::string_view key; std::size_t offset; std::string_view stream; };
  const Case cases[] = {
      {"0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
      {"0102030405", 16, "6982944f18fc82d589c403a47a0d0919"},
      {"0102030405", 4096, "ff25b58995996707e51fbdf08b34d875"},
      {"0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
      {"0102030405060708090a0b0c0d0e0f10", 16, "5248c4959014126a6e8a84f11d1a9e1c"},
      {"0102030405060708090a0b0c0d0e0f10", 4096, "a36a4c301ae8ac13610ccbc12256cacc"}};
  // RC4 XORs its key stream onto the data, so enciphering zeros yields the stream itself. 4112 is
  // 4096 + 16, just enough for the farthest 16-byte slice.
  const Bytes zeros(4112, 0);
  for (const Case& c : cases) {
    auto out = RC4::Encrypt(FromHex(c.key), zeros);
    ASSERT_TRUE(out) << out.error;
    // Must stop the test on a mismatch, because subspan below has undefined behaviour if the
    // output is shorter than offset + 16.
    ASSERT_EQ(out->size(), zeros.size());
    EXPECT_EQ(Hex(ByteView(*out).subspan(c.offset, 16)), c.stream) << c.key << " @" << c.offset;
  }
}

TEST(RC4Test, ClassicTextVectorsAndRoundTrip) {
  const std::tuple<std::string_view, std::string_view, std::string_view> cases[] = {
      {"Key", "Plaintext", "bbf316e8d940af0ad3"},
      {"Wiki", "pedia", "1021bf0420"},
      {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"}};
  for (auto [key, plain, cipher] : cases) {
    auto out = RC4::Encrypt(AsBytes(key), AsBytes(plain));
    ASSERT_TRUE(out);
    EXPECT_EQ(Hex(*out), cipher);
    // Every call restarts the key schedule: deciphering gives the text back.
    auto back = RC4::Decrypt(AsBytes(key), *out);
    ASSERT_TRUE(back);
    EXPECT_EQ(ToString(*back), plain);
  }
}

TEST(RC4Test, EmptyDataAndEmptyKey) {
  auto empty = RC4::Encrypt(AsBytes("secret"), {});
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->empty());
  // Empty data is fine and gives an empty value, but an empty key is an error: the RC4 key
  // schedule repeats the key bytes and would have none to repeat.
  auto noKey = RC4::Encrypt(ByteView{}, AsBytes("body"));
  EXPECT_FALSE(noKey);
  EXPECT_TRUE(noKey.Failed());
}

TEST(RC4Test, TextFormsRoundTripUtf16) {
  const std::u16string key = u"s\u00e9cret";
  // Nine UTF-16 code units, as the emoji takes a surrogate pair, so the decoded cipher text has to
  // be 18 bytes. A count by characters would give 16.
  const std::u16string text = u"Caf\u00e9 \U0001F600 \u4e2d";
  auto enc = RC4::Encrypt(key, text);
  ASSERT_TRUE(enc);
  // Two bytes per UTF-16 code unit, then Base64.
  EXPECT_EQ(Base64::Decode(*enc)->size(), text.size() * 2);
  auto dec = RC4::Decrypt(key, *enc);
  ASSERT_TRUE(dec);
  EXPECT_EQ(*dec, text);
  // The '!' is outside the Base64 alphabet, so this fails in decoding before there are any bytes
  // to decipher.
  EXPECT_TRUE(RC4::Decrypt(key, "not base64!").Failed());
  EXPECT_TRUE(RC4::Encrypt(u"", text).Failed());
}

// ---- RijndaelManager (AES-256-CBC) ----

TEST(RijndaelManagerTest, MatchesSp80038aCbcVectorWithPaddingBlock) {
  Util::RijndaelManager aes(kKey256, kIv);
  auto out = aes.EncryptBytesToBytes(kPlain);
  ASSERT_TRUE(out) << out.error;
  ASSERT_EQ(out->size(), 48u);  // a whole padding block follows 32 aligned bytes
  // The published vector has no padding, so just its two blocks are compared. The third block is
  // covered by the round trip below.
  EXPECT_EQ(Hex(ByteView(*out).first(32)),
            "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");
  auto back = aes.DecryptBytesFromBytes(*out);
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, kPlain);
}

TEST(RijndaelManagerTest, TextRoundTripThroughBase64) {
  Util::RijndaelManager aes(kKey256, kIv);
  // Lengths of 1, 16 and 36 bytes give 16, 32 and 48 bytes of cipher text. An aligned text gains a
  // whole extra block, and the last text carries UTF-8 sequences of two, three and four bytes that
  // must survive unchanged.
  for (std::string_view text : {"x", "exactly 16 bytes", "{\"coins\":120,\"name\":\"Caf\xc3\xa9 \xe4\xb8\xad\xf0\x9f\x98\x80\"}"}) {
    auto enc = aes.EncryptStringToBytes(text);
    ASSERT_TRUE(enc) << enc.error;
    EXPECT_EQ(enc->size(), 16 * (text.size() / 16 + 1));
    auto stored = Base64::Encode(*enc);
    auto dec = aes.DecryptStringFromBytes(*Base64::Decode(stored));
    ASSERT_TRUE(dec) << dec.error;
    EXPECT_EQ(*dec, text);
  }
}

TEST(RijndaelManagerTest, DropsLeadingByteOrderMark) {
  Util::RijndaelManager aes(kKey256, kIv);
  // These three bytes are the UTF-8 byte order mark. Only the round trip is checked, so the test
  // does not fix whether enciphering or deciphering removes it.
  auto enc = aes.EncryptStringToBytes("\xEF\xBB\xBFhello");
  ASSERT_TRUE(enc);
  EXPECT_EQ(*aes.DecryptStringFromBytes(*enc), "hello");
}

TEST(RijndaelManagerTest, BadInputFailsNamingTheArgument) {
  Util::RijndaelManager good(kKey256, kIv);
  // Sixteen bytes of text give two cipher blocks, the second being pure padding (sixteen 0x10).
  // The cases below rely on this layout.
  Bytes valid = *good.EncryptStringToBytes("exactly 16 bytes");
  Bytes badPadding = valid;
  // In CBC a cipher block is XORed onto the next block's deciphered data, so changing byte 15 of
  // the first block changes the last byte of the second: 0x10 ^ 0x01 = 0x11.
  badPadding[15] ^= 0x01;  // last plaintext byte becomes 0x11: not a padding value
  Bytes wrongKey = kKey256;
  // Flips one bit and keeps the length at 32, so the key gets past the length check and the
  // difference shows up in the deciphering.
  wrongKey[0] ^= 0x80;

  // op picks one of the four methods in the switch below. named is the argument the error text
  // must begin with; an empty string accepts any error text.
  struct Case { const char* what; Util::RijndaelManager aes; int op; Bytes input; const char* named; };
  // Rows with two bad arguments fix the order of the checks: text first, then key, then IV. A
  // change in that order changes which argument the caller sees named.
  const Case cases[] = {
      {"empty text", good, 0, {}, "plainText"},
      {"empty text before empty key", {{}, {}}, 0, {}, "plainText"},
      {"empty key", {{}, kIv}, 0, {'a'}, "Key"},
      {"empty key before empty IV", {{}, {}}, 0, {'a'}, "Key"},
      {"empty IV", {kKey256, {}}, 0, {'a'}, "IV"},
      {"16-byte key", {Bytes(16, 1), kIv}, 0, {'a'}, "Key"},
      {"short IV", {kKey256, Bytes(8, 1)}, 0, {'a'}, "IV"},
      {"empty cipher text", good, 1, {}, "cipherText"},
      {"empty bytes", good, 2, {}, "plainBytes"},
      {"empty cipher bytes", good, 3, {}, "cipherBytes"},
      {"cipher text not whole blocks", good, 1, Bytes(valid.begin(), valid.begin() + 31), ""},
      {"wrong padding", good, 1, badPadding, ""},
  };
  for (const Case& c : cases) {
    CipherResult<Bytes> r;
    switch (c.op) {
      case 0: r = c.aes.EncryptStringToBytes(ToString(c.input)); break;
      // The result type differs here, so just the error is carried over to r. Since r then never
      // holds a value, s must be checked itself, or a wrongly successful call would pass the check
      // after the switch.
      case 1: {
        auto s = c.aes.DecryptStringFromBytes(c.input);
        r = {std::nullopt, s.error};
        EXPECT_FALSE(s) << c.what;
        break;
      }
      case 2: r = c.aes.EncryptBytesToBytes(c.input); break;
      default: r = c.aes.DecryptBytesFromBytes(c.input); break;
    }
    EXPECT_FALSE(r) << c.what;
    ASSERT_TRUE(r.Failed()) << c.what;
    // rfind with position 0 can only match at the start, so this is a prefix test. With an empty
    // name it is true for any text.
    EXPECT_EQ(r.error.rfind(c.named, 0), 0u) << c.what << ": " << r.error;
  }
  // A different key never reads back the original text.
  auto other = Util::RijndaelManager(wrongKey, kIv).DecryptStringFromBytes(valid);
  // A wrong key mostly ends in a padding error, but valid padding can come out by chance. Hence
  // both no value and a different text are accepted.
  EXPECT_FALSE(other && *other == "exactly 16 bytes");
}

TEST(RijndaelManagerTest, KeyAndVectorCanBeReplaced) {
  // Starts with a different key and vector of the right lengths. CBC gives equal output for equal
  // key, vector and data, so matching a newly built object shows that both replacements took
  // effect.
  Util::RijndaelManager aes(Bytes(32, 7), Bytes(16, 9));
  aes.SetRijndaelKey(kKey256);
  aes.SetRijndaelIV(kIv);
  EXPECT_EQ(aes.RijndaelKey(), kKey256);
  EXPECT_EQ(aes.RijndaelIV(), kIv);
  EXPECT_EQ(*aes.EncryptBytesToBytes(kPlain), *Util::RijndaelManager(kKey256, kIv).EncryptBytesToBytes(kPlain));
}

// ---- EncryptDecrypt (AES-128-ECB) ----

TEST(EncryptDecryptTest, MatchesFips197AndSp80038aEcbVectors) {
  auto fips = Asset::EncryptDecrypt::EncryptBytes(HexText("000102030405060708090a0b0c0d0e0f"),
                                                  FromHex("00112233445566778899aabbccddeeff"));
  ASSERT_TRUE(fips) << fips.error;
  // The FIPS example is a single block, while EncryptBytes adds a padding block after it, so only
  // the first 16 bytes are compared.
  EXPECT_EQ(Hex(ByteView(*fips).first(16)), "69c4e0d86a7b0430d8cdb78070b4c55a");

  auto ecb = Asset::EncryptDecrypt::EncryptBytes(kKey128, kPlain);
  ASSERT_TRUE(ecb);
  // Two SP 800-38A blocks, then the enciphered PKCS#7 block of sixteen 0x10.
  EXPECT_EQ(Hex(*ecb),
            "3ad77bb40d7a3660a89ecaf32466ef97f5d3d58503b9699de785895a96fdbaaf"
            "a254be88e037ddd9d79fb6411c3f9df8");
  EXPECT_EQ(*Asset::EncryptDecrypt::DecryptBytes(kKey128, *ecb), kPlain);
}

TEST(EncryptDecryptTest, TextRoundTripAndEmptyGivesNothing) {
  const std::string key = "0123456789abcdef";
  const std::string json = "{\"plugins\":[\"Max\",\"Adjust\"],\"note\":\"\xc3\xa9\"}";
  auto enc = Asset::EncryptDecrypt::Encrypt(key, json);
  ASSERT_TRUE(enc) << enc.error;
  auto dec = Asset::EncryptDecrypt::Decrypt(key, *enc);
  ASSERT_TRUE(dec) << dec.error;
  EXPECT_EQ(*dec, json);
  // Resources often end with a newline.
  EXPECT_EQ(*Asset::EncryptDecrypt::Decrypt(key, *enc + "\n"), json);

  // Empty input is a third outcome: no value, yet no error either. Callers that test only for a
  // value cannot tell it from a failure and have to ask Failed().
  for (auto r : {Asset::EncryptDecrypt::Encrypt(key, ""), Asset::EncryptDecrypt::Decrypt(key, "")}) {
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.Failed());
  }
}

TEST(EncryptDecryptTest, BadInputFails) {
  const std::string key = "0123456789abcdef";
  const std::string valid = *Asset::EncryptDecrypt::Encrypt(key, "hello");
  // Fifteen bytes form valid Base64 but not a whole AES block, so that row gets past decoding and
  // fails later. The key rows sit on both sides of the required 16 bytes, with 5 and 17.
  const std::pair<const char*, CipherResult<std::string>> cases[] = {
      {"not Base64", Asset::EncryptDecrypt::Decrypt(key, "%%%notbase64")},
      {"not whole blocks", Asset::EncryptDecrypt::Decrypt(key, Base64::Encode(Bytes(15, 1)))},
      {"wrong key", Asset::EncryptDecrypt::Decrypt("fedcba9876543210", valid)},
      {"short key on decrypt", Asset::EncryptDecrypt::Decrypt("short", valid)},
      {"short key on encrypt", Asset::EncryptDecrypt::Encrypt("short", "hello")},
      {"long key", Asset::EncryptDecrypt::Encrypt("0123456789abcdef0", "hello")},
  };
  for (const auto& [what, r] : cases) {
    // A wrong key may by chance leave valid padding; it must never give the text back.
    if (std::string_view(what) == "wrong key" && r) {
      // Valid padding is accepted here as long as the text differs, and the row then skips the
      // failure checks below.
      EXPECT_NE(*r, "hello");
      continue;
    }
    EXPECT_FALSE(r) << what;
    EXPECT_TRUE(r.Failed()) << what;
  }
}

// ---- AESUtils (AES-CFB with a random first block) ----

TEST(AESUtilsTest, DecipherMatchesSp80038aCfb128Vector) {
  // With the vector as the "first block", the rest deciphers to the sample text.
  Bytes input = kIv;
  Bytes cipher = FromHex("3b3fd92eb72dad20333449f8e83cfb4ac8a64537a0b3a93fcde3cdad9f1ce58b");
  input.insert(input.end(), cipher.begin(), cipher.end());
  // CFB XORs each cipher block with the enciphered block before it, so the leading block only
  // feeds the next one and gives no output. The sample has no padding, which works because the
  // byte form does not look for any.
  auto out = AESUtils::AESDecryptBytes(kKey128, input);
  ASSERT_TRUE(out);
  EXPECT_EQ(*out, kPlain);
}

TEST(AESUtilsTest, RandomFirstBlockRoundTripAndLength) {
  // Covers the three AES key lengths: 128, 192 and 256 bits.
  for (std::string key : {std::string(16, 'k'), std::string(24, 'k'), std::string(32, 'k')}) {
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 40u}) {
      Bytes data(n);
      // Seven is odd, so the values do not repeat within 40 bytes even after wrapping at 256.
      // Swapped or shifted bytes would therefore be noticed.
      for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(i * 7 + 1);
      auto a = AESUtils::AESEncrypt(key, data);
      auto b = AESUtils::AESEncrypt(key, data);
      ASSERT_TRUE(a && b);
      // One random block is followed by the padded data. For n = 15 this is 16 * (31 / 16 + 1) =
      // 32, and for n = 16 it is 48, because aligned data gets a full padding block.
      EXPECT_EQ(a->size(), 16 * ((16 + n) / 16 + 1)) << n;
      // Key and data are the same, so only the random first block can make the two outputs differ.
      EXPECT_NE(*a, *b);
      // The byte form keeps the padding bytes at the end.
      auto raw = AESUtils::AESDecryptBytes(key, *b);
      ASSERT_TRUE(raw);
      ASSERT_EQ(raw->size(), a->size() - 16);
      EXPECT_TRUE(std::equal(data.begin(), data.end(), raw->begin()));
      // The last byte holds the padding count: for n = 17 the raw form has 32 bytes and ends in
      // 15, for n = 0 it has 16 and ends in 16.
      EXPECT_EQ(raw->back(), raw->size() - n);
    }
  }
  const std::string key(32, 'z');
  const std::string text = "Caf\xc3\xa9 \xe4\xb8\xad";
  auto enc = AESUtils::AESEncrypt(key, text);
  ASSERT_TRUE(enc);
  EXPECT_EQ(AESUtils::AESDecrypt(key, *enc), text);
  // Comparing with "" also requires a value to be present: empty text is a successful result, not
  // a missing one.
  EXPECT_EQ(AESUtils::AESDecrypt(key, *AESUtils::AESEncrypt(key, std::string_view{})), "");
}

TEST(AESUtilsTest, FailuresGiveNothing) {
  const std::string key(16, 'k');
  Bytes valid = *AESUtils::AESEncrypt(key, std::string_view("hello"));
  EXPECT_FALSE(AESUtils::AESEncrypt("ten bytes!", std::string_view("x")));
  EXPECT_FALSE(AESUtils::AESEncrypt("", std::string_view("x")));
  EXPECT_FALSE(AESUtils::AESDecryptBytes("ten bytes!", valid));
  EXPECT_FALSE(AESUtils::AESDecryptBytes(key, Bytes(15, 0)));
  // Input of just the first block is complete for the byte form, which returns an empty value. The
  // text form needs a last byte to read the padding count from, so it refuses the same input.
  EXPECT_TRUE(AESUtils::AESDecryptBytes(key, Bytes(16, 0))->empty());
  EXPECT_FALSE(AESUtils::AESDecrypt(key, Bytes(16, 0)));  // no data after the first block
  EXPECT_FALSE(AESUtils::AESDecrypt(key, Bytes(15, 0)));
  // A last byte that is no padding value (0 or above 16) is refused, not trusted.
  // "hello" carries eleven 0x0b padding bytes; in CFB flipping a cipher bit of
  // the last byte flips the same plaintext bit, so this makes the last byte 0.
  Bytes zeroPad = valid;
  // 0x0b ^ 0x0b = 0, and zero is outside the allowed range of 1 to 16.
  zeroPad.back() ^= 0x0b;
  EXPECT_FALSE(AESUtils::AESDecrypt(key, zeroPad));
}

// ---- The key-less forms: keys and vector read from the settings ----

namespace {

// Runs the key-less forms against settings chosen by the test, with the log captured so that
// messages can be searched.
class SettingsKeyedCiphersTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }
  // A fresh world whose settings are the shipped ones with `changes` applied.
  void UseSettings(const nlohmann::json& changes) {
    // The reset comes first so the new settings meet a fresh world. The handler is then set again,
    // so capturing goes on whatever the reset does to it. Unloading comes last, after the file and
    // the root are in place, so the next load reads the new file.
    engine::World::Reset();
    engine::Debug::SetHandler(log);
    auto settings = nlohmann::json::parse(
        std::ifstream(std::filesystem::path(build_paths::ResourcesDir()) / "Settings" / "ConfigurationController.json"));
    // update merges the given keys over the shipped ones and throws on a value that is not an
    // object, hence the test for null.
    if (changes.is_object()) settings.update(changes);  // {} arrives as null
    const auto root = engine::Application::PersistentDataPath() / "downloaded";
    std::filesystem::create_directories(root / "Settings");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader can open it.
    std::ofstream(root / "Settings" / "ConfigurationController.json") << settings.dump();
    engine::Resources::SetDownloadedRoot(root);
    engine::Resources::UnloadUnusedAssets();
  }
  bool Logged(const std::string& text) const { return log->Contains(text); }
  // Created with the fixture, so it exists before SetUp installs it. One handler serves the whole
  // test, and messages gather across several UseSettings calls.
  std::shared_ptr<testsupport::CapturingLogHandler> log = std::make_shared<testsupport::CapturingLogHandler>();
};

}  // namespace

TEST_F(SettingsKeyedCiphersTest, AesUtilsReadsTheSettingsKeyOnEveryCall) {
  const std::string key16 = "0123456789abcdef";
  UseSettings({{"_AesKey", key16}});
  auto enc = AESUtils::AESEncrypt(std::string_view("order 66"));
  ASSERT_TRUE(enc);
  EXPECT_EQ(AESUtils::AESDecrypt(key16, *enc), "order 66") << "enciphered with the settings' _AesKey";
  EXPECT_EQ(AESUtils::AESDecrypt(*enc), "order 66");
  auto raw = AESUtils::AESDecryptBytes(*enc);
  ASSERT_TRUE(raw);
  EXPECT_EQ(raw->size(), 16u);  // "order 66" and eight padding bytes
  const Bytes data = {1, 2, 3};
  auto bytesEnc = AESUtils::AESEncrypt(ByteView(data));
  ASSERT_TRUE(bytesEnc);
  auto bytesDec = AESUtils::AESDecryptBytes(key16, *bytesEnc);
  ASSERT_TRUE(bytesDec);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), bytesDec->begin()));

  // Another key in the settings: the same cipher text no longer reads back.
  UseSettings({{"_AesKey", std::string(32, 'q')}});
  auto other = AESUtils::AESDecrypt(*enc);
  // Both no value and a garbled text pass, since a wrong key can still end in a byte that looks
  // like padding.
  EXPECT_NE(other, std::optional<std::string>("order 66"));
  EXPECT_EQ(AESUtils::AESDecrypt(*AESUtils::AESEncrypt(std::string_view("x"))), "x");

  // A key of the wrong length: logged (never the key itself), no value.
  const std::string badKey = "ten bytes!";
  UseSettings({{"_AesKey", badKey}});
  EXPECT_FALSE(AESUtils::AESEncrypt(std::string_view("x")));
  EXPECT_FALSE(AESUtils::AESDecrypt(*enc));
  EXPECT_TRUE(Logged("AESUtils: key must be 16, 24 or 32 bytes"));
  // Searches the messages since the start of the test, not just the latest, for the key text.
  for (const auto& entry : log->entries) EXPECT_EQ(entry.second.find(badKey), std::string::npos) << entry.second;
}

TEST_F(SettingsKeyedCiphersTest, RijndaelInstanceIsOneObjectKeyedFromTheSettings) {
  UseSettings({});
  const auto& settings = ConfigurationController::Instance();
  Util::RijndaelManager& a = Util::RijndaelManager::Instance();
  EXPECT_EQ(&a, &Util::RijndaelManager::Instance());
  // Fixing the length first keeps the comparison below from passing on two empty keys.
  ASSERT_EQ(a.RijndaelKey().size(), 32u);
  EXPECT_EQ(a.RijndaelKey(), settings.RijndaelKey());
  EXPECT_EQ(a.RijndaelIV(), settings.RijndaelIV());
  auto enc = a.EncryptStringToBytes("caf\xc3\xa9");
  ASSERT_TRUE(enc) << enc.error;
  // A separate object built from the settings must read the text, which shows that the shared
  // instance really enciphers with those values.
  auto dec = Util::RijndaelManager(settings.RijndaelKey(), settings.RijndaelIV()).DecryptStringFromBytes(*enc);
  EXPECT_EQ(dec.value, std::optional<std::string>("caf\xc3\xa9"));
}

TEST_F(SettingsKeyedCiphersTest, RijndaelInstanceTakesSettingsThatLoadLate) {
  // No settings resource at first: the instance has no key and refuses.
  engine::World::Reset();
  engine::Debug::SetHandler(log);
  const auto empty = engine::Application::PersistentDataPath() / "empty";
  std::filesystem::create_directories(empty / "Settings");
  // Both roots point to the empty directory, so the shipped settings cannot be found through
  // either of them.
  engine::Resources::SetBuiltInRoot(empty);
  engine::Resources::SetDownloadedRoot(empty);
  engine::Resources::UnloadUnusedAssets();
  auto refused = Util::RijndaelManager::Instance().EncryptStringToBytes("x");
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error.rfind("Key", 0), 0u) << refused.error;

  // The settings appear: the next use takes their key and vector.
  std::filesystem::copy_file(std::filesystem::path(build_paths::ResourcesDir()) / "Settings" / "ConfigurationController.json",
                             empty / "Settings" / "ConfigurationController.json");
  engine::Resources::UnloadUnusedAssets();
  auto enc = Util::RijndaelManager::Instance().EncryptStringToBytes("x");
  ASSERT_TRUE(enc) << enc.error;
  // The earlier refusal must not stick: the instance has to pick up the key without being set by
  // hand.
  EXPECT_EQ(Util::RijndaelManager::Instance().RijndaelKey(), ConfigurationController::Instance().RijndaelKey());
}

TEST_F(SettingsKeyedCiphersTest, EncryptDecryptKeepsTransformsOfTheSettingsKey) {
  const std::string key = "fedcba9876543210";
  UseSettings({{"EncryptDecrypt_Key", key}});
  EXPECT_EQ(Asset::EncryptDecrypt::Key(), key);
  const std::string json = R"([{"package":"com.corvane.restaurant","inter-a":"i","rv-a":"r"}])";
  auto enc = Asset::EncryptDecrypt::Encrypt(json);
  ASSERT_TRUE(enc) << enc.error;
  // ECB uses no vector or random block, so equal key and text give equal output and the strings
  // can be compared directly.
  EXPECT_EQ(*enc, *Asset::EncryptDecrypt::Encrypt(key, json)) << "the same cipher as the keyed form";
  // The kept transforms serve one call after another, and after a new Init.
  for (int round = 0; round < 3; ++round) {
    auto dec = Asset::EncryptDecrypt::Decrypt(*enc);
    ASSERT_TRUE(dec) << dec.error;
    EXPECT_EQ(*dec, json);
    // Init may be called again at any point. The next round, or the byte round trip after the
    // loop, then works with the transforms it leaves.
    EXPECT_TRUE(Asset::EncryptDecrypt::Init());
  }
  EXPECT_EQ(*Asset::EncryptDecrypt::DecryptBytes(*Asset::EncryptDecrypt::EncryptBytes(kPlain)), kPlain);
  // A failed call leaves the transforms usable.
  EXPECT_TRUE(Asset::EncryptDecrypt::Decrypt(Base64::Encode(Bytes(15, 1))).Failed());
  EXPECT_EQ(*Asset::EncryptDecrypt::Decrypt(*enc), json);
  for (auto r : {Asset::EncryptDecrypt::Encrypt(""), Asset::EncryptDecrypt::Decrypt("")}) {
    EXPECT_FALSE(r);
    EXPECT_FALSE(r.Failed());
  }

  // The shipped key reads the shipped advertising unit table.
  UseSettings({});
  auto shipped = engine::Resources::LoadText("AppLovinSetting");
  ASSERT_TRUE(shipped);
  auto table = Asset::EncryptDecrypt::Decrypt(*shipped);
  ASSERT_TRUE(table) << table.error;
  // With exceptions turned off, bad JSON gives a discarded value for which is_array() is false, so
  // a garbled table fails the check instead of throwing.
  EXPECT_TRUE(nlohmann::json::parse(*table, nullptr, false).is_array());

  // A key of the wrong length: no transforms, an error naming the setting only.
  const std::string shortKey = "short key";
  UseSettings({{"EncryptDecrypt_Key", shortKey}});
  EXPECT_FALSE(Asset::EncryptDecrypt::Init());
  // This text was readable under the earlier key, so the failure also shows that transforms from
  // old settings are not used once the key is invalid.
  EXPECT_TRUE(Asset::EncryptDecrypt::Decrypt(*enc).Failed());
  EXPECT_TRUE(Asset::EncryptDecrypt::Encrypt("x").Failed());
  EXPECT_TRUE(Logged("\"EncryptDecrypt_Key\" must be 16 bytes"));
  for (const auto& entry : log->entries) EXPECT_EQ(entry.second.find(shortKey), std::string::npos) << entry.second;
}
