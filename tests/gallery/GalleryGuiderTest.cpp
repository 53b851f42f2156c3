// The gallery's first-time guides: each guide's condition (the lottery guide
// only after both achievement guides, the after-lottery guide on exactly one
// opened guide pack, the level thresholds), the mark set before the waits,
// the lottery guide's chain over the gallery window, the repeated-card step's
// two touches, a target destroyed during a wait, the bingo help after the
// shop cell's guide, the bell album's chain from the lobby icon to the event's
// own album, and the spin wheel's tab once the pack switch is done.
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
#include "gallery/games/spin/GallerySpinController.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "gallery/ui/GalleryUIController.h"
#include "guide/GuideServices.h"
#include "guide/widgets/GuideMask.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace gallery_guider_test {

using E = GuideStepEnum;
using ST = Config::Gallery::GalleryShopType;

// Runs the real guider and WorldGuideManager over the booted gallery. A test saves the steps a
// guide depends on with Finish, starts the guide directly or by opening a window, lets frames pass
// with Step for the waits, and answers with Touch. Results are read from the manager: CurrentStep
// is marked at the start, IsRunning turns true once the guide shows, and IsFinished tells whether
// the step was saved.
class GalleryGuiderTest : public GalleryFixture {
 protected:
  // The base set-up comes first: it boots the save and configuration and starts the gallery model
  // that the installs here build on.
  void SetUp() override {
    GalleryFixture::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GuideServices::Install();
    InstallGallery();
    UIRoot::Instance();
    Step();
  }
  // The bell album hooks are static and outlive a test, while the bell test's lambdas hold
  // references to its local variables. Clearing them here keeps a later guide check from calling
  // into variables that are gone.
  void TearDown() override {
    GalleryGuider::SetBellAlbum({});
    GuideServices::Uninstall();
    GalleryFixture::TearDown();
  }
  static WorldGuideManager& Wgm() { return *WorldGuideManager::Instance(); }
  static GalleryGuider& Guider() { return *GalleryGuider::Instance(); }
  // Saves a step as done without showing its guide, which is how a test meets the precondition of
  // a later guide.
  static void Finish(E step) { Wgm().SaveStep(static_cast<int>(step)); }
  // The area is handed to the manager directly, so the result depends on Within or Outside and not
  // on where the target lies. The two points are the same for both.
  static void Touch(GGTouchMaskEnum where) { Wgm().OnTouchMaskEvent(where, {0, 0}, {1, 1}); }
  static std::string TargetName() {
    auto* t = Wgm().CurrentTarget();
    return t ? t->gameObject()->Name() : "<none>";
  }
  // A plain target on the UI root.
  static engine::GameObject* Target(const std::string& name) {
    // Names may repeat between calls. Tests that create a target of the same name again destroy
    // the former one first.
    auto* go = engine::GameObject::Create(name, UIRoot::Instance()->mRoot.Get(), true);
    go->rectTransform()->sizeDelta = {100, 100};
    return go;
  }
  // A host for routines.
  static engine::Behaviour& Host() {
    // The reference is static and so shared by the tests. When the object has been destroyed in
    // between, Get returns null and a new host is made. The shelf controller serves merely as a
    // concrete Behaviour to run the guider's routines on.
    static engine::Ref<engine::GameObject> host;
    if (!host.Get()) host = engine::GameObject::Create("Host", nullptr, true);
    auto* b = host->GetComponent<GalleryCardsShelfController>();
    return b ? *b : *host->AddComponent<GalleryCardsShelfController>();
  }
};

