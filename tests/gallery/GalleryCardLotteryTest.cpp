// The card-pack window: a purchase of several packs shown one after the other
// (badge count-down, fast-forward, the next pack 0.1 s after a tap), the guide
// packs first, the lock while a purchase shows, and the opening show's badge
// and idle hint.
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/AudioManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryInstall.h"
#include "gallery/GalleryUtils.h"
#include "gallery/ui/CardPackWorldToggles.h"
#include "gallery/ui/CardPackageShowGroupWorldController.h"
#include "gallery/ui/GalleryCardLotteryResultController.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "sdk/AudioManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "gallery/GalleryGuides.h"
#include "gallery/ui/GalleryCardsShelfController.h"
#include "ui/UIManager.h"
#include "ui/widgets/ScrollViewScrollToTarget.h"

namespace gallerytest {
namespace {

using Window = GalleryCardLotteryResultController;

// Drives the card-pack window through its own calls and reads back what it shows. A purchase
// starts in OnBtnOpen, which charges the coins and locks the window. Each pack then opens after a
// short wait; one OnTap fast-forwards it and a later one moves on, until the lock lifts and the
// summary comes up. Time passes only through Step and StepUntil, so each timing check is a count
// of 1/60 s frames. The tests share the fixture's model and coins, and whether OpenGuidePacks ran
// before Open decides which pack the window offers first.
class GalleryCardLotteryWindowTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    UIRoot::Instance();
  }
  static std::shared_ptr<Config::CardBagConfig> RegularPack() { return Configs()->GetCardBagConfig(1); }
  // Records packs 101 and 102 as already opened, so the window offers regular pack 1. A test that
  // skips this call gets guide pack 101 first, even though Open passes the regular pack to Init.
  static void OpenGuidePacks() {
    for (int id : {101, 102}) Model()->SaveGuideLotteryPackage(id);
  }
  // Uses EXPECT because gtest's ASSERT macros need a function returning void. The result can
  // therefore be null, and callers assert on it before using it.
  static Window* Open(int times) {
    auto* w = UIManager::Instance()->OpenWindow<Window>(Window::kPath, UIWindowType::PopupTip);
    EXPECT_TRUE(w);
    if (w) w->Init(RegularPack(), times, false, 1);
    return w;
  }
  static bool IsOpen() { return UIManager::Instance()->IsWindowOpen(Window::kPath); }
  // Reads the object's own active flag, not that of its parents. A path that finds nothing also
  // gives false, so only a true result proves that the child exists.
  static bool Shown(Window* w, const char* path) {
    auto* t = w->transform()->Find(path);
    return t && t->gameObject()->ActiveSelf();
  }
  static float Speed(Window* w) { return w->Show()->GetAnimator()->Speed(); }
  // Frames of 1/60 s until the condition holds (at most `limit` frames).
  template <class F>
  static bool StepUntil(F f, int limit = 600) {
    // The condition is tested before each frame and once more after the last. A condition that
    // already holds costs no frame, while a limit of 30 allows 31 checks over 30 frames, or 0.5 s.
    for (int i = 0; i < limit; ++i) {
      if (f()) return true;
      Step();
    }
    return f();
  }
};

