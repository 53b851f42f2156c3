// The Halloween 2020 ways in: the start window (the current level's targets
// from its map 97 row; play marks the way back), the notices (the start
// notice leads into the main window only when the lobby opened it) and the
// event button in the lobby's list.
#include <gtest/gtest.h>

#include <memory>

#include "Halloween2020Fixture.h"
#include "../easter2020/MissingChildCase.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020Hud.h"
#include "activity/halloween2020/Halloween2020LevelWindows.h"
#include "activity/halloween2020/Halloween2020MainWindow.h"
#include "activity/halloween2020/Halloween2020PuzzleBuy.h"
#include "activity/halloween2020/Halloween2020RewardWindows.h"
#include "activity/halloween2020/Halloween2020TokenStore.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/EnergyModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/widgets/GuideTouch.h"
#include "guide/world/WorldGuideManager.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"
#include "support/engine/WorldTest.h"

namespace halloween2020test {
namespace {

// Drives the event's real windows, notices and lobby button against a test clock and checks what a
// player and the analytics would see. Tests set up the state through the fixture's record and its
// clock `now`, open a controller through its static Open or Create, call its handlers directly,
// then run frames and look at the window manager, the node tree and the reported events. The clock
// and the frames are two separate controls: a jump of `now` needs a Step before the components can
// react to it. Closing is spread over frames, so most checks on a closed window follow a wait.
// Several controllers keep class-wide fields, which tests that change them by hand put back.
class Halloween2020WindowsTest : public Halloween2020Fixture {
 protected:
  void SetUp() override {
    // The base runs first so that Install has the last word on which notices are opened.
    Halloween2020Fixture::SetUp();
    // The real notices, not the recorder.
    Halloween2020WindowsInstall::Install();
  }
  // Turns seconds into frames at 60 a second. The added 0.5 rounds to the nearest frame, as the
  // cast alone would cut the fraction off: 1.1 s gives 66 frames, 0.5 s gives 30.
  static void Seconds(double s) { Step(static_cast<int>(s * 60 + 0.5)); }
  static std::string TextOf(engine::GameObject* root, const std::string& path) {
    engine::GameObject* node = root->Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }
};

// Captures the log while it lives: a sound asked for shows as its missing clip's warning.
struct SoundLog {
  // The log member is declared before saved, so it already exists when the body hands it to the
  // engine. The previous handler is read before it is replaced, and the destructor puts it back,
  // so the capture lasts exactly as long as the enclosing block.
  SoundLog() : saved(engine::Debug::Handler()) { engine::Debug::SetHandler(log); }
  ~SoundLog() { engine::Debug::SetHandler(saved); }
  std::shared_ptr<testsupport::CapturingLogHandler> log = std::make_shared<testsupport::CapturingLogHandler>();
  std::shared_ptr<engine::LogHandler> saved;
};

// The current level is the one after the last finished: FinishedLevelId 2 makes the window show
// level 3. The expected target is read from the config row instead of being written out, so a
// change of the table's value does not break the test.
TEST_F(Halloween2020WindowsTest, TheStartWindowShowsTheCurrentLevelAndItsMapRowsTargets) {
  Record().FinishedLevelId = 2;
  auto* start = Halloween2020StartUIController::Open(true);
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(start->Level());
  EXPECT_EQ(start->Level()->ActivityLevelId(), 3);
  auto row = M().GetCopyConfig(97031);
  ASSERT_TRUE(row);
  EXPECT_EQ(TextOf(start->gameObject(), "ROOT/BgImage/MainGroup/GameModeGroup/Targets/Target1/Text"),
            std::to_string(row->LevelPassValue()));
  EXPECT_NE(TextOf(start->gameObject(), "ROOT/BgImage/TitleGroup/__TitleText").find("3"), std::string::npos);
  // Opening the window reports one level entry, with the level shown, 3, as its first data field.
  auto entries = Ops(BiEventRM9::OPS_EVENT_ACTION_POP_LEVEL_ENTRY);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].data1(), "3");

  // Energy is granted before the click, so play is tried with at least one in hand.
  EnergyModel::Instance()->AddEnergy(1, RMBI::ItemChangeReasonArgs(BiEventRM9::ITEM_CHANGE_REASON_IAP), GetWay::Free);
  start->OnPlayClick();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Halloween2020StartUIController::kPath))
      << "play leaves the window to the scene change";
  EXPECT_TRUE(M().IsGameToMap) << "the lobby reopens the start window after the level";
  EXPECT_TRUE(M().IsGameToMap_worldCheck);
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_LEVEL_PLAY).size(), 1u);
}