TEST_F(GalleryGuiderTest, EachGuidesConditionFollowsItsStepsAndCounts) {
  EXPECT_FALSE(Guider().CanStartLottery());  // the gallery is still closed
  // Passing level 1023 is what opens the gallery here; the assert on the icon stops the test at
  // once if it does not, since the later checks would then mean nothing.
  CommonUtils::LevelPassed(1023);
  ASSERT_TRUE(Model()->ShouldShowIcon());
  EXPECT_TRUE(Guider().IsStartAchievementRecordAvailable());
  EXPECT_FALSE(Guider().CanStartLottery());  // the achievement guides come first
  Finish(E::E_GalleryAchievementCard);
  EXPECT_TRUE(Guider().IsStartNextAchievementRecordAvailable());
  EXPECT_FALSE(Guider().CanStartLottery());
  Finish(E::E_GalleryNextAchievementCard);
  EXPECT_TRUE(Guider().CanStartLottery());

  // The after-lottery guide needs exactly one opened guide pack.
  Finish(E::E_Gallery);
  // Saving the lottery guide's own step ends its offer, although both achievement guides are still
  // finished.
  EXPECT_FALSE(Guider().CanStartLottery());
  EXPECT_FALSE(Guider().IsAfterLottery());  // none opened
  const auto guidePacks = Model()->GetGuideCardBagConfigList();
  // Two packs are needed to walk the count through 0, 1 and 2, for which the condition reads
  // false, true, false.
  ASSERT_GE(guidePacks.size(), 2u);
  Model()->SaveGuideLotteryPackage(guidePacks[0]->CardBagId());
  EXPECT_TRUE(Guider().IsAfterLottery());
  Model()->SaveGuideLotteryPackage(guidePacks[1]->CardBagId());
  EXPECT_FALSE(Guider().IsAfterLottery());

  // The second world: from level 9011 once every guide pack is opened.
  for (const auto& [level, shown] : std::vector<std::pair<int, bool>>{{9010, false}, {9011, true}}) {
    // The maximum level is set directly. The neighbours 9010 and 9011 pin the threshold from both
    // sides.
    ClientMgr::Instance()->SetMaxLevel(level);
    EXPECT_EQ(Guider().IsShouldShowGalleryWorld2Guider(), shown) << level;
  }
}

TEST_F(GalleryGuiderTest, BingoStepsStartAtTheirLevelsAfterTheSpinGuide) {
  Finish(E::E_GallerySpin);
  struct Case {
    int level;
    bool icon, shop;
  };
  // The levels sit on both sides of each threshold: 2010 and 2011 for the shop cell, 2020 and 2021
  // for the lobby icon. At 2020 the shop cell's guide still shows while the icon's does not.
  for (const Case& c : {Case{2010, false, false}, Case{2011, false, true}, Case{2020, false, true},
                        Case{2021, true, true}}) {
    SCOPED_TRACE(c.level);
    ClientMgr::Instance()->SetMaxLevel(c.level);
    // Starting a guide marks its step, so the mark left by the former level is cleared and each
    // case begins with no guide pending.
    Wgm().CurrentStep = 0;
    auto* icon = Target("Icon");
    Guider().StartGuiderOnBingoMainUIIcon(Host(), icon, [] {});
    Step(40, 0.05);  // past its half second
    EXPECT_EQ(Wgm().IsRunning, c.icon);
    // Without hiding the icon's guide, IsRunning would stay true at level 2021 and the shop cell's
    // check would pass whether or not its own guide had started.
    if (Wgm().IsRunning) Wgm().HideGuide();
    // This guide takes a lookup from shop type to object instead of the object itself. The lookup
    // here answers with the same icon for any type, and the scroll action is left empty.
    Guider().StartGuiderOnBingoShpCell(Host(), [icon](int) { return icon; }, [] {}, {});
    Step(2);
    EXPECT_EQ(Wgm().IsRunning, c.shop);
    if (Wgm().IsRunning) Wgm().HideGuide();
    engine::Destroy(icon);
    Step();
  }
}

TEST_F(GalleryGuiderTest, TheLotteryGuideLeadsFromTheGalleryToTheCardPackButton) {
  CommonUtils::LevelPassed(1023);
  Finish(E::E_GalleryAchievementCard);
  Finish(E::E_GalleryNextAchievementCard);
  // Opening the window is what starts the guide; the test never calls the guider itself.
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  // The mark is set before the first wait.
  EXPECT_EQ(Wgm().CurrentStep, static_cast<int>(E::E_Gallery));
  Step(3);
  ASSERT_TRUE(Wgm().IsRunning);
  // The chain is entered at its second sub-step, because the first one belongs to the lobby icon.
  EXPECT_EQ(Wgm().SubStep, 2);
  EXPECT_FALSE(Wgm().GuideMaskComponent->gameObject()->ActiveSelf());  // no mask: any touch goes on
  // The touch ends the second sub-step without saving the step, as the chain still has to reach
  // the card pack button.
  Touch(GGTouchMaskEnum::Within);
  EXPECT_FALSE(Wgm().IsFinished(static_cast<int>(E::E_Gallery)));
  Step(3);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().SubStep, 3);
  EXPECT_EQ(TargetName(), "cardPackageImage");
  EXPECT_FALSE(Wgm().IsFinished(static_cast<int>(E::E_Gallery)));
}