TEST_F(GalleryCardLotteryWindowTest, FivePacksOpenOneAfterAnotherWithTheBadgeCountingDown) {
  OpenGuidePacks();
  const int price = RegularPack()->ItemPrice();
  // At a price of 0 the coin check below would pass whether or not the purchase was charged.
  ASSERT_GE(price, 1);
  // The odd 7 shows that exactly five packs are paid for: at a price of 100, the 507 coins must
  // drop to 7.
  SetCoins(5 * price + 7);
  auto* w = Open(5);
  ASSERT_TRUE(w && w->Show());
  EXPECT_TRUE(Shown(w, "Root/ButtonGroup/__GetButton"));
  EXPECT_FALSE(Shown(w, "Root/ButtonGroup/__FreeButton"));

  w->OnBtnOpen();
  // The whole purchase is paid at once, before the first pack has opened.
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 7);
  EXPECT_TRUE(w->IsLockState());
  EXPECT_FALSE(Shown(w, "Root/ButtonGroup/__GetButton"));
  w->OnCloseClick();
  EXPECT_TRUE(IsOpen());  // refused while the purchase shows

  // The badge shows how many packs are left, the current one included, but a count of 1 is not
  // shown. The last pack therefore reads 0 instead of 1.
  const std::vector<int> badges{5, 4, 3, 2, 0};
  for (std::size_t pack = 0; pack < badges.size(); ++pack) {
    SCOPED_TRACE(pack);
    // The pack opens 0.1 s after the purchase or the tap, not at once.
    EXPECT_FALSE(w->IsOpening());
    // The 0.1 s wait is about 6 frames, so 30 leave ample room. Stopping here on failure keeps the
    // checks below from reading a pack that never opened.
    ASSERT_TRUE(StepUntil([&] { return w->IsOpening(); }, 30));
    EXPECT_EQ(w->Show()->ShownTimes(), badges[pack]);
    EXPECT_EQ(w->Cells().size(), 5u);
    // True means a tap would still fast-forward this pack. The tap below turns it false, while the
    // animator's speed stays raised until the fast part ends.
    EXPECT_TRUE(w->IsSpeedUp());
    EXPECT_EQ(Speed(w), 1.0f);
    // A tap fast-forwards; the fifth card's event ends the fast part.
    w->OnTap();
    EXPECT_EQ(Speed(w), Window::kFastSpeed);
    EXPECT_FALSE(w->IsSpeedUp());
    EXPECT_TRUE(w->IsOpening());
    // The loop waits for normal speed before it taps again, so the second tap counts as moving on
    // and not as another fast-forward.
    ASSERT_TRUE(StepUntil([&] { return Speed(w) == 1.0f; }, 60));
    // The next tap moves on.
    w->OnTap();
  }
  // The tap on the fifth pack has no pack to follow it, so it ends the purchase and lifts the lock
  // instead.
  ASSERT_TRUE(StepUntil([&] { return !w->IsLockState(); }, 30));
  EXPECT_EQ(w->LastPurchase().size(), 5u);
  for (const auto& pack : w->LastPurchase()) EXPECT_EQ(pack.size(), 5u);
  EXPECT_TRUE(Shown(w, "Root/ButtonGroup/__GetButton"));
  // The summary counts the purchase and ignores a close within 0.8 s.
  auto* summary = w->Summary();
  ASSERT_TRUE(summary);
  EXPECT_TRUE(summary->gameObject()->ActiveSelf());
  // Recounts the purchase from the drawn cards, to compare with the summary's own totals. Cards
  // not owned before count as new, and positive debris is added up: two new cards and one
  // duplicate worth 15 give 2 and 15.
  int fresh = 0, chips = 0;
  for (const auto& pack : w->LastPurchase())
    for (const auto& card : pack) fresh += !card.HaveBeenOwned, chips += card.Debris > 0 ? card.Debris : 0;
  EXPECT_EQ(summary->NewCardNum(), fresh);
  EXPECT_EQ(summary->CardChip(), chips);
  summary->OnCloseClick();
  EXPECT_TRUE(summary->gameObject()->ActiveSelf());
  // 50 frames are about 0.83 s, just past the 0.8 s during which a close is ignored.
  Step(50);
  summary->OnCloseClick();
  EXPECT_FALSE(summary->gameObject()->ActiveSelf());
  // The same call was refused during the purchase; with the lock gone it closes the window.
  w->OnCloseClick();
  EXPECT_FALSE(IsOpen());
}

// Hands made-up packs straight to the summary, so no coins, draws or guide packs are involved.
TEST_F(GalleryCardLotteryWindowTest, TheSummaryShowsOnlyWhatThePurchaseGave) {
  auto* w = Open(1);
  ASSERT_TRUE(w && w->Summary());
  auto* summary = w->Summary();
  // No purchase brings the summary up here, so the test activates it by hand before the first
  // Init.
  summary->gameObject()->SetActive(true);
  const auto card = Configs()->CardConfigs.front();
  // Both entries use the same card. Only the owned flag and the debris tell a new card from a
  // duplicate.
  const GalleryLotteryModel fresh{card, false, 0};
  const GalleryLotteryModel dup{card, true, 15};
  struct Case {
    const char* name;
    std::vector<GalleryCardLotterySummaryController::Pack> packs;
    bool cell1, cell2;
    const char* text1;
    const char* text2;
  };
  // Totals run across packs: three duplicates of 15 in two packs give X45. A cell whose total is
  // zero is hidden, yet its text is still written as X0.
  for (const Case& c : {Case{"duplicates only", {{dup, dup}, {dup}}, false, true, "X0", "X45"},
                        Case{"one new card", {{fresh}}, true, false, "X1", "X0"},
                        Case{"empty packs", {{}, {}}, false, false, "X0", "X0"}}) {
    SCOPED_TRACE(c.name);
    summary->Init(c.packs);
    const std::string cell1 = "Root/GalleryCardLotterySummary/GallerySpinReward/RewardGroup/GalleryCardLotterySummaryCell1";
    const std::string cell2 = "Root/GalleryCardLotterySummary/GallerySpinReward/RewardGroup/GalleryCardLotterySummaryCell2";
    EXPECT_EQ(Shown(w, cell1.c_str()), c.cell1);
    EXPECT_EQ(Shown(w, cell2.c_str()), c.cell2);
    EXPECT_EQ(w->transform()->Find(cell1 + "/__QuantityText")->gameObject()->GetComponent<engine::Text>()->text(), c.text1);
    EXPECT_EQ(w->transform()->Find(cell2 + "/__QuantityText")->gameObject()->GetComponent<engine::Text>()->text(), c.text2);
    // A close action is held only when at least one reward cell shows, so the empty purchase has
    // none.
    EXPECT_EQ(summary->HasCloseAction(), c.cell1 || c.cell2);
    // Each Init is followed by its own wait, so the close below falls outside the 0.8 s in which
    // it would be ignored.
    Step(50);
    summary->OnCloseClick();
    EXPECT_FALSE(summary->HasCloseAction());
    EXPECT_FALSE(summary->gameObject()->ActiveSelf());
    // The close has just deactivated the summary, so it is shown again for the next case.
    summary->gameObject()->SetActive(true);
  }
}

