// Pictures fetched by web address: one download per address shared by every
// caller, the memory cache's order and limits, the disk cache below it (hits,
// damage, upkeep), failures, and keys that can never name a file outside the
// cache folder.
#include <gtest/gtest.h>

#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "sdk/FileMemoryCacheManager.h"
#include "sdk/HttpDiskCache.h"
#include "sdk/NetworkFileIOManager.h"
#include "support/engine/WorldTest.h"
#include "support/platform/LoopbackFileServer.h"

namespace {

using namespace CorvaneKit;
using namespace std::chrono_literals;
using testsupport::LoopbackFileServer;
namespace fs = std::filesystem;

Bytes Picture(std::size_t size, std::uint8_t seed) {
  Bytes bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 31 + i / 251);
  return bytes;
}

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

struct Answer {
  std::string tag;
  bool success = false;
  FileBytes data;
  std::int32_t status = -1;
  std::thread::id thread;
};

// The callbacks' calls, in order.
struct Answers {
  std::vector<Answer> list;
  FileResponse Record(std::string tag, std::function<void()> also = {}) {
    return [this, tag, also](bool success, FileBytes data, std::int32_t status) {
      list.push_back({tag, success, std::move(data), status, std::this_thread::get_id()});
      if (also) also();
    };
  }
};

std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) names.insert(entry.path().filename().string());
  return names;
}

class UrlFileCacheTest : public testsupport::WorldTest {
 protected:
  LoopbackFileServer server;

  static NetworkFileIOManager* Io() { return NetworkFileIOManager::Instance(); }
  static FileMemoryCacheManager* Memory() { return FileMemoryCacheManager::Instance(); }
  static HttpDiskCache& Disk() { return *Io()->DiskCache(); }

  // Steps frames until `done` holds, for at most `limit` of real time.
  static bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Step();
      std::this_thread::sleep_for(2ms);
    }
    return true;
  }

  // Requests url once and waits for its answer.
  Answer Fetch(const std::string& url) {
    Answers answers;
    EXPECT_EQ(Io()->GetFileBytesWithUrl(url, answers.Record("fetch")), nullptr) << url;
    EXPECT_TRUE(PumpUntil([&] { return !answers.list.empty(); })) << url;
    return answers.list.empty() ? Answer{} : answers.list.front();
  }
};

