// The gallery guider's longer chains driven sub-step by sub-step with plain
// targets: the after-lottery guide (album cell, new card, last reward box,
// card-pack image) with its events, its touch-outside save at the end, and
// the achievement guides from the reward window to the second card's level,
// and the second world's guides from the lobby button to the card shop.
#include <algorithm>
#include <string>
#include <vector>

#include "config/CommonUtilsLevels.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryGuider.h"
#include "gallery/GalleryInstall.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "gallery/ui/GalleryCardsShelfController.h"
#include "guide/GuideServices.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "support/game/QueuedAnalytics.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace gallerytest {
namespace gallery_guider_chains_test {

using E = GuideStepEnum;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

class GalleryGuiderChainsTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GuideServices::Install();
    InstallGallery();
    UIRoot::Instance();
    host = engine::GameObject::Create("Host", UIRoot::Instance()->mRoot.Get(), true)
               ->AddComponent<GalleryCardsShelfController>();
    CommonUtils::LevelPassed(1023);  // the gallery is open
    Step();
  }
  void TearDown() override {
    GuideServices::Uninstall();
    GalleryFixture::TearDown();
  }
  static WorldGuideManager& Wgm() { return *WorldGuideManager::Instance(); }
  static GalleryGuider& Guider() { return *GalleryGuider::Instance(); }
  static void Finish(E step) { Wgm().SaveStep(static_cast<int>(step)); }
  static bool Finished(E step) { return Wgm().IsFinished(static_cast<int>(step)); }
  static void Touch(GGTouchMaskEnum where) {
    Wgm().OnTouchMaskEvent(where, {0, 0}, {1, 1});
    Step(3);
  }
  static std::string TargetName() {
    auto* t = Wgm().CurrentTarget();
    return Wgm().IsRunning && t ? t->gameObject()->Name() : "<none>";
  }
  static engine::GameObject* Target(const std::string& name, engine::GameObject* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent ? parent : UIRoot::Instance()->mRoot.Get(), true);
    go->rectTransform()->sizeDelta = {100, 100};
    return go;
  }
  // The gallery guides' events in the order sent.
  static std::vector<int> Events(int from, int to) {
    std::vector<int> sent;
    for (const auto& e : testsupport::QueuedRm9Events()) {
      if (!e.has_game_event()) continue;
      const int type = static_cast<int>(e.game_event().game_event_type());
      if (type >= from && type <= to) sent.push_back(type);
    }
    return sent;
  }
  void AfterOnePack() {
    Finish(E::E_GalleryAchievementCard);
    Finish(E::E_GalleryNextAchievementCard);
    Finish(E::E_Gallery);
    const auto packs = Model()->GetGuideCardBagConfigList();
    ASSERT_FALSE(packs.empty());
    Model()->SaveGuideLotteryPackage(packs[0]->CardBagId());
    ASSERT_TRUE(Guider().IsAfterLottery());
  }
  // The album window's parts: the new card's flag, the last box's button, the card-pack button.
  void StartOnNewCard() {
    flag = Target("NewFlag");
    box = Target("LastBox")->AddComponent<engine::Button>();
    box->onClick.Add([this] { ran += "box;"; });
    packageBtn = Target("PackageButton")->AddComponent<engine::Button>();
    Target("cardPackageImage", packageBtn->gameObject());
    Guider().StartGuiderOnNewCard(*host, flag, box, packageBtn, [this] { ran += "shop;"; });
    Step(2);
  }

  engine::Behaviour* host = nullptr;
  engine::GameObject* flag = nullptr;
  engine::Button* box = nullptr;
  engine::Button* packageBtn = nullptr;
  std::string ran;
};

TEST_F(GalleryGuiderChainsTest, TheAfterLotteryGuideLeadsFromTheAlbumCellToTheCardShop) {
  AfterOnePack();
  engine::GameObject* cell = Target("RestaurantCell");
  Guider().StartGuiderOn1stRestaurant(*host, cell, [this] { ran += "album;"; });
  EXPECT_EQ(Wgm().CurrentStep, static_cast<int>(E::E_GalleryAfterLottery)) << "marked before the wait";
  Step(2);
  EXPECT_EQ(TargetName(), "RestaurantCell");
  Touch(GGTouchMaskEnum::Outside);  // blocked
  EXPECT_EQ(TargetName(), "RestaurantCell");
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(ran, "album;");

  StartOnNewCard();
  EXPECT_EQ(TargetName(), "NewFlag");
  Touch(GGTouchMaskEnum::Outside);  // the new card's sub-step moves on either way
  EXPECT_EQ(TargetName(), "LastBox");
  Touch(GGTouchMaskEnum::Within);  // the box's own tap, then the card-pack image
  EXPECT_EQ(ran, "album;box;");
  EXPECT_EQ(TargetName(), "cardPackageImage");
  EXPECT_FALSE(Finished(E::E_GalleryAfterLottery));
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(ran, "album;box;shop;");
  EXPECT_TRUE(Finished(E::E_GalleryAfterLottery));
  EXPECT_EQ(Events(80, 84), (std::vector<int>{80, 81, 82, 83, 84}));
}

TEST_F(GalleryGuiderChainsTest, TheAfterLotteryGuidesLastStepTouchedOutsideSavesWithoutOpeningTheShop) {
  AfterOnePack();
  StartOnNewCard();
  Touch(GGTouchMaskEnum::Within);
  Touch(GGTouchMaskEnum::Outside);  // the box's sub-step: on without the box's tap
  EXPECT_EQ(ran, "");
  ASSERT_EQ(TargetName(), "cardPackageImage");
  Touch(GGTouchMaskEnum::Outside);
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_EQ(ran, "");
  EXPECT_TRUE(Finished(E::E_GalleryAfterLottery));
  const auto sent = Events(84, 84);
  EXPECT_EQ(sent.size(), 1u);
}

