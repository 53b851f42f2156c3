// The flip-card event installed: a level with event customers pays its
// tokens at the end, the HUD counter shows them once the first icon lands,
// the leave warning shows only with tokens collected; token and album-card
// rewards reach their owners; the lobby check pops the notice, then raises
// the tutorial's button event.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "FlipCardFixture.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/flipcard/FlipCardLevelWidgets.h"
#include "activity/flipcard/FlipCardLobby.h"
#include "activity/level/ActivityUtils.h"
#include "app/EventDispatcher.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/Resources.h"
#include "guide/world/WorldGuideManager.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/ui/HudEventWidgets.h"
#include "ui/UIManager.h"

namespace flipcardtest {
namespace {

// Drives the flip-card event through the seams that levels, rewards and the lobby call, with the
// real layouts loaded, so a break between the model and its callers shows up here. Each test
// starts from the listed sample event and its 30 tokens. Level-based tests build a level with
// Level(), prepare it through ActivityUtils, and then let the HUD widgets, the leave warning and
// SaveResult read the same collected count from that level. Time moves only when a test calls
// Step, where 30 frames make half a second.
class FlipCardWiringTest : public FlipCardFixture {
 protected:
  // Set in the constructor because gtest runs it before SetUp, so the value is in place when the
  // base SetUp runs.
  FlipCardWiringTest() { installAll = true; }
  void SetUp() override {
    // The resource root goes first, so whatever the base SetUp installs already sees it; the tests
    // below instantiate layouts from it.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    FlipCardFixture::SetUp();
  }
  void TearDown() override {
    // Teardown runs backwards: the level goes while the activity state and the fixture still
    // exist, and only then are those reset.
    level.reset();
    ActivityUtils::ResetForTests();
    FlipCardFixture::TearDown();
  }
  // Replaces the level of an earlier call, so a returned reference holds only until the next call
  // or TearDown. The level number 1031 comes back as data1 of the payout.
  LevelCollection& Level() {
    level = std::make_unique<LevelCollection>(1031, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              ActivityTypes::NONE, false);
    // The result keeps a pointer to its level, so it can be made only once the level exists, and
    // the level then owns it.
    level->LevelResult = std::make_unique<LevelResult>(level.get());
    return *level;
  }
  static EActivityType Flip() { return M().ActivityType; }
  std::unique_ptr<LevelCollection> level;
};

// Runs the same checks on the intact layout and on one with a renamed node. The broken one must
// still produce a component that can be queried: it reports itself unbound, lists exactly the
// missing path, and shows "0".
TEST_F(FlipCardWiringTest, TheCounterBindsItsLayoutAndALayoutWithoutItsLeafGivesNoCounter) {
  const std::string path = "UI/" + M().GetResFolder() + "/ThanksgivingGameUI";
  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken);
    engine::GameObject* node = engine::Resources::InstantiateLayout(path);
    ASSERT_NE(node, nullptr);
    // The rename has to come before AddComponent, because the binding result is read straight
    // after the component is added.
    if (broken) node->Find("__Leaf")->SetName("Leaf");
    auto* counter = node->AddComponent<ThanksgivingGameUIController>();
    EXPECT_EQ(counter->Bound(), !broken);
    EXPECT_EQ(counter->View().MissingPaths(), broken ? std::vector<std::string>{"__Leaf"} : std::vector<std::string>{});
    EXPECT_EQ(counter->ShownCount(), "0");
    engine::Destroy(node);
    // Runs a frame after the destroy, before the next round instantiates the same layout.
    Step();
  }
}