// The boosts for a level are the selected ones followed by the streak's, in the order the streak
// gives them, neither sorted nor merged. Here {2} selected and {2, 1} from the streak give {2, 2,
// 1}. The comparison is between vectors, so a change of order fails as surely as a lost duplicate.
TEST_F(Halloween2020WindowsTest, PlayTakesTheSelectedBoostsThenEveryActiveStreakBuff) {
  struct StreakBuffs final : ILevelUiEvents {
    std::vector<BoostTypeEnum> WinStreakActivedBuffs() override { return buffs; }
    std::vector<BoostTypeEnum> buffs;
  } streak;
  streak.buffs = {static_cast<BoostTypeEnum>(2), static_cast<BoostTypeEnum>(1)};
  LevelUiServices::AddEvents(&streak);
  auto* start = Halloween2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  ASSERT_NE(start->LevelBoosts(), nullptr);
  start->LevelBoosts()->SelectedBoosts = {2};
  const std::vector<BoostTypeEnum> boosts = start->PlayBoosts();
  // The services were given the address of a local object, so it has to be taken off the list
  // before it goes out of scope. The boosts have already been collected by then.
  LevelUiServices::RemoveEvents(&streak);
  const std::vector<BoostTypeEnum> expected = {static_cast<BoostTypeEnum>(2), static_cast<BoostTypeEnum>(2),
                                               static_cast<BoostTypeEnum>(1)};
  EXPECT_EQ(boosts, expected) << "a selected boost the streak grants too is listed twice";
}

// The action handed to Open belongs to the close button. The counter shows that it runs exactly
// once, and the half second gives the closing time to finish before the window is looked for.
TEST_F(Halloween2020WindowsTest, TheCloseButtonRunsTheOpenersActionAfterClosing) {
  int closed = 0;
  auto* start = Halloween2020StartUIController::Open(false, [&] { ++closed; });
  ASSERT_NE(start, nullptr);
  start->OnCloseClick();
  Seconds(0.5);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020StartUIController::kPath));
}

// The type given to Open decides both the button's label and what follows the tap: 0 shows the
// play label and goes on to the main window, 1 shows the ok label and just closes.
TEST_F(Halloween2020WindowsTest, TheStartNoticeLeadsIntoTheEventOnlyWhenTheLobbyOpenedIt) {
  struct Case {
    int type;
    const char* label;
    bool main;
  } cases[] = {{0, "&key.UI_button_play", true}, {1, "&key.UI_button_ok", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    windows.clear();
    auto* notice = Halloween2020StartNoticeController::Open(c.type);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(TextOf(notice->gameObject(), "ROOT/BottomGroup/PlayButton/Label"), easter2020ui::Localized(c.label));
    notice->OnPlay();
    Seconds(0.5);
    EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020StartNoticeController::kPath));
    auto* main = Halloween2020MainUIController::Get();
    // Checked in both directions: the main window must be there for type 0 and must be absent for
    // type 1.
    EXPECT_EQ(main != nullptr, c.main) << "the event's main window";
    // The main window is closed before the next round, as one left over from type 0 would be found
    // by Get in the round for type 1 and fail it.
    if (main) main->CloseWindowWithinUIMgr(false, false);
    Step(1);
  }
}

