// The CPU side of one API request and its reply, without the network: a
// profile upload serialised, compressed and enciphered, and a profile reply
// deciphered, decompressed and parsed, for a 10 KB and a 300 KB save; the
// reply beside its floor (a bare RC4 loop, one inflate into a buffer sized from
// the gzip trailer, the message parsed from that buffer); and the RC4 stage
// beside its floor, a bare RC4 loop over the same bytes.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "net/APITransport.h"
#include "net/Gzip.h"
#include "RatioReporter.h"
#include "protocol/profile.proto.h"
#include "sdk/Ciphers.h"

namespace {

using namespace CorvaneKit;
using namespace CorvaneKit::Network::API;

const std::string kSecret = "bench-api-secret";

// Save-map-like JSON text of about `size` bytes: records with numbers and
// names, compressible the way real saves are, not trivially.
std::string SaveText(std::size_t size) {
  std::mt19937 random(7);
  std::string text = "{";
  for (int i = 0; text.size() < size; ++i) {
    text += "\"level" + std::to_string(i) + "\":{\"stars\":" + std::to_string(random() % 4) +
            ",\"score\":" + std::to_string(random() % 100000) + ",\"time\":" + std::to_string(1600000000000ull + random()) +
            ",\"boost\":\"b" + std::to_string(random() % 16) + "\"},";
  }
  text.back() = '}';
  return text;
}

Protocol::CUpdateProfile Upload(std::size_t size) {
  Protocol::CUpdateProfile update;
  update.mutable_profile()->set_json(SaveText(size));
  update.mutable_profile()->set_version(1234);
  update.set_old_version(1233);
  return update;
}

void BM_EncodeRequest(benchmark::State& state) {
  const Protocol::CUpdateProfile update = Upload(static_cast<std::size_t>(state.range(0)));
  std::size_t wire = 0;
  for (auto _ : state) {
    EncodedBody body = EncodeRequestBody(update, true, AsBytes(kSecret));
    wire = body.bytes.size();
    benchmark::DoNotOptimize(body);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(update.ByteSizeLong()));
  state.counters["wire_bytes"] = static_cast<double>(wire);
}

void BM_DecodeReply(benchmark::State& state) {
  Protocol::SGetProfile reply;
  *reply.mutable_profile() = Upload(static_cast<std::size_t>(state.range(0))).profile();
  const std::string plain = reply.SerializeAsString();
  const Bytes wire = *RC4::Encrypt(AsBytes(kSecret), Gzip(AsBytes(plain))).value;
  for (auto _ : state) {
    auto message = DecodeReplyBody(wire, true, AsBytes(kSecret), "SGetProfile");
    benchmark::DoNotOptimize(message);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plain.size()));
  state.counters["wire_bytes"] = static_cast<double>(wire.size());
}

Bytes BareRC4(ByteView key, ByteView data);

// zlib's inflate in one call into a buffer of the length the trailer states.
Bytes BareGunzip(ByteView data) {
  const std::uint8_t* tail = data.data() + data.size() - 4;
  Bytes out(static_cast<std::size_t>(tail[0] | tail[1] << 8 | tail[2] << 16 | static_cast<std::uint32_t>(tail[3]) << 24));
  z_stream stream{};
  inflateInit2(&stream, 15 + 16);
  stream.next_in = const_cast<Bytef*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  inflate(&stream, Z_FINISH);
  inflateEnd(&stream);
  return out;
}

void BM_FloorDecodeReply(benchmark::State& state) {
  Protocol::SGetProfile reply;
  *reply.mutable_profile() = Upload(static_cast<std::size_t>(state.range(0))).profile();
  const std::string plain = reply.SerializeAsString();
  const Bytes wire = *RC4::Encrypt(AsBytes(kSecret), Gzip(AsBytes(plain))).value;
  for (auto _ : state) {
    const Bytes inflated = BareGunzip(BareRC4(AsBytes(kSecret), wire));
    Protocol::SGetProfile message;
    message.ParseFromArray(inflated.data(), static_cast<int>(inflated.size()));
    benchmark::DoNotOptimize(message);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plain.size()));
}

// The compression stage alone, which dominates the request side.
void BM_GzipStage(benchmark::State& state) {
  const std::string plain = Upload(static_cast<std::size_t>(state.range(0))).SerializeAsString();
  for (auto _ : state) benchmark::DoNotOptimize(Gzip(AsBytes(plain)));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(plain.size()));
}

Bytes RandomBytes(std::size_t size) {
  std::mt19937 random(11);
  Bytes bytes(size);
  for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
  return bytes;
}

void BM_RC4Stage(benchmark::State& state) {
  const Bytes data = RandomBytes(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(RC4::Encrypt(AsBytes(kSecret), data));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// The floor: the textbook cipher written out in one function, output sized once.
Bytes BareRC4(ByteView key, ByteView data) {
  std::array<std::uint8_t, 256> s;
  for (int k = 0; k < 256; ++k) s[k] = static_cast<std::uint8_t>(k);
  for (std::size_t i = 0, j = 0; i < 256; ++i) {
    j = (j + key[i % key.size()] + s[i]) & 0xFF;
    std::swap(s[i], s[j]);
  }
  Bytes out(data.size());
  std::size_t i = 0, j = 0;
  for (std::size_t n = 0; n < data.size(); ++n) {
    i = (i + 1) & 0xFF;
    j = (j + s[i]) & 0xFF;
    std::swap(s[i], s[j]);
    out[n] = static_cast<std::uint8_t>(data[n] ^ s[(s[i] + s[j]) & 0xFF]);
  }
  return out;
}

void BM_BareRC4(benchmark::State& state) {
  const Bytes data = RandomBytes(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(BareRC4(AsBytes(kSecret), data));
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_RC4Stage)->Arg(63 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareRC4)->Arg(63 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeRequest)->Arg(10 * 1024)->Arg(300 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeReply)->Arg(10 * 1024)->Arg(300 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorDecodeReply)->Arg(10 * 1024)->Arg(300 * 1024)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GzipStage)->Arg(10 * 1024)->Arg(300 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return benchutil::RunWithRatios(argc, argv,
                                  {{"BM_RC4Stage/64512", "BM_BareRC4/64512"},
                                   {"BM_DecodeReply/10240", "BM_FloorDecodeReply/10240"},
                                   {"BM_DecodeReply/307200", "BM_FloorDecodeReply/307200"}});
}
