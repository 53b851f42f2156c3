// The gallery's lottery and after-lottery guides as a new collector meets
// them: with the gallery just unlocked and both achievement guides done, a
// robot that only follows the guide (tapping the middle of each step's
// target through the engine's pointer input) and otherwise plays as a player
// would (tapping through the opened pack, closing the summary and the award
// pop-ups) is led to the first free card pack (111081 saved), back to the
// gallery, into the album that received the cards and to its card-pack
// button (111082 saved). After a restart neither guide shows again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/CommonUtilsLevels.h"
#include "config/LocaleConfigManager.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/ui/GalleryAlbumWindow.h"
#include "gallery/ui/GalleryCardLotteryResultController.h"
#include "gallery/ui/GalleryCardLotterySummaryController.h"
#include "gallery/ui/GalleryUIController.h"
#include "gallery/ui/PublicGetAwardController.h"
#include "guide/GuideServices.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageManager.h"
#include "support/game/LevelBoot.h"
#include "ui/UIManager.h"

namespace gallery_guide_test {

using namespace Corvane;
using E = GuideStepEnum;

class GalleryGuideTest : public gallerytest::GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    Prepare();
  }
  void TearDown() override {
    GuideServices::Uninstall();
    GalleryFixture::TearDown();
  }
  void Prepare() {
    engine::Screen::SetResolution(1080, 1920);
    Config::LocaleConfigManager::Instance()->InitConfigs();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GuideServices::Install();
    InstallGallery();
    UIRoot::Instance();
    Step();
  }
  static WorldGuideManager& Wgm() { return *WorldGuideManager::Instance(); }
  static bool Done(E step) { return Wgm().IsFinished(static_cast<int>(step)); }
  static engine::Vector2 TargetPoint() {
    auto c = Wgm().CurrentTarget()->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  static GalleryUIController* OpenGallery() {
    return UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  }

  // Steps frames: a shown step's target is tapped once it has settled; with
  // no step shown the robot taps through an opening pack, closes the summary
  // and the award pop-ups. Stops once `done` holds or after `maxFrames`.
  template <class Done>
  void Play(Done done, int maxFrames = 60 * 120) {
    std::string shown;
    int waited = 0;
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      Step();
      ++waited;
      if (Wgm().IsRunning && Wgm().CurrentTarget()) {
        const std::string key = std::to_string(Wgm().CurrentStep) + "/" + std::to_string(Wgm().SubStep);
        if (key != shown) {
          shown = key;
          waited = 0;
          steps.push_back(key);
        }
        if (waited == 20) engine::Input::InjectTap(TargetPoint());
        continue;
      }
      shown.clear();
      if (waited < 30) continue;
      waited = 0;
      auto* ui = UIManager::Instance();
      if (auto* award = ui->GetUIWindow<PublicGetAwardController>(PublicGetAwardController::kPath);
          award && ui->IsWindowOpen(PublicGetAwardController::kPath)) {
        award->OnClose();
        continue;
      }
      auto* lottery = ui->GetUIWindow<GalleryCardLotteryResultController>(GalleryCardLotteryResultController::kPath);
      if (!lottery || !ui->IsWindowOpen(GalleryCardLotteryResultController::kPath)) continue;
      if (auto* summary = lottery->Summary(); summary && summary->gameObject()->ActiveSelf()) {
        summary->OnCloseClick();
        continue;
      }
      if (lottery->IsLockState()) {
        // A finger's press and release on two frames, as the window reads a tap.
        engine::Input::InjectPointerDown(0, {540, 300});
        Step();
        engine::Input::InjectPointerUp(0, {540, 300});
      }
    }
  }

  std::vector<std::string> steps;
};

TEST_F(GalleryGuideTest, TheRobotFollowsTheLotteryGuideThenTheAfterLotteryGuideAndNeitherComesBack) {
  CommonUtils::LevelPassed(1023);
  ASSERT_TRUE(Model()->ShouldShowIcon());
  Wgm().SaveStep(static_cast<int>(E::E_GalleryAchievementCard));
  Wgm().SaveStep(static_cast<int>(E::E_GalleryNextAchievementCard));
  ASSERT_TRUE(OpenGallery());

  Play([] { return Done(E::E_Gallery); });
  ASSERT_TRUE(Done(E::E_Gallery)) << ::testing::PrintToString(steps);

  Play([] { return Done(E::E_GalleryAfterLottery); });
  ASSERT_TRUE(Done(E::E_GalleryAfterLottery)) << ::testing::PrintToString(steps);
  EXPECT_EQ(Model()->NewbieLotteryCount(), 1);
  // The chain: sub-steps 2, 3, 4 and 6 of the lottery guide, then 1 to 4 of the album guide.
  const std::vector<std::string> expected{"111081/2", "111081/3", "111081/4", "111081/6",
                                          "111082/1", "111082/2", "111082/3", "111082/4"};
  EXPECT_EQ(steps, expected);

  // A restart: the save is read back into a fresh game.
  const std::string save = CorvaneKit::Storage::StorageManager::Instance()->ToJson();
  GuideServices::Uninstall();
  engine::World::Reset();
  testsupport::BootLevelServices(0);
  ASSERT_TRUE(CorvaneKit::Storage::StorageManager::Instance()->FromJson(save));
  ClientMgr::Instance()->ReadStorage();
  ClientMgr::Instance()->EnterWorld(1);
  Model()->Init();
  Prepare();
  EXPECT_TRUE(Done(E::E_Gallery));
  EXPECT_TRUE(Done(E::E_GalleryAfterLottery));
  steps.clear();
  ASSERT_TRUE(OpenGallery());
  Play([] { return false; }, 120);
  EXPECT_TRUE(steps.empty()) << ::testing::PrintToString(steps);
}

}  // namespace gallery_guide_test
