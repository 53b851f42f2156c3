// The event scene's windows on the engine's frame step: the map's parts and
// dots, the buff choice with its locked fourth card, the main window's advert
// check, the revive window's prices and rewards, the top bar's timer and the
// coupon offer's golden track.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "RogueLikeFixture.h"
#include "activity/roguelike/RogueLikeBook.h"
#include "activity/roguelike/RogueLikeBuffChoose.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeInstall.h"
#include "activity/roguelike/RogueLikeLobby.h"
#include "activity/roguelike/RogueLikeMap.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "activity/roguelike/RogueLikeTop.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/TipBoxController.h"
#include "ui/widgets/ScrollViewScrollToTarget.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace rogueliketest {

namespace {

namespace rui = Corvane::roguelike_ui;
using Dot = RogueLikeDotController::DotState;

// The sample buffs with `tiers` player tier rows: as many finite levels.
Json BuffsWithTiers(int tiers) {
  Json b = SampleBuffs();
  b["playertier"] = Json::array();
  for (int i = 1; i <= tiers; ++i)
    b["playertier"].push_back({{"Id", i}, {"MinDensity", 1.2}, {"MaxDensity", 1.5}, {"MinCustomerCount", 8},
                               {"MaxCustomerCount", 10}, {"PassWeight", {1, 1}}});
  return b;
}

class RogueLikeSceneTest : public RogueLikeFixture {
 protected:
  void TearDown() override {
    UIManager::Instance()->ClearAllWindows();
    Step();
    RogueLikeFixture::TearDown();
  }
  // The choice window over a drawn offer for level 2 (level 1 finished).
  RogueLikeBuffChooseController* OpenChoice() {
    Record().LastFinishedLevel = 1;
    M().RandomBuffs(2);
    auto* choose = RogueLikeBuffChooseController::Open();
    EXPECT_NE(choose, nullptr);
    Step();
    return choose;
  }
  static std::vector<Dot> States(const RogueLikeWorldScrollMapController& map) {
    std::vector<Dot> out;
    for (const auto& part : map.LevelParts())
      for (const auto& dot : part->LevelDots()) out.push_back(dot->State());
    return out;
  }
};

TEST_F(RogueLikeSceneTest, TheMapHasALoopPartPerTenFiniteLevelsWithDotStatesAndKeys) {
  struct Case {
    int tiers;
    std::size_t loops;
  };
  for (const Case c : {Case{3, 1}, Case{10, 1}, Case{25, 3}}) {
    SCOPED_TRACE(c.tiers);
    List(SampleConfig(), "rogue-1", BuffsWithTiers(c.tiers));
    ASSERT_EQ(M().GetActivityLevelCount(), c.tiers);
    auto* map = RogueLikeWorldScrollMapController::Open();
    ASSERT_NE(map, nullptr);
    Step();
    ASSERT_EQ(map->LevelParts().size(), c.loops);
    // Seven background copies, the seven middle-ground parts in order, and
    // the level layer's first part, loops and last part left to right.
    ASSERT_EQ(map->BgContent()->ChildCount(), 7);
    ASSERT_EQ(map->MgContent()->ChildCount(), 7);
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(map->MgContent()->GetChild(i)->gameObject()->Name(), "RogueLikeWorld1Part" + std::to_string(i + 1) + "Mg(Clone)");
    ASSERT_NE(map->FirstPart(), nullptr);
    EXPECT_NE(map->FirstPart()->view().Restaurant.Get(), nullptr);
    EXPECT_EQ(map->LevelContent()->GetChild(0), map->FirstPart()->transform());
    EXPECT_EQ(map->LevelContent()->ChildCount(), static_cast<int>(c.loops) + 2);
    // Every loop part carries ten dots, also past the finite levels.
    const std::vector<Dot> states = States(*map);
    ASSERT_EQ(states.size(), c.loops * 10);
    EXPECT_EQ(states[0], Dot::CurPlay);
    for (std::size_t i = 1; i < states.size(); ++i) EXPECT_EQ(states[i], Dot::Lock) << i;
    EXPECT_EQ(map->DotOf(10 * static_cast<int>(c.loops))->ActivityLevelId(), 10 * static_cast<int>(c.loops));
    ASSERT_NE(map->LastPart(), nullptr);
    EXPECT_EQ(map->LastPart()->LevelDot()->State(), RogueLikeDotInfiniteController::DotState::Lock);
    EXPECT_EQ(map->LastPart()->view().EndlessDotView.Number.Get(), map->LastPart()->LevelDot()->view().Number.Get());
    map->CloseWindowWithinUIMgr(true, false);
    Step();
  }
}

TEST_F(RogueLikeSceneTest, ARefreshRecomputesDotsAndAKeyMarksOnlyALevelNeverFinished) {
  auto* map = RogueLikeWorldScrollMapController::Open();
  ASSERT_NE(map, nullptr);
  Step();
  // Stage rows 1 to 3 are keyed by level: the locked levels 2 and 3 carry a key.
  EXPECT_FALSE(rui::Shown(map->DotOf(1)->gameObject(), "Key"));
  EXPECT_TRUE(rui::Shown(map->DotOf(2)->gameObject(), "Key"));
  EXPECT_TRUE(rui::Shown(map->DotOf(3)->gameObject(), "Key"));
  EXPECT_FALSE(rui::Shown(map->DotOf(4)->gameObject(), "Key"));
  EXPECT_TRUE(rui::Shown(map->DotOf(1)->gameObject(), "Dot2"));
  EXPECT_FALSE(rui::Shown(map->DotOf(1)->gameObject(), "Dot3"));

  Record().LastFinishedLevel = 3;
  Record().MaxFinishedLevel = 3;
  map->RefreshLevelParts();
  EXPECT_EQ(map->DotOf(3)->State(), Dot::Pass);
  EXPECT_EQ(map->DotOf(4)->State(), Dot::CurPlay);
  // Every finite level finished: the endless dot is current and shows L + 1.
  auto* endless = map->LastPart()->LevelDot();
  EXPECT_EQ(endless->State(), RogueLikeDotInfiniteController::DotState::CurPlay);
  EXPECT_EQ(rui::TextOf(endless->gameObject(), "Dot/__CurPlay/__DotNumber"), "4");

  // A restarted run: level 2 is locked again but was finished before, so no key.
  Record().LastFinishedLevel = 1;
  map->RefreshLevelParts();
  EXPECT_EQ(map->DotOf(3)->State(), Dot::Lock);
  EXPECT_FALSE(rui::Shown(map->DotOf(3)->gameObject(), "Key"));
}

TEST_F(RogueLikeSceneTest, TheAutoScrollStopsAtLevelThirtyAndStaysPutPastTheLastLoopDot) {
  struct Scroll {
    float before, after;
    float dotLeft;  // the on-screen left edge of the scrolled-to dot, when it has one
  };
  // The level layer's position as the map opens and once the auto-scroll is
  // done, with `tiers` finite levels; the smooth scroller is waited for with a
  // generous frame limit.
  auto scrolled = [this](int tiers, int current) {
    List(SampleConfig(), "rogue-1", BuffsWithTiers(tiers));
    Record().LastFinishedLevel = current - 1;
    Scroll out{0, 0, -1};
    auto* map = RogueLikeWorldScrollMapController::Open();
    EXPECT_NE(map, nullptr);
    if (!map) return out;
    Step();
    out.before = map->LevelContent()->anchoredPosition.x;
    Step(12);  // past the 0.1 s delay
    auto* mover = map->LevelScroll()->gameObject()->GetComponent<ScrollViewScrollToTargetPosition>();
    EXPECT_NE(mover, nullptr);
    for (int i = 0; i < 600 && mover && mover->Scrolling(); ++i) Step();
    out.after = map->LevelContent()->anchoredPosition.x;
    if (auto* dot = map->DotOf(std::min(current, 30))) out.dotLeft = rui::ScreenRect(dot->gameObject()->rectTransform()).first.x;
    map->CloseWindowWithinUIMgr(true, false);
    Step();
    return out;
  };
  const Scroll at30 = scrolled(40, 30);
  EXPECT_LT(at30.after, at30.before - 1) << "the map moves left to bring dot 30 to the middle";
  EXPECT_NEAR(at30.dotLeft, engine::Screen::Width() * 0.5f, 2.0f);
  EXPECT_FLOAT_EQ(scrolled(40, 35).after, at30.after) << "a later level scrolls to dot 30";
  // One loop part (dots 1 to 10): level 12 has no dot, the map does not move.
  const Scroll past = scrolled(10, 12);
  EXPECT_FLOAT_EQ(past.after, past.before);
}

// On the reference screen the level layer's viewport ends left of the lobby's
// event column, and at rest (as opened, and once scrolled to the current dot)
// no dot straddles the viewport's right edge: each is shown whole or not at all,
// and none meets the event column or the top bar shown over the scene.
TEST_F(RogueLikeSceneTest, AtRestNoMapDotIsCutOrUnderTheLobbysEventColumnOrTopBar) {
  using Rect = std::pair<engine::Vector2, engine::Vector2>;
  auto meets = [](const Rect& a, const Rect& b) {
    return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y && b.first.y < a.second.y;
  };
  const int width = engine::Screen::Width(), height = engine::Screen::Height();
  engine::Screen::SetResolution(1080, 1920);
  for (int current : {1, 2, 15, 30}) {
    SCOPED_TRACE("current level " + std::to_string(current));
    List(SampleConfig(), "rogue-1", BuffsWithTiers(40));
    Record().LastFinishedLevel = current - 1;
    auto* map = RogueLikeWorldScrollMapController::Open();
    ASSERT_NE(map, nullptr);
    Step(12);  // past the auto-scroll's delay
    auto* mover = map->LevelScroll()->gameObject()->GetComponent<ScrollViewScrollToTargetPosition>();
    ASSERT_NE(mover, nullptr);
    for (int i = 0; i < 600 && mover->Scrolling(); ++i) Step();
    engine::GameObject* lobby = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
        "UI/Common/MainUI", map->transform()->Parent()->gameObject());
    ASSERT_NE(lobby, nullptr);
    Step();
    auto rectOf = [](engine::Transform* root, const char* path) {
      engine::Transform* t = root ? root->Find(path) : nullptr;
      EXPECT_NE(t, nullptr) << path;
      return t ? rui::ScreenRect(t->gameObject()->rectTransform()) : Rect{};
    };
    const Rect column = rectOf(lobby->transform(), "__ContentFitterGroup/__ActivitiesGroup");
    const Rect top = rectOf(lobby->transform(), "Top");
    const Rect viewport = rectOf(map->transform(), "MapLevel/Viewport");
    EXPECT_LE(viewport.second.x, column.first.x) << "the level layer is shown left of the event column";
    std::vector<std::pair<std::string, engine::RectTransform*>> dots;
    for (const auto& part : map->LevelParts())
      for (const auto& dot : part->LevelDots())
        dots.emplace_back("dot " + std::to_string(dot->ActivityLevelId()), dot->gameObject()->rectTransform());
    if (auto* last = map->LastPart(); last && last->LevelDot())
      dots.emplace_back("endless dot", last->LevelDot()->gameObject()->rectTransform());
    int shown = 0;
    for (const auto& [name, rt] : dots) {
      const Rect r = rui::ScreenRect(rt);
      if (!meets(r, viewport)) continue;
      ++shown;
      EXPECT_LE(r.second.x, viewport.second.x) << name << " is cut by the viewport's right edge";
      EXPECT_FALSE(meets(r, column)) << name << " lies under the event column";
      EXPECT_FALSE(meets(r, top)) << name << " lies under the top bar";
    }
    EXPECT_GE(shown, 2);
    engine::DestroyImmediate(lobby);
    map->CloseWindowWithinUIMgr(true, false);
    Step();
  }
  engine::Screen::SetResolution(width, height);
}