TEST_F(GalleryCardLotteryWindowTest, DuplicatesShowTheirMarkWhenTheirCardComesOut) {
  OpenGuidePacks();
  // Every card owned: all five drawn cards are duplicates.
  for (const auto& c : Configs()->CardConfigs)
    Model()->SaveCard(c->CardId(), GalleryCardObtainPosition::Achievement, nullptr, false);
  SetCoins(RegularPack()->ItemPrice());
  auto* w = Open(1);
  ASSERT_TRUE(w);
  w->OnBtnOpen();
  ASSERT_TRUE(StepUntil([&] { return w->IsOpening(); }, 30));
  // With no cells the loops below would pass without checking anything.
  ASSERT_FALSE(w->Cells().empty());
  // The repeat flag is set as soon as the pack opens; the visible mark is checked only after the
  // cards have come out.
  for (const auto& cell : w->Cells()) EXPECT_TRUE(cell->doesRepeat);
  // Nobody taps here, so the flag falls when the animation reaches the end of its fast part by
  // itself. At normal speed that takes longer, hence up to 600 frames, or 10 s.
  ASSERT_TRUE(StepUntil([&] { return !w->IsSpeedUp(); }, 600));
  for (const auto& cell : w->Cells()) EXPECT_TRUE(cell->RepeatObj()->ActiveSelf());
}

#ifndef NDEBUG
// Built only when NDEBUG is not defined, as the guard around it says.
TEST_F(GalleryCardLotteryWindowTest, WithTheDebugSwitchOnAPurchaseListsItsDrawsInTheDebugView) {
  OpenGuidePacks();
  SetCoins(2 * RegularPack()->ItemPrice());
  auto* plain = Open(2);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->DebugView()) << "switch off: no debug view";
  // The first window is closed and given a frame, so the next Open makes one that sees the switch
  // turned on.
  plain->CloseWindow(true);
  Step();

  GalleryUtils::debugLottery = true;
  auto* w = Open(2);
  ASSERT_TRUE(w && w->DebugView() && w->DebugText());
  w->OnBtnOpen();
  // The flag is static and would outlast this test. The draws are already listed by now, so
  // turning it off does not change the text read next.
  GalleryUtils::debugLottery = false;
  const std::string text = w->DebugText()->text();
  const std::string head = "CardBag " + std::to_string(RegularPack()->CardBagId());
  std::size_t packs = 0;
  // Counts the pack headings by searching again from one character past each hit. Two packs bought
  // must give two headings.
  for (std::size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) ++packs;
  EXPECT_EQ(packs, 2u) << text;
  // Its button puts it away.
  w->DebugView()->transform()->Find("Button")->gameObject()->GetComponent<engine::Button>()->Press();
  EXPECT_FALSE(w->DebugView()->ActiveSelf());
}
#endif

TEST_F(GalleryCardLotteryWindowTest, GuidePacksGoFirstThenTheWorldsOwnPack) {
  // Guide packs are free, so having no coins proves that opening them charges nothing. It also
  // sets up the refused purchase at the end.
  SetCoins(0);
  auto* w = Open(1);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->ShownPack()->CardBagId(), 101);
  EXPECT_TRUE(Shown(w, "Root/ButtonGroup/__FreeButton"));
  EXPECT_FALSE(Shown(w, "Root/ButtonGroup/__GetButton"));
  EXPECT_FALSE(Shown(w, "Root/__WorldSelectGroup"));
  EXPECT_FALSE(Shown(w, "Root/ButtonGroup/__SwitchGroup"));
  // Both guide packs are offered in turn by the same window, each as a purchase of its own: the
  // lock must lift before the next one can be opened.
  for (int guide : {101, 102}) {
    SCOPED_TRACE(guide);
    ASSERT_EQ(w->ShownPack()->CardBagId(), guide);
    w->OnBtnOpen();
    ASSERT_TRUE(StepUntil([&] { return w->IsOpening(); }, 30));
    w->OnTap();
    // The tap itself clears this flag, so the wait normally takes no frame and the second tap
    // follows straight away, without waiting for normal speed.
    ASSERT_TRUE(StepUntil([&] { return !w->IsSpeedUp(); }, 60));
    w->OnTap();
    ASSERT_TRUE(StepUntil([&] { return !w->IsLockState(); }, 30));
  }
  EXPECT_TRUE(Model()->IsCardBagFreeEnd());
  // The world's regular pack, never a guide pack of that world again.
  EXPECT_EQ(w->ShownPack()->CardBagId(), 1);
  EXPECT_EQ(w->WorldId(), 1);
  EXPECT_TRUE(Shown(w, "Root/ButtonGroup/__GetButton"));
  EXPECT_TRUE(Shown(w, "Root/ButtonGroup/__SwitchGroup"));
  // Without coins for it nothing is drawn and the window stays idle.
  w->OnBtnOpen();
  EXPECT_FALSE(w->IsLockState());
  // Half a second covers the 0.1 s opening delay, so a pack that was merely late would be caught
  // here.
  Step(30);
  EXPECT_FALSE(w->IsOpening());
  EXPECT_EQ(CoinModel::Instance()->CoinNumber(), 0);
}