// Follows one open window across the start of the lucky period, then opens another in the reward
// period. The icon component exists before the lucky period begins and is hidden through its
// canvas, so it can appear without the window being reopened.
TEST_F(Halloween2020WindowsTest, TheStartWindowsLuckyDaysIconFollowsTheLuckyPeriodWhileItIsOpen) {
  auto* start = Halloween2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  auto* icon = start->LuckyDaysIcon();
  ASSERT_NE(icon, nullptr) << "made on the double group while the event runs";
  EXPECT_EQ(icon->gameObject(), start->gameObject()->Find("ROOT/BgImage/MainGroup/DoubleGroup"));
  auto* canvas = icon->gameObject()->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_FALSE(canvas->Enabled()) << "before the lucky period";
  // The lucky period starts while the window is open: the icon appears and its time runs.
  now = kStart + 3'600'000 + 60'000;
  Step(2);
  EXPECT_TRUE(canvas->Enabled());
  const std::string first = start->view().TimeTextTextMesh ? start->view().TimeTextTextMesh->text() : "<none>";
  EXPECT_NE(first, "");
  // The clock jumps by 5,000 while 66 frames run, just over the second between two refreshes, so
  // the text must have been written anew from the later time.
  now += 5'000;
  Seconds(1.1);
  EXPECT_NE(start->view().TimeTextTextMesh->text(), first) << "refreshed each second";
  // The first window goes before the clock moves on, so the next Open builds its window under the
  // reward period's rules.
  start->CloseWindowWithinUIMgr(true, false);
  Step();

  // In the reward period the double group hides and no icon is made.
  now = kEnd + 10;
  Step();
  start = Halloween2020StartUIController::Open(false);
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->LuckyDaysIcon(), nullptr);
  EXPECT_FALSE(start->gameObject()->Find("ROOT/BgImage/MainGroup/DoubleGroup")->ActiveSelf());
}

// Both notices keep their type in a static field, so it outlives the window. The start notice sets
// it back to 0 on closing, while the reward-period notice leaves it as the last typed open set it.
TEST_F(Halloween2020WindowsTest, TheNoticesOpenThroughTheEventsWindowBaseAndKeepTheirClassWideType) {
  // The start notice forgets how it was opened when it closes.
  auto* notice = Halloween2020StartNoticeController::Open(1);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(Halloween2020StartNoticeController::m_type, 1);
  EXPECT_EQ(Halloween2020StartNoticeController::Get(), notice);
  notice->OnClose();
  Seconds(0.5);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020StartNoticeController::kPath));
  EXPECT_EQ(Halloween2020StartNoticeController::m_type, 0);

  // The reward-period notice by the base's open (type untouched), and by its own with a type, which stays.
  auto ended = [](int action) {
    // Counts the reported events of one action whose first data field is "ended", so events of the
    // same action from other notices are left out. The comparison adds 1 or 0 to the count.
    int n = 0;
    for (const auto& e : Ops(action)) n += e.data1() == "ended";
    return n;
  };
  // Naming Base reaches the inherited Open, which takes a window type; the class's own Open, which
  // takes the notice type, hides it in an ordinary call.
  auto* end = Halloween2020EndNoticeController::Base::Open(UIWindowType::PopupTip);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->m_WindowType, UIWindowType::PopupTip);
  EXPECT_EQ(ended(15), 0) << "the base's open reports nothing";
  end->OnPlay();
  Seconds(0.5);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020EndNoticeController::kPath));
  // Taps on the button are reported even when the notice came in through the base's open.
  EXPECT_EQ(ended(40), 1);
  end = Halloween2020EndNoticeController::Open(1);
  ASSERT_NE(end, nullptr);
  // The count is 1 and not 2 because the earlier open through the base added nothing.
  EXPECT_EQ(ended(15), 1) << "the open of type 1 is reported";
  end->Hide();
  Seconds(0.5);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020EndNoticeController::kPath));
  EXPECT_EQ(Halloween2020EndNoticeController::m_type, 1) << "never reset";
  // The field is shared by the whole class and closing does not clear it, so the test puts it back
  // to 0 for whatever runs next.
  Halloween2020EndNoticeController::m_type = 0;

  // The lucky-days notice leads into the main window.
  auto* chase = Halloween2020ChaseNoticeController::Open(UIWindowType::PopupTip);
  ASSERT_NE(chase, nullptr);
  chase->OnPlay();
  Seconds(0.5);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020ChaseNoticeController::kPath));
  EXPECT_NE(Halloween2020MainUIController::Get(), nullptr);
}

// The button is built by hand from its layout, without a window or the lobby around it. An empty
// list of missing paths shows that the binding found all its nodes, and the four view members that
// it found the components.
TEST_F(Halloween2020WindowsTest, TheQuickPlayButtonBindsItsRootAndItsTapOpensTheStartWindow) {
  engine::GameObject* go = engine::Resources::InstantiateLayout(Halloween2020QuickPlayTypes::kLayout);
  ASSERT_NE(go, nullptr);
  auto* quick = go->AddComponent<Halloween2020QuickPlayButtonController>();
  const auto& v = quick->view();
  EXPECT_TRUE(v.MissingPaths().empty());
  EXPECT_TRUE(v.RectTransform && v.Button && v.Image && v.Animator);
  {
    // The capture covers just the tap, and the block ends before the frame in which the start
    // window is looked for.
    SoundLog sounds;
    v.Button->onClick.Invoke();
    EXPECT_FALSE(sounds.log->Contains("sfx_button_s")) << "the tap plays no sound of its own";
  }
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Halloween2020StartUIController::kPath));
  // The object was made outside the window manager, so the test destroys it itself.
  engine::Destroy(go);
}

