// The Christmas event in the lobby: the entry button by phase, the snow main
// window's cards, purchase and stage claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/BuildPaths.h"
#include "XmasFixture.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasLobby.h"
#include "activity/xmas/XmasPuzzleBuy.h"
#include "activity/xmas/XmasStageCells.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/LocaleConfigManager.h"
#include "economy/LobbyFeatureChecks.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideTouch.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/widgets/RedPointController.h"

namespace xmastest {
namespace {

// Uses the lobby windows with English texts; `list` is the parent the entry button is created
// under.
class XmasLobbyTest : public XmasFixture {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    XmasFixture::SetUp();
    LocalizationManager::Instance().SetCurrentLocale("en");
    Config::LocaleConfigManager::Instance()->InitConfigs();
    UIRoot::SetTextLocalizer([](const std::string& text) {
      return text.starts_with("&key") ? LocalizationManager::Instance().GetLocalizedString(text) : text;
    });
    InstallXmasLevelWindows();
    // Set after the installation above, so the notices go into `windows` whatever was registered
    // there.
    XmasWindows::Instance().openNotice = [this](bool isAuto) { windows.push_back(isAuto ? "notice auto" : "notice"); };
    list = engine::GameObject::Create("List");
  }
  void TearDown() override {
    engine::Destroy(list);
    UIRoot::SetTextLocalizer(nullptr);
    XmasFixture::TearDown();
  }
  static std::string TextOf(engine::GameObject* root, std::string_view path) {
    engine::GameObject* go = root ? root->Find(path) : nullptr;
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
  engine::GameObject* list = nullptr;
};

TEST_F(XmasLobbyTest, TheButtonShowsThePhaseAndOpensItsWindow) {
  auto* button = XmasButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  // The first frame matters: it fills in the timer and marks the event as seen in the save, which
  // later decides whether the button appears in the reward time.
  Step();
  EXPECT_FALSE(button->BellLook());
  EXPECT_TRUE(button->view().__Image1Image->gameObject()->ActiveSelf());
  EXPECT_FALSE(button->view().__Image2Image->gameObject()->ActiveSelf());
  EXPECT_EQ(button->view().__TimerTextTextMesh->text(), Snow().GetActivityLeftTimeString());
  EXPECT_TRUE(Record().OpenedWindow()) << "shown once on screen";
  // The red dot follows the button's badge key.
  auto* dot = button->view().__ReminderTransform->gameObject()->GetComponent<RedPointController>();
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot->RedPointKey, XmasButtonController::kReminderKey);
  // While the snow phase is open the button leads straight to the main window.
  button->OnClick();
  ASSERT_NE(XmasMainUIController::GetWindow(), nullptr);
  UIManager::Instance()->CloseAllWindows(true);

