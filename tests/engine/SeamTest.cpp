/*
 * Checks that a seam left unfilled is reported once per name until the world is reset. The fixture
 * sends log output to a capturing handler, and the tests call WarnSeamUnfilled repeatedly, then
 * count the captured lines for each name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/World.h"
#include "support/engine/WorldTest.h"

namespace engine {
namespace {

class SeamTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Debug::SetHandler(capture);
  }
  void TearDown() override {
    Debug::SetHandler(Debug::DefaultHandler());
    WorldTest::TearDown();
  }
  int Warnings(const std::string& seam) const {
    int count = 0;
    // Only the whole text is compared, so a change to the warning's wording or to the "fallback"
    // argument makes the count 0.
    for (const auto& [type, text] : capture->entries)
      if (text == seam + " is not connected: fallback") ++count;
    return count;
  }
  std::shared_ptr<testsupport::CapturingLogHandler> capture = std::make_shared<testsupport::CapturingLogHandler>();
};

TEST_F(SeamTest, EachSeamWarnsOnceUntilAReset) {
  // A long name too, and more names than the ones a thread keeps at hand.
  const std::string longName = "Sample." + std::string(90, 'L');
  // Seven names per round, so from the second round on each name returns after six others have
  // been reported.
  for (int i = 0; i < 3; ++i) {
    WarnSeamUnfilled("Sample.First", "fallback");
    WarnSeamUnfilled("Sample.First", "fallback");
    WarnSeamUnfilled("Sample.Second", "fallback");
    WarnSeamUnfilled(longName, "fallback");
    for (const char* other : {"Sample.A", "Sample.B", "Sample.C", "Sample.D"}) WarnSeamUnfilled(other, "fallback");
  }
  EXPECT_EQ(Warnings("Sample.First"), 1);
  EXPECT_EQ(Warnings("Sample.Second"), 1);
  EXPECT_EQ(Warnings(longName), 1);
  EXPECT_EQ(Warnings("Sample.D"), 1);

  World::Reset();
  // Set again so that warnings after the reset reach the same capture, which keeps its earlier
  // entries: "Sample.First" goes from 1 to 2, while "Sample.Second", not repeated, stays at 1.
  Debug::SetHandler(capture);
  WarnSeamUnfilled("Sample.First", "fallback");
  WarnSeamUnfilled("Sample.First", "fallback");
  WarnSeamUnfilled(longName, "fallback");
  WarnSeamUnfilled(longName, "fallback");
  EXPECT_EQ(Warnings("Sample.First"), 2);
  EXPECT_EQ(Warnings("Sample.Second"), 1);
  EXPECT_EQ(Warnings(longName), 2);
}

TEST_F(SeamTest, ANameInTheSameBufferIsReadByItsWords) {
  // One buffer rewritten between calls: the second name is a seam of its own.
  std::string name = "Sample.Third";
  WarnSeamUnfilled(name, "fallback");
  // Both endings have five letters, so the length stays 12 and only the characters tell the names
  // apart.
  name.replace(name.size() - 5, 5, "Forth");
  WarnSeamUnfilled(name, "fallback");
  WarnSeamUnfilled(name, "fallback");
  EXPECT_EQ(Warnings("Sample.Third"), 1);
  EXPECT_EQ(Warnings("Sample.Forth"), 1);
}

}  // namespace
}  // namespace engine