// The first check opens the start notice and a repeat at the same time is refused. With the clock
// 4,000,000 past kStart the lucky-days notice opens, so having shown the start notice does not
// hold it back.
TEST_F(Halloween2020WindowsTest, TheLobbysNoticeCheckOpensTheRealNoticesOncePerDay) {
  EXPECT_TRUE(M().TryOpenNoticeWindow());
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(Halloween2020StartNoticeController::kPath));
  EXPECT_FALSE(M().TryOpenNoticeWindow());
  now = kStart + 4000 * 1000;
  Step();
  ASSERT_TRUE(M().TryOpenNoticeWindow());
  auto* chase = UIManager::Instance()->GetUIWindow<Halloween2020ChaseNoticeController>();
  ASSERT_NE(chase, nullptr);
  // The odd spellings in this path are the layout's own node names. Find matches names, so
  // correcting them here alone would lose the node.
  EXPECT_EQ(TextOf(chase->gameObject(), "ROOT/BG/DecorateGroup/DoubleImange/Lebel"), "x2");
}

// Takes one button through the running event, a waiting reward, a tap and the end of the reward
// period.
TEST_F(Halloween2020WindowsTest, TheEventButtonShowsWhileTheEventRunsOrPaysOut) {
  engine::GameObject* list = engine::GameObject::Create("List");
  auto* button = Halloween2020ButtonController::Create(list->transform(), false, true);
  ASSERT_NE(button, nullptr);
  Step(2);
  EXPECT_TRUE(button->gameObject()->Find("Root")->ActiveSelf());
  EXPECT_FALSE(TextOf(button->gameObject(), "Root/TimerGroup/__TimerText").empty());
  EXPECT_EQ(button->Key(), "Halloween2020");
  EXPECT_FALSE(button->IsTop());
  // The record changes behind the button's back; the two frames let it notice and show its
  // reminder.
  Record().Level = 2;
  Step(2);
  EXPECT_TRUE(button->gameObject()->Find("Root/__Reminder")->ActiveSelf()) << "a reward waits";
  {
    SoundLog sounds;
    button->OnClick();
    EXPECT_FALSE(sounds.log->Contains("sfx_button_s")) << "the tap plays no sound of its own";
  }
  auto* main = Halloween2020MainUIController::Get();
  ASSERT_NE(main, nullptr) << "the button opens the event's main window";
  main->CloseWindowWithinUIMgr(false, false);
  // At this time the reward period is over as well. The existing button hides its Root but stays
  // in the list, whereas Create makes no new one and returns null, which callers have to expect.
  now = kEnd + 100'000'000 + 10;
  Step(2);
  EXPECT_FALSE(button->gameObject()->Find("Root")->ActiveSelf());
  EXPECT_EQ(Halloween2020ButtonController::Create(list->transform(), false, true), nullptr);
  engine::Destroy(list);
}

}  // namespace
}  // namespace halloween2020test