TEST_F(GalleryGuiderTest, WithoutTheAchievementGuidesTheLotteryGuideIsNotOffered) {
  CommonUtils::LevelPassed(1023);
  Finish(E::E_GalleryAchievementCard);  // the next-achievement guide is still due
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  Step(3);
  // Another guide may be running at this point, so the check rules out the lottery step alone and
  // not a running guide as such.
  EXPECT_FALSE(Wgm().IsRunning && Wgm().CurrentStep == static_cast<int>(E::E_Gallery));
}

TEST_F(GalleryGuiderTest, ARepeatedCardTouchedInsideStaysDueAndOneTouchedOutsideIsSaved) {
  const int step = static_cast<int>(E::E_Gallery1stRepeatedCard);
  // The order matters. The inside touch hides the guide but leaves the step unsaved, so the second
  // pass can show it again; the outside touch saves it, after which no further pass could start.
  for (const auto where : {GGTouchMaskEnum::Within, GGTouchMaskEnum::Outside}) {
    auto* mark = Target("Repeat");
    Guider().StartGuider1stRepeatedCard(Host(), mark);
    EXPECT_EQ(Wgm().CurrentStep, step);
    Step(2);
    ASSERT_TRUE(Wgm().IsRunning);
    Touch(where);
    EXPECT_FALSE(Wgm().IsRunning);
    EXPECT_EQ(Wgm().IsFinished(step), where == GGTouchMaskEnum::Outside);
    engine::Destroy(mark);
    Step();
  }
  // Once saved it never shows again.
  auto* mark = Target("Repeat");
  Guider().StartGuider1stRepeatedCard(Host(), mark);
  Step(2);
  EXPECT_FALSE(Wgm().IsRunning);
}

TEST_F(GalleryGuiderTest, ATargetDestroyedDuringTheWaitEndsTheSubStep) {
  CommonUtils::LevelPassed(1023);
  Finish(E::E_Gallery);
  const auto guidePacks = Model()->GetGuideCardBagConfigList();
  ASSERT_FALSE(guidePacks.empty());
  // One opened guide pack together with the saved lottery step makes the after-lottery condition
  // true, which the assert confirms before the wait is tested.
  Model()->SaveGuideLotteryPackage(guidePacks[0]->CardBagId());
  ASSERT_TRUE(Guider().IsAfterLottery());
  auto* cell = Target("Cell");
  bool touched = false;
  Guider().StartGuiderOn1stRestaurant(Host(), cell, [&touched] { touched = true; });
  EXPECT_EQ(Wgm().CurrentStep, static_cast<int>(E::E_GalleryAfterLottery));
  // The step is already marked but the guide is not yet showing. The routine has to look at its
  // target again after the wait, find it gone and drop both the guide and the tap action.
  engine::Destroy(cell);
  Step(3);
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_FALSE(touched);
  // With its target alive the same sub-step shows.
  cell = Target("Cell");
  // The broken-off attempt saved nothing, so the guide can be started a second time.
  Guider().StartGuiderOn1stRestaurant(Host(), cell, [&touched] { touched = true; });
  Step(2);
  ASSERT_TRUE(Wgm().IsRunning);
  Touch(GGTouchMaskEnum::Within);
  EXPECT_TRUE(touched);
  EXPECT_FALSE(Wgm().IsFinished(static_cast<int>(E::E_GalleryAfterLottery)));  // not a saved sub-step
}

