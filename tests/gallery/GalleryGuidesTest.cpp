// The gallery windows and lobby buttons hand the first-time guides the right
// targets and actions, in order; without a guider they show nothing.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryEvents.h"
#include "gallery/GalleryFixture.h"
#include "gallery/GalleryGuides.h"
#include "gallery/GalleryInstall.h"
#include "gallery/icons/GalleryMainUIIcons.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "gallery/ui/GalleryListCells.h"
#include "gallery/ui/GalleryUIController.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/UIManager.h"

namespace gallerytest {
namespace {

using ST = Config::Gallery::GalleryShopType;
using Action = GalleryGuides::Action;

// Records each call with its target; keeps the last action of each call.
class RecordingGuides final : public GalleryGuides {
 public:
  // The target is kept as a plain address, since the hooks pass game objects, toggles and
  // behaviours. A cast back must name the type that the hook received.
  struct Call {
    std::string name;
    const void* target;
  };
  // Calls stay in the order they came, repeats included. Tests clear this list to look at later
  // calls alone.
  std::vector<Call> calls;
  // Keyed by call name, so a repeated call replaces the former action. Clearing the calls leaves
  // the actions in place, and a test can still run one recorded before.
  std::map<std::string, Action> actions;
  // The bingo cell's call brings a lookup and a scroll action, which do not fit into a Call, so
  // both are kept here.
  TargetOf bingoTarget;
  Action bingoScroll;
  // The answer to the second world's condition. A test sets it before opening the window that
  // asks.
  bool world2 = false;

  // Comparing the whole list checks the order and also that no other guide was started.
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.name);
    return out;
  }
  // Searches to the end, so the latest call of that name wins. Null can mean that the call never
  // came or that it came without a target, as with "Closed" and "BingoCell".
  const void* TargetOfCall(const std::string& name) const {
    const void* last = nullptr;
    for (const auto& c : calls)
      if (c.name == name) last = c.target;
    return last;
  }
  // An unknown name gets an empty action from the map and fails the assert, as does a call
  // recorded without an action, such as "AchievementTab". The assert leaves this method only; the
  // calling test goes on.
  void Run(const std::string& name) {
    ASSERT_TRUE(actions[name]) << name;
    actions[name]();
  }