  // With the snow stages claimed but the clock still on day 11, the same button leads to the
  // notice instead, because the bells start on day 13.
  CompleteSnow();
  windows.clear();
  button->OnClick();
  EXPECT_EQ(windows, (std::vector<std::string>{"notice"})) << "before the bell start";
  At(14 * kDay);
  // Somewhat more than a second of frames, so a button that updates itself once a second has done
  // so.
  Step(61);
  EXPECT_TRUE(button->BellLook());
  EXPECT_TRUE(button->view().__Image2Image->gameObject()->ActiveSelf());
  EXPECT_FALSE(button->view().__Image1Image->gameObject()->ActiveSelf());
  windows.clear();
  // "bell scene" comes from the scene changer: the button changes the scene and does not call the
  // scene's window opener directly.
  button->OnClick();
  EXPECT_EQ(windows, (std::vector<std::string>{"bell scene"}));
  At(23 * kDay);
  Step();
  EXPECT_FALSE(button->gameObject()->ActiveSelf()) << "no phase: the button hides";
}

TEST_F(XmasLobbyTest, NoButtonWithoutAPhaseOrInAnUntouchedRewardTime) {
  // Day 9 is before the start on day 10. Day 21 is reward time, where the button exists only for a
  // player who has seen the event; the flag set below stands for such a player, and the same call
  // then succeeds.
  At(9 * kDay);
  EXPECT_EQ(XmasActivityModelHelper::CreateButton(list->transform()), nullptr);
  At(21 * kDay);
  EXPECT_EQ(XmasActivityModelHelper::CreateButton(list->transform()), nullptr);
  Record().OpenedWindow = true;
  EXPECT_NE(XmasActivityModelHelper::CreateButton(list->transform()), nullptr);
}

TEST_F(XmasLobbyTest, TheSnowMainWindowSellsCardsAndOffersTheStageTheyReach) {
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  // The sample's `ShowOrder` decides the order here, as no card is owned yet.
  EXPECT_EQ(main->ShownCards(), (std::vector<int>{20001, 20002, 20003}));
  EXPECT_EQ(main->view().SnowflakeView.__QuantityTextTextMesh->text(), "5");
  EXPECT_EQ(TextOf(main->view().CardsGroupScrollRectContent->gameObject(), "Card20001/StateGroup/__NormalState/__QuantityText"), "10");

  // Card 20003 has a price of -1 and can be had only as the reward of stage 2.
  main->OnCardClick(20003);
  EXPECT_EQ(XmasPuzzleBuyController::GetWindow(), nullptr) << "a card of no price is not for sale";
  main->OnCardClick(20001);
  auto* buy = XmasPuzzleBuyController::GetWindow();
  ASSERT_NE(buy, nullptr);
  // The refused purchase leaves the window open, so the same button can be tried again once there
  // are enough snowflakes.
  buy->OnClickBuy();
  EXPECT_FALSE(Albums().IsMyCard(20001)) << "5 of 10 snowflakes";
  // 12 snowflakes minus the price of 10 leave the 2 that the counter shows below.
  Record().Snow = 12;
  buy->OnClickBuy();
  EXPECT_TRUE(Albums().IsMyCard(20001));
  // Nothing was checked on the main window so far, since it learns of the purchase through this
  // close. The frames let the closing animation, the counter and the stage check run.
  buy->OnCloseClick();
  Step(30);
  // The main window hears of the card as the buy window closes.
  EXPECT_EQ(main->view().SnowflakeView.__QuantityTextTextMesh->text(), "2");
  engine::GameObject* content = main->view().CardsGroupScrollRectContent->gameObject();
  EXPECT_TRUE(content->Find("Card20001/StateGroup/__FinishState")->ActiveSelf());
  EXPECT_FALSE(content->Find("Card20001/StateGroup/__NormalState")->ActiveSelf());
  // One card reaches the first stage: its reward window opens and the stage is paid.
  auto* reward = UIManager::Instance()->GetUIWindow<XmasRewardController>();
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->PendingStages(), (std::vector<int>{1}));
  EXPECT_TRUE(Snow().IsStageClaimed(1));
}

// The card list opens without inertia; it comes back 0.3 s after the
// window's first frame, not after the call that opened it.
TEST_F(XmasLobbyTest, TheCardListsInertiaReturnsAfterTheFirstFrame) {
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  engine::ScrollRect* scroll = main->view().CardsGroupScrollRect.Get();
  ASSERT_NE(scroll, nullptr);
  EXPECT_FALSE(scroll->inertia);
  // A single long frame of 0.5 s would already exceed the 0.3 s if the wait had begun with `Open`.
  // It begins in this frame instead, so 0.25 s more is too short and a further 0.1 s, 0.35 s in
  // all, is enough.
  Step(1, 0.5);
  EXPECT_FALSE(scroll->inertia) << "the wait starts with the first frame";
  Step(1, 0.25);
  EXPECT_FALSE(scroll->inertia);
  Step(1, 0.1);
  EXPECT_TRUE(scroll->inertia);
}

TEST_F(XmasLobbyTest, TheHelpClosesOnlyOnceItHasAppeared) {
  auto* help = XmasHelpController::Open();
  ASSERT_NE(help, nullptr);
  // Open windows are looked up by their path, which is the phase's resource folder followed by the
  // window's name.
  const std::string path = Snow().GetResFolder() + "/" + XmasHelpController::kName;
  // The window is still appearing, so this tap is dropped and not remembered: the window is open
  // two frames later and needs a second tap.
  help->OnCloseClick();
  Step(2);
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(path)) << "a tap before the appear animation ended";
  Step(30);
  ASSERT_TRUE(help->CanClose());
  help->OnCloseClick();
  Step(30);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(path));
  // Opening the help is reported once; the ignored tap and the later close add nothing.
  EXPECT_EQ(Ops(XmasSnowActivityBI::kEventType, BiEventRM9::OPS_EVENT_ACTION_POP_HELP).size(), 1u);
}