TEST_F(GalleryGuiderTest, TheSpinGuidePointsAtTheWheelsTabAfterThePackSwitchAndAnyTouchOpensTheWheel) {
  const int step = static_cast<int>(E::E_GallerySpin);
  // Guides are offered when the panel opens, so each attempt needs a new opening and a few frames
  // for the offer to show.
  auto open = [] {
    auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
    Step(3);
    return panel;
  };
  auto* panel = open();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(Wgm().IsRunning) << "the pack switch's guide comes first";
  panel->OnBtnClose();
  Step();

  Finish(E::E_GallerySwitchCardPackage);
  panel = open();
  ASSERT_TRUE(panel);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentStep, step);
  EXPECT_EQ(Wgm().CurrentTarget()->gameObject(), panel->GetRectInShopTab(ST::RotaryTable));
  // No wheel exists before the touch, so the one found at the end must come from the guide's
  // action.
  EXPECT_FALSE(GallerySpinController::Get());
  // A touch outside the tab saves the step and still selects the wheel.
  Touch(GGTouchMaskEnum::Outside);
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_TRUE(Wgm().IsFinished(step));
  // The guide hides and saves at once, but the wheel is looked for a step later.
  Step();
  EXPECT_TRUE(GallerySpinController::Get());
}

TEST_F(GalleryGuiderTest, TheShopPanelOffersItsBingoTabOnceTheWheelGuideIsDone) {
  const int step = static_cast<int>(E::E_GalleryBingoShopCell);
  Finish(E::E_GallerySwitchCardPackage);
  Finish(E::E_GallerySpin);
  // Level 2011 is the lowest at which the shop cell's guide starts. The two earlier shop guides
  // are saved first because they would otherwise take their turn before it.
  ClientMgr::Instance()->SetMaxLevel(2011);
  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(3);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().CurrentStep, step);
  EXPECT_EQ(Wgm().CurrentTarget()->gameObject(), panel->GetRectInShopTab(ST::Bingo));
  // A tap on the tab selects the bingo; the step is saved for the help that follows.
  Touch(GGTouchMaskEnum::Outside);
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_TRUE(Wgm().IsFinished(step));
  Step();
  EXPECT_EQ(panel->mSelectedShopType, ST::Bingo);
  panel->OnBtnClose();
  Step();

  // Done once: the next opening offers nothing.
  panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(3);
  EXPECT_FALSE(Wgm().IsRunning);
}

TEST_F(GalleryGuiderTest, TheBingoHelpFollowsTheShopCellsGuideAndItsSecondSubStepSaves) {
  const int step = static_cast<int>(E::E_GalleryBingoHelp);
  auto* help = Target("HelpButton");
  int opened = 0;
  Guider().StartGuiderOnBingoHelp1(Host(), help, [&opened] { ++opened; });
  // Twenty frames of 0.05 s make one second, well past the half-second wait, so a guide that is
  // not running by now was refused and is not merely late.
  Step(20, 0.05);
  EXPECT_FALSE(Wgm().IsRunning) << "the shop cell's guide comes first";

  Finish(E::E_GalleryBingoShopCell);
  Guider().StartGuiderOnBingoHelp1(Host(), help, [&opened] { ++opened; });
  EXPECT_EQ(Wgm().CurrentStep, step);
  Step(2);
  EXPECT_FALSE(Wgm().IsRunning) << "half a second after the frame";
  Step(20, 0.05);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().SubStep, 1);
  // The first sub-step accepts a touch inside only. The counter reads 1 after both touches, which
  // shows that the blocked one did not open the help.
  Touch(GGTouchMaskEnum::Outside);
  EXPECT_TRUE(Wgm().IsRunning) << "blocked outside";
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(opened, 1);
  EXPECT_FALSE(Wgm().IsFinished(step));

  auto* next = Target("Next");
  int pages = 0;
  // The second sub-step has a target of its own and shows after two steps, without the half-second
  // wait of the first.
  Guider().StartGuiderOnBingoHelp2(Host(), next, [&pages] { ++pages; });
  Step(2);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().SubStep, 2);
  EXPECT_EQ(TargetName(), "Next");
  // Unlike in the first sub-step, an outside touch is accepted here: it ends the guide, saves the
  // step and runs the action.
  Touch(GGTouchMaskEnum::Outside);
  EXPECT_FALSE(Wgm().IsRunning);
  EXPECT_TRUE(Wgm().IsFinished(step));
  EXPECT_EQ(pages, 1) << "outside still turns the page";

  // With the step saved, even the full second of waiting brings nothing up.
  Guider().StartGuiderOnBingoHelp1(Host(), help, [&opened] { ++opened; });
  Step(20, 0.05);
  EXPECT_FALSE(Wgm().IsRunning);
}