TEST_F(UrlFileCacheTest, KeyIsTheMd5HexOfTheAddress) {
  EXPECT_EQ(NetworkFileIOManager::Url2Key("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(NetworkFileIOManager::Url2Key(""), "");
  EXPECT_NE(NetworkFileIOManager::Url2Key("http://h/a.png"), NetworkFileIOManager::Url2Key("http://h/A.png"));

  // An empty address: no answer now or later, nothing asked of the network.
  Answers answers;
  EXPECT_EQ(Io()->GetFileBytesWithUrl("", answers.Record("empty")), nullptr);
  Step(5);
  EXPECT_TRUE(answers.list.empty());
  EXPECT_FALSE(Io()->IsImageDownloaded(""));
}

TEST_F(UrlFileCacheTest, ConcurrentRequestsShareOneDownloadAndEveryCallerHearsInOrder) {
  const Bytes picture = Picture(3000, 7);
  server.Put("/pic.png", {.body = picture, .delay = 300ms});
  const std::string url = server.Url("/pic.png");
  const auto mainThread = std::this_thread::get_id();

  Answers answers;
  FileBytes insideCallback;
  EXPECT_EQ(Io()->GetFileBytesWithUrl(url, answers.Record("0", [&] {
    // No lock is held while callers hear: asking again is answered from memory.
    insideCallback = Io()->GetFileBytesWithUrl(url, nullptr);
  })), nullptr);
  EXPECT_EQ(Io()->GetFileBytesWithUrl(url, nullptr), nullptr);  // a caller without callback joins too
  for (const char* tag : {"1", "2", "3"}) EXPECT_EQ(Io()->GetFileBytesWithUrl(url, answers.Record(tag)), nullptr);

  ASSERT_TRUE(PumpUntil([&] { return answers.list.size() == 4; }));
  EXPECT_EQ(server.Hits("/pic.png"), 1u);
  for (std::size_t i = 0; i < answers.list.size(); ++i) {
    const Answer& a = answers.list[i];
    EXPECT_EQ(a.tag, std::to_string(i));
    EXPECT_TRUE(a.success);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.thread, mainThread);
    ASSERT_TRUE(a.data);
    EXPECT_EQ(*a.data, picture);
    EXPECT_EQ(a.data, answers.list[0].data) << "one array for all callers";
  }
  ASSERT_TRUE(insideCallback);
  EXPECT_EQ(*insideCallback, picture);

  // Now from memory: the callback runs before the call returns, with status 0.
  Answers later;
  const FileBytes now = Io()->GetFileBytesWithUrl(url, later.Record("later"));
  ASSERT_EQ(later.list.size(), 1u);
  EXPECT_TRUE(later.list[0].success);
  EXPECT_EQ(later.list[0].status, 0);
  EXPECT_EQ(later.list[0].data, now);
  EXPECT_NE(now, answers.list[0].data) << "the kept copy is not the one handed to the first callers";
  EXPECT_TRUE(Io()->IsImageDownloaded(url));
  Step(3);
  EXPECT_EQ(server.Hits("/pic.png"), 1u);
}

TEST_F(UrlFileCacheTest, RemovedCallbacksAreNotCalledButTheDownloadStillFillsTheCache) {
  server.Put("/late.png", {.body = Picture(500, 1), .delay = 300ms});
  const std::string url = server.Url("/late.png");
  Answers answers;
  Io()->GetFileBytesWithUrl(url, answers.Record("removed"));
  Io()->RemoveGetFileBytesResponse(url);
  Io()->GetFileBytesWithUrl(url, answers.Record("joined after"));  // still joins the running download

  ASSERT_TRUE(PumpUntil([&] { return !answers.list.empty(); }));
  Step(3);
  ASSERT_EQ(answers.list.size(), 1u);
  EXPECT_EQ(answers.list[0].tag, "joined after");
  EXPECT_TRUE(answers.list[0].success);
  EXPECT_TRUE(Io()->IsImageDownloaded(url));
  EXPECT_EQ(server.Hits("/late.png"), 1u);

  // All callbacks removed: the result still lands in memory, nobody is called.
  server.Put("/quiet.png", {.body = Picture(400, 2), .delay = 100ms});
  const std::string quiet = server.Url("/quiet.png");
  Io()->GetFileBytesWithUrl(quiet, answers.Record("quiet"));
  Io()->RemoveGetFileBytesResponse(quiet);
  ASSERT_TRUE(PumpUntil([&] { return Io()->IsImageDownloaded(quiet); }));
  Step(3);
  EXPECT_EQ(answers.list.size(), 1u);
}

TEST_F(UrlFileCacheTest, DiskAnswersAfterAMemoryClearAndAfterARestart) {
  const Bytes picture = Picture(2048, 9);
  server.Put("/disk.png", {.body = picture});
  const std::string url = server.Url("/disk.png");
  const std::string key = NetworkFileIOManager::Url2Key(url);

  ASSERT_TRUE(Fetch(url).success);
  const fs::path folder = Disk().Folder();
  EXPECT_EQ(FileNames(folder), std::set<std::string>{key});
  EXPECT_EQ(Disk().Read(key), picture);

  Memory()->ClearMemoryCache();
  EXPECT_EQ(Memory()->CurrentMemoryCacheSize(), 0);
  EXPECT_FALSE(Io()->IsImageDownloaded(url));
  Answer fromDisk = Fetch(url);
  EXPECT_TRUE(fromDisk.success);
  EXPECT_EQ(fromDisk.status, 200);
  ASSERT_TRUE(fromDisk.data);
  EXPECT_EQ(*fromDisk.data, picture);
  EXPECT_TRUE(Io()->IsImageDownloaded(url));

  // A new process: fresh managers, same data folder.
  engine::DestroyImmediate(Io()->gameObject());
  engine::DestroyImmediate(Memory()->gameObject());
  EXPECT_FALSE(Io()->IsImageDownloaded(url));
  Answer afterRestart = Fetch(url);
  EXPECT_TRUE(afterRestart.success);
  EXPECT_EQ(*afterRestart.data, picture);
  EXPECT_EQ(server.Hits("/disk.png"), 1u);
}

TEST_F(UrlFileCacheTest, FailuresReachEveryCallerAndLeaveNothingCached) {
  // A port that nobody listens on.
  std::uint16_t closedPort;
  {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    closedPort = probe.local_endpoint().port();
  }
  const Bytes picture = Picture(1000, 3);
  struct Case {
    std::string name;
    std::string path;
    std::optional<LoopbackFileServer::File> file;  // nothing: the server does not know the path
    bool unreachable = false;
    std::int32_t status;
    Bytes received;
  };
  const std::vector<Case> cases = {
      {"server error", "/error.png", LoopbackFileServer::File{.body = Text("oops"), .status = 500}, false, 500,
       Text("oops")},
      {"not found", "/missing.png", std::nullopt, false, 404, {}},
      {"body cut short", "/cut.png", LoopbackFileServer::File{.body = picture, .truncate = true}, false, 0,
       Bytes(picture.begin(), picture.begin() + 500)},
      {"time-out", "/slow.png", LoopbackFileServer::File{.body = picture, .delay = 2500ms}, false, 0, {}},
      {"no server", "/x.png", std::nullopt, true, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the slow answer may run into a time-out; the others finish first, however busy the machine.
    Io()->timeout = c.file && c.file->delay > 0ms ? 1 : 30;
    if (c.file) server.Put(c.path, *c.file);
    const std::string url =
        c.unreachable ? "http://127.0.0.1:" + std::to_string(closedPort) + c.path : server.Url(c.path);
    Answers answers;
    Io()->GetFileBytesWithUrl(url, answers.Record("a"));
    Io()->GetFileBytesWithUrl(url, answers.Record("b"));
    ASSERT_TRUE(PumpUntil([&] { return answers.list.size() == 2; }));
    for (const Answer& a : answers.list) {
      EXPECT_FALSE(a.success);
      EXPECT_EQ(a.status, c.status);
      ASSERT_TRUE(a.data);
      EXPECT_EQ(*a.data, c.received);
    }
    EXPECT_FALSE(Io()->IsImageDownloaded(url));
    EXPECT_TRUE(FileNames(Disk().Folder()).empty()) << "no entry and no temporary file";

    // The next request downloads again.
    if (c.unreachable) continue;
    const std::size_t hits = server.Hits(c.path);
    server.Put(c.path, {.body = picture});
    Answer retry = Fetch(url);
    EXPECT_TRUE(retry.success);
    EXPECT_EQ(server.Hits(c.path), hits + 1);
    EXPECT_TRUE(Io()->IsImageDownloaded(url));
    Disk().Upkeep(7, 0);  // empties the disk cache for the next case
  }
}

TEST_F(UrlFileCacheTest, DamagedDiskEntryIsDroppedAndFetchedAgain) {
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> damage;
    bool healed;  // the new download could be stored again
  };
  const std::vector<Case> cases = {
      {"garbage", [](const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "not a cache file"; },
       true},
      {"empty", [](const fs::path& p) { fs::resize_file(p, 0); }, true},
      {"cut short", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) / 2); }, true},
      {"one byte changed",
       [](const fs::path& p) {
         std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(-1, std::ios::end);
         f.put('\x5a');
       },
       true},
      {"a folder in the way",
       [](const fs::path& p) {
         fs::remove(p);
         fs::create_directories(p / "inside");
       },
       false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = "/damaged" + std::to_string(n++) + ".png";
    const Bytes picture = Picture(777, static_cast<std::uint8_t>(n));
    server.Put(path, {.body = picture});
    const std::string url = server.Url(path);
    const std::string key = NetworkFileIOManager::Url2Key(url);
    ASSERT_TRUE(Fetch(url).success);
    c.damage(*Disk().PathFor(key));
    Memory()->ClearMemoryCache();

    Answer again = Fetch(url);
    EXPECT_TRUE(again.success);
    ASSERT_TRUE(again.data);
    EXPECT_EQ(*again.data, picture);
    EXPECT_EQ(server.Hits(path), 2u);
    EXPECT_TRUE(Io()->IsImageDownloaded(url));
    EXPECT_EQ(Disk().Read(key).has_value(), c.healed);
  }
}