// The first half checks binding in the same intact and broken rounds as the counter; the second
// half tests the number animation alone, on a bare object without the layout.
TEST_F(FlipCardWiringTest, TheBadgeBindsItsLayoutAndItsAppearClipCountsTheNumberUp) {
  const std::string path = "UI/" + M().GetResFolder() + "/ThanksgivingFloatingObject";
  const std::string text = "ThanksgivingFloatingObject/__QuantityGroup/__QuantityText";
  for (bool broken : {false, true}) {
    SCOPED_TRACE(broken);
    engine::GameObject* node = engine::Resources::InstantiateLayout(path);
    ASSERT_NE(node, nullptr);
    // A position other than zero, so that reading x as 0 afterwards proves the reset. That check
    // stands outside the bound-only branch: the reset is expected of a broken layout too.
    node->transform()->SetLocalPosition({12, 7, 0});
    if (broken) node->Find(text)->SetName("QuantityText");
    auto* badge = node->AddComponent<ThanksgivingFloatingObjectController>();
    EXPECT_EQ(badge->Bound(), !broken);
    EXPECT_EQ(badge->View().MissingPaths(), broken ? std::vector<std::string>{text} : std::vector<std::string>{});
    EXPECT_EQ(node->transform()->LocalPosition().x, 0.f) << "bound with the position reset";
    if (!broken) {
      // Invoking the button's own event, not the badge's handler, also proves that the handler was
      // attached during binding.
      badge->View().TipButton->onClick.Invoke();
      Step();
      auto* notice = UIManager::Instance()->GetUIWindow<ThanksgivingNoticeController>();
      ASSERT_NE(notice, nullptr) << "the tip opens the notice";
      UIManager::Instance()->CloseAllWindows(true);
    }
    engine::Destroy(node);
    Step();
  }

  // The clip's event reaches the animator by its name and counts 0 to 5 in 0.25 s.
  engine::GameObject* go = engine::GameObject::Create("Badge");
  auto* number = go->AddComponent<engine::Text>();
  auto* animator = go->AddComponent<ThanksgivingFloatingObjectAnimator>();
  // The animator needs only a text and a target number, here 5.
  animator->Init(number, 5);
  engine::AnimationEvent event;
  event.function = "OnAnimationShowNumber";
  // Send returning true means that a component on the object answered to the function name;
  // renaming that handler would fail here.
  EXPECT_TRUE(engine::AnimationEvents::Send(go, event));
  // Three frames are 0.05 s of the 0.25 s count, so the number is still under 5. Twenty more make
  // 23 frames, about 0.38 s, which is past the end.
  Step(3);
  EXPECT_LT(animator->Shown(), 5);
  Step(20);
  EXPECT_EQ(animator->Shown(), 5);
  EXPECT_EQ(number->text(), "5");
  engine::Destroy(go);
}

TEST_F(FlipCardWiringTest, TheEaster2022AlbumReportsItsOwnTypeAndWhetherItsCardsAreAllOwned) {
  // Two cards make up this album, so owning 50 and 51 is what turns the reported state from "miss"
  // to "own".
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(R"({
    "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1024, "DownloadRes": []}],
    "cardconfig": [{"CardId": 50, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1024},
                   {"CardId": 51, "ActivityType": "OPS_EVENT_TYPE_EASTER2022", "PicActType": 1024}]})");
  Albums().Init();
  std::shared_ptr<GalleryActivityModel> album;
  for (const auto& m : Albums().Models())
    if (m && m->Config().ActivityType() == "OPS_EVENT_TYPE_EASTER2022") album = m;
  ASSERT_TRUE(album);
  // Later matches overwrite earlier ones, so the newest event of the type wins. The "none" default
  // differs from an empty string, so an event that was never sent cannot pass for one with an
  // empty state.
  auto last = [](BiEventRM9::GameEventType type) {
    std::pair<std::string, std::string> data{"none", "none"};
    for (const auto& m : testsupport::QueuedRm9Events())
      if (m.has_game_event() && m.game_event().game_event_type() == type)
        data = {m.game_event().data1(), m.game_event().data2()};
    return data;
  };
  // The album windows' senders reach the Easter 2022 one for this album.
  AlbumBI::OpenGallery(album.get());
  EXPECT_EQ(last(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY).first, "OPS_EVENT_TYPE_EASTER2022");
  AlbumBI::ViewCards(album.get());
  EXPECT_EQ(last(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD),
            (std::pair<std::string, std::string>{"OPS_EVENT_TYPE_EASTER2022", "miss"}));
  Albums().SaveCard(50, false);
  Albums().SaveCard(51, false);
  // This sender takes no album and has to find the Easter 2022 one among the models itself, which
  // is why the missing album is tried next.
  Easter2022ActivityBI::ViewCards();
  EXPECT_EQ(last(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD).second, "own");
  // Without that album the view names the type and no state.
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(kAlbum);
  Albums().Init();
  Easter2022ActivityBI::ViewCards();
  EXPECT_EQ(last(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD),
            (std::pair<std::string, std::string>{"OPS_EVENT_TYPE_EASTER2022", ""}));
}