  // The hooks note the call and return at once. The action waits until Run calls it, so a test can
  // check what was handed over apart from what it does.
  void StartGuiderSayHow2Play(engine::Behaviour&, engine::GameObject* t, Action a) override { Add("SayHow2Play", t, a); }
  void StartGuiderOn1stRestaurant(engine::Behaviour&, engine::GameObject* t, Action a) override {
    Add("1stRestaurant", t, a);
  }
  void StartGuiderAchievementClickTab(engine::Behaviour&, engine::Toggle* t) override { Add("AchievementTab", t, {}); }
  void StartGuiderActivityClickTab(engine::Behaviour&, engine::Toggle* t) override { Add("ActivityTab", t, {}); }
  void StartGuiderOn1stSubAchievement(engine::Behaviour&, engine::GameObject* t, Action a) override {
    Add("1stSubAchievement", t, a);
  }
  void StartGuiderOnGalleryActivityCell(engine::Behaviour&, engine::GameObject* t, int albumType, Action a) override {
    Add("ActivityCell", t, a);
    // A Call has no room for the album type, so each cell is also listed here with its type, in
    // the order of the calls.
    activityCells.emplace_back(t, albumType);
  }
  std::vector<std::pair<const void*, int>> activityCells;
  // Answers true, as if the guide had been shown, whereas the two shop offers of the second world
  // answer false.
  bool TryShowGalleryWorld2CardPackageGuide(engine::GameObject* t, Action a) override {
    Add("World2CardPackage", t, a);
    return true;
  }
  bool HasAchievementCard() override { return false; }
  void OnGalleryUIClosed() override { Add("Closed", nullptr, {}); }
  // This hook gets no target, so its owner is recorded in that place.
  void StartGuiderAchievement(engine::Behaviour& owner) override { Add("Achievement", &owner, {}); }
  void StartGuiderAchievementClick1stCard(engine::Behaviour& owner,
                                          std::vector<engine::Ref<GalleryCardCellController>>) override {
    Add("AchievementClick1stCard", &owner, {});
  }
  void StartGuiderAchievementCard(engine::Behaviour&, engine::GameObject* t, engine::GameObject*, Action a) override {
    Add("AchievementCard", t, a);
  }
  void StartGuiderNextAchievement(engine::Behaviour&, engine::GameObject* t, Action a) override {
    Add("NextAchievement", t, a);
  }
  void StartGuiderOnNewCard(engine::Behaviour&, engine::GameObject* t, engine::Button*, engine::Button*,
                            Action a) override {
    Add("NewCard", t, a);
  }
  void StartGuiderOnLotteryBtn(engine::Behaviour&, engine::GameObject* t, Action a) override { Add("LotteryBtn", t, a); }
  void StartGuider1stRepeatedCard(engine::Behaviour&, engine::GameObject* t) override { Add("1stRepeated", t, {}); }
  void StartGuideSwitchCardPackage(engine::GameObject* t, Action a) override { Add("SwitchPackage", t, a); }
  bool TryShowGalleryWorld2CardShopSelectWorld(engine::GameObject* t, Action a) override {
    Add("World2ShopSelectWorld", t, a);
    return false;
  }
  bool TryShowGalleryWorld2CardShopInfo(engine::GameObject* t, Action a) override {
    Add("World2ShopInfo", t, a);
    return false;
  }
  bool IsAfterLottery() override { return false; }
  bool IsShouldShowGalleryWorld2Guider() override { return world2; }
  bool TryShowGalleryWorld2SelectWorldGuide(engine::GameObject* t, Action a) override {
    Add("World2SelectWorld", t, a);
    return true;
  }
  void StartGuiderOnLotteryWindow(engine::Behaviour&, engine::GameObject* t, Action a) override { Add("Lottery", t, a); }
  void StartGuiderOnSpin(engine::Behaviour&, engine::GameObject* t, Action a) override { Add("Spin", t, a); }
  // Recorded under a name of its own, apart from "World2ShopSelectWorld", so that the two similar
  // hooks can be told apart in the list.
  void TryShowGalleryWorld2CardShopSelectWorldBefore(engine::GameObject* t, Action a) override {
    Add("CardShopSelectWorld", t, a);
  }
  // The target in the record is null, because at this point there is only a lookup. A test calls
  // bingoTarget to get the object.
  void StartGuiderOnBingoShpCell(engine::Behaviour&, TargetOf target, Action a, Action scroll) override {
    Add("BingoCell", nullptr, a);
    bingoTarget = std::move(target);
    bingoScroll = std::move(scroll);
  }
  void StartGuiderOnBingoMainUIIcon(engine::Behaviour&, engine::GameObject* t, Action a) override {
    Add("BingoIcon", t, a);
  }
  void StartGuiderAchievementClickGalleryIcon(engine::Behaviour&, engine::GameObject* t, Action a) override {
    Add("AchievementIcon", t, a);
  }
  void StartGuiderOnBingoHelp1(engine::Behaviour&, engine::GameObject* t, Action a) override { Add("BingoHelp1", t, a); }
  void StartGuiderOnBingoHelp2(engine::Behaviour&, engine::GameObject* t, Action a) override { Add("BingoHelp2", t, a); }
  void StartGuiderOnMainUIIcon(engine::Behaviour&, engine::GameObject* t, Action a) override { Add("MainUIIcon", t, a); }

 private:
  // The single place where calls are recorded, which keeps the list and the action map in step:
  // each call adds one entry to the list and sets the action of its name.
  void Add(const std::string& name, const void* target, Action a) {
    calls.push_back({name, target});
    actions[name] = std::move(a);
  }
};

class GalleryGuidesTest : public GalleryFixture {
 protected:
  void SetUp() override {
    GalleryFixture::SetUp();
    InstallGallery();
    UIRoot::Instance();
    // Set after the install and before a test opens its first window, so the calls made on opening
    // reach the recorder.
    GalleryGuides::Set(&guides);
  }
  // The guides hold the address of a member of this fixture. It is taken back before the base
  // tear-down, so nothing can call a recorder that has ceased to exist.
  void TearDown() override {
    GalleryGuides::Set(nullptr);
    GalleryFixture::TearDown();
  }
  // Asks whether the window at that path is open; it does not open one.
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  RecordingGuides guides;
};