TEST_F(XmasLobbyTest, TheButtonsGuideWaitsForItsPhaseAndShowsUntilItsStepIsFinished) {
  auto* button = XmasButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  // On day 11 the bell guide has to refuse, while the snow guide on the same button starts.
  EXPECT_FALSE(button->TryShowBellGuide()) << "the snow phase runs";
  EXPECT_TRUE(button->TryShowSnowGuide());
  Step(30);
  // Once the step is saved as finished, the guide is not offered again.
  WorldGuideManager::Instance()->SaveStep(static_cast<int>(GuideStepEnum::E_XmasSonwActivityButton));
  EXPECT_FALSE(button->TryShowSnowGuide()) << "its step is finished";
}

// The lobby pop-up queue reaches the event through its two registered checks:
// the guide at the live button, then the daily notice or else the one-time
// multiplier notice.
TEST_F(XmasLobbyTest, TheLobbyQueueRunsTheButtonGuideAndTheNoticesByTheirNames) {
  const auto& names = LobbyFeatureChecks::DelegatingNames();
  // The queue finds the checks by name, so both names have to be registered for the pop-ups to run
  // at all.
  for (const char* name : {XmasActivityModelHelper::kGuideCheck, XmasActivityModelHelper::kNoticeCheck})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;

  // The guide needs a live button to point at. Without one the check reports that it showed
  // nothing and the queue can go on.
  EXPECT_FALSE(LobbyFeatureChecks::Run(XmasActivityModelHelper::kGuideCheck)) << "no button in the lobby";
  auto* button = XmasButtonController::CreateButton(list->transform());
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(LobbyFeatureChecks::Run(XmasActivityModelHelper::kGuideCheck));
  WorldGuideManager::Instance()->SaveStep(static_cast<int>(GuideStepEnum::E_XmasSonwActivityButton));
  EXPECT_FALSE(LobbyFeatureChecks::Run(XmasActivityModelHelper::kGuideCheck)) << "its step is finished";

  windows.clear();
  // The first call shows the notice. The second finds it already shown and, on day 11, no
  // multiplier period to announce.
  EXPECT_TRUE(LobbyFeatureChecks::Run(XmasActivityModelHelper::kNoticeCheck));
  EXPECT_FALSE(LobbyFeatureChecks::Run(XmasActivityModelHelper::kNoticeCheck)) << "same day, no multiplier yet";
  // One millisecond into the multiplier period. `At` moves server time only and `deviceMs` stays
  // where it was; what follows is the multiplier notice, not another daily one, and it too comes
  // once.
  At(12 * kDay + 1);
  EXPECT_TRUE(LobbyFeatureChecks::Run(XmasActivityModelHelper::kNoticeCheck));
  EXPECT_FALSE(LobbyFeatureChecks::Run(XmasActivityModelHelper::kNoticeCheck));
  EXPECT_EQ(windows, (std::vector<std::string>{"notice auto", "double notice"}));
}

TEST_F(XmasLobbyTest, AGiftBoxTogglesItsRewardTipAndClosesTheOthers) {
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  // Cells and tips count from 1 as in the layout, while `TipShown` counts from 0: cell 1 is
  // `TipShown(0)`. A missing tip gives null, which `shown` treats as hidden.
  auto slot = [main](int cell, int n) {
    engine::GameObject* tip = main->view().GiftCell(cell).XmasMainUITipRewardTransform->gameObject();
    return tip ? tip->Find("Root/rewards/**Tip" + std::to_string(n)) : nullptr;
  };
  auto shown = [&](int cell, int n) { return slot(cell, n) && slot(cell, n)->ActiveSelf(); };
  // A tap on the box's own button.
  auto tap = [main](int cell) { main->view().GiftCell(cell).Button->onClick.Invoke(); };
  // Stage 1 has two rewards and no reward card, so the third place stays hidden.
  tap(1);
  EXPECT_TRUE(main->TipShown(0));
  EXPECT_TRUE(shown(1, 1));
  EXPECT_TRUE(shown(1, 2));
  EXPECT_FALSE(shown(1, 3));
  EXPECT_NE(TextOf(slot(1, 2), "__Text"), "0") << "the count is written";
  // Stage 2: a reward of no row stays hidden, the card comes after the rewards.
  tap(2);
  EXPECT_FALSE(main->TipShown(0));
  EXPECT_TRUE(main->TipShown(1));
  EXPECT_FALSE(shown(2, 1));
  EXPECT_TRUE(shown(2, 2));
  EXPECT_TRUE(shown(2, 3));
  EXPECT_EQ(TextOf(slot(2, 3), "__Text"), "1");
  tap(2);
  EXPECT_FALSE(main->TipShown(1)) << "a second tap closes it";
  // The layout has a fourth box, but the sample has just two snow stages, so a tap on it has
  // nothing to show.
  tap(4);
  EXPECT_FALSE(main->TipShown(3)) << "no fourth stage";
}