TEST_F(UrlFileCacheTest, NoAddressNamesAFileOutsideTheCacheFolder) {
  server.SetFallback(LoopbackFileServer::File{.body = Picture(100, 5)});
  const std::vector<std::string> urls = {
      server.Url("/../../escape.png"),
      server.Url("/%2e%2e/%2e%2e/escape.png"),
      server.Url("/..%2f..%2fescape.png"),
      server.Url("/a/../../b.png?name=../../escape.png"),
      "/etc/passwd",
      "../../escape.png",
      "file:///etc/passwd",
      "C:\\Windows\\escape.ini",
  };
  const fs::path data = engine::Application::PersistentDataPath();
  const fs::path folder = Disk().Folder();
  auto filesOutsideCache = [&] {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(data))
      if (entry.path().parent_path() != folder) files.insert(entry.path().string());
    return files;
  };
  const std::set<std::string> before = filesOutsideCache();

  std::set<std::string> expected;
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    const std::string key = NetworkFileIOManager::Url2Key(url);
    EXPECT_TRUE(HttpDiskCache::IsValidKey(key));
    const Answer answer = Fetch(url);
    if (answer.success) expected.insert(key);
  }
  EXPECT_EQ(expected.size(), 4u) << "the addresses on the test server are served";
  EXPECT_EQ(FileNames(folder), expected);
  EXPECT_EQ(filesOutsideCache(), before);

  // The disk cache itself refuses every other key.
  const std::vector<std::string> badKeys = {
      "",
      "..",
      "../escape",
      "/etc/passwd",
      "%2e%2e%2fescape",
      "0123456789abcdef/123456789abcdef",
      "..23456789abcdef0123456789abcdef",
      "900150983CD24FB0D6963F7D28E17F72",
      "900150983cd24fb0d6963f7d28e17f7",
      "900150983cd24fb0d6963f7d28e17f721",
      "900150983cd24fb0d6963f7d28e17f72.tmp",
      std::string("900150983cd24fb0d6963f7d28e17f7\0", 32),
  };
  for (const std::string& key : badKeys) {
    SCOPED_TRACE(key);
    EXPECT_FALSE(Disk().PathFor(key));
    EXPECT_FALSE(Disk().Write(key, Text("x")));
    EXPECT_FALSE(Disk().Read(key));
  }
  EXPECT_EQ(FileNames(folder), expected);
  EXPECT_EQ(filesOutsideCache(), before);
}