TEST_F(RogueLikeSceneTest, TheCurrentDotAsksForTheNextPopUpAndOtherDotsDoNothing) {
  auto* map = RogueLikeWorldScrollMapController::Open();
  ASSERT_NE(map, nullptr);
  Step();
  map->DotOf(2)->OnClick();
  EXPECT_TRUE(windows.empty());
  map->DotOf(1)->OnClick();
  // No offer was drawn for level 1: the start window is next.
  EXPECT_EQ(windows, std::vector<std::string>{"start"});
}

TEST_F(RogueLikeSceneTest, TheFourthCardStaysLockedUntilTheUnlockAndItsMaskGoesAfterOneSecond) {
  Record().LastFinishedLevel = 1;
  M().RandomBuffs(2);
  ASSERT_EQ(M().GetRandomBuffs().size(), 4u);
  auto* choose = RogueLikeBuffChooseController::Open();
  ASSERT_NE(choose, nullptr);
  Step();
  const auto cells = choose->Cells();
  ASSERT_EQ(cells.size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(cells[i]->Locked()) << i;
  ASSERT_TRUE(cells[3]->Locked());
  EXPECT_TRUE(rui::Shown(cells[3]->gameObject(), "__LockMask"));
  // A locked card cannot be chosen.
  cells[3]->OnSelectClick();
  EXPECT_EQ(choose->SelectedChooseCell(), nullptr);

  ASSERT_TRUE(M().UnlockLastBuff(false));
  Step();  // the bus delivers the unlock
  EXPECT_FALSE(cells[3]->Locked());
  Step(30);  // half a second: the mask still shows its opening
  EXPECT_TRUE(rui::Shown(cells[3]->gameObject(), "__LockMask"));
  Step(36);
  EXPECT_FALSE(rui::Shown(cells[3]->gameObject(), "__LockMask"));

  cells[3]->OnSelectClick();
  EXPECT_EQ(choose->SelectedChooseCell(), cells[3]);
  const int chosen = cells[3]->BuffId();
  choose->OnCloseClick();
  EXPECT_EQ(M().GetSelectedBuffId(), chosen);
  EXPECT_EQ(windows.back(), "start");
}

TEST_F(RogueLikeSceneTest, ACardShowsItsBuffsIconAndBackgroundOnBothFacesAndItsLevelsCardBackground) {
  Json buffs = SampleBuffs();
  nlohmann::json sprites = nlohmann::json::array();
  for (auto& row : buffs["buff"]) {
    const std::string id = std::to_string(row["Id"].get<int>());
    row["BuffImage"] = "icon_" + id;
    row["BuffImageBG"] = "bg_" + id;
    sprites.push_back({{"name", "icon_" + id}, {"size", {40, 30}}});
    sprites.push_back({{"name", "bg_" + id}, {"size", {70, 60}}});
  }
  for (int level : {1, 2})
    sprites.push_back({{"name", "UI_RogueLikeBuffChoose_BG_Level" + std::to_string(level)}, {"size", {240, 380}}});
  List(SampleConfig(), "rogue-1", buffs);
  auto* choose = OpenChoice();
  ASSERT_NE(choose, nullptr);
  const auto cells = choose->Cells();
  ASSERT_EQ(cells.size(), 4u);
  // The event atlas, served in place of resources; the cards are filled again with it.
  engine::SpriteAtlas::ClearCache();
  engine::SpriteAtlas::SetMissingAtlasHandler([sprites](std::string_view path) {
    return path == "RogueLikeAtlas/RogueLikeAtlas" ? engine::SpriteAtlas::FromJson({{"sprites", sprites}}, std::string(path)) : nullptr;
  });
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->Init(cells[i]->BuffId(), static_cast<int>(i));
  auto name = [](engine::Image* image) {
    return image && image->sprite() ? image->sprite()->name : std::string("(none)");
  };
  for (auto* cell : cells) {
    SCOPED_TRACE(cell->BuffId());
    auto row = RogueLikeBuffConfigManager::Instance().BuffOf(cell->BuffId());
    ASSERT_TRUE(row);
    const std::string id = std::to_string(cell->BuffId());
    const auto& v = cell->view();
    EXPECT_EQ(name(v.BuffIcon.Get()), "icon_" + id);
    EXPECT_EQ(name(v.LockBuffIcon.Get()), "icon_" + id);
    EXPECT_EQ(name(v.BuffBg.Get()), "bg_" + id);
    EXPECT_EQ(name(v.LockBuffBg.Get()), "bg_" + id);
    // Native size: the sprite's own size.
    EXPECT_FLOAT_EQ(v.BuffBg->gameObject()->rectTransform()->GetRect().width, 70);
    EXPECT_EQ(name(cell->bgImage()), "UI_RogueLikeBuffChoose_BG_Level" + std::to_string(row->BuffLevel()));
  }
  engine::SpriteAtlas::SetMissingAtlasHandler({});
  engine::SpriteAtlas::ClearCache();
}

TEST_F(RogueLikeSceneTest, TheBookListsOwnedBuffsAndMasksNeverTakenOnesInTheGalleryWithTheirTips) {
  // Buff 1 is owned, 2 was taken and used up, 3 to 5 were never taken.
  Record().Buffs.Set(1, 1);
  Record().HistoryBuffs.Add(1);
  Record().HistoryBuffs.Add(2);
  auto* book = RogueLikeBuffBookController::Open(RogueLikeBuffBookController::ToggleType::Gallery);
  ASSERT_NE(book, nullptr);
  Step(2);
  EXPECT_TRUE(book->view().GalleryList->ActiveSelf());
  EXPECT_FALSE(book->view().ActiveList->ActiveSelf());
  auto* active = book->view().ActiveList->GetComponent<RogueLikeBuffBookActiveTableViewController>();
  auto* gallery = book->view().GalleryList->GetComponent<RogueLikeBuffBookGalleryTableViewController>();
  ASSERT_NE(active, nullptr);
  ASSERT_NE(gallery, nullptr);
  EXPECT_EQ(gallery->BuffList.size(), 5u);

  std::map<int, RogueLikeBuffBookCellController*> cells;
  for (auto* cell : book->view().GalleryList->GetComponentsInChildren<RogueLikeBuffBookCellController>())
    if (cell->gameObject()->ActiveInHierarchy() && cell->BuffConfig()) cells[cell->BuffConfig()->Id()] = cell;
  ASSERT_EQ(cells.size(), 5u);
  for (const auto& [id, cell] : cells) {
    SCOPED_TRACE(id);
    EXPECT_EQ(cell->view().MaskGroup->ActiveSelf(), id > 2);
    EXPECT_EQ(cell->view().BuffDescribeText->text(),
              rui::Loc("RogueLikeBuffBookLevelQuality" + std::to_string(cell->BuffConfig()->BuffLevel())));
  }
  // A used-up buff shows its description, a never-taken one the locked text.
  auto tipText = [] {
    auto* tip = UIManager::Instance()->GetUIWindow<TipBoxController>(TipBoxController::kPath);
    return tip && tip->MsgText ? tip->MsgText->text() : std::string("(no tip)");
  };
  cells[2]->OnClick();
  EXPECT_EQ(tipText(), M().GetBuffDes(*cells[2]->BuffConfig()));
  cells[3]->OnClick();
  EXPECT_EQ(tipText(), rui::Loc("UI_upgrade_locked_text"));

  // Switching tabs swaps the lists, and each tab's selected look follows its toggle.
  auto selectedLook = [&](engine::Toggle* toggle) {
    engine::GameObject* mark = toggle->gameObject()->Find("Background/Checkmark");
    auto* image = mark ? mark->GetComponent<engine::Image>() : nullptr;
    return image && image->Enabled();
  };
  EXPECT_TRUE(selectedLook(book->view().ToggleGallery.Get()));
  EXPECT_FALSE(selectedLook(book->view().ToggleActive.Get()));
  book->view().ToggleActive->SetIsOn(true);
  Step(2);
  EXPECT_TRUE(book->view().ActiveList->ActiveSelf());
  EXPECT_FALSE(book->view().GalleryList->ActiveSelf());
  EXPECT_FALSE(book->view().ToggleGallery->IsOn()) << "the tabs are one group";
  EXPECT_TRUE(selectedLook(book->view().ToggleActive.Get()));
  EXPECT_FALSE(selectedLook(book->view().ToggleGallery.Get()));
  ASSERT_EQ(active->BuffList.size(), 1u);
  EXPECT_EQ(active->BuffList[0]->Id(), 1);
}

TEST_F(RogueLikeSceneTest, ARedrawReplacesEveryCardOnceAndAClosedWindowTakesNothingAfterAChoice) {
  Record().LastFinishedLevel = 1;
  M().RandomBuffs(2);
  auto* choose = RogueLikeBuffChooseController::Open();
  ASSERT_NE(choose, nullptr);
  Step();
  choose->RefreshBuff();
  const std::vector<int> redrawn = M().GetRandomBuffs();
  ASSERT_EQ(choose->Buffs(), redrawn);
  std::vector<int> shown;
  for (auto* cell : choose->Cells())
    if (cell->gameObject()->ActiveSelf()) shown.push_back(cell->BuffId());
  EXPECT_EQ(shown, redrawn);
  // One redraw per offer: the button goes.
  EXPECT_FALSE(rui::Shown(choose->gameObject(), "ROOT/BGGroup/BottomGroup/ResetButton"));

  // An offer bought with the window closed after a choice redraws nothing.
  choose->CloseWindowWithinUIMgr(true, false);
  Step();
  ASSERT_TRUE(M().SelectBuff(redrawn[0]));
  Record().RefreshByDiamond = false;
  EXPECT_FALSE(RedrawOfferFromOffer());
  EXPECT_EQ(M().GetRandomBuffs(), redrawn);
}

TEST_F(RogueLikeSceneTest, ConfirmingWithoutACardTakesNothingAndKeepsTheOfferForTheNextOpening) {
  auto* choose = OpenChoice();
  ASSERT_NE(choose, nullptr);
  const std::vector<int> offer = M().GetRandomBuffs();
  choose->OnCloseClick();
  Step(60);  // the close tween
  EXPECT_EQ(RogueLikeBuffChooseController::Get(), nullptr);
  EXPECT_EQ(M().GetSelectedBuffId(), 0);
  EXPECT_EQ(M().GetHaveBuffCount(offer[0]), 0);
  EXPECT_TRUE(windows.empty()) << "no start window without a choice";
  choose = RogueLikeBuffChooseController::Open();
  ASSERT_NE(choose, nullptr);
  Step();
  EXPECT_EQ(choose->Buffs(), offer);
  EXPECT_EQ(choose->SelectedChooseCell(), nullptr);
}

// With the golden coupon: no card is locked, the redraw is free and at once,
// and a selected position stays selected through the redraw.
TEST_F(RogueLikeSceneTest, TheCouponHolderRedrawsAtOnceAndTheSelectedPositionIsTakenFromTheNewOffer) {
  Record().GoldenCouponState = true;
  auto* choose = OpenChoice();
  ASSERT_NE(choose, nullptr);
  const auto cells = choose->Cells();
  ASSERT_EQ(cells.size(), 4u);
  for (auto* cell : cells) EXPECT_FALSE(cell->Locked());
  EXPECT_FALSE(rui::Shown(cells[3]->gameObject(), "__LockMask"));
  cells[1]->OnSelectClick();
  ASSERT_EQ(choose->SelectedChooseCell(), cells[1]);

  choose->OnRefreshClick();
  Step();
  EXPECT_EQ(RogueLikeRefreshUIController::Get(), nullptr) << "no redraw offer for the coupon holder";
  EXPECT_TRUE(Record().RefreshByDiamond());
  EXPECT_FALSE(rui::Shown(choose->gameObject(), "ROOT/BGGroup/BottomGroup/ResetButton"));
  EXPECT_EQ(choose->SelectedChooseCell(), cells[1]);
  const int atSecond = M().GetRandomBuffs()[1];
  EXPECT_EQ(cells[1]->BuffId(), atSecond);

  choose->OnCloseClick();
  EXPECT_EQ(M().GetSelectedBuffId(), atSecond);
  EXPECT_EQ(M().GetHaveBuffCount(atSecond), 1);
  EXPECT_FALSE(Record().RefreshByDiamond()) << "the next offer may be redrawn again";
  EXPECT_EQ(windows.back(), "start");
}

TEST_F(RogueLikeSceneTest, TheAdvertCheckUsesUpBothLevelFlagsEvenWhenItFails) {
  ClientMgr* client = ClientMgr::Instance();
  client->SetIsLastLevelSuccess(true);
  client->SetIsFinishLevelJustNow(true);
  // No interstitial may play in the tests: the check fails at its last step...
  EXPECT_FALSE(RogueLikeMainUIController::CheckShowAds());
  // ...and the flags it read are gone.
  EXPECT_FALSE(client->IsLastLevelSuccess());
  EXPECT_FALSE(client->IsFinishLevelJustNow());
  client->SetIsLastLevelSuccess(false);
  client->SetIsFinishLevelJustNow(true);
  EXPECT_FALSE(RogueLikeMainUIController::CheckShowAds());
  // A failed first flag stops the check before the second is read.
  EXPECT_TRUE(client->IsFinishLevelJustNow());
}

TEST_F(RogueLikeSceneTest, TheReviveDiscountIsRoundedUpInWholeNumbers) {
  struct Case {
    int price, list, percent;
  };
  for (const Case c : {Case{40, 80, 50}, Case{70, 100, 30}, Case{1, 3, 67}, Case{20, 40, 50}, Case{10, 10, 0},
                       Case{5, 0, 0}}) {
    EXPECT_EQ(RogueLikeScheduleReservationController::DiscountPercent(c.price, c.list), c.percent)
        << c.price << " of " << c.list;
  }
}

TEST_F(RogueLikeSceneTest, TheReviveWindowShowsPricesAndTheNextStagesRewardsInTwoRows) {
  // Two free and three golden rewards with one id in common: four rewards, 2 + 2.
  Json config = SampleConfig();
  config["activityconfig"][0]["CurPrice"] = 20;
  config["activityconfig"][0]["OriginPrice"] = 40;
  config["stages"][1]["FreeReward"] = {1, 2};
  config["stages"][1]["FreeRewardCount"] = {5, 6};
  config["stages"][1]["KeyReward"] = {2, 3, 4};
  config["stages"][1]["KeyRewardCount"] = {1, 7, 8};
  List(config, "rogue-revive");
  Record().LastFinishedLevel = 1;
  Record().StageRewardLevel = 1;
  auto row = M().GetCurRewardsConfig();
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->Id(), 2);
  const auto stake = RogueLikeScheduleReservationController::RewardsAtStake(*row);
  EXPECT_EQ(stake, (std::vector<std::pair<int, int>>{{1, 5}, {2, 7}, {3, 7}, {4, 8}}));

  auto* revive = RogueLikeScheduleReservationController::Open();
  ASSERT_NE(revive, nullptr);
  Step();
  engine::GameObject* go = revive->gameObject();
  EXPECT_EQ(rui::TextOf(go, "ROOT/BgGroup/PriceGroup/__PresentPriceText"), "40");
  EXPECT_EQ(rui::TextOf(go, "ROOT/BgGroup/PriceGroup/__OriginalPriceText"), "80");
  EXPECT_EQ(rui::TextOf(go, "ROOT/BgGroup/PriceGroup/SaleImage/__NumberText"), "50%");
  EXPECT_TRUE(rui::Shown(go, "ROOT/BgGroup/__DescribeText"));
  for (const char* group : {"ROOT/BgGroup/__MiddleGroup/BG/CellGroup/__CellGroup1",
                            "ROOT/BgGroup/__MiddleGroup/BG/CellGroup/__CellGroup2"}) {
    engine::GameObject* g = rui::Find(go, group);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->ActiveSelf());
    EXPECT_EQ(g->transform()->ChildCount(), 2) << group;
  }
}