// A completed stage of the bell phase leaves the snow track as it was; the
// snow phase's own completed stage hides its box.
TEST_F(XmasLobbyTest, OnlyASnowStageCompletedRedrawsTheSnowTrack) {
  // The window is opened while no stage is claimable, so its own check does not claim stage 1 and
  // the test can do that through the model.
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Step(3);
  auto boxShown = [main] {
    engine::GameObject* box = main->view().GiftCell(1).gameObject.Get();
    return box && box->ActiveSelf();
  };
  ASSERT_TRUE(boxShown());
  Albums().SaveCard(20001, false);
  Step();
  // Claims in the model without a reward window. The box is still shown afterwards, because it
  // waits for the completion event.
  ASSERT_TRUE(Snow().ClaimStage(1));
  // Both events carry stage number 1 and differ only in the activity type. Without the check of
  // the type, the bell stage would hide the snow box.
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<ActivityStageCompletedEvent>(static_cast<CorvaneKit::Storage::EActivityType>(24), 1));
  // Events are delivered in the next frame, so each check needs a step first.
  Step();
  EXPECT_TRUE(boxShown()) << "a bell stage";
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<ActivityStageCompletedEvent>(static_cast<CorvaneKit::Storage::EActivityType>(23), 1));
  Step();
  EXPECT_FALSE(boxShown());
}

// The gift boxes' clips: with nothing to claim the next stage's box hints with
// the click, which ends in the normal state; a claimable stage's box pulses
// its completion before the stage's reward window opens and claims it.
TEST_F(XmasLobbyTest, TheGiftBoxesPlayTheirClipsAndTheCompletionComesBeforeTheRewardWindow) {
  using Cells = XmasStageCell;
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  const std::vector<Cells>& cells = main->StageCells();
  // `StageCells` counts from 0 and `GiftCell` from 1: `cells[0]` is the box of `GiftCell(1)`.
  EXPECT_EQ(cells[0].State(), Cells::kNormal);
  Step(3);
  EXPECT_EQ(cells[0].State(), Cells::kClick) << "the hint at the next stage";
  EXPECT_EQ(cells[1].State(), Cells::kNormal);
  Step(30);
  EXPECT_EQ(cells[0].State(), Cells::kNormal) << "the click ends in the normal state";
  // The argument counts from 0 here, so this is the second box. With no card owned it opens its
  // tip, and no reward window appears.
  main->OnClickStage(1);
  EXPECT_EQ(cells[1].State(), Cells::kClick) << "its tip opens";
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<XmasRewardController>(), nullptr);
  UIManager::Instance()->CloseAllWindows(true);
  // Lets the closed window go before it is opened again. `cells` belongs to the old window, which
  // is why the new one's cells are fetched as `again`.
  Step();

  // The card is owned before the window opens, so stage 1 can be claimed from the first check on.
  Albums().SaveCard(20001, false);
  main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  const std::vector<Cells>& again = main->StageCells();
  engine::GameObject* box = main->view().GiftCell(1).gameObject.Get();
  ASSERT_NE(box, nullptr);
  bool completed = false;
  float largest = 0;
  XmasRewardController* reward = nullptr;
  // Stops at the first frame with a reward window and looks at the state only in frames without
  // one. `completed` can therefore be true only if the completion clip was playing before that
  // window existed.
  for (int frame = 0; frame < 20 && !reward; ++frame) {
    Step();
    reward = UIManager::Instance()->GetUIWindow<XmasRewardController>();
    if (!reward) completed = completed || again[0].State() == Cells::kComplete;
  }
  ASSERT_NE(reward, nullptr);
  EXPECT_TRUE(completed) << "the completion shows before the reward window";
  EXPECT_TRUE(Snow().IsStageClaimed(1));
  EXPECT_EQ(again[0].State(), Cells::kComplete);
  // The frame in which the pulse peaks is not fixed, so the largest scale over half a second is
  // kept and compared.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    largest = std::max(largest, box->transform()->LocalScale().x);
  }
  EXPECT_GT(largest, 1.1f) << "the completion clip pulses the box";
}