TEST_F(GalleryCardLotteryWindowTest, TheShowsBadgeHintAndLayoutWorld) {
  OpenGuidePacks();
  auto* w = Open(1);
  ASSERT_TRUE(w && w->Show());
  auto* show = w->Show();
  engine::Transform* badge = show->transform()->Find("Root/WorldPackageGroup/__MultipleImage");
  ASSERT_TRUE(badge);
  // Covers both ends of the visible range 2 to 5 and values on either side. Outside it the badge
  // is hidden and ShownTimes reads 0, so 6 is not cut down to 5.
  for (int times : {-1, 0, 1, 2, 5, 6}) {
    SCOPED_TRACE(times);
    show->SetLeftTimes(times);
    const bool shown = times >= 2 && times <= 5;
    EXPECT_EQ(badge->gameObject()->ActiveSelf(), shown);
    EXPECT_EQ(show->ShownTimes(), shown ? times : 0);
  }
  // World 0, meaning no world chosen, falls back to the layout of world 1.
  for (int world : {0, 1}) EXPECT_EQ(CardPackageShowGroupWorldController::LayoutWorld(world), 1);
  EXPECT_EQ(CardPackageShowGroupWorldController::LayoutWorld(2), 2);
  EXPECT_TRUE(show->IsSameWorld(1));

  // The hint comes up 3 s after the fifth card's event; playing a state hides it.
  show->OnCardAppear4();
  // 170 frames are about 2.83 s and the 20 more below make 3.17 s, which brackets the 3 s delay
  // from both sides.
  Step(170);
  EXPECT_FALSE(show->IdleHintShown());
  Step(20);
  EXPECT_TRUE(show->IdleHintShown());
  show->PlayAnimator(CardPackageShowGroupWorldController::AnimatorState::Loop);
  EXPECT_FALSE(show->IdleHintShown());
  // Played within the 3 s, the hint never comes.
  show->OnCardAppear4();
  // The state is played after 1 s, while the hint is still pending. The 200 frames that follow run
  // well past the moment it was due.
  Step(60);
  show->PlayAnimator(CardPackageShowGroupWorldController::AnimatorState::Loop);
  Step(200);
  EXPECT_FALSE(show->IdleHintShown());
}

TEST_F(GalleryCardLotteryWindowTest, TheShopPanelsCardPackTabOpensTheWindowOnItsRowAndStepsTheRows) {
  OpenGuidePacks();
  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  // Here the panel opens the window, so the test looks it up by path instead of calling Open.
  panel->SetSelectedShopType(Config::Gallery::GalleryShopType::CardBag, 1);
  auto* w = UIManager::Instance()->GetUIWindow<Window>(Window::kPath);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->ShownPack()->CardBagId(), 1);
  EXPECT_EQ(w->BuyTimes(), 1);  // the first row sells one pack
  w->OnIncreaseSelectedIndex();
  // The two rows sell 1 and 10 packs, so a second step returns to the first.
  EXPECT_EQ(w->BuyTimes(), 10);
  w->OnIncreaseSelectedIndex();  // wraps
  EXPECT_EQ(w->BuyTimes(), 1);
  // A purchase in progress holds the panel open.
  SetCoins(RegularPack()->ItemPrice());
  // The lock belongs to the card window, but the panel reports it too and refuses its own close
  // while it lasts.
  w->OnBtnOpen();
  EXPECT_TRUE(panel->IsLockState());
  panel->OnBtnClose();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen(GalleryFunctionsListPanelController::kPath));
}