TEST_F(RogueLikeSceneTest, TheTopBarShowsTheRefillInMinutesAndSeconds) {
  EXPECT_EQ(RogueLikeTopUIController::RefillText((7 * 60 + 5) * 1000), "07:05");
  EXPECT_EQ(RogueLikeTopUIController::RefillText(75 * kMinute), "75:00");
  EXPECT_EQ(RogueLikeTopUIController::RefillText(999), "00:00");
}

TEST_F(RogueLikeSceneTest, TheCouponOfferSumsTheGoldenTrackByRewardInFirstAppearanceOrder) {
  Json config = SampleConfig();
  config["stages"][1]["KeyReward"] = {2, 1};
  config["stages"][1]["KeyRewardCount"] = {4, 21};
  List(config, "rogue-track");
  EXPECT_EQ(RogueLikeDiamondKeyController::GoldenTrackTotals(),
            (std::vector<std::pair<int, int>>{{1, 20 + 21 + 22}, {2, 4}}));
}

TEST_F(RogueLikeSceneTest, TheCouponIsDeliveredByTheConfiguredShopItem) {
  Json config = SampleConfig();
  config["activityconfig"][0]["KeyShopItem"] = 207;
  List(config, "rogue-coupon");
  InstallRogueLike();
  auto row = std::make_shared<Config::ShopConfig>();
  row->Id = 207;
  row->ProductType = 9;
  GameConfigManager::Instance()->ShopConfigsDic[207] = row;
  StoreUIModel::Instance()->GetIPAReward(*row, "coupon-1");
  EXPECT_TRUE(M().IsBoughtGold());
  GameConfigManager::Instance()->ShopConfigsDic.erase(207);
  UninstallRogueLike();
}

}  // namespace

}  // namespace rogueliketest