TEST_F(XmasLobbyTest, ACardGotMovesItsCellLastAndTheBarByOneCardBeforeTheStageCheck) {
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  engine::GameObject* content = main->view().CardsGroupScrollRectContent->gameObject();
  ASSERT_NE(content, nullptr);
  // Moves the list away from its start, so that the reset checked after the next frames is a real
  // change.
  content->transform()->SetLocalPosition({0, -300, 0});
  Step(3);
  EXPECT_EQ(main->StageCells()[0].State(), XmasStageCell::kClick);
  EXPECT_EQ(content->transform()->LocalPosition().y, 0) << "with no stage to claim the card list goes back to its start";

  engine::Slider* slider = main->view().ProgressSliderSlider.Get();
  ASSERT_NE(slider, nullptr);
  // The three cards of the snow album make one card worth 1/3 of the bar, so the checks below
  // compare with about 0.167 (half a card) and 0.333 (one card).
  const float total = static_cast<float>(XmasMainUIController::AlbumCardCount());
  ASSERT_GE(total, 2);
  EXPECT_FLOAT_EQ(slider->Value(), 0);

  // A diamond purchase (announced as special): the bar moves, no reward window.
  Albums().SaveCard(20001, false);
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20001, true));
  Step();  // the bus delivers at the next frame
  // The last child of the list is the last cell shown, so this checks the order on screen and not
  // just the list of ids.
  EXPECT_EQ(content->transform()->GetChild(content->transform()->ChildCount() - 1)->gameObject()->Name(), "Card20001")
      << "the got card's cell goes last";
  EXPECT_LT(slider->Value(), 0.5f / total) << "the bar starts one card back";
  // Caught in the middle of the move: more than 0 and less than one card. This tells an animated
  // bar from one that jumps, and 20 more frames bring it to its end.
  Step(4);
  EXPECT_GT(slider->Value(), 0);
  EXPECT_LT(slider->Value(), 1 / total);
  Step(20);
  EXPECT_FLOAT_EQ(slider->Value(), 1 / total);
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<XmasRewardController>(), nullptr);
  EXPECT_FALSE(Snow().IsStageClaimed(1));

  // The buy window's close: the bar replays its move, then the stage's reward window opens.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20001, false));
  Step();
  EXPECT_LT(slider->Value(), 0.5f / total);
  XmasRewardController* reward = nullptr;
  // Waits up to a second. The bar must already be at its final value in the frame where the window
  // appears, so the reward cannot come before the move has ended.
  for (int frame = 0; frame < 60 && !reward; ++frame) {
    Step();
    reward = UIManager::Instance()->GetUIWindow<XmasRewardController>();
  }
  ASSERT_NE(reward, nullptr);
  EXPECT_FLOAT_EQ(slider->Value(), 1 / total);
  EXPECT_TRUE(Snow().IsStageClaimed(1));
}

// The card list puts the owned cards last; each cell shows its state; the
// counter, the play button and the multiplier badge follow the phase's time.
TEST_F(XmasLobbyTest, TheSnowMainWindowOrdersItsCardsAndFollowsThePhaseTime) {
  // Owned before the window opens: 20001 has the first place in the configuration and still ends
  // up last.
  Albums().SaveCard(20001, false);
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->ShownCards(), (std::vector<int>{20002, 20003, 20001})) << "cards to collect first, owned last";
  // Requires the parents to be active as well, so an active child under a hidden group counts as
  // hidden.
  const auto shown = [&](const std::string& path) {
    engine::GameObject* go = main->gameObject()->Find(path);
    return go && go->ActiveInHierarchy();
  };
  const auto bound = [](auto& ref) { return ref && ref->gameObject()->ActiveInHierarchy(); };
  const auto& v = main->view();
  const std::string content = "ROOT/BackgroundImage/CardsGroup/Viewport/Content";
  struct CellCase {
    int card;
    bool normal, finish;
    std::string price;
  };
  // An owned card shows the finished state and a priced one the normal state. Card 20003, without
  // a usable price, shows neither; its "-1" can still be read because the text is found in the
  // hidden group too.
  for (const CellCase& c : {CellCase{20001, false, true, "10"}, CellCase{20002, true, false, "20"},
                            CellCase{20003, false, false, "-1"}}) {
    const std::string cell = content + "/Card" + std::to_string(c.card) + "/StateGroup/";
    EXPECT_EQ(shown(cell + "__NormalState"), c.normal) << c.card;
    EXPECT_EQ(shown(cell + "__FinishState"), c.finish) << c.card;
    EXPECT_EQ(TextOf(main->gameObject(), cell + "__NormalState/__QuantityText"), c.price) << c.card;
  }
  EXPECT_TRUE(shown("Snowflake"));
  EXPECT_TRUE(bound(v.__PlayButtonButton));
  EXPECT_FALSE(v.SnowflakeView.__DoubleGroupTransform->gameObject()->ActiveInHierarchy()) << "before the multi-snow period";

  struct TimeCase {
    uint64_t at;
    bool counter, play, badge;
  };
  // One second into day 12 the multiplier period has begun and the badge reads x2. On day 21 the
  // snowflakes are still counted, but the play button and the badge are gone.
  for (const TimeCase& c : {TimeCase{12 * kDay + 1000, true, true, true}, TimeCase{21 * kDay, true, false, false}}) {
    At(c.at);
    // Redraws at once, so the result does not depend on when the window next updates itself.
    main->Refresh();
    EXPECT_EQ(shown("Snowflake"), c.counter) << c.at;
    EXPECT_EQ(bound(v.__PlayButtonButton), c.play) << c.at;
    EXPECT_EQ(v.SnowflakeView.__DoubleGroupTransform->gameObject()->ActiveInHierarchy(), c.badge) << c.at;
    if (c.badge) {
      EXPECT_EQ(v.SnowflakeView.__DoubleTextTextMesh->text(), "x2");
    }
  }
  UIManager::Instance()->CloseAllWindows(true);
}

