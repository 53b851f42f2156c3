// The md5 helpers of the asset code: bytes to hex text, the raw digest, and a
// file's md5 with its two ways of failing.
#include "assets/AssetUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "support/engine/WorldTest.h"

namespace {

using CorvaneKit::Asset::AssetUtils;
namespace fs = std::filesystem;

// FormatMD5 only turns bytes into lower-case hex, two digits each with leading zeros kept: 0x0F
// becomes "0f". CreateMD5 does the hashing, and Md5Hex gives the same text as the two in a row.
TEST(AssetUtils, FormatWritesTheGivenBytesAndCreateGivesTheSixteenByteDigest) {
  const std::vector<std::uint8_t> bytes{0x00, 0xAB, 0x0F, 0xF0};
  EXPECT_EQ(AssetUtils::FormatMD5(bytes), "00ab0ff0") << "the bytes themselves, not their md5";
  EXPECT_EQ(AssetUtils::FormatMD5({}), "");

  const std::vector<std::uint8_t> none;
  const std::vector<std::uint8_t> digest = AssetUtils::CreateMD5(none);
  // Hashing no bytes still yields a full digest, which formats to 32 digits.
  ASSERT_EQ(digest.size(), 16u);
  EXPECT_EQ(AssetUtils::FormatMD5(digest), "d41d8cd98f00b204e9800998ecf8427e");
  const std::string abc = "abc";
  const std::vector<std::uint8_t> abcBytes(abc.begin(), abc.end());
  EXPECT_EQ(AssetUtils::FormatMD5(AssetUtils::CreateMD5(abcBytes)), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(AssetUtils::Md5Hex(abcBytes), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(AssetUtils, AFileMd5IsEmptyWhenMissingQuietlyAndWhenUnreadableWithAnErrorLine) {
  engine::World::Reset();
  const fs::path root = engine::Application::PersistentDataPath() / "md5";
  fs::remove_all(root);
  fs::create_directories(root / "folder");
  // Opening the stream is what creates the file; nothing is written to it.
  std::ofstream(root / "empty.bin", std::ios::binary).flush();
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // Installed after the files are prepared, so the entries come from the md5 calls below.
  engine::Debug::SetHandler(log);

  EXPECT_EQ(AssetUtils::BuildFileMd5((root / "empty.bin").string()), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(AssetUtils::BuildFileMd5((root / "missing.bin").string()), "");
  EXPECT_TRUE(log->entries.empty()) << "a missing file is no error";

  // The folder exists but has no bytes to read as a file, so unlike a missing path it is logged as
  // an error.
  EXPECT_EQ(AssetUtils::BuildFileMd5((root / "folder").string()), "");
  // An ASSERT, because the lines below index the first entry.
  ASSERT_EQ(log->entries.size(), 1u);
  EXPECT_EQ(log->entries[0].first, engine::LogType::Error);
  EXPECT_NE(log->entries[0].second.find((root / "folder").string()), std::string::npos);

  // The handler is global, so the default one is restored for later tests.
  engine::Debug::SetHandler(engine::Debug::DefaultHandler());
  fs::remove_all(root);
}

}  // namespace