TEST_F(GalleryCardLotteryWindowTest, ClosingRaisesTheClosedEvent) {
  // The handler stores the event type in the fixture's list, which Heard then filters by name.
  EventDispatcher::Instance()->AddEventListener(GalleryEventNames::kLotteryClosed,
                                                [this](BaseEvent& e) { heard.push_back(e.type); });
  auto* w = Open(1);
  ASSERT_TRUE(w);
  w->OnCloseClick();
  Step();
  // Delivery runs before the count, and the count must be exactly one: a close that raised the
  // event twice would fail as well.
  Deliver();
  EXPECT_EQ(Heard(GalleryEventNames::kLotteryClosed).size(), 1u);
}

TEST_F(GalleryCardLotteryWindowTest, TheWorldSelectorTopBarAndInformationPanel) {
  OpenGuidePacks();
  auto* w = Open(1);
  ASSERT_TRUE(w);
  // One toggle per world that sells a pack, on for the selected world.
  ASSERT_EQ(w->WorldToggles().size(), 1u);
  auto* toggle = w->WorldToggles().front()->gameObject()->GetComponent<engine::Toggle>();
  EXPECT_TRUE(toggle->IsOn());
  // The coming-soon tile comes last.
  auto* content = w->transform()->Find("Root/__WorldSelectGroup/Root/__ScrollView/Viewport/__Content");
  ASSERT_TRUE(content);
  // One world toggle plus the tile make two children, so a tile added twice or a leftover toggle
  // would show.
  ASSERT_EQ(content->ChildCount(), 2);
  EXPECT_TRUE(content->GetChild(1)->gameObject()->GetComponent<WorldCommingSoonController>());
  // The bar shows coins and blue fragments only.
  ASSERT_TRUE(w->TopBar());
  // The flags are compared for equality, so one extra item on the bar fails as surely as a missing
  // one.
  EXPECT_EQ(w->TopBar()->Visible(), GalleryTopUIController::Coin | GalleryTopUIController::DebrisBlue);
  // The fold button unfolds and folds; a purchase folds it too.
  w->OnFoldButtonClick();
  EXPECT_TRUE(w->SelectWorldOpened());
  w->OnFoldButtonClick();
  EXPECT_FALSE(w->SelectWorldOpened());
  w->OnFoldButtonClick();
  // The selector was unfolded again just above; otherwise the purchase would have nothing to fold.
  SetCoins(RegularPack()->ItemPrice());
  w->OnBtnOpen();
  EXPECT_FALSE(w->SelectWorldOpened());
  // The information panel shows the pack sold now.
  w->OnInfoClick();
  Step();
  EXPECT_TRUE(UIManager::Instance()->IsWindowOpen("Gallery/GalleryCardInformationPanel"));
}

TEST_F(GalleryCardLotteryWindowTest, AWorldSwitchedOnThroughItsToggleFromAnotherPlaysTheSwitchSound) {
  // A switch clip the toggle can play, in the downloaded root.
  if (engine::Resources::DownloadedRoot().empty())
    engine::Resources::SetDownloadedRoot(std::filesystem::path(::testing::TempDir()) / "gallery_switch_sound");
  const auto root = engine::Resources::DownloadedRoot();
  std::filesystem::create_directories(root / "Audios" / "Sound");
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before LoadAudio reads it. The 0.5 s length decides how long the sound plays below.
  std::ofstream(root / "Audios" / "Sound" / "sfx_button_switch_cardbag.json") << "{\"length\": 0.5}";
  const auto clip = AudioManager::LoadAudio(AudioManager::AudioType::SOUND, "sfx_button_switch_cardbag");
  ASSERT_TRUE(clip);
  // Looks the sound up afresh on each call. No audio for the clip counts as not playing.
  auto playing = [&] {
    auto audio = CorvaneKit::Audio::AudioManager::GetSoundAudio(clip);
    return audio && audio->playing();
  };
  OpenGuidePacks();
  // From no world to world 1: the toggle goes on while the window still names no world.
  auto* w = Open(1);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->WorldId(), 1);
  EXPECT_TRUE(playing());
  // 60 frames are 1 s, twice the clip's length. The sound must have ended, or the last check could
  // not tell an old sound from a new one.
  Step(60);
  ASSERT_FALSE(playing());
  // The world already selected: its toggle is on, nothing switches.
  w->SelectWorldId(1, false);
  EXPECT_FALSE(playing());
}