TEST_F(GalleryGuidesTest, TheMainWindowStartsItsGuidesOnOpeningAndEndsThemOnClose) {
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  // The first cell is the restaurant guide's expected target, so an empty list must stop the test
  // before front is called.
  ASSERT_FALSE(window->_cells.empty());
  EXPECT_EQ(guides.Names(), (std::vector<std::string>{"SayHow2Play", "1stRestaurant", "AchievementTab", "ActivityTab"}));
  EXPECT_EQ(guides.TargetOfCall("SayHow2Play"), window->transform()->Find("ROOT/__cardPackageBtn")->gameObject());
  EXPECT_EQ(guides.TargetOfCall("1stRestaurant"), window->_cells.front()->gameObject());
  EXPECT_NE(guides.TargetOfCall("AchievementTab"), nullptr);
  EXPECT_NE(guides.TargetOfCall("ActivityTab"), nullptr);

  // A closed lottery starts the restaurant guide again.
  guides.calls.clear();
  // The event is queued on the bus, and the following Step delivers it.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(GalleryEventNames::kLotteryClosed));
  Step();
  EXPECT_EQ(guides.Names(), (std::vector<std::string>{"1stRestaurant"}));

  // The how-to-play guide's tap opens the shop panel, as the card-package button does.
  guides.Run("SayHow2Play");
  EXPECT_TRUE(Open(GalleryFunctionsListPanelController::kPath));

  // Drops what the shop panel's opening may have recorded, so that the close is the one call left.
  // It is expected at once, without a Step in between.
  guides.calls.clear();
  window->OnBtnClose();
  EXPECT_EQ(guides.Names(), (std::vector<std::string>{"Closed"}));
}

TEST_F(GalleryGuidesTest, TheEventTabBuildsItsCellsOnceAndGuidesEachWithItsAlbum) {
  // The event albums' cells, as their install makes them: two albums of puzzle types 7 and 9.
  struct Restore {
    // The hook lives in a shared object. The destructor puts the former one back even when an
    // assert leaves the test early; otherwise a lambda with references to this test's locals would
    // stay installed.
    decltype(GalleryListCells::fillActivityTab) saved = GalleryListCells::Instance().fillActivityTab;
    ~Restore() { GalleryListCells::Instance().fillActivityTab = saved; }
  } restore;
  std::vector<int> tapped;
  int fills = 0;
  GalleryListCells::Instance().fillActivityTab = [&](engine::Transform* content) {
    ++fills;
    std::vector<GalleryEventAlbumCell> made;
    for (int type : {7, 9}) {
      auto* go = engine::GameObject::Create("Album" + std::to_string(type), content->gameObject(), true);
      // The type is captured by value, so each cell reports its own number after the loop has
      // ended.
      made.push_back({go, type, [&tapped, type] { tapped.push_back(type); }});
    }
    return made;
  };
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  EXPECT_EQ(fills, 0) << "built the first time the tab turns on";
  auto* tab = window->transform()->Find("ROOT/ToggleGroup/__ToggleHoliday")->gameObject()->GetComponent<engine::Toggle>();
  ASSERT_TRUE(tab);
  // Turning the toggle on selects the tab and fills it within the call, so the results are read
  // without a Step.
  tab->SetIsOn(true);
  EXPECT_EQ(window->SelectedTab(), GT::ACTIVITY);
  ASSERT_EQ(window->_activityCells.size(), 2u);
  EXPECT_EQ(guides.activityCells, (std::vector<std::pair<const void*, int>>{
                                      {window->_activityCells[0].Get(), 7}, {window->_activityCells[1].Get(), 9}}));
  // Both cells were recorded under one name and the second call replaced the first one's action,
  // so running it taps album 9 and not 7.
  guides.Run("ActivityCell");  // the last cell's guide taps that cell
  EXPECT_EQ(tapped, std::vector<int>{9});
  // Back and forth: no second build.
  window->transform()->Find("ROOT/ToggleGroup/__ToggleRestaurants")->gameObject()->GetComponent<engine::Toggle>()->SetIsOn(true);
  tab->SetIsOn(true);
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(window->_activityCells.size(), 2u);
}

TEST_F(GalleryGuidesTest, TheWorld2ToggleGuideLeadsOnToTheCardPackageButton) {
  // Set before the window opens, so that each check of the second world's condition in this test
  // already reads true.
  guides.world2 = true;
  auto* window = UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath);
  ASSERT_TRUE(window);
  // A world-2 toggle (made here whatever worlds the strip has); the last guide call is its own.
  engine::GameObject* go =
      engine::Resources::InstantiateLayout(GalleryUIWorldSelectToggleController::kLayout, window->gameObject());
  ASSERT_TRUE(go);
  auto* toggle = go->AddComponent<GalleryUIWorldSelectToggleController>();
  toggle->Init(2);
  Step();
  // The comparison is with this toggle and not with null, because a toggle of the window's own
  // strip could have recorded the same call.
  EXPECT_NE(guides.TargetOfCall("World2SelectWorld"), go);  // waits 0.55 s first
  Step(40);
  ASSERT_EQ(guides.TargetOfCall("World2SelectWorld"), go);
  // The tap does not end the matter: the window goes on to offer the card package guide, for which
  // two steps are allowed.
  guides.Run("World2SelectWorld");
  Step(2);
  const void* image = guides.TargetOfCall("World2CardPackage");
  ASSERT_NE(image, nullptr);
  // The cast holds because this hook received a GameObject pointer, which was stored unchanged.
  EXPECT_EQ(static_cast<const engine::GameObject*>(image)->Name(), "cardPackageImage");
}