TEST_F(UrlFileCacheTest, MemoryCachePushesOutTheLeastRecentlyUsedAsFarAsNeeded) {
  struct Case {
    std::string name;
    std::vector<std::string> reads;  // after E1, E2, E3 (100 bytes each) were added
    std::string key;
    std::size_t size;
    std::vector<std::string> kept;
    std::vector<std::string> gone;
    std::int32_t total;
  };
  const std::vector<Case> cases = {
      {"two oldest make room", {}, "N", 150, {"E3", "N"}, {"E1", "E2"}, 250},
      {"a read spares the oldest", {"E1"}, "N", 150, {"E1", "N"}, {"E2", "E3"}, 250},
      {"one is enough", {}, "N", 100, {"E2", "E3", "N"}, {"E1"}, 300},
      {"same key replaced", {}, "E1", 150, {"E3", "E1"}, {"E2"}, 250},
      {"at the file limit: ignored", {}, "N", 200, {"E1", "E2", "E3"}, {"N"}, 300},
      {"an empty file fits", {}, "N", 0, {"E1", "E2", "E3", "N"}, {}, 300},
  };
  FileMemoryCacheManager* memory = Memory();
  memory->maxMemoryCacheSize = 300;
  memory->maxSingleFileMemoryCacheSize = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    memory->ClearMemoryCache();
    for (const char* key : {"E1", "E2", "E3"}) memory->AddDataToMemoryCache(key, std::make_shared<const Bytes>(100));
    for (const std::string& key : c.reads) EXPECT_TRUE(memory->GetDataFromMemoryCache(key));
    memory->AddDataToMemoryCache(c.key, std::make_shared<const Bytes>(c.size));
    EXPECT_EQ(memory->CurrentMemoryCacheSize(), c.total);
    for (const std::string& key : c.gone) EXPECT_FALSE(memory->GetDataFromMemoryCache(key)) << key;
    for (const std::string& key : c.kept) EXPECT_TRUE(memory->GetDataFromMemoryCache(key)) << key;
  }

  // Ignored outright: an empty key, no data.
  memory->AddDataToMemoryCache("", std::make_shared<const Bytes>(1));
  memory->AddDataToMemoryCache("none", nullptr);
  EXPECT_FALSE(memory->GetDataFromMemoryCache(""));
  EXPECT_FALSE(memory->GetDataFromMemoryCache("none"));
}