TEST_F(GalleryCardLotteryWindowTest, TheWindowItsSummaryAndEveryWorldsShowAreBoundThroughTheirViews) {
  OpenGuidePacks();
  auto* w = Open(1);
  ASSERT_TRUE(w && w->Show());
  EXPECT_TRUE(w->View().MissingPaths().empty());
  EXPECT_TRUE(w->View().GalleryCardLotterySummaryView.MissingPaths().empty());
  EXPECT_TRUE(w->Show()->View().MissingPaths().empty());
  // The summary binds its own view when it first shows, over the layout the window's binding nests.
  ASSERT_TRUE(w->Summary());
  w->Summary()->gameObject()->SetActive(true);
  EXPECT_TRUE(w->Summary()->View().MissingPaths().empty());
  // Both bindings must reach the very same text object, not two objects with equal content.
  EXPECT_EQ(w->Summary()->View().__QuantityTextTextMesh_7b1e04c9.Get(),
            w->View().GalleryCardLotterySummaryView.__QuantityTextTextMesh_7b1e04c9.Get());
  // The second world's layout carries the same children.
  engine::GameObject* parent = w->View().__CardPackageShowGroupTransform->gameObject();
  engine::GameObject* world2 = engine::Resources::InstantiateLayout("UI/GalleryCardPackage/CardPackageShowGroupWorld2", parent);
  ASSERT_TRUE(world2);
  auto* show2 = world2->AddComponent<CardPackageShowGroupWorldController>();
  EXPECT_TRUE(show2->View().MissingPaths().empty());
  ASSERT_EQ(show2->GetPlaceHolders().size(), 5u);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(show2->GetPlaceHolders()[i].Get(), world2->transform()->Find("5Cards/__placeholder" + std::to_string(i))->gameObject()) << i;

  // A layout without a card slot fails its binding, logged with the layout and the path.
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto previous = engine::Debug::Handler();
  // The log handler is global, so the previous one is kept and put back right after the component
  // is added. Only the messages of this binding are captured.
  engine::Debug::SetHandler(log);
  engine::GameObject* broken = engine::Resources::InstantiateLayout("UI/GalleryCardPackage/CardPackageShowGroupWorld1", parent);
  ASSERT_TRUE(broken);
  // The slot is taken out before the component is added, because adding it is what binds the
  // paths.
  broken->transform()->Find("5Cards/__placeholder3")->SetParent(nullptr);
  auto* show3 = broken->AddComponent<CardPackageShowGroupWorldController>();
  engine::Debug::SetHandler(previous);
  // One entry per field bound at that path.
  EXPECT_EQ(show3->View().MissingPaths(), (std::vector<std::string>{"5Cards/__placeholder3", "5Cards/__placeholder3"}));
  EXPECT_TRUE(log->Contains("CardPackageShowGroupWorld1")) << (log->entries.empty() ? "" : log->entries.front().second);
  EXPECT_TRUE(log->Contains("lacks \"5Cards/__placeholder3\""));
  // The missing slot stays in the list as an empty reference, so the others keep their positions.
  EXPECT_FALSE(show3->GetPlaceHolders()[3].Get());
}

TEST_F(GalleryCardLotteryWindowTest, TheRowAnimatorsTextEventTheCloseOperationsAndGet) {
  OpenGuidePacks();
  EXPECT_EQ(Window::Get(), nullptr);
  auto* w = Open(5);
  ASSERT_TRUE(w && w->Show());
  EXPECT_EQ(Window::Get(), w);
  // The row child's clips reach the window through the event component.
  auto* events = w->transform()->Find("Root/GalleryCardLotteryResult")->gameObject()->GetComponent<GalleryCardLotteryResultAnimationEvent>();
  ASSERT_TRUE(events);
  // Clears the badge first, so the 5 read below can only come from the event.
  w->Show()->SetLeftTimes(-1);
  engine::AnimationEvent text;
  text.function = "Text";
  // Sent to the row child, not to the window, so the check covers the path from the clip's event
  // through the component to the show.
  EXPECT_TRUE(engine::AnimationEvents::Send(events->gameObject(), text));
  EXPECT_EQ(w->Show()->ShownTimes(), 5);
  // The three close operations play the show's close state; two of them say how.
  struct Case {
    // Holds each operation as a pointer to a member, so one loop body can call all three on the
    // same window.
    const char* name;
    void (Window::*op)();
    Window::CloseType type;
  };
  for (const Case& c : {Case{"close", &Window::OnBtnClose, Window::CloseType::None},
                        Case{"next", &Window::OnBtnNext, Window::CloseType::Next},
                        Case{"lottery", &Window::OnBtnLottery, Window::CloseType::Lottery}}) {
    SCOPED_TRACE(c.name);
    // Leaves the close state between cases; otherwise the second and third would find it already
    // set by the one before.
    w->Show()->PlayAnimator(CardPackageShowGroupWorldController::AnimatorState::Loop);
    (w->*c.op)();
    EXPECT_EQ(w->Show()->GetAnimator()->CurrentState(), "CardPackageShowGroupWorld1_ClosePackage");
    // The plain close names no type, so what LastCloseType holds after it is left unchecked.
    if (c.type != Window::CloseType::None) {
      EXPECT_EQ(w->LastCloseType(), c.type);
    }
  }
  w->OnCloseClick();
  // Get is checked a frame after the close and must no longer return the old window.
  Step();
  EXPECT_EQ(Window::Get(), nullptr);
}

