// Whole-buffer gzip of request and reply bodies.
#include "net/Gzip.h"

#include <gtest/gtest.h>
#include <zlib.h>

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

}  // namespace