namespace halloween2020test {
namespace {

// The window can go in two ways. A granted ticket closes it without running the opener's action;
// the close button runs it.
TEST_F(Halloween2020WindowsTest, TheTicketWindowClosesAtOnceWhenTheTicketIsGrantedAndOnlyItsCloseRunsOnClose) {
  int closed = 0;
  auto* buy = Halloween2020BuyController::Open([&] { ++closed; });
  ASSERT_NE(buy, nullptr);
  EXPECT_TRUE(buy->gameObject()->Find("Root/BottomGroup/CostButton")->ActiveSelf());
  EXPECT_FALSE(buy->gameObject()->Find("Root/BottomGroup/__AlreadyActivatedButton")->ActiveSelf());
  EXPECT_EQ(Ops(BiEventRM9::OPS_EVENT_ACTION_POP_GOLDEN_TICKET_PURCHASE).size(), 1u);
  // The ticket is granted through the model and not through the window, so the window has to react
  // to the change by itself.
  M().OnBuyGoldenTicket(Shop(901), "t-1");
  Step(2);
  EXPECT_FALSE(UIManager::Instance()->IsWindowOpen(Halloween2020BuyController::kPath));
  EXPECT_EQ(closed, 0);

  // Both opens add to the same counter, so the final value of 1 also proves that the first
  // window's action did not run late.
  buy = Halloween2020BuyController::Open([&] { ++closed; });
  ASSERT_NE(buy, nullptr);
  EXPECT_TRUE(buy->gameObject()->Find("Root/BottomGroup/__AlreadyActivatedButton")->ActiveSelf());
  buy->OnCloseClick();
  Seconds(0.5);
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace halloween2020test

namespace halloween2020test {
namespace {

// The event button's coins and its own guide on the lobby's list.
class Halloween2020ButtonTest : public Halloween2020WindowsTest {
 protected:
  // The button is created after the base has set up the event, because Create returns null when
  // the event is not there to show. The two frames let the button settle before a test looks at
  // it.
  void SetUp() override {
    Halloween2020WindowsTest::SetUp();
    list = engine::GameObject::Create("List");
    button = Halloween2020ButtonController::Create(list->transform(), false, true);
    ASSERT_NE(button, nullptr);
    Step(2);
  }
  void TearDown() override {
    // The button hangs under this list and goes with it. One more frame runs before the base takes
    // down the rest.
    engine::Destroy(list);
    Step();
    Halloween2020WindowsTest::TearDown();
  }
  // Reads the node's own active flag and not its parents', and counts a missing node as not shown.
  bool Shown(const std::string& path) const {
    engine::GameObject* node = button->gameObject()->Find(path);
    return node && node->ActiveSelf();
  }
  // Sends the coins through the dispatcher, so the tests also cover the button's subscription to
  // the event.
  static void FlyCoins(int count) {
    auto e = std::make_shared<ui::EventHalloween2020CoinsFly>();
    e->count = count;
    EventDispatcher::Instance()->DispatchEvent(e);
  }
  // The result says whether the guide was accepted, not that it is already running: an accepted
  // one starts after a short delay.
  static bool StartGuide(IMainUIScrollListButton* b) {
    return LobbyButtonServices::Guides().TryStartButtonOwnGuide(
        static_cast<int>(MainUICommonButtonListController::ButtonType::Halloween2020), b);
  }
  engine::GameObject* list = nullptr;
  Halloween2020ButtonController* button = nullptr;
};

// The sign is always written, so zero shows as "+0" and a loss keeps its minus.
TEST_F(Halloween2020ButtonTest, FlownCoinsShowTheirSignedCountForTheLengthOfTheAppearAnimation) {
  struct Case {
    int count;
    const char* text;
  } cases[] = {{5, "+5"}, {-3, "-3"}, {0, "+0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    FlyCoins(c.count);
    Step(2);
    EXPECT_EQ(TextOf(button->gameObject(), "Root/AddQuantityText"), c.text);
    EXPECT_TRUE(Shown("Root/AddQuantityText"));
    EXPECT_TRUE(Shown("Root/IconImageGroup"));
    // With the two frames before it this makes 50 frames, about 0.83 s, and the text must still be
    // there. The next wait brings it to 74 frames, about 1.23 s, and it must be gone. The
    // animation has to end between the two, and each round leaves the nodes hidden for the next.
    Seconds(0.8);
    EXPECT_TRUE(Shown("Root/AddQuantityText")) << "while the animation plays";
    Seconds(0.4);
    EXPECT_FALSE(Shown("Root/AddQuantityText"));
    EXPECT_FALSE(Shown("Root/IconImageGroup"));
  }
}

// Follows the guide from being accepted, through its delay and its touch, to being finished. A
// finished step is remembered, so the same button cannot start it again.
TEST_F(Halloween2020ButtonTest, ItsGuideStartsOnceWhileTheEventRunsAndItsTouchOpensTheEvent) {
  WorldGuideManager& guide = *WorldGuideManager::Instance();
  ASSERT_TRUE(StartGuide(button));
  EXPECT_FALSE(guide.IsRunning) << "it waits 0.3 s";
  // 24 frames, a little more than the 0.3 s delay.
  Seconds(0.4);
  ASSERT_TRUE(guide.IsRunning);
  EXPECT_EQ(guide.CurrentStep, Halloween2020ButtonController::kGuideStep);
  // The touch is given to the guide manager and not to the button. Reported as within the mask, it
  // both runs the button's click and finishes the step.
  guide.OnTouchMaskEvent(GGTouchMaskEnum::Within, {0, 0}, {0, 0});
  Step(2);
  EXPECT_NE(Halloween2020MainUIController::Get(), nullptr) << "the touch runs the button's click";
  EXPECT_TRUE(guide.IsFinished(Halloween2020ButtonController::kGuideStep));
  EXPECT_EQ(Ops(36).size(), 1u) << "the guide's analytics";
  EXPECT_FALSE(StartGuide(button)) << "a finished step";
}

// Two separate refusals: a button type other than this event's, even when it comes with this
// event's button, and the right type once the event has gone into its reward period.
TEST_F(Halloween2020ButtonTest, NoGuideInTheRewardPeriodNorForAnotherButton) {
  EXPECT_FALSE(LobbyButtonServices::Guides().TryStartButtonOwnGuide(
      static_cast<int>(MainUICommonButtonListController::ButtonType::Christmas2020), button));
  now = kEnd + 10;
  Step(2);
  // The rest depends on the reward period having begun, so the test stops here if the clock did
  // not bring the model to state 2.
  ASSERT_EQ(M().state(), 2);
  EXPECT_TRUE(Shown("Root")) << "the button stays in the reward period";
  EXPECT_FALSE(StartGuide(button));
  // Waits past the 0.3 s delay, so a guide that was scheduled in spite of the refusal would be
  // running by now.
  Seconds(0.4);
  EXPECT_FALSE(WorldGuideManager::Instance()->IsRunning);
}

}  // namespace
}  // namespace halloween2020test

namespace halloween2020test {
namespace {

// The album reaches the event through two function hooks that Install fills. One says whether the
// event is open, the other opens its main window.
TEST_F(Halloween2020WindowsTest, TheAlbumsWayBackOpensTheEventsMainWindowAsAPopupKeepingHowItWasFirstOpened) {
  auto& hooks = AlbumEventHooks::Instance();
  ASSERT_TRUE(hooks.halloween2020Opened);
  ASSERT_TRUE(hooks.openHalloween2020Main);
  EXPECT_TRUE(hooks.halloween2020Opened());
  // Set to true beforehand, so that an open which treated the way back as a new one and wrote the
  // flag would show.
  Halloween2020MainUIController::m_isAuto = true;
  hooks.openHalloween2020Main();
  Step();
  auto* main = Halloween2020MainUIController::Get();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->m_WindowType, UIWindowType::PopupTip);
  EXPECT_TRUE(Halloween2020MainUIController::m_isAuto) << "the way back is not a new opening";
  // The flag is class-wide, so it is put back before the test goes on.
  Halloween2020MainUIController::m_isAuto = false;
  UIManager::Instance()->CloseAllWindows(true);
  Step();
  Halloween2020WindowsInstall::Uninstall();
  EXPECT_FALSE(hooks.openHalloween2020Main) << "the album only closes once the event is gone";
  // Leaves the test in the state that SetUp gave it, with the hooks filled again.
  Halloween2020WindowsInstall::Install();
}

// Each row names a layout, one child in it and a function that attaches the controller and returns
// its view. A layout may serve several controllers and a controller several layouts, so the same
// name can stand in more than one row.
TEST_F(Halloween2020WindowsTest, EveryWindowBindsItsLayoutAndAMissingChildFailsTheBindNamingIt) {
  using windowbindtest::Attach;
  // Paths are matched against the layouts' node names, with prefixes such as "__" and "**" being
  // part of the name. A window without a row is not covered by this test.
  const windowbindtest::MissingChildCase cases[] = {
      {"Halloween2020/Halloween2020StartUI", "ROOT/BgImage/MainGroup/DoubleGroup",
       Attach<Halloween2020StartUIController>},
      {"Halloween2020/Halloween2020StartUI", "ROOT/BgImage/BottomGroup/__PlayButton",
       Attach<Halloween2020LevelRetryController>},
      {"Halloween2020/Halloween2020Notice", "ROOT/BottomGroup/PlayButton", Attach<Halloween2020StartNoticeController>},
      {"Halloween2020/Halloween2020DoubleRewardNotice", "ROOT/BG/DecorateGroup/DoubleImange/Lebel",
       Attach<Halloween2020ChaseNoticeController>},
      {"Halloween2020/Halloween2020ShowtimeNotice", "WinStreakNotice/UI_TOP/close",
       Attach<Halloween2020EndNoticeController>},
      {"Halloween2020/Halloween2020GoldenCouponActiveNotice", "Root/BottomGroup/__AlreadyActivatedButton",
       Attach<Halloween2020BuyController>},
      {"Halloween2020/Halloween2020LevelCompletedUI", "LevelCompletedUI/UI/MiddleBG/__Target2",
       Attach<Halloween2020LevelCompletedUIController>},
      {"Halloween2020/Halloween2020LevelFailedUI", "LevelFailedUI/Button/RetryButton",
       Attach<Halloween2020LevelFailedUIController>},
      {"Halloween2020/Halloween2020Moreguest", "Moreguest/MinUI/CloseButton", Attach<Halloween2020MoreguestController>},
      {"Halloween2020/Halloween2020DiscontinueWarning", "ROOT/BottomGroup/ExitButton",
       Attach<Halloween2020DiscontinueWarningController>},
      {"Halloween2020/Halloween2020PuzzleBuy", "ROOT/__ContentGroup/ThanksgivingGalleryCell7",
       Attach<Halloween2020PuzzleBuyController>},
      {"Halloween2020/Halloween2020GiftReward", "ROOT/MiddleGroup/RewardGroup/**Reward6",
       Attach<Halloween2020GiftRewardController>},
      {"Halloween2020/Halloween2020MainHelp", "ROOT/BottomGroup/DescriptionText",
       Attach<Halloween2020MainHelpController>},
      {"Halloween2020/Halloween2020LackOfResources", "ROOT/MiddleGroup/__ToLevel",
       Attach<Halloween2020LackOfResourcesController>},
      {"Halloween2020/Halloween2020LackOfResources", "ROOT/MiddleGroup/ToShop/ContentGroup/__LackOfQuantityText2",
       Attach<Halloween2020LackOfResourcesController>},
      {"Halloween2020/Halloween2020Button", "Root/__Reminder",
       [](engine::GameObject* root) -> const CodeGenView* {
         // This lambda captures nothing and does the attaching itself, returning the address of a
         // view held by the new component. The pointer is good for as long as that component
         // lives.
         return &root->AddComponent<Halloween2020ButtonController>()->view();
       }},
      {"Halloween2020/Halloween2020TokenStore", "Root/TimerGroup/TimerText", Attach<Halloween2020LevelUpBuyController>},
      // The get-reward window binds the children of the form its layout is.
      {"Halloween2020/Halloween2020GetReward", "Content", Attach<Halloween2020GetRewardController>},
      {"Halloween2020/Halloween2020BoxGetReward", "QuitButton", Attach<Halloween2020GetRewardController>},
      // The home screen binds the hubs' shared view and its own children.
      {"Halloween2020/Halloween2020MainUI", "ROOT/BackgroundImage/MainUIFrontCell/GoldPassGroup",
       Attach<Halloween2020MainUIController>},
      {"Halloween2020/Halloween2020MainUI", "ROOT/BackgroundImage/LevelProgressGroup/EXPHelpButton",
       Attach<Halloween2020MainUIController>},
      // The ghost countdown and its tips bind theirs as their components wake.
      {"Map97/Halloween2020WarningTime", "__StateIcon1/TimeImage/__TimeText",
       [](engine::GameObject* root) -> const CodeGenView* {
         // The countdown and its tips hand out their view through View with a capital, unlike the
         // event button's view.
         return &root->AddComponent<Halloween2020WarningTimeController>()->View();
       }},
      {"Map97/Halloween2020WarningTimeTips", "HideButton",
       [](engine::GameObject* root) -> const CodeGenView* {
         return &root->AddComponent<Halloween2020WarningTimeTipsController>()->View();
       }},
  };
  // The rows are independent of one another, and the check is given the whole row.
  for (const auto& c : cases) windowbindtest::ExpectTheBindFailsWithoutTheChild(c);
}

}  // namespace
}  // namespace halloween2020test