TEST_F(XmasLobbyTest, EachCardCellShowsItsAlbumPicture) {
  // Any album atlas of the shipped pictures serves.
  for (const auto& row : GalleryConfigManager::Instance()->ActivityConfigs)
    if (row && row->ActivityType() == "OPS_EVENT_TYPE_XMAS")
      row->Atlas = "GalleryActivityThanksgivingAtlas/GalleryActivityThanksgivingAtlas";
  // Only card 20002 gets the picture name, so finding that sprite in its cell ties the cell to its
  // own album row.
  for (const auto& card : GalleryConfigManager::Instance()->ActivityCardConfigs)
    if (card && card->CardId() == 20002) card->ImageName = "thanksgiving_card_frame";
  // The phase must be bound to its album row; without it there would be no atlas to take the
  // picture from.
  ASSERT_TRUE(Snow().GalleryActivityConfig);
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  engine::GameObject* icon = main->gameObject()->Find("ROOT/BackgroundImage/CardsGroup/Viewport/Content/Card20002/__IconImage");
  ASSERT_NE(icon, nullptr);
  auto* image = icon->GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(image->sprite());
  EXPECT_EQ(image->sprite()->name, "thanksgiving_card_frame") << "the album's picture, not the layout's placeholder";
  EXPECT_TRUE(CorvaneKit::Asset::ResourcesManager::Instance()->IsCached("UI/" + Snow().GetResFolder() + "/XmasMainUICell"))
      << "the cell's layout comes through the resources manager";
  EXPECT_EQ(main->gameObject()->Find("ROOT/BackgroundImage/ScheduleGroup/__ProgressText"), nullptr)
      << "the bar carries no count of its own";
  UIManager::Instance()->CloseAllWindows(true);
}

TEST_F(XmasLobbyTest, ACardGotOverTheBuyWindowLeavesTheGiftBoxesAndTheBarToTheStageCheck) {
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Step(3);
  engine::Slider* slider = main->view().ProgressSliderSlider.Get();
  ASSERT_NE(slider, nullptr);
  // The album hears of the new card first: the bar stays until the buy
  // window's announcement moves it.
  Albums().SaveCard(20001, false);
  Step(3);
  // The album already counts one card, so a redraw from the album would show 1/3 at once and leave
  // nothing for the later animated move.
  EXPECT_FLOAT_EQ(slider->Value(), 0) << "no full redraw on the album's own event";
  UIManager::Instance()->CloseAllWindows(true);
}

TEST_F(XmasLobbyTest, ThePlayButtonOutsideTheLobbyOnlyClosesTheWindow) {
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  main->OnClickPlay();
  // The window closes with an animation, so up to two seconds are allowed and the loop ends as
  // soon as it is gone.
  for (int frame = 0; frame < 120 && XmasMainUIController::GetWindow(); ++frame) Step();
  EXPECT_EQ(XmasMainUIController::GetWindow(), nullptr);
  // The tap did close the window, but it is not counted as a play because no level start follows
  // from here.
  EXPECT_TRUE(Ops(XmasSnowActivityBI::kEventType, BiEventRM9::OPS_EVENT_ACTION_PLAY).empty())
      << "no play report outside the lobby";
}

