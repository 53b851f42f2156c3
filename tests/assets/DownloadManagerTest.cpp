// The download manager against the loopback server's file route.
#include "assets/DownloadManager.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "assets/AssetUtils.h"
#include "assets/DownloadFileEvent.h"
#include "assets/FilePathTools.h"
#include "assets/VersionInfo.h"
#include "assets/VersionManager.h"
#include "sdk/EventManager.h"
#include "assets/AssetFixture.h"

namespace {

using namespace CorvaneKit::Asset;
using assettest::ServedFolderTest;
namespace fs = std::filesystem;

// Fills a body whose bytes depend on their position and on the seed. The step 7919 leaves 138
// modulo the prime 251, so offsets from the seed run 0, 138, 25 and so on and repeat after 251
// bytes. A resume spliced at a wrong offset, or data from a file with another seed, therefore
// shows up in a comparison.
std::string Pattern(std::size_t size, char seed) {
  std::string s(size, '\0');
  for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>(seed + (i * 7919) % 251);
  return s;
}
// Passes pointer and length, so zero bytes inside a pattern are hashed like the others and do not
// end the text.
std::string Md5Of(const std::string& s) {
  return AssetUtils::Md5Hex({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
}

// Adds to the served folder a way to queue a download and record its end. The completion callback
// writes to the fixture's counter and last result, so a test can tell no report, one report and a
// repeated report apart.
class DownloadManagerTest : public ServedFolderTest {
 protected:
  // Serves `bytes` as "android/files/<name>" and queues its download.
  DownloadManager::InfoPtr Fetch(const std::string& name, const std::string& bytes, const std::string& md5) {
    WriteBytes(served / "android" / "files" / name, bytes);
    return DownloadManager::Instance()->DownloadInSeconds("files", name, md5, [this](DownloadInfo& info) {
      ++completions;
      lastResult = info.result;
    }, nullptr);
  }
  // Reads from the path where a finished download is stored, not from the temporary file next to
  // it.
  std::string Saved(const std::string& name) { return ReadBytes(FilePathTools::GetBundleLoadPath(name)); }
  int completions = 0;
  DownloadResult lastResult = DownloadResult::Unknown;
};

TEST_F(DownloadManagerTest, ACutTransferResumesWithARangeFromTheBytesHeldToTheFileLength) {
  const std::string body = Pattern(100'000, 'a');
  // The server breaks off the next GET of this file after 30,000 bytes. It has to be set before
  // the download is stepped, and it applies to one request, so the second GET can run to the end.
  CutNextGet("android/files/big.ab", 30'000);
  auto info = Fetch("big.ab", body, Md5Of(body));
  ASSERT_TRUE(StepUntil([&] { return info->isFinished; }));

  EXPECT_EQ(info->result, DownloadResult::Success);
  EXPECT_EQ(completions, 1);
  // Compared inside EXPECT_TRUE so that a failure prints the address and not two bodies of 100,000
  // bytes.
  EXPECT_TRUE(Saved("big.ab") == body) << info->url;
  EXPECT_FALSE(fs::exists(info->tempPath));
  // A job starts with three retries, so a single cut leaves two.
  EXPECT_EQ(info->retry, 2);  // one retry spent on the cut
  // HEAD requests are filtered out because the job asks for the length before it fetches; the
  // ranges of the GETs are what matters here.
  const auto gets = [&] {
    std::vector<std::string> ranges;
    for (const auto& r : Seen("android/files/big.ab"))
      if (r.method == "GET") ranges.push_back(r.range);
    return ranges;
  }();
  ASSERT_EQ(gets.size(), 2u);
  // The range ends at the file length, 100000, and not at the last index, 99999. The server must
  // accept that and cut it to the end, which the file route test further down checks.
  EXPECT_EQ(gets[0], "bytes=0-100000");
  EXPECT_EQ(gets[1], "bytes=30000-100000");
}

TEST_F(DownloadManagerTest, APartialFileOfAnOlderBundleFailsTheMd5AndIsFetchedAgainFromTheStart) {
  const std::string body = Pattern(5'000, 'b');
  // Leaves 2,000 bytes of other content under the temporary name the manager resumes from. Nothing
  // in the file tells that it is stale, so the first attempt continues at byte 2000.
  WriteBytes(FilePathTools::GetBundleLoadPath("old.ab") + ".temp", Pattern(2'000, 'z'));
  auto info = Fetch("old.ab", body, Md5Of(body));
  ASSERT_TRUE(StepUntil([&] { return info->isFinished; }));

  EXPECT_EQ(info->result, DownloadResult::Success);
  EXPECT_TRUE(Saved("old.ab") == body) << info->url;
  EXPECT_EQ(info->retry, 2);
  std::vector<std::string> ranges;
  for (const auto& r : Seen("android/files/old.ab"))
    if (r.method == "GET") ranges.push_back(r.range);
  // The first GET adds the missing 3,000 bytes and the md5 of the mixture fails. The partial file
  // must then be dropped: if it were kept, the next attempt would start from the same wrong bytes
  // and could not succeed.
  EXPECT_EQ(ranges, (std::vector<std::string>{"bytes=2000-5000", "bytes=0-5000"}));
}

TEST_F(DownloadManagerTest, AWrongMd5IsNeverAcceptedAndEndsWithOneCallbackAfterFourAttempts) {
  std::vector<std::int64_t> finishBytes;
  auto listener = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::DownloadFileEvent>(
      [&](CorvaneKit::DownloadFileEvent& e) {
        if (e.stage == "finish") finishBytes.push_back(e.bytesDownloaded);
      });
  const std::string body = Pattern(3'000, 'c');
  // The md5 belongs to another text, so each transfer arrives complete and is still refused.
  auto info = Fetch("bad.ab", body, Md5Of("something else"));
  ASSERT_TRUE(StepUntil([&] { return info->isFinished; }));

  EXPECT_EQ(info->result, DownloadResult::Md5Error);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(fs::exists(info->savePath));
  EXPECT_FALSE(fs::exists(info->tempPath));
  int gets = 0;
  for (const auto& r : Seen("android/files/bad.ab")) gets += r.method == "GET";
  // One first attempt and three retries. The caller hears about the job once, after the last of
  // them, and not once per attempt.
  EXPECT_EQ(gets, 4);
  // Each finished stream reports the bytes it fetched, though the file is dropped.
  EXPECT_EQ(finishBytes, (std::vector<std::int64_t>(4, 3'000)));
  // The job's own count goes back to zero with the dropped file, while the events above keep
  // reporting the 3,000 bytes each stream really fetched.
  EXPECT_EQ(info->downloadedSize, 0);
}

TEST_F(DownloadManagerTest, AFullDiskIsReportedAsSuchAndLeavesNoFile) {
  std::vector<std::string> stages;
  auto listener = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::DownloadFileEvent>(
      [&](CorvaneKit::DownloadFileEvent& e) { stages.push_back(e.stage); });
  // Replaces the function that writes received bytes, so a full disk can be played without filling
  // one. The error code it returns is what the manager turns into an event stage.
  DownloadManager::Instance()->SetFileAppender(
      [](const fs::path&, std::span<const std::uint8_t>) { return std::make_error_code(std::errc::no_space_on_device); });
  const std::string body = Pattern(20'000, 'd');
  auto info = Fetch("full.ab", body, Md5Of(body));
  ASSERT_TRUE(StepUntil([&] { return info->isFinished; }));

  // The result is the general Failed; the reason, a full disk, travels in the event stage. Each of
  // the four attempts reports it once, hence four stages.
  EXPECT_EQ(info->result, DownloadResult::Failed);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(fs::exists(info->savePath));
  ASSERT_EQ(stages.size(), 4u);
  for (const auto& s : stages) EXPECT_EQ(s, "DiskFullException");
}

TEST_F(DownloadManagerTest, OtherWriteFailuresAreReportedAsInputOutputErrors) {
  std::vector<std::string> stages;
  auto listener = CorvaneKit::EventManager::Instance().Subscribe<CorvaneKit::DownloadFileEvent>(
      [&](CorvaneKit::DownloadFileEvent& e) { stages.push_back(e.stage); });
  // Any code other than a lack of space should take the other branch, and an I/O error stands for
  // those here.
  DownloadManager::Instance()->SetFileAppender(
      [](const fs::path&, std::span<const std::uint8_t>) { return std::make_error_code(std::errc::io_error); });
  const std::string body = Pattern(20'000, 'e');
  auto info = Fetch("io.ab", body, Md5Of(body));
  ASSERT_TRUE(StepUntil([&] { return info->isFinished; }));
  EXPECT_EQ(info->result, DownloadResult::Failed);
  ASSERT_FALSE(stages.empty());
  EXPECT_EQ(stages.front(), "IOException");
}

TEST_F(DownloadManagerTest, AnEmptyFileCompletesWithoutARequestForNoBytes) {
  // The length learned by HEAD is zero, so there is no byte to ask for. The job must still create
  // the file, pass the md5 check and set the progress to 1 without dividing zero by zero.
  auto info = Fetch("empty.ab", "", Md5Of(""));
  ASSERT_TRUE(StepUntil([&] { return info->isFinished; }));
  EXPECT_EQ(info->result, DownloadResult::Success);
  EXPECT_EQ(info->currProgress, 1.0f);
  EXPECT_TRUE(fs::exists(info->savePath));
  for (const auto& r : Seen("android/files/empty.ab")) EXPECT_EQ(r.method, "HEAD");
}

TEST_F(DownloadManagerTest, AMissingFileFailsAfterItsRetries) {
  auto info = DownloadManager::Instance()->DownloadInSeconds("files", "missing.ab", Md5Of("x"),
                                                             [this](DownloadInfo&) { ++completions; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return info->isFinished; }));
  EXPECT_EQ(info->result, DownloadResult::Failed);
  EXPECT_EQ(completions, 1);
  // Counts requests of every method. Four attempts leave four requests, so an attempt on a missing
  // file ends with its first request and sends no second one.
  EXPECT_EQ(Seen("android/files/missing.ab").size(), 4u);
}

TEST_F(DownloadManagerTest, NamesThatLeaveTheDownloadFolderOrPlainHttpHostsAreRefusedUnsent) {
  struct Case {
    const char* folder;
    const char* name;
  };
  // A climbing name, an absolute name, a folder that is itself a step up, and a name with an empty
  // part. Each would give a path that is not a plain one below the download folder.
  for (const Case c : {Case{"files", "../escape.ab"}, Case{"files", "/abs.ab"}, Case{"..", "x.ab"},
                       Case{"files", "a//b.ab"}}) {
    // The fixture's counter runs on across the loop, so it is reset for each case to check for
    // exactly one callback.
    completions = 0;
    auto info = DownloadManager::Instance()->DownloadInSeconds(c.folder, c.name, "m",
                                                               [this](DownloadInfo&) { ++completions; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return info->isFinished; })) << c.folder << " " << c.name;
    EXPECT_EQ(info->result, DownloadResult::Failed) << c.name;
    EXPECT_EQ(completions, 1);
  }
  // A name with md5 whose folder carries a separator.
  auto odd = DownloadManager::Instance()->DownloadInSeconds("a/b", "x_y_z_m.ab", ActivityResType::Bundle, nullptr);
  ASSERT_TRUE(StepUntil([&] { return odd->isFinished; }));
  EXPECT_EQ(odd->result, DownloadResult::Failed);

  // A library bundle whose library lives on a plain-HTTP host.
  std::string error;
  // Describes a bundle that comes from outside library L. The address checked below is put
  // together from the library's server, the platform, the commit c1, a version folder and the
  // bundle's path.
  VersionManager::Instance()->SetRemoteVersion(std::make_shared<VersionInfo>(*VersionInfo::Parse(
      R"({"Version":"v","ResGroups":{"G":{"AssetBundles":{"lib.ab":{"FromOutside":true,)"
      R"("AssetBundleNameOutside":"L","AssetBundlePathOutside":"lib.ab"}}}},)"
      R"("ResPublicLibraryCommits":[{"CustomName":"L","Res_Server_URL_Beta":"http://files.example.invalid",)"
      R"("Commit":"c1"}]})", error)));
  auto remote = DownloadManager::Instance()->DownloadInSeconds("lib.ab", "m", nullptr);
  // The address is built in full and can be read from the job; the refusal comes afterwards, when
  // the job would be sent.
  EXPECT_EQ(remote->url, "http://files.example.invalid/android/c1/v10000_0_1/lib.ab");
  ASSERT_TRUE(StepUntil([&] { return remote->isFinished; }));
  EXPECT_EQ(remote->result, DownloadResult::Failed);
  std::lock_guard guard(lock);
  EXPECT_TRUE(seen.empty());
}

TEST_F(DownloadManagerTest, ANameWithMd5IsFetchedFromTheFolderOfItsKindAndNoKindFailsUnsent) {
  const std::string prefix = FilePathTools::AssetBundleDownloadPath();
  struct Case {
    ActivityResType kind;
    std::string url;  // empty: refused
  };
  // The kind picks the folder between the download root and the event name: activities or bundles.
  // Non has no folder, so its address stays empty and the job must fail.
  for (const Case& c : {Case{ActivityResType::Activity, prefix + "/activities/ev/x_y_7_m.ab"},
                        Case{ActivityResType::Bundle, prefix + "/bundles/ev/x_y_7_m.ab"},
                        Case{ActivityResType::Non, ""}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    {
      // The inner block releases the lock before the download starts, so it is not held while
      // StepUntil runs. Clearing the list keeps requests of the earlier cases, which do contain
      // /ev/, out of the check for Non.
      std::lock_guard guard(lock);
      seen.clear();
    }
    auto info = DownloadManager::Instance()->DownloadInSeconds("ev", "x_y_7_m.ab", c.kind, nullptr);
    EXPECT_EQ(info->url, c.url);
    // The last two parts of the name, 7 and m, are taken off, and the rest is joined with slashes
    // into x/y.ab. This holds for each kind, even the refused one.
    EXPECT_EQ(info->fileName, "x/y.ab");
    ASSERT_TRUE(StepUntil([&] { return info->isFinished; }));
    // For the two valid kinds the address is what counts; no such file is served, so their result
    // is not checked.
    if (c.kind != ActivityResType::Non) continue;
    EXPECT_EQ(info->result, DownloadResult::Failed);
    std::lock_guard guard(lock);
    for (const auto& request : seen) EXPECT_EQ(request.file.find("/ev/"), std::string::npos) << request.file;
  }
}

TEST_F(DownloadManagerTest, AnEventBundleNamedByTagAndMd5AloneIsFetchedAsTheRootBundle) {
  const std::string body = Pattern(2'000, 'r');
  // Just a tag and an md5. Both are taken off when the name is parsed, so nothing remains before
  // the extension and the bundle is stored as .ab.
  const std::string name = "tag_" + Md5Of(body) + ".ab";
  WriteBytes(served / "android" / "activities" / "ev" / name, body);
  DownloadResult result = DownloadResult::Unknown;
  auto info = DownloadManager::Instance()->DownloadInSeconds("ev", name, ActivityResType::Activity,
                                                             [&](DownloadInfo& done) { result = done.result; });
  EXPECT_EQ(info->fileName, ".ab");
  ASSERT_TRUE(StepUntil([&] { return info->isFinished; }));
  EXPECT_EQ(result, DownloadResult::Success);
  EXPECT_TRUE(Saved(".ab") == body);
}

TEST_F(DownloadManagerTest, AtMostFourRunAndTheFifthStartsWhenOneEnds) {
  std::vector<DownloadManager::InfoPtr> jobs;
  for (int i = 0; i < 5; ++i) {
    const std::string body = Pattern(1'000 + i, static_cast<char>('f' + i));
    jobs.push_back(Fetch("q" + std::to_string(i) + ".ab", body, Md5Of(body)));
  }
  // One step lets the manager start what it may: four of the five jobs run and one stays pending.
  // The counts must be read before further steps let a job end.
  engine::World::Step(1.0 / 60);
  EXPECT_EQ(DownloadManager::Instance()->downloadThreads(), 4);
  EXPECT_EQ(DownloadManager::Instance()->pendingDownloads.size(), 1u);
  ASSERT_TRUE(StepUntil([&] {
    for (auto& j : jobs)
      if (!j->isFinished) return false;
    return true;
  }));
  for (auto& j : jobs) EXPECT_EQ(j->result, DownloadResult::Success);
}

TEST_F(DownloadManagerTest, AbortingAllDropsTheQueueAndReportsForceAbortOnlyForGets) {
  const std::string body = Pattern(50'000, 'g');
  auto running = Fetch("slow.ab", body, Md5Of(body));
  std::vector<DownloadManager::InfoPtr> queued;
  // With the running job this makes seven. The step below starts four of them, so the abort meets
  // both started and queued jobs.
  for (int i = 0; i < 6; ++i) queued.push_back(Fetch("w" + std::to_string(i) + ".ab", body, Md5Of(body)));
  engine::World::Step(1.0 / 60);  // four start with their HEAD
  DownloadManager::Instance()->AbortAllDownloadTask();
  EXPECT_TRUE(DownloadManager::Instance()->pendingDownloads.empty());
  EXPECT_EQ(DownloadManager::Instance()->downloadThreads(), 0);
  // Gives replies that were already on their way time to arrive, so a late report from an aborted
  // job would be seen in the counter.
  for (int i = 0; i < 50; ++i) engine::World::Step(1.0 / 60);
  // Every started job was still waiting for its HEAD reply: none reports.
  EXPECT_EQ(completions, 0);
}

TEST_F(DownloadManagerTest, AJobAbortedInItsGetReportsForceAbortOnceItsRequestEnds) {
  // The writer holds the first fragment until the abort, so the GET is surely on the wire.
  auto entered = std::make_shared<std::atomic<bool>>(false);
  // Both flags are atomic because the writer and the test wait on each other from different
  // threads. They are shared pointers captured by value, so they live as long as the installed
  // writer, even past the end of the test body.
  auto release = std::make_shared<std::atomic<bool>>(false);
  DownloadManager::Instance()->SetFileAppender([entered, release](const fs::path&, std::span<const std::uint8_t>) {
    entered->store(true);
    while (!release->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return std::error_code();
  });
  const std::string body = Pattern(200'000, 'h');
  auto info = Fetch("held.ab", body, Md5Of(body));
  ASSERT_TRUE(StepUntil([&] { return entered->load(); }));
  DownloadManager::Instance()->AbortAllDownloadTask();
  // The slot is free at once, although the writer is still held and the request has not ended. The
  // callback comes later, when the request really finishes.
  EXPECT_EQ(DownloadManager::Instance()->downloadThreads(), 0);
  // Must come after the abort, or the GET could complete first, and before the wait below, or the
  // held request would not end and no report could arrive.
  release->store(true);
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(lastResult, DownloadResult::ForceAbort);
  EXPECT_TRUE(info->isFinished);
  EXPECT_FALSE(fs::exists(info->savePath));
}

TEST_F(DownloadManagerTest, TheFileRouteServesOnlyInsideItsFolderAndRefusesRangesPastTheEnd) {
  WriteBytes(served / "android" / "r.ab", "0123456789");
  // Placed in the server's folder but outside the served one, so that a path which climbs one step
  // up has something real to find.
  WriteBytes(serverDir / "secret.txt", "secret");
  httplib::Client client("127.0.0.1", port);
  auto head = client.Head("/res/android/r.ab");
  ASSERT_TRUE(head);
  EXPECT_EQ(head->status, 200);
  EXPECT_EQ(head->get_header_value("Content-Length"), "10");
  // Both ends of a range count, so 3-9 gives seven bytes. The next request uses 10, the file
  // length, as its end, just as the download manager does, and must get the same seven.
  auto part = client.Get("/res/android/r.ab", {{"Range", "bytes=3-9"}});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->status, 206);
  EXPECT_EQ(part->body, "3456789");
  auto toLength = client.Get("/res/android/r.ab", {{"Range", "bytes=3-10"}});
  ASSERT_TRUE(toLength);
  EXPECT_EQ(toLength->status, 206);
  EXPECT_EQ(toLength->body, "3456789") << "a last byte past the end is cut to the end";
  // A range that starts at the length has no byte to give. It gets 416 and not an empty success,
  // unlike a range that merely ends too far.
  auto past = client.Get("/res/android/r.ab", {{"Range", "bytes=10-19"}});
  ASSERT_TRUE(past);
  EXPECT_EQ(past->status, 416);
  // The step up is tried plainly, percent-encoded and as a mix of both, then as an absolute path
  // after a double slash. A check made before decoding would let the encoded forms pass.
  for (const char* path : {"/res/../secret.txt", "/res/%2e%2e/secret.txt", "/res/android/%2e%2e/../secret.txt",
                           "/res//etc/passwd"}) {
    auto r = client.Get(path);
    ASSERT_TRUE(r) << path;
    EXPECT_NE(r->body, "secret") << path;
    EXPECT_NE(r->status, 200) << path;
  }
}

TEST_F(DownloadManagerTest, CopyingNoBundlesCompletesAtOnce) {
  bool completed = false;
  DownloadManager::Instance()->CopyBundleToDownloadFolder(
      (base / "none").string(), (base / "dest").string(), {}, [&] { completed = true; }, nullptr, false);
  // Checked without stepping the world: with an empty list the completion must be called before
  // the copy call returns.
  EXPECT_TRUE(completed);
}

TEST_F(DownloadManagerTest, CopyingBundlesCompletesOnceAllAreCopied) {
  WriteBytes(base / "packed" / "ui" / "a.ab", "A");
  WriteBytes(base / "packed" / "b.ab", "B");
  // Copies are checked block by block: sizes at and past a block's end.
  std::string block(std::size_t{1} << 16, 'x'), large(200'000, 'y');
  block.back() = 'z';
  // A block is 65,536 bytes, so 200,000 bytes make three full blocks and a rest of 3,392. The
  // changed byte at 150,000 lies in the third block, and the one above is the last byte of a file
  // exactly one block long.
  large[150'000] = 'w';
  WriteBytes(base / "packed" / "block.ab", block);
  WriteBytes(base / "packed" / "large.ab", large);
  int completed = 0, errors = 0;
  DownloadManager::Instance()->CopyBundleToDownloadFolder(
      (base / "packed").string(), (base / "dest").string(), {"ui/a", "b", "block", "large"}, [&] { ++completed; },
      [&](const std::exception&) { ++errors; }, true);
  // Waits for either callback, so a failing copy ends the wait at once and shows up in the error
  // count. Names are given without .ab, and the extension is added for both source and
  // destination.
  ASSERT_TRUE(StepUntil([&] { return completed > 0 || errors > 0; }));
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(ReadBytes(base / "dest" / "ui" / "a.ab"), "A");
  EXPECT_EQ(ReadBytes(base / "dest" / "b.ab"), "B");
  EXPECT_EQ(ReadBytes(base / "dest" / "block.ab"), block);
  EXPECT_EQ(ReadBytes(base / "dest" / "large.ab"), large);
}

// A miss of the bundle lookup is kept, so each writer of the download folder
// must let a bundle that arrives after it be found.
TEST_F(DownloadManagerTest, ABundleThatArrivesAfterAMissIsFound) {
  const std::string body = Pattern(3'000, 'l');
  // The miss has to happen before the download, since it is what puts the negative answer into the
  // cache. An empty path means not found.
  ASSERT_EQ(FilePathTools::ResolveBundleFile("late.ab"), "");
  auto info = Fetch("late.ab", body, Md5Of(body));
  ASSERT_TRUE(StepUntil([&] { return info->isFinished; }));
  ASSERT_EQ(info->result, DownloadResult::Success);
  EXPECT_EQ(FilePathTools::ResolveBundleFile("late.ab"), FilePathTools::GetBundleLoadPath("late.ab")) << "downloaded";

  WriteBytes(base / "packed" / "sound" / "copied.ab", "C");
  // The same order for the second writer: miss first, then copy. The destination is the platform's
  // download folder, so that the lookup can find the file there.
  ASSERT_EQ(FilePathTools::ResolveBundleFile("sound/copied.ab"), "");
  int completed = 0, errors = 0;
  DownloadManager::Instance()->CopyBundleToDownloadFolder(
      (base / "packed").string(), FilePathTools::persistentRootPath_Platform(), {"sound/copied"},
      [&] { ++completed; }, [&](const std::exception&) { ++errors; }, true);
  ASSERT_TRUE(StepUntil([&] { return completed > 0 || errors > 0; }));
  ASSERT_EQ(errors, 0);
  EXPECT_EQ(FilePathTools::ResolveBundleFile("sound/copied.ab"), FilePathTools::GetBundleLoadPath("sound/copied.ab"))
      << "copied from the packed set";
}

TEST_F(DownloadManagerTest, AFailedCopyHandsOnTheFileSystemsOwnErrorSoAFullDiskCanBeTold) {
  WriteBytes(base / "packed" / "ui" / "a.ab", "A");
  // A regular file takes the place of the folder ui, so the copy cannot create ui/a.ab below it.
  // This gives a real file system error without special rights or a full disk.
  WriteBytes(base / "dest" / "ui", "a file where the folder should be");
  std::vector<std::error_code> codes;
  int errors = 0;
  DownloadManager::Instance()->CopyBundleToDownloadFolder(
      (base / "packed").string(), (base / "dest").string(), {"ui/a"}, nullptr,
      [&](const std::exception& e) {
        ++errors;
        // The exception arrives as its base type and is valid only during the call, so the code is
        // copied out here. If the error were wrapped in a plain exception, the cast would give
        // null and codes would stay empty.
        if (auto* system = dynamic_cast<const std::system_error*>(&e)) codes.push_back(system->code());
      },
      false);
  ASSERT_TRUE(StepUntil([&] { return errors > 0; }));
  ASSERT_EQ(codes.size(), 1u) << "the error reaches the caller as the file system raised it";
  EXPECT_TRUE(codes[0]);
}

// The name is split at the underscores: the last part before the extension is the md5, the part
// before it is dropped, and the rest becomes the path. So a_b_c_x_m.ab gives a/b/c.ab and m, while
// x_m.ab leaves no path part at all.
TEST(DownloadInfoNames, ANameWithMd5GivesItsPathAndMd5) {
  std::string file, md5;
  DownloadInfo::ParseNameWithMd5("a_b_c_x_m.ab", file, md5);
  EXPECT_EQ(file, "a/b/c.ab");
  EXPECT_EQ(md5, "m");
  DownloadInfo::ParseNameWithMd5("x_m.ab", file, md5);
  EXPECT_EQ(file, ".ab");
  EXPECT_EQ(md5, "m");
}

}  // namespace
