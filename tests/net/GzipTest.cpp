// Whole-buffer gzip of request and reply bodies.
#include "net/Gzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>

#include "net/APIManager.h"

using namespace CorvaneKit;
using namespace CorvaneKit::Network::API;

namespace {

Bytes Text(std::string_view text) { return {text.begin(), text.end()}; }

TEST(GzipTest, RoundTripsAndWritesTheGzipFormat) {
  for (const Bytes& input : {Bytes{}, Text("x"), Bytes(200'000, 0x41), Text(std::string(5000, 'a') + "tail")}) {
    const Bytes packed = APIManager::gzip(input);
    ASSERT_GE(packed.size(), 18u);
    EXPECT_EQ(packed[0], 0x1f);  // gzip magic
    EXPECT_EQ(packed[1], 0x8b);
    EXPECT_EQ(APIManager::gunzip(packed), input);
  }
}

TEST(GzipTest, ReadsEveryMemberOfAStream) {
  Bytes both = Gzip(Text("first "));
  const Bytes second = Gzip(Text("second"));
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(Gunzip(both), Text("first second"));
}

TEST(GzipTest, InvalidStreamsRaiseAnError) {
  const Bytes good = Gzip(Bytes(3000, 7));
  Bytes cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  Bytes corrupt = good;
  corrupt[good.size() / 2] ^= 0xff;
  Bytes trailing = good;
  trailing.push_back(0x00);
  // zlib format (no gzip wrapper) is not gzip either.
  Bytes zlibData(compressBound(10));
  uLongf zlibSize = zlibData.size();
  const Bytes ten(10, 1);
  compress(zlibData.data(), &zlibSize, ten.data(), ten.size());
  zlibData.resize(zlibSize);

  for (const Bytes& bad : {Bytes{}, Text("plainly not gzip"), cut, corrupt, trailing, zlibData})
    EXPECT_THROW(Gunzip(bad), GzipError);
}

TEST(GzipTest, InflatingBeyondTheLimitStopsWithAnError) {
  const Bytes plain(1 << 20, 'z');  // 1 MiB of one byte: a few KB compressed
  const Bytes packed = Gzip(plain);
  EXPECT_EQ(Gunzip(packed, plain.size()), plain);
  EXPECT_EQ(Gunzip(packed, 0), plain);  // no limit
  for (std::size_t limit : {std::size_t{1}, std::size_t{64 * 1024}, plain.size() - 1}) {
    try {
      Gunzip(packed, limit);
      ADD_FAILURE() << "inflated past " << limit;
    } catch (const GzipError& error) {
      EXPECT_NE(std::string(error.what()).find("inflates to more than " + std::to_string(limit) + " bytes"),
                std::string::npos)
          << error.what();
    }
  }
}

// The output buffer is sized from the last member's trailer; a stream whose
// trailer does not state the whole length must inflate just the same, within
// the limit, and a trailer that lies about its member must fail cleanly.
TEST(GzipTest, TrailersThatDoNotStateTheWholeLengthStillInflateWithinTheLimit) {
  Bytes varied(150'000);
  for (std::size_t i = 0; i < varied.size(); ++i) varied[i] = static_cast<std::uint8_t>((i * 7919) >> 5);
  Bytes stream = Gzip(varied);  // a large member, then a tiny last one
  const Bytes last = Gzip(Text("end"));
  stream.insert(stream.end(), last.begin(), last.end());
  Bytes whole = varied;
  whole.insert(whole.end(), {'e', 'n', 'd'});

  EXPECT_EQ(Gunzip(stream), whole);
  EXPECT_EQ(Gunzip(stream, whole.size()), whole);
  EXPECT_THROW(Gunzip(stream, whole.size() - 1), GzipError);
  EXPECT_THROW(Gunzip(stream, varied.size() / 2), GzipError);

  struct Lie {
    const char* what;
    std::uint32_t stated;
  };
  const Bytes packed = Gzip(varied);
  for (const Lie& lie : {Lie{"nothing", 0}, Lie{"one byte short", static_cast<std::uint32_t>(varied.size() - 1)},
                         Lie{"one byte more", static_cast<std::uint32_t>(varied.size() + 1)},
                         Lie{"four gigabytes", 0xFFFFFFFFu}}) {
    SCOPED_TRACE(lie.what);
    Bytes bad = packed;
    for (int i = 0; i < 4; ++i) bad[bad.size() - 4 + i] = static_cast<std::uint8_t>(lie.stated >> (8 * i));
    EXPECT_THROW(Gunzip(bad), GzipError);
    EXPECT_THROW(Gunzip(bad, 1 << 20), GzipError);
  }
}

}  // namespace