// Follows one level from preparation to payout. The count of 7 must agree in the counter, the
// warning, the badge and the final balance.
TEST_F(FlipCardWiringTest, ALevelOfTheEventShowsItsTokensAndPaysThemAtTheEnd) {
  ASSERT_TRUE(M().IsActivityOpened());
  LevelCollection& lc = Level();
  // Preparation comes before the widgets are created; after it the available type is this event's.
  ASSERT_TRUE(ActivityUtils::PrepareActivity(&lc));
  EXPECT_EQ(ActivityUtils::GetAvailableActivityType(), "OPS_EVENT_TYPE_THANKS_GIVING");
  engine::GameObject* hud = engine::GameObject::Create("Thanksgiving");
  engine::GameObject* counter = HudEventWidgets::Get().CreateThanksgivingCounter(&lc, hud);
  ASSERT_NE(counter, nullptr);
  auto* widget = counter->GetComponent<ThanksgivingGameUIController>();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->ShownCount(), "0");

  // Nothing collected: no warning, the caller goes on.
  bool stayed = false, left = false;
  auto stay = [&] { stayed = true; };
  auto leave = [&] { left = true; };
  EXPECT_FALSE(LevelUiServices::Events().TryEventWarning(&lc, stay, leave, "quit"));

  // The level's count and the widget's display are fed separately. The warning, the badge and the
  // payout follow the level's count, while SetData only starts the icons' flight to the counter.
  lc.AddCurrentActivityCount(Flip(), 7);
  widget->SetData(7, {0, 0});
  Step(30);  // 0.5 s: still in flight
  EXPECT_EQ(widget->ShownCount(), "0");
  Step(30);
  EXPECT_EQ(widget->ShownCount(), "7");
  // Icons do not match tokens one to one: a single token flies as 2 icons and 40 tokens as 6.
  EXPECT_EQ(ThanksgivingGameUIController::IconCount(1), 2);
  EXPECT_EQ(ThanksgivingGameUIController::IconCount(40), 6);

  ASSERT_TRUE(LevelUiServices::Events().TryEventWarning(&lc, stay, leave, "fail"));
  auto* warning = UIManager::Instance()->GetUIWindow<ThanksgivingDiscontinueWarningController>();
  ASSERT_NE(warning, nullptr);
  auto* shown = warning->gameObject()->Find(
      "__ROOT/UltraCookerGroup/EnabledState/ComboGroup/IconImage/__TargetQuantityText");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->GetComponent<engine::Text>()->text(), "7");
  // Continue means staying in the level, so only the stay callback may run. It is checked after
  // half a second of frames.
  warning->OnContinueClick();
  Step(30);
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(left);
  const auto quits = Ops(BiEventRM9::OPS_EVENT_ACTION_QUIT_POPUP);
  // Exactly one pop-up event, although the warning was asked for twice: the "quit" call with
  // nothing collected reported nothing. The source string of the second call ends up in data2.
  ASSERT_EQ(quits.size(), 1u);
  EXPECT_EQ(quits[0].data2(), "fail");
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_QUIT_NO).size(), 1u);

  // The floating badge shows the level's tokens; its tip opens the notice with Continue.
  engine::GameObject* badgeNode = HudEventWidgets::Get().CreateThanksgivingBadge(&lc, hud, 40);
  ASSERT_NE(badgeNode, nullptr);
  EXPECT_EQ(badgeNode->GetComponent<engine::Canvas>()->sortingOrder, 40);
  auto* badge = badgeNode->GetComponent<ThanksgivingFloatingObjectController>();
  ASSERT_NE(badge, nullptr);
  auto* count = badge->gameObject()->Find("ThanksgivingFloatingObject/__QuantityGroup/__QuantityText");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->GetComponent<engine::Text>()->text(), "7");
  badge->OnClick();
  auto* notice = UIManager::Instance()->GetUIWindow<ThanksgivingNoticeController>();
  ASSERT_NE(notice, nullptr);
  // Opened from inside a level, the notice offers Continue and hides Play; the lobby test below
  // expects the reverse.
  EXPECT_TRUE(notice->gameObject()->Find("__ROOT/UI_BOTTOM/__ContinueButton")->ActiveSelf());
  EXPECT_FALSE(notice->gameObject()->Find("__ROOT/UI_BOTTOM/__PlayButton")->ActiveSelf());
  notice->OnCloseClick();
  Step(30);

  ActivityUtils::SaveResult(&lc);
  // 30 starting tokens plus the 7 collected.
  EXPECT_EQ(M().LeavesNumber(), 37);
  const auto paid = Items(BiEventRM9::ITEM_EVENT_MAPLE).back();
  EXPECT_EQ(paid.reason(), BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL);
  EXPECT_EQ(paid.data1(), "1031");
  engine::Destroy(hud);
}