TEST_F(UrlFileCacheTest, FilesOfFiveMebibytesOrMoreAreDeliveredButNotKept) {
  FileMemoryCacheManager* memory = Memory();
  memory->AddDataToMemoryCache("just under", std::make_shared<const Bytes>(5242879));
  memory->AddDataToMemoryCache("at the limit", std::make_shared<const Bytes>(5242880));
  EXPECT_TRUE(memory->GetDataFromMemoryCache("just under"));
  EXPECT_FALSE(memory->GetDataFromMemoryCache("at the limit"));
  EXPECT_EQ(memory->CurrentMemoryCacheSize(), 5242879);

  const Bytes big = Picture(5242880, 4);
  server.Put("/big.png", {.body = big});
  const std::string url = server.Url("/big.png");
  const Answer answer = Fetch(url);
  EXPECT_TRUE(answer.success);
  ASSERT_TRUE(answer.data);
  EXPECT_EQ(*answer.data, big);
  EXPECT_FALSE(Io()->IsImageDownloaded(url));
  // Asked again, the disk cache answers.
  EXPECT_TRUE(Fetch(url).success);
  EXPECT_EQ(server.Hits("/big.png"), 1u);
}

TEST_F(UrlFileCacheTest, MemoryCacheStaysConsistentUnderConcurrentUse) {
  FileMemoryCacheManager* memory = Memory();
  memory->maxMemoryCacheSize = 5000;
  constexpr int kThreads = 4, kKeys = 400;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([memory, t] {
      std::mt19937 random(t);
      for (int i = 0; i < kKeys; ++i) {
        memory->AddDataToMemoryCache(std::to_string(t) + ":" + std::to_string(i),
                                     std::make_shared<const Bytes>(1 + random() % 300));
        memory->GetDataFromMemoryCache(std::to_string(random() % kThreads) + ":" + std::to_string(random() % kKeys));
        if (i % 97 == 0) memory->ClearMemoryCache();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  std::int64_t held = 0;
  for (int t = 0; t < kThreads; ++t)
    for (int i = 0; i < kKeys; ++i)
      if (FileBytes data = memory->GetDataFromMemoryCache(std::to_string(t) + ":" + std::to_string(i)))
        held += static_cast<std::int64_t>(data->size());
  EXPECT_EQ(memory->CurrentMemoryCacheSize(), held);
  EXPECT_LE(held, 5000);
}

TEST_F(UrlFileCacheTest, DiskUpkeepDropsOldEntriesThenTheOldestToFitTheSize) {
  const auto now = fs::file_time_type::clock::now();
  auto key = [](int i) { return NetworkFileIOManager::Url2Key("entry " + std::to_string(i)); };

  // At start: the manager drops entries stored more than seven days ago.
  {
    HttpDiskCache early(engine::Application::PersistentDataPath() / "HttpCache");
    ASSERT_TRUE(early.Write(key(0), Picture(100, 0)));
    ASSERT_TRUE(early.Write(key(1), Picture(100, 1)));
    fs::last_write_time(*early.PathFor(key(0)), now - std::chrono::hours(24 * 8));
    fs::last_write_time(*early.PathFor(key(1)), now - std::chrono::hours(24 * 6));
    std::ofstream(early.Folder() / (key(2) + ".5.tmp")) << "cut short";
  }
  HttpDiskCache& disk = Disk();
  EXPECT_EQ(FileNames(disk.Folder()), std::set<std::string>{key(1)});

  // By size: the oldest go first until the rest fits.
  for (int i = 2; i <= 4; ++i) {
    ASSERT_TRUE(disk.Write(key(i), Picture(100, static_cast<std::uint8_t>(i))));
    fs::last_write_time(*disk.PathFor(key(i)), now - std::chrono::hours(5 - i));
  }
  std::ofstream(disk.Folder() / "notes.txt") << "not ours";
  const std::uint64_t entrySize = fs::file_size(*disk.PathFor(key(2)));
  disk.Upkeep(7, 2 * entrySize + 10);
  EXPECT_EQ(FileNames(disk.Folder()), (std::set<std::string>{key(3), key(4), "notes.txt"}));
  EXPECT_EQ(disk.Size(), 2 * entrySize);
  EXPECT_EQ(disk.Read(key(4)), Picture(100, 4));
}

}  // namespace