// The two guide steps: the counter (not saved), then the first card cell,
// whose tap inside opens its buy window and saves the step.
TEST_F(XmasLobbyTest, TheSnowGuidePointsAtTheCounterThenTheFirstCard) {
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  // Reports a touch inside the highlighted target, which is what moves the guide on.
  auto touch = [&] { guide.OnTouchMaskEvent(GGTouchMaskEnum::Within, {0, 0}, {0, 0}); };
  // Both parts of the guide are checked against this one id. It is saved after the second part, so
  // a player who leaves at the counter has not finished it.
  const int step = static_cast<int>(GuideStepEnum::E_XmasSonwActivityLevelStartTip);
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  Step(30);  // 0.5 s
  ASSERT_TRUE(guide.IsRunning) << "step one on the counter";
  ASSERT_NE(guide.CurrentTarget(), nullptr);
  EXPECT_EQ(guide.CurrentTarget()->gameObject(), main->gameObject()->Find("Snowflake"));
  touch();
  // After the first touch the guide goes on to the next target some frames later, hence the short
  // check here and the longer wait below.
  Step();
  EXPECT_FALSE(guide.IsFinished(step)) << "step one is not saved";
  Step(30);
  ASSERT_TRUE(guide.IsRunning);
  ASSERT_NE(guide.CurrentTarget(), nullptr);
  // The second target is found by name: with no card owned, 20001 is the first cell of the list.
  EXPECT_EQ(guide.CurrentTarget()->gameObject()->Name(), "Card20001");
  touch();
  Step();
  EXPECT_TRUE(guide.IsFinished(step));
  EXPECT_NE(XmasPuzzleBuyController::GetWindow(), nullptr) << "the tap inside opens the first card's buy window";
  UIManager::Instance()->CloseAllWindows(true);
}

// An album without cards of the snow phase: the bar stays empty, also when a
// card got moves it (no division by the empty album).
TEST_F(XmasLobbyTest, TheBarOfAnAlbumWithoutCardsStaysEmpty) {
  // Loads an album row without any card and initialises the models again, since the fixture's
  // `SetUp` has already built them from the full album.
  GalleryConfigManager::Instance()->InitActivityConfigsFromText(R"({
    "activityconfig": [{"ActivityType": "OPS_EVENT_TYPE_XMAS", "PicType": 1025, "CardType": 1025,
                        "CardChipType": 1025, "PicActType": 1025, "DownloadRes": []}],
    "cardconfig": []})");
  GalleryActivityModelManager::Instance()->Init();
  ASSERT_EQ(XmasMainUIController::AlbumCardCount(), 0);
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  engine::Slider* slider = main->view().ProgressSliderSlider.Get();
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->Value(), 0.f);
  // Card 20001 is not in this album, yet both kinds of announcement are sent. Dividing by the card
  // count of 0 would give a value such as NaN, which is not equal to 0 and fails the comparison.
  for (const bool special : {true, false}) {
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(20001, special));
    Step(30);
    EXPECT_EQ(slider->Value(), 0.f) << "special " << special;
  }
  UIManager::Instance()->CloseAllWindows(true);
}