TEST_F(GalleryGuidesTest, TheShopPanelGuidesPointAtTheirTabsAndSelectThemOnTap) {
  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(2);
  EXPECT_EQ(guides.Names(), (std::vector<std::string>{"Lottery", "Spin", "CardShopSelectWorld", "BingoCell"}));
  EXPECT_EQ(guides.TargetOfCall("Lottery"), panel->GetRectInShopTab(ST::CardBag));
  EXPECT_EQ(guides.TargetOfCall("Spin"), panel->GetRectInShopTab(ST::RotaryTable));
  // Gives the comparisons above their meaning: two null pointers would also be equal, so the card
  // bag tab must be shown to exist.
  ASSERT_NE(panel->GetRectInShopTab(ST::CardBag), nullptr);
  EXPECT_EQ(panel->GetRectInShopTab(ST::None), nullptr);

  panel->CheckBingoCellGuider();
  ASSERT_TRUE(guides.bingoTarget);
  // The lookup takes the shop type as a number and is called only now. The comparison also holds
  // without a bingo tab, if both sides are then null.
  EXPECT_EQ(guides.bingoTarget(static_cast<int>(ST::Bingo)), panel->GetRectInShopTab(ST::Bingo));
  ASSERT_TRUE(guides.bingoScroll);
  guides.bingoScroll();  // no crash with or without a bingo tab
}

TEST_F(GalleryGuidesTest, TheLobbyButtonsStartTheirGuidesAndOpenOnTap) {
  auto* parent = UIRoot::Instance()->mRoot.Get();
  auto* draw = engine::GameObject::Create("GalleryDrawCardButton", parent, true);
  draw->AddComponent<engine::Button>();
  draw->AddComponent<GalleryLotteryMainUIIconController>();
  auto* gallery = engine::GameObject::Create("GalleryButton", parent, true);
  gallery->AddComponent<engine::Button>();
  gallery->AddComponent<GalleryMainUIIconController>();
  Step();
  EXPECT_EQ(guides.TargetOfCall("BingoIcon"), draw);
  // The gallery button must not offer the achievement guide by itself; it waits for the event that
  // the achievement window has closed.
  EXPECT_EQ(guides.TargetOfCall("AchievementIcon"), nullptr);

  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(GalleryEventNames::kAchievementClosed));
  Step();
  ASSERT_EQ(guides.TargetOfCall("AchievementIcon"), gallery);
  guides.Run("AchievementIcon");
  EXPECT_TRUE(Open(GalleryUIController::kPath));
  // The window is closed again so that the last check cannot pass on the one opened by the first
  // tap.
  UIManager::Instance()->CloseWindow(GalleryUIController::kPath, true);
  Step();

  // Once the icon's own lobby guide is done, the icon offers the lottery guide's first step.
  WorldGuideManager::Instance()->SaveStep(static_cast<int>(GuideStepEnum::E_MAIN_LEFT_BOTTOM));
  // This second button starts with the lobby step already saved. It has the same name as the
  // first, so the checks compare addresses to tell which of them made the offer.
  auto* next = engine::GameObject::Create("GalleryButton", parent, true);
  next->AddComponent<engine::Button>();
  next->AddComponent<GalleryMainUIIconController>();
  Step();
  ASSERT_EQ(guides.TargetOfCall("MainUIIcon"), next);
  guides.Run("MainUIIcon");
  EXPECT_TRUE(Open(GalleryUIController::kPath));
}

TEST_F(GalleryGuidesTest, WithoutAGuiderNoGuideShows) {
  GalleryGuides::Set(nullptr);
  // With nothing set, Get still returns a usable object, so the windows can call it without a null
  // check.
  GalleryGuides& unfilled = GalleryGuides::Get();
  EXPECT_NE(&unfilled, &guides);
  EXPECT_FALSE(unfilled.IsShouldShowGalleryWorld2Guider());
  // The action fails the test if it runs. The offer has to be turned down with false, and without
  // touching the target, which is null here.
  EXPECT_FALSE(unfilled.TryShowGalleryWorld2SelectWorldGuide(nullptr, [] { FAIL(); }));
  EXPECT_FALSE(unfilled.HasAchievementCard());
  // The windows open as before.
  EXPECT_TRUE(UIManager::Instance()->OpenWindow<GalleryUIController>(GalleryUIController::kPath));
}

}  // namespace
}  // namespace gallerytest