TEST_F(GalleryCardLotteryWindowTest, TheIdleHintSwingsBackAndForthForever) {
  OpenGuidePacks();
  auto* w = Open(1);
  ASSERT_TRUE(w && w->Show());
  engine::Transform* hint = w->Show()->transform()->Find("IdleImage");
  ASSERT_TRUE(hint);
  const engine::Vector3 start = hint->LocalPosition();
  EXPECT_TRUE(w->Show()->IdleSwing().Alive());
  // One leg of the swing takes 36 frames and moves the hint 30 to the right and 50 down in y.
  Step(36);  // 0.6 s: at the far end
  EXPECT_NEAR(hint->LocalPosition().x, start.x + 30, 1.0f);
  EXPECT_NEAR(hint->LocalPosition().y, start.y - 50, 1.5f);
  Step(36);  // and back
  EXPECT_NEAR(hint->LocalPosition().x, start.x, 1.0f);
  EXPECT_NEAR(hint->LocalPosition().y, start.y, 1.5f);
  // Half a leg, 18 frames, puts the hint about halfway out, at 15 of 30. A swing that stopped
  // after one round trip would still be at the start.
  Step(18);  // still going
  EXPECT_NEAR(hint->LocalPosition().x, start.x + 15, 1.5f);
}

TEST_F(GalleryCardLotteryWindowTest, AWorldToggleBeyondTheListsSidesIsScrolledIntoView) {
  OpenGuidePacks();
  auto* w = Open(1);
  ASSERT_TRUE(w && !w->WorldToggles().empty());
  Step();
  auto* scroll = w->View().__ScrollViewTransform->gameObject()->GetComponent<ScrollViewScrollToTarget>();
  ASSERT_TRUE(scroll);
  auto* toggle = w->WorldToggles().front()->gameObject()->GetComponent<engine::RectTransform>();
  w->CheckScrollToWorldSelectGroup(toggle);
  EXPECT_FALSE(scroll->Scrolling()) << "inside the list: no scroll";
  // Moves the toggle 600 units to the right, past the side of the list, so the same call now has
  // to scroll.
  toggle->SetLocalPosition(toggle->LocalPosition() + engine::Vector3{600, 0, 0});
  w->CheckScrollToWorldSelectGroup(toggle);
  EXPECT_TRUE(scroll->Scrolling());
}

// Counts the achievement-shelf guide's starts and keeps the cells it was given.
class ShelfGuideRecorder final : public GalleryGuides {
 public:
  int starts = 0;
  std::size_t cells = 0;
  void StartGuiderAchievementClick1stCard(engine::Behaviour&,
                                          std::vector<engine::Ref<GalleryCardCellController>> c) override {
    ++starts;
    cells = c.size();
  }
  void StartGuiderSayHow2Play(engine::Behaviour&, engine::GameObject*, Action) override {}
  void StartGuiderOn1stRestaurant(engine::Behaviour&, engine::GameObject*, Action) override {}
  void StartGuiderAchievementClickTab(engine::Behaviour&, engine::Toggle*) override {}
  void StartGuiderActivityClickTab(engine::Behaviour&, engine::Toggle*) override {}
  void StartGuiderOn1stSubAchievement(engine::Behaviour&, engine::GameObject*, Action) override {}
  void StartGuiderOnGalleryActivityCell(engine::Behaviour&, engine::GameObject*, int, Action) override {}
  bool TryShowGalleryWorld2CardPackageGuide(engine::GameObject*, Action) override { return false; }
  bool HasAchievementCard() override { return false; }
  void OnGalleryUIClosed() override {}
  void StartGuiderAchievement(engine::Behaviour&) override {}
  void StartGuiderAchievementCard(engine::Behaviour&, engine::GameObject*, engine::GameObject*, Action) override {}
  void StartGuiderNextAchievement(engine::Behaviour&, engine::GameObject*, Action) override {}
  void StartGuiderOnNewCard(engine::Behaviour&, engine::GameObject*, engine::Button*, engine::Button*, Action) override {}
  void StartGuiderOnLotteryBtn(engine::Behaviour&, engine::GameObject*, Action) override {}
  void StartGuider1stRepeatedCard(engine::Behaviour&, engine::GameObject*) override {}
  void StartGuideSwitchCardPackage(engine::GameObject*, Action) override {}
  bool TryShowGalleryWorld2CardShopSelectWorld(engine::GameObject*, Action) override { return false; }
  bool TryShowGalleryWorld2CardShopInfo(engine::GameObject*, Action) override { return false; }
  bool IsAfterLottery() override { return false; }
  bool IsShouldShowGalleryWorld2Guider() override { return false; }
  bool TryShowGalleryWorld2SelectWorldGuide(engine::GameObject*, Action) override { return false; }
  void StartGuiderOnLotteryWindow(engine::Behaviour&, engine::GameObject*, Action) override {}
  void StartGuiderOnSpin(engine::Behaviour&, engine::GameObject*, Action) override {}
  void TryShowGalleryWorld2CardShopSelectWorldBefore(engine::GameObject*, Action) override {}
  void StartGuiderOnBingoShpCell(engine::Behaviour&, TargetOf, Action, Action) override {}
  void StartGuiderOnBingoHelp1(engine::Behaviour&, engine::GameObject*, Action) override {}
  void StartGuiderOnBingoHelp2(engine::Behaviour&, engine::GameObject*, Action) override {}
  void StartGuiderOnMainUIIcon(engine::Behaviour&, engine::GameObject*, Action) override {}
  void StartGuiderOnBingoMainUIIcon(engine::Behaviour&, engine::GameObject*, Action) override {}
  void StartGuiderAchievementClickGalleryIcon(engine::Behaviour&, engine::GameObject*, Action) override {}
};