TEST_F(GalleryGuiderChainsTest, TheAchievementGuidesNeedTheRewardWindowsCardAndEndAtTheSecondCardsLevel) {
  // The information window opened before any achievement card showed: neither sub-step applies.
  engine::GameObject* text = Target("DescriptionText");
  engine::GameObject* close = Target("CloseButton");
  Guider().StartGuiderAchievementCard(*host, text, close, [this] { ran += "close;"; });
  Guider().StartGuiderNextAchievement(*host, Target("CostButton"), [this] { ran += "level;"; });
  Step(3);
  EXPECT_FALSE(Wgm().IsRunning);

  ASSERT_TRUE(Guider().IsStartAchievementRecordAvailable());
  Guider().StartGuiderAchievement(*host);  // the reward window shows an achievement card
  Step(2);
  // Its target is the hidden touch-anywhere layer's place holder; the step stays.
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().SubStep, 1);
  Touch(GGTouchMaskEnum::Outside);
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_TRUE(Guider().HasAchievementCard());

  // The card cells of the album: the first leads to its information window.
  std::vector<engine::Ref<GalleryCardCellController>> cells;
  for (const char* name : {"Card0", "Card1"})
    cells.emplace_back(Target(name)->AddComponent<GalleryCardCellController>());
  Guider().StartGuiderAchievementClick1stCard(*host, cells);
  Step(2);
  EXPECT_EQ(TargetName(), "Card0");
  Wgm().HideGuide();

  Guider().StartGuiderAchievementCard(*host, text, close, [this] { ran += "close;"; });
  Step(2);
  EXPECT_EQ(TargetName(), "DescriptionText");
  Touch(GGTouchMaskEnum::Outside);  // the description moves on either way
  EXPECT_EQ(TargetName(), "CloseButton");
  EXPECT_FALSE(Finished(E::E_GalleryAchievementCard));
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(ran, "close;");
  EXPECT_TRUE(Finished(E::E_GalleryAchievementCard));
  // Two frame ends later the second remembered card.
  EXPECT_EQ(TargetName(), "Card1");
  EXPECT_EQ(Wgm().CurrentStep, static_cast<int>(E::E_GalleryNextAchievementCard));
  Wgm().HideGuide();

  Guider().StartGuiderNextAchievement(*host, Target("CostButton"), [this] { ran += "level;"; });
  Step(2);
  EXPECT_EQ(TargetName(), "CostButton");
  EXPECT_FALSE(Guider().HasAchievementCard()) << "cleared once the last sub-step is requested";
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(ran, "close;level;");
  EXPECT_TRUE(Finished(E::E_GalleryNextAchievementCard));
  EXPECT_EQ(Events(86, 97), (std::vector<int>{86, 90, 91, 92, 93, 94, 95, 96, 97}));
}

// The second world: the lobby button, the world toggle and the card-pack
// button's image finish 500001; the card shop's guide 500002 follows.
TEST_F(GalleryGuiderChainsTest, TheSecondWorldGuideFinishesOnTheCardPackImageAndTheShopGuideFollows) {
  for (const auto& pack : Model()->GetGuideCardBagConfigList()) Model()->SaveGuideLotteryPackage(pack->CardBagId());
  ClientMgr::Instance()->SetMaxLevel(9011);
  ASSERT_TRUE(Guider().IsShouldShowGalleryWorld2Guider());

  ASSERT_TRUE(Guider().TryShowGalleryWorld2MainButtonGuide(Target("GalleryButton"), [this] { ran += "gallery;"; }));
  EXPECT_EQ(TargetName(), "<none>") << "requested 0.2 s later";
  Step(20);
  EXPECT_EQ(TargetName(), "GalleryButton");
  Touch(GGTouchMaskEnum::Within);
  EXPECT_FALSE(Finished(E::E_GalleryWorld2Guide));

  ASSERT_TRUE(Guider().TryShowGalleryWorld2SelectWorldGuide(Target("World2Toggle"), [this] { ran += "world;"; }));
  EXPECT_EQ(TargetName(), "World2Toggle");
  Touch(GGTouchMaskEnum::Within);

  engine::GameObject* packButton = Target("CardPackageButton");
  engine::GameObject* image = Target("cardPackageImage", packButton);
  ASSERT_TRUE(Guider().TryShowGalleryWorld2CardPackageGuide(image, [this] { ran += "shop;"; }));
  EXPECT_EQ(TargetName(), "cardPackageImage");
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(ran, "gallery;world;shop;");
  EXPECT_TRUE(Finished(E::E_GalleryWorld2Guide));
  EXPECT_FALSE(Guider().IsShouldShowGalleryWorld2Guider()) << "the lobby does not offer it again";
  EXPECT_EQ(Events(232, 236), (std::vector<int>{232, 233, 234, 235, 236}));

  Guider().TryShowGalleryWorld2CardShopSelectWorldBefore(Target("CardBagTab"), [this] { ran += "tab;"; });
  EXPECT_EQ(TargetName(), "CardBagTab");
  EXPECT_EQ(Wgm().CurrentStep, static_cast<int>(E::E_GalleryWorld2CardPackageGuide));
}

}  // namespace gallery_guider_chains_test
}  // namespace gallerytest
