// The share sheet of this build: what it records, the attachment as it was
// when the sheet opened, and a device without a sheet.
#include "platform/share/ShareSheet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "support/engine/WorldTest.h"

namespace {

using CorvaneKit::Share::ShareSheet;

// Shares requests and compares the recorded list with what was passed in. Share adds a request
// together with the attachment's bytes, Shared exposes that list, and SetAvailable(false) makes
// later calls fail. List and availability are static state, so World::Reset is what separates one
// run from the next.
class ShareSheetTest : public testsupport::WorldTest {};

TEST_F(ShareSheetTest, RecordsEachRequestWithItsAttachmentAsShown) {
  const auto file = engine::Application::PersistentDataPath() / "pic.jpg";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before Share opens it.
  std::ofstream(file, std::ios::binary) << "one";
  ASSERT_TRUE(ShareSheet::Share({"T", "S", "text\r\nhttps://l.test", file.string()}));
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "two";  // the app writes the file again
  ASSERT_TRUE(ShareSheet::Share({"T2", "S2", "no file", ""}));

  ASSERT_EQ(ShareSheet::Shared().size(), 2u);
  const auto& first = ShareSheet::Shared()[0];
  EXPECT_EQ(first.request.title, "T");
  EXPECT_EQ(first.request.subject, "S");
  EXPECT_EQ(first.request.text, "text\r\nhttps://l.test");
  EXPECT_EQ(first.request.filePath, file.string());
  EXPECT_TRUE(first.fileRead);
  // The file holds "two" by now, so finding "one" proves the bytes were copied during the Share
  // call.
  EXPECT_EQ(first.file, std::vector<uint8_t>({'o', 'n', 'e'}));
  EXPECT_FALSE(ShareSheet::Shared()[1].fileRead);
  EXPECT_TRUE(ShareSheet::Shared()[1].file.empty());
}

TEST_F(ShareSheetTest, AMissingAttachmentIsLeftOffAndNoSheetSharesNothing) {
  testsupport::CapturingLogHandler* raw = nullptr;
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  raw = log.get();
  engine::Debug::SetHandler(log);
  // An unreadable path does not fail the call: the text is still shared, and the loss shows only
  // in the log and in fileRead.
  ASSERT_TRUE(ShareSheet::Share({"T", "T", "text", "/no/such/file.jpg"}));
  EXPECT_TRUE(raw->Contains("cannot be read"));
  ASSERT_EQ(ShareSheet::Shared().size(), 1u);
  EXPECT_FALSE(ShareSheet::Shared()[0].fileRead);
  EXPECT_EQ(ShareSheet::Shared()[0].request.text, "text");

  ShareSheet::SetAvailable(false);
  EXPECT_FALSE(ShareSheet::Share({"T", "T", "text", ""}));
  // The count stays at 1 because a refused request is not recorded.
  EXPECT_EQ(ShareSheet::Shared().size(), 1u);
  engine::Debug::SetHandler(nullptr);

  engine::World::Reset();
  EXPECT_TRUE(ShareSheet::Available());
  EXPECT_TRUE(ShareSheet::Shared().empty());
}

TEST_F(ShareSheetTest, EveryWorldResetEmptiesTheRecord) {
  for (int world = 0; world < 3; ++world) {
    SCOPED_TRACE(world);
    ASSERT_TRUE(ShareSheet::Share({"T", "S", "text", ""}));
    // Left off on purpose: without the reset turning it on again, the ASSERT on Share would fail
    // in the next round.
    ShareSheet::SetAvailable(false);
    engine::World::Reset();
    EXPECT_TRUE(ShareSheet::Shared().empty());
    EXPECT_TRUE(ShareSheet::Available());
  }
}

}  // namespace