TEST_F(GalleryCardLotteryWindowTest, AnAchievementShelfStartsItsFirstCardGuideOnceWithTheWholeShelf) {
  ShelfGuideRecorder guides;
  // Registers the address of a local object, so it has to be withdrawn before the test returns.
  GalleryGuides::Set(&guides);
  std::vector<std::shared_ptr<Config::CardConfig>> achievements, foods;
  for (const auto& c : Configs()->CardConfigs) {
    if (c->GalleryCardType() == CT::ACHIEVEMENT) achievements.push_back(c);
    if (c->GalleryCardType() == CT::FOOD) foods.push_back(c);
  }
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<Config::CardConfig>> cards;
    int starts;
  };
  // The full list must be clearly longer than the one-card case, which is expected not to start
  // the guide.
  ASSERT_GE(achievements.size(), 3u);
  ASSERT_GE(foods.size(), 2u);
  for (const Case& c : {Case{"achievements", achievements, 1}, Case{"foods", foods, 0},
                        Case{"one achievement", {achievements.front()}, 0}}) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by all cases, so its count starts again from zero.
    guides.starts = 0;
    auto* view = engine::GameObject::Create("Shelf", UIRoot::Instance()->mRoot.Get(), true);
    // Builds the Viewport and Content children by hand under the view, before the shelf component
    // is added.
    engine::GameObject::Create("Content", engine::GameObject::Create("Viewport", view, true), true);
    auto* tab = engine::GameObject::Create("Tab", UIRoot::Instance()->mRoot.Get(), true)->AddComponent<engine::Toggle>();
    // Starts the tab off without raising its event, so the first SetIsOn(true) below is a real
    // change that the shelf can hear.
    tab->SetIsOnWithoutNotify(false);
    auto* shelf = view->AddComponent<GalleryCardsShelfController>();
    shelf->Init(c.cards, tab);
    EXPECT_EQ(guides.starts, 0) << "no cell yet";
    tab->SetIsOn(true);
    tab->SetIsOn(false);
    tab->SetIsOn(true);  // cells are made once: the guide starts once
    // The tab goes on twice but the guide starts at most once, and only for the longer achievement
    // list: neither the foods nor a single achievement card start it.
    EXPECT_EQ(guides.starts, c.starts);
    if (c.starts) {
      EXPECT_EQ(guides.cells, shelf->Cells().size());
    }
    engine::Destroy(view);
    // The tab is a sibling of the shelf and not its child, so it needs its own destroy. The frame
    // after it separates this case from the next.
    engine::Destroy(tab->gameObject());
    Step();
  }
  // Withdraws the recorder while it is still alive; after this test the pointer would dangle.
  GalleryGuides::Set(nullptr);
}

// Taps through the input system instead of calling OnTap, so the window's own reading of input is
// covered too.
TEST_F(GalleryCardLotteryWindowTest, AQuickTapThatEndsWithinItsFrameStillFastForwardsAndMovesOn) {
  OpenGuidePacks();
  SetCoins(RegularPack()->ItemPrice());
  auto* w = Open(1);
  ASSERT_TRUE(w);
  w->OnBtnOpen();
  ASSERT_TRUE(StepUntil([&] { return w->IsOpening(); }, 30));
  ASSERT_TRUE(w->IsSpeedUp());
  // Down and up in one frame, away from every button.
  engine::Input::InjectTap({5, 5});
  Step();
  EXPECT_FALSE(w->IsSpeedUp());
  EXPECT_EQ(Speed(w), Window::kFastSpeed);
  // As with direct taps, the second one waits for normal speed, so it is taken as moving on.
  ASSERT_TRUE(StepUntil([&] { return Speed(w) == 1.0f; }, 60));
  engine::Input::InjectTap({5, 5});
  Step();
  // The pack stops counting as open in the very frame of the tap, while the lock lasts a little
  // longer.
  EXPECT_FALSE(w->IsOpening());
  ASSERT_TRUE(StepUntil([&] { return !w->IsLockState(); }, 30));
  EXPECT_TRUE(w->Summary()->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace gallerytest