// Rewards given by id must end up in the model that owns them: tokens in the event's balance (30 +
// 5 = 35), album cards in its album.
TEST_F(FlipCardWiringTest, TokenAndAlbumCardRewardsReachTheirOwners) {
  CommonUtils::AddRewardById(ThanksgivingActivityModel::kTokenRewardId, 5,
                             RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  EXPECT_EQ(M().LeavesNumber(), 35);
  // Reward 21 names no album itself, so the album type is set here before the reward is given.
  Albums().GalleryCardTypeByDebris = "OPS_EVENT_TYPE_THANKS_GIVING";
  CommonUtils::AddRewardById(21, 2, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP));
  EXPECT_EQ(M().MyCardsCount(), 2);
}

TEST_F(FlipCardWiringTest, TheLobbyCheckPopsTheNoticeFirstAndThenAsksForTheTutorial) {
  ILobbyFeatures& lobby = LobbyFeatureChecks::Features();
  int guideEvents = 0;
  auto token = EventDispatcher::Instance()->AddEventListener("THANKSGIVING_ACTIVITY_BUTTON_GUIDE",
                                                             [&](BaseEvent&) { ++guideEvents; });
  EXPECT_TRUE(lobby.ThanksgivingNoticePop());
  auto* notice = UIManager::Instance()->GetUIWindow<ThanksgivingNoticeController>();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->gameObject()->Find("__ROOT/UI_BOTTOM/__PlayButton")->ActiveSelf());
  EXPECT_FALSE(notice->gameObject()->Find("__ROOT/UI_BOTTOM/__ContinueButton")->ActiveSelf());
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION).size(), 1u);
  EXPECT_FALSE(lobby.ThanksgivingNoticePop()) << "once a run";
  EXPECT_TRUE(lobby.ThanksgivingIsOpened());
  EXPECT_TRUE(lobby.ThanksgivingButtonGuideDue());
  // Saving the guide step is what ends the tutorial's claim; the event itself is still open.
  WorldGuideManager::Instance()->SaveStep(ThanksgivingGuider::kStep);
  EXPECT_FALSE(lobby.ThanksgivingButtonGuideDue());
  EventDispatcher::Instance()->RemoveEventListener("THANKSGIVING_ACTIVITY_BUTTON_GUIDE", token);
  // With the event still open, the leaves recycle check has nothing to do and returns false.
  EXPECT_FALSE(LobbyFeatureChecks::Run("CheckThanksgivingLeavesRecycle"));
}

}  // namespace
}  // namespace flipcardtest