TEST_F(GalleryGuiderTest, TheBellAlbumGuideLeadsFromTheLobbyIconToTheEventsOwnAlbum) {
  const int step = static_cast<int>(E::E_XmasBellActivityGallery);
  EXPECT_FALSE(Guider().CheckXmasActivityGuider()) << "no bell event";
  bool running = true, claimed = false;
  int finalRewardEvents = 0;
  // The hooks read the local flags each time they are called, so changing a flag changes the next
  // answer of the condition without setting the hooks again.
  GalleryGuider::SetBellAlbum({.openOrInReward = [&running] { return running; },
                               .allStagesClaimed = [&claimed] { return claimed; },
                               .puzzleType = [] { return 1026; },
                               .finalRewardBi = [&finalRewardEvents] { ++finalRewardEvents; }});
  EXPECT_FALSE(Guider().CheckXmasActivityGuider()) << "stages left to claim";
  claimed = true;
  EXPECT_TRUE(Guider().CheckXmasActivityGuider());
  // Marking another gallery step as current, without saving it, is enough to hold the bell guide
  // back.
  Wgm().CurrentStep = static_cast<int>(E::E_GallerySpin);
  EXPECT_FALSE(Guider().CheckXmasActivityGuider()) << "another gallery guide is pending";
  Wgm().CurrentStep = 0;
  running = false;
  EXPECT_FALSE(Guider().CheckXmasActivityGuider());
  running = true;

  // The gallery is not unlocked, so the icon's lottery step gives way to the bell album's.
  auto* icon = Target("GalleryButton");
  int gallery = 0;
  Guider().StartGuiderOnMainUIIcon(Host(), icon, [&gallery] { ++gallery; });
  EXPECT_EQ(Wgm().CurrentStep, step);
  Step(20, 0.05);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().SubStep, 1);
  EXPECT_EQ(TargetName(), "GalleryButton");
  // The final reward is reported once by the time the first sub-step shows, before any touch.
  EXPECT_EQ(finalRewardEvents, 1);
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(gallery, 1);
  EXPECT_FALSE(Wgm().IsFinished(step));

  auto* tab = Target("ActivityTab");
  auto* toggle = tab->AddComponent<engine::Toggle>();
  // The toggle starts off, so finding it on after the touch proves that the guide switched it.
  toggle->SetIsOn(false);
  Guider().StartGuiderActivityClickTab(Host(), toggle);
  Step(2);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(Wgm().SubStep, 2);
  Touch(GGTouchMaskEnum::Within);
  EXPECT_TRUE(toggle->IsOn());

  // Only the cell of the event's own album.
  int albums = 0;
  // The hook gives 1026 as the event's album, so a cell of album 1027 is refused even after the
  // frames in which the right cell shows.
  Guider().StartGuiderOnGalleryActivityCell(Host(), Target("Other"), 1027, [&albums] { ++albums; });
  Step(2);
  EXPECT_FALSE(Wgm().IsRunning);
  Guider().StartGuiderOnGalleryActivityCell(Host(), Target("Bell"), 1026, [&albums] { ++albums; });
  Step(2);
  ASSERT_TRUE(Wgm().IsRunning);
  EXPECT_EQ(TargetName(), "Bell");
  // This touch ends the chain and saves the step. The condition then turns false although the
  // event is still running and its stages are still claimed.
  Touch(GGTouchMaskEnum::Within);
  EXPECT_EQ(albums, 1);
  EXPECT_TRUE(Wgm().IsFinished(step));
  EXPECT_FALSE(Guider().CheckXmasActivityGuider());
}

}  // namespace gallery_guider_test
}  // namespace gallerytest