// The window's texts are the layouts' localized text components: they draw
// in the language's font, and a language change shows the card names in the
// new language and font, in a window shown again as in one opened anew.
TEST_F(XmasLobbyTest, TheWindowsTextsFollowALanguageChangeInTextAndFont) {
  namespace fs = std::filesystem;
  // The shipped resources with two languages' fonts (fonts count only when shipped).
  const fs::path shipped = build_paths::ResourcesDir();
  // A private resource tree is built from links to the shipped one. `Export` becomes a real folder
  // with its entries linked one by one, because the two fonts have to be added inside it.
  const fs::path builtIn = engine::Application::PersistentDataPath() / "builtin";
  fs::create_directories(builtIn / "Export");
  for (const auto& entry : fs::directory_iterator(shipped))
    if (entry.path().filename() != "Export") fs::create_directory_symlink(entry.path(), builtIn / entry.path().filename());
  for (const auto& entry : fs::directory_iterator(shipped / "Export"))
    fs::create_directory_symlink(entry.path(), builtIn / "Export" / entry.path().filename());
  // The files hold only an empty object: what counts here is that a font of this name exists for
  // the language, not how it draws.
  for (const std::string language : {"En", "Fr"}) {
    fs::create_directories(builtIn / "Export/Fonts" / language);
    std::ofstream(builtIn / "Export/Fonts" / language / ("LocaleFont_" + language + " SDF")) << "{}";
  }
  engine::Resources::SetBuiltInRoot(builtIn);
  // The language files go to the downloaded root and define three known keys, so the expected
  // words do not depend on the shipped translations.
  const fs::path downloaded = engine::Application::PersistentDataPath() / "downloaded";
  fs::create_directories(downloaded / "Configs/LocaleConfig");
  std::ofstream(downloaded / "Configs/LocaleConfig/locale_en.json")
      << R"([{"Key":"XMAS_CARD_STAR","Value":"Star"},{"Key":"UI_button_play","Value":"Play"},
            {"Key":"UI_xmas_main_title","Value":"Snow"}])";
  std::ofstream(downloaded / "Configs/LocaleConfig/locale_fr.json")
      << R"([{"Key":"XMAS_CARD_STAR","Value":"Etoile"},{"Key":"UI_button_play","Value":"Jouer"},
            {"Key":"UI_xmas_main_title","Value":"Neige"}])";
  engine::Resources::SetDownloadedRoot(downloaded);
  // `SetUp` has read the language files from the earlier roots, so they are read again now that
  // both roots have changed.
  Config::LocaleConfigManager::Instance()->InitConfigs();
  // Gives the card a key as its name. The cell has to translate it: "XMAS_CARD_STAR" on screen
  // would mean that it did not.
  for (const auto& card : GalleryConfigManager::Instance()->ActivityCardConfigs)
    if (card && card->CardId() == 20001) card->CardName = "XMAS_CARD_STAR";

  const std::string cell = "ROOT/BackgroundImage/CardsGroup/Viewport/Content/Card20001/";
  // Returns the text only if its object also has the localizing component, so a plain text with
  // the right words still fails the test.
  const auto label = [&](XmasMainUIController* w, const std::string& path) -> engine::Text* {
    engine::GameObject* go = w ? w->gameObject()->Find(path) : nullptr;
    return go && go->GetComponent<LocalizeText>() ? go->GetComponent<engine::Text>() : nullptr;
  };
  auto* main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  engine::Text* name = label(main, cell + "__CardNameText");
  ASSERT_NE(name, nullptr) << "the card name is a localized text";
  EXPECT_EQ(name->text(), "Star");
  EXPECT_EQ(name->font, "Export/Fonts/En/LocaleFont_En SDF");

  // `name` is kept across the change: the same component has to show the new word and font after
  // the window was hidden and shown, without being built again.
  ASSERT_TRUE(LocalizationManager::Instance().SetCurrentLocale("fr"));
  main->gameObject()->SetActive(false);
  main->gameObject()->SetActive(true);
  EXPECT_EQ(name->text(), "Etoile") << "a window shown again catches up";
  EXPECT_EQ(name->font, "Export/Fonts/Fr/LocaleFont_Fr SDF");
  UIManager::Instance()->CloseAllWindows(true);

  main = XmasMainUIController::Open("lobby");
  ASSERT_NE(main, nullptr);
  const std::string bg = "ROOT/BackgroundImage/";
  const std::string tip = bg + "ScheduleGroup/__GiftGroup/**GiftCell1/XmasMainUITipReward/Root/rewards/**Tip1/__Text";
  struct Case {
    std::string path, text;
  };
  // The plain numbers are included for their font: 10 is the price of card 20001, the first 5 the
  // free snowflakes and the second 5 the first reward of stage 1. They read the same in both
  // languages but must be drawn in the French font.
  for (const Case& c : {Case{cell + "__CardNameText", "Etoile"}, Case{cell + "StateGroup/__NormalState/__QuantityText", "10"},
                        Case{bg + "BottomGroup/__PlayButton/__PlayText", "Jouer"},
                        Case{bg + "TopGroup/Title", "Neige"},
                        Case{bg + "TimerGroup/UIBG/__TimerText", XmasActivityModelHelper::GetLeftTimeStr()},
                        Case{"Snowflake/__QuantityText", "5"}, Case{tip, "5"}}) {
    engine::Text* text = label(main, c.path);
    ASSERT_NE(text, nullptr) << c.path << " is a localized text";
    EXPECT_EQ(text->text(), c.text) << c.path;
    EXPECT_EQ(text->font, "Export/Fonts/Fr/LocaleFont_Fr SDF") << c.path;
  }
  UIManager::Instance()->CloseAllWindows(true);
  // The language is held by a shared manager and outlives the window, so it is put back for
  // whatever runs next.
  LocalizationManager::Instance().SetCurrentLocale("en");
}

}  // namespace
}  // namespace xmastest
