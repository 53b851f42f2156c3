// Off-screen snapshots of share layouts: size, pixels, the file and the
// callback, the filler component, replacement of an old file, and the ways
// a snapshot ends without a picture.
#include "account/share/UISnapShotModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Color.h"
#include "support/engine/WorldTest.h"
#include "account/share/SharePictureFixture.h"

namespace {

using Corvane::UISnapShotModel;
using namespace sharetest;

// Takes snapshots through UISnapShotModel and checks the returned bytes, the file on disk and the
// objects left in the world. SetUp writes the picture layout as a downloaded resource and picks
// the output path; Shoot then loads a layout, optionally repaints the strip, and records what the
// callback receives. Shoot reads its target from the shared member out, so a test that wants
// another file must change out before calling it.
class UISnapShotTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    WritePictureLayout();
    out = (engine::Application::PersistentDataPath() / "shot.jpg").string();
  }
  // Objects left in the world besides the snapshot model's own holder.
  static int StrayObjects() {
    // A root counts once even if it matches both ways. The name test also catches the zero-size
    // layout of the failure cases, because that resource is named "Picture" too.
    int n = 0;
    for (engine::GameObject* root : engine::GameObject::Roots())
      if (root->GetComponentInChildren<engine::Camera>(true) || root->Name().find("Picture") != std::string::npos) ++n;
    return n;
  }
  // Returns the model's own success flag. Both got and calls may be null when a test does not need
  // them; with no paint colour, init stays an empty std::function, so the model is handed no
  // filler at all.
  bool Shoot(std::optional<engine::Color> paint, std::vector<uint8_t>* got, int* calls,
             const std::string& layout = kPictureLayout) {
    std::function<void(StripPainter*)> init;
    if (paint) init = [c = *paint](StripPainter* p) { p->Paint(c); };
    return UISnapShotModel::Instance()->SnapShot<StripPainter>(layout, out, init,
                                                              [got, calls](const std::vector<uint8_t>& bytes) {
                                                                if (got) *got = bytes;
                                                                if (calls) ++*calls;
                                                              });
  }
  std::string out;
};

TEST_F(UISnapShotTest, ALayoutIsDrawnAtItsRootSizeSavedAsJpegAndHandedBack) {
  std::vector<uint8_t> got;
  int calls = 0;
  ASSERT_TRUE(Shoot(std::nullopt, &got, &calls));
  EXPECT_EQ(calls, 1);
  const std::vector<uint8_t> file = ReadFile(out);
  EXPECT_TRUE(IsJpeg(file));
  // The callback must receive exactly the bytes that were saved, not a second encoding of the
  // picture.
  EXPECT_EQ(file, got);
  ExpectPicture(Decode(file));  // as designed: no filler ran
  EXPECT_EQ(StrayObjects(), 0) << "the layout and the camera are destroyed at once";
}

TEST_F(UISnapShotTest, TheFillerComponentPaintsAndASecondShotReplacesTheFile) {
  ASSERT_TRUE(Shoot(std::nullopt, nullptr, nullptr));
  std::vector<uint8_t> second;
  ASSERT_TRUE(Shoot(engine::Color(1, 1, 1), &second, nullptr));
  // Equality with the second result shows that the old file was replaced completely, with no bytes
  // of the first shot left behind.
  EXPECT_EQ(ReadFile(out), second);
  ExpectPicture(Decode(second), 0xFFFFFF);
  // No sibling with the ".part" suffix may remain beside the finished file.
  EXPECT_FALSE(std::filesystem::exists(out + ".part"));
}

TEST_F(UISnapShotTest, FailuresEndWithoutPictureOrCallback) {
  struct Case {
    const char* name;
    std::function<void(std::string& layout, std::string& path)> arrange;
  };
  const std::vector<Case> cases{
      {"missing layout", [](std::string& layout, std::string&) { layout = "UI/ShareTest/Nothing"; }},
      {"unwritable file",
       [](std::string&, std::string& path) {
         path = (engine::Application::PersistentDataPath() / "no-such-folder" / "shot.jpg").string();
       }},
      {"root without size",
       [](std::string& layout, std::string&) {
         WriteResource("UI/ShareTest/Empty.json", R"({"name": "Picture", "rect": {"sizeDelta": [0, 0]}})");
         layout = "UI/ShareTest/Empty";
       }},
      {"missing camera layout",
       [](std::string&, std::string&) {
         WriteResource("UI/Common/ScreenCamera.json", R"({"name": "ScreenCamera"})");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's SetUp runs once for the whole loop, so the world is reset and the good layout
    // rewritten here; otherwise one case's objects could show up in the next case's stray count.
    engine::World::Reset();
    WritePictureLayout();
    std::string layout = kPictureLayout;
    std::string path = (engine::Application::PersistentDataPath() / "shot.jpg").string();
    c.arrange(layout, path);
    // Shoot writes to out and not to a parameter, so the path chosen by arrange has to be copied
    // there.
    out = path;
    auto log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    int calls = 0;
    EXPECT_FALSE(Shoot(std::nullopt, nullptr, &calls, layout));
    // The handler is taken off before the checks, so the log holds entries from the snapshot and
    // not from later steps.
    engine::Debug::SetHandler(nullptr);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(StrayObjects(), 0);
    bool error = false;
    for (auto& [type, text] : log->entries) error |= type == engine::LogType::Error;
    EXPECT_TRUE(error);
  }
}

}  // namespace
