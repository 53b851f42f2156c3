// The level item pool over map 1's layouts: first counts, the free-while-hidden
// rule, growth on demand, the per-level pools, release at exit, and missing
// kinds, names and maps answered with a logged fallback.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "config/MapConfig.h"
#include "config/WorldConfig.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "level/core/LevelCollection.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/CharacterAnimationController.h"
#include "level/desk/DeskController.h"
#include "level/pool/GameItemPool.h"
#include "support/engine/WorldTest.h"
#include "ui/UIRoot.h"
#include "ui/widgets/FlyTransformEffect.h"

namespace game_item_pool_test {

namespace {

using Corvane::GameItemPool;
using Corvane::GamePrefabEnum;
using Corvane::LevelCollection;
using engine::GameObject;
using EventType = CorvaneKit::Storage::EActivityType;

// The event type for levels outside any event. Pools of the event kinds must not appear under it.
constexpr EventType kNoEvent = static_cast<EventType>(0);

// The hidden (free) and shown copies of a list.
int CountFree(const GameItemPool::CloneList& list) {
  // Counts what a getter could hand out: references that still point to an object whose node is
  // hidden. A reference to a destroyed object is skipped and not counted as free.
  int n = 0;
  for (const auto& ref : list)
    if (ref && !ref->ActiveSelf()) ++n;
  return n;
}
int CountAlive(const GameItemPool::CloneList& list) {
  // Counts shown and hidden copies alike but leaves out those already marked for destruction,
  // which can still be reached until the destruction is carried out.
  int n = 0;
  for (const auto& ref : list)
    if (ref && !ref->IsDestroyPending()) ++n;
  return n;
}

// Runs the singleton pool against map 1's layouts with a captured log. The fixture owns the levels
// it makes while the pool works with plain pointers to them, so a level has to live as long as the
// pool may use it, here until TearDown.
class GameItemPoolTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    engine::Screen::SetResolution(540, 960);
    // The handler is installed before the pool is first used, so warnings from its set-up are
    // captured too. Many tests below take the logged text as proof of which fallback was used.
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    pool = GameItemPool::Instance();
  }
  // Levels go first, then the log handler is taken off, and the base class tears down the world
  // last. The handler is set globally and would otherwise stay in place after the test.
  void TearDown() override {
    levels.clear();
    engine::Debug::SetHandler(nullptr);
    WorldTest::TearDown();
  }

  // A level of map 1 with its map rows and the world row, as the level model
  // would have them.
  LevelCollection* MakeLevel(EventType type = kNoEvent, bool subLevel = false) {
    auto level = std::make_unique<LevelCollection>(1011, std::vector<Corvane::BoostTypeEnum>{},
                                                   std::vector<Corvane::BoostTypeEnum>{}, 0, type, subLevel);
    level->MapId = 1;
    level->ActivityType = type;
    level->SubLevel = subLevel;
    level->MapConfigSet = Corvane::MapConfigSet();
    // Loads the rows of map 1, whose food rows name the order pictures. PreloadGame makes one
    // flying food pool for each distinct name among them.
    level->MapConfigSet.InitMinimumDemandConfigs(1);
    // The payment and coin pools are made from the effect names in this row. With no world row the
    // coin effects are skipped and the log says so.
    auto world = std::make_shared<Corvane::Config::WorldConfig>();
    world->PayEffect.Set("PayEffect");
    world->FlyCoinEffect.Set("FlyCoinEffect");
    level->WorldConfig = world;
    // The vector keeps ownership and the caller gets the plain pointer. That pointer stays valid
    // when more levels are added, because the vector moves the unique_ptrs and not the levels.
    levels.push_back(std::move(level));
    return levels.back().get();
  }

  // The loading scene's and the driver's calls when a level starts.
  LevelCollection* StartLevel(EventType type = kNoEvent) {
    // The order matters: TryInit makes the kinds that outlast a level, PreloadGameScene makes the
    // desk and HUD, and PreloadGame hangs the level's copies under the desk. Without a desk the
    // payment copies end up with no parent.
    pool->TryInit();
    pool->PreloadGameScene(1, type);
    LevelCollection* level = MakeLevel(type);
    pool->PreloadGame(level);
    return level;
  }

  // Looked up anew on each call and not stored, so the tests compare the pool's own root
  // references with what is really in the tree.
  GameObject* EffectRoot() const { return Corvane::UIRoot::Instance()->mRoot->Find("UIEffect"); }
  GameObject* SubEffectRoot() const { return Corvane::UIRoot::Instance()->mRoot->Find("UIEffect1"); }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
  GameItemPool* pool = nullptr;
  std::vector<std::unique_ptr<LevelCollection>> levels;
};

// ---- first counts ----

struct KindCount {
  GamePrefabEnum kind;
  int count;
  // Whether each copy must carry a FlyTransformEffect. The test compares presence with this value,
  // so an effect on a kind that should have none fails as well.
  bool flyEffect;
  int sortingOrder;  // -1: the template's own
};

// The expected first pools, used for both the main level and the sub-level. The counts add up to
// 38 copies, which the child count of the effect layer relies on further down.
const KindCount kTryInitCounts[] = {
    {GamePrefabEnum::SmallFood, 4, true, -1},   {GamePrefabEnum::BigFood, 2, false, -1},
    {GamePrefabEnum::FlyDish, 8, true, -1},     {GamePrefabEnum::FlyPraise, 4, true, -1},
    {GamePrefabEnum::Happy, 4, false, 8},       {GamePrefabEnum::InstantCook, 6, false, -1},
    {GamePrefabEnum::Combo1, 2, false, 8},      {GamePrefabEnum::Combo2, 2, false, 8},
    {GamePrefabEnum::Combo3, 2, false, 8},      {GamePrefabEnum::Combo4, 2, false, 8},
    {GamePrefabEnum::Combo5, 2, false, 8},
};

TEST_F(GameItemPoolTest, TryInitMakesTheFirstCountsOfEveryKindHiddenUnderTheEffectLayer) {
  pool->TryInit();
  ASSERT_TRUE(pool->IsInitDone);
  ASSERT_NE(EffectRoot(), nullptr);
  EXPECT_EQ(pool->MainEffectRoot.Get(), EffectRoot());
  EXPECT_EQ(pool->SubSceneMainEffectRoot.Get(), SubEffectRoot());
  for (const KindCount& row : kTryInitCounts) {
    SCOPED_TRACE(std::string(Corvane::GamePrefabName(row.kind)));
    // Indexing adds an empty list for a kind that is not there, so it is the size check on the
    // next line that reports a missing pool.
    const auto& list = pool->CloneMap[row.kind];
    ASSERT_EQ(static_cast<int>(list.size()), row.count);
    EXPECT_EQ(CountFree(list), row.count);
    for (const auto& copy : list) {
      EXPECT_EQ(copy->Parent(), EffectRoot());
      EXPECT_EQ(copy->GetComponent<FlyTransformEffect>() != nullptr, row.flyEffect);
      // Rows with -1 skip the canvas check altogether. For the others the order counts only
      // together with overrideSorting, so both are checked.
      if (row.sortingOrder >= 0) {
        auto* canvas = copy->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr);
        EXPECT_TRUE(canvas->overrideSorting);
        EXPECT_EQ(canvas->sortingOrder, row.sortingOrder);
      }
    }
    EXPECT_TRUE(pool->FuncMap.count(row.kind));
  }
  // The per-level kinds have empty pools and grow operations already.
  EXPECT_TRUE(pool->CloneMap.at(GamePrefabEnum::Pay).empty());
  // Using at() throws if the kind has no entry, where indexing would quietly create one. The check
  // thus proves that the empty pool was registered by TryInit.
  EXPECT_TRUE(pool->CloneMap.at(GamePrefabEnum::FlyCoin).empty());
  EXPECT_TRUE(pool->FuncMap.count(GamePrefabEnum::Pay) && pool->FuncMap.count(GamePrefabEnum::FlyCoin));
  // An event kind has no entry at all, unlike the empty entries of payment and coins. Asking with
  // count() leaves the map as it is.
  EXPECT_FALSE(pool->CloneMap.count(GamePrefabEnum::FlySmile));
}

TEST_F(GameItemPoolTest, ASecondTryInitDoesNothingAndAfterReleaseEverythingIsBuiltAgain) {
  pool->TryInit();
  GameObject* firstSmallFood = pool->CloneMap[GamePrefabEnum::SmallFood][0].Get();
  pool->TryInit();
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::SmallFood].size(), 4u);
  // The sum is 38 copies plus the warm-up object, 39 children. A second TryInit that built
  // anything again would raise it even where the pool lists looked right.
  EXPECT_EQ(EffectRoot()->ChildCount(), 4 + 2 + 8 + 4 + 4 + 6 + 2 * 5 + 1);  // + the warm-up object

  pool->ReleaseGameRes();
  EXPECT_FALSE(pool->IsInitDone);
  EXPECT_TRUE(pool->CloneMap.empty());
  EXPECT_TRUE(pool->ObjMap.empty());
  EXPECT_TRUE(pool->FuncMap.empty());
  // The maps are empty as soon as the release returns, but the objects leave the effect layer only
  // with the next step. Checking the child count earlier would still find them.
  Step();
  EXPECT_EQ(EffectRoot()->ChildCount(), 0);

  pool->TryInit();
  ASSERT_EQ(pool->CloneMap[GamePrefabEnum::SmallFood].size(), 4u);
  EXPECT_NE(pool->CloneMap[GamePrefabEnum::SmallFood][0].Get(), firstSmallFood);
}

// ---- getters ----

TEST_F(GameItemPoolTest, ACopyIsFreeWhileHiddenAndAPoolGrowsByOneWhenAllAreShown) {
  pool->TryInit();
  // A reference into the pool's map, so the sizes read below follow the growth. A copy of the list
  // would stay at two.
  auto& list = pool->CloneMap[GamePrefabEnum::BigFood];
  // Getting a copy does not reserve it; showing it does. Two requests with no SetActive(true)
  // between them return the same object, so a caller must show its copy before anyone asks for the
  // next one.
  GameObject* first = pool->GetClone(GamePrefabEnum::BigFood);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->ActiveSelf()) << "a getter hands the copy out still hidden";
  // Not shown: the same copy comes again.
  EXPECT_EQ(pool->GetClone(GamePrefabEnum::BigFood), first);
  first->SetActive(true);
  GameObject* second = pool->GetClone(GamePrefabEnum::BigFood);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  second->SetActive(true);
  EXPECT_EQ(list.size(), 2u);

  // Both copies are shown, so the search finds nothing free and the kind's grow operation adds one
  // at the end of the list. The new copy is returned hidden like any other.
  GameObject* grown = pool->GetClone(GamePrefabEnum::BigFood);
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(list.size(), 3u) << "exactly one copy is added";
  EXPECT_EQ(list.back().Get(), grown);
  EXPECT_EQ(grown->Parent(), EffectRoot());
  grown->SetActive(true);

  // Hidden again, a copy is back in the pool; the grown copy stays.
  first->SetActive(false);
  EXPECT_EQ(pool->GetClone(GamePrefabEnum::BigFood), first);
  EXPECT_EQ(list.size(), 3u);
}

TEST_F(GameItemPoolTest, AKindOrNameWithoutAPoolGivesNothingAndALoggedWarning) {
  StartLevel();
  // The kind exists but got no pool, since this level belongs to no event. The answer is null with
  // a warning, so callers have to check the result before they show it.
  EXPECT_EQ(pool->GetClone(GamePrefabEnum::FlySmile), nullptr);
  EXPECT_TRUE(log->Contains("no pool of FlySmile"));
  // A value outside the enumeration must take the same path as a kind without a pool, and not
  // index into something.
  EXPECT_EQ(pool->GetClone(static_cast<GamePrefabEnum>(99)), nullptr);
  EXPECT_EQ(pool->GetFlyFoodClone("order_pizza"), nullptr);
  EXPECT_TRUE(log->Contains("order_pizza"));
  // An avatar that has no figure: the maker fails, logged, and nothing is handed out.
  EXPECT_EQ(pool->GetAvatarClone("nobody"), nullptr);
  EXPECT_TRUE(log->Contains("PreloadAvatarClone error nobody nobody"));
  // A grow operation whose template went missing makes nothing.
  pool->ObjMap.erase(GamePrefabEnum::Happy);
  // With the template erased the grow operation is still registered, so all copies are shown to
  // force the getter into it. While a hidden copy remained, the missing template would go
  // unnoticed.
  for (const auto& copy : pool->CloneMap[GamePrefabEnum::Happy]) copy->SetActive(true);
  EXPECT_EQ(pool->GetClone(GamePrefabEnum::Happy), nullptr);
  EXPECT_TRUE(log->Contains("Preload [Happy] failed, template is null."));
}

TEST_F(GameItemPoolTest, ACountOfZeroOrOneMakesOneCopyButTheAvatarMakerMakesNoneBelowOne) {
  pool->TryInit();
  // The dish pool starts at 8, and both counts add one copy: 0 takes it to 9 and 1 takes it to 10.
  // The size is read again in each round for that reason.
  for (int count : {0, 1}) {
    const std::size_t before = pool->CloneMap[GamePrefabEnum::FlyDish].size();
    pool->PreloadFlyDish(count, false);
    EXPECT_EQ(pool->CloneMap[GamePrefabEnum::FlyDish].size(), before + 1) << "count " << count;
  }
  pool->PreloadGameScene(1, kNoEvent);
  pool->PreloadGame(MakeLevel());
  // The avatar maker treats its count literally, so 0 leaves the list as it was. Code that passes
  // a computed count cannot expect the two makers to agree at zero.
  const std::size_t avatars = pool->AvatarCloneMap["gentleman"].size();
  pool->PreloadAvatarClone("gentleman", 0);
  EXPECT_EQ(pool->AvatarCloneMap["gentleman"].size(), avatars);
}

// ---- one level ----

TEST_F(GameItemPoolTest, PreloadGameFillsTheLevelsPoolsUnderTheDesksRoots) {
  StartLevel();
  GameObject* desk = pool->DeskObject();
  ASSERT_NE(desk, nullptr);
  EXPECT_NE(pool->GetDeskController(), nullptr);
  EXPECT_EQ(desk->Name(), "map1(Clone)");
  EXPECT_EQ(desk->Parent(), Corvane::UIRoot::Instance()->mRoot.Get());
  ASSERT_NE(pool->GameUIObject(), nullptr);
  EXPECT_EQ(pool->GameUIObject()->Name(), "GameUI(Clone)");

  // Flying foods: one pool of 5 per distinct order picture of the map.
  const std::vector<std::string> orders = {"order_bun",           "order_patty",   "order_burger",
                                           "order_cola",          "order_lettuce", "order_lettuceburger",
                                           "order_sausage",       "order_hotdog",  "order_hotdogbun"};
  // The number of pools is checked before the loop, because indexing with a name that has no pool
  // would add an entry and hide the difference.
  EXPECT_EQ(pool->FlyFoodCloneMap.size(), orders.size());
  for (const std::string& name : orders) {
    SCOPED_TRACE(name);
    const auto& list = pool->FlyFoodCloneMap[name];
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(CountFree(list), 5);
    // One copy stands for its pool here. Parent and name together show that it was made from the
    // picture of this name and put in the layer for flying foods.
    EXPECT_EQ(list[0]->Parent(), desk->Find("FlyFoodRoot"));
    EXPECT_EQ(list[0]->Name(), name + "(Clone)");
  }
  // Avatars: 2 of every ordinary figure, in the customers' layer, in their normal skin.
  EXPECT_EQ(pool->AvatarCloneMap.size(), Corvane::AvatarConfig::Names.size());
  for (const std::string& name : Corvane::AvatarConfig::Names) {
    SCOPED_TRACE(name);
    const auto& list = pool->AvatarCloneMap[name];
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(CountFree(list), 2);
    EXPECT_EQ(list[0]->Parent(), desk->Find("NPC"));
    auto* figure = list[0]->GetComponent<engine::SkeletonFigure>();
    ASSERT_NE(figure, nullptr);
    // The rig is checked apart from the figure, since a figure component can exist without a
    // loaded skeleton and the skin is read through the rig.
    ASSERT_NE(figure->Rig(), nullptr);
    EXPECT_EQ(figure->Rig()->SkinInUse(), "Normal");
  }
  // Payment and coin effects: 4 each under the desk's coin layer, from the world's effects.
  for (GamePrefabEnum kind : {GamePrefabEnum::Pay, GamePrefabEnum::FlyCoin}) {
    const auto& list = pool->CloneMap[kind];
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0]->Parent(), desk->Find("FlyCoinRoot"));
  }
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::Pay][0]->Name(), "PayEffect(Clone)");
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::FlyCoin][0]->Name(), "FlyCoinEffect(Clone)");
  // A level of no event gets none of the event kinds.
  for (GamePrefabEnum kind : {GamePrefabEnum::FlySmile, GamePrefabEnum::DoublePay, GamePrefabEnum::LinkFood,
                              GamePrefabEnum::SpecialCombo1, GamePrefabEnum::SpecialCombo5})
    EXPECT_FALSE(pool->CloneMap.count(kind)) << Corvane::GamePrefabName(kind);
}

TEST_F(GameItemPoolTest, FlyingFoodsAndAvatarsGrowOnDemandLikeTheKindPools) {
  StartLevel();
  auto& burgers = pool->FlyFoodCloneMap["order_burger"];
  // Showing all five copies leaves none free, so the next request has to build a sixth. It must
  // hang in the same layer as the first five, or it would not go with the desk.
  for (const auto& copy : burgers) copy->SetActive(true);
  GameObject* burger = pool->GetFlyFoodClone("order_burger");
  ASSERT_NE(burger, nullptr);
  EXPECT_EQ(burgers.size(), 6u);
  EXPECT_EQ(burger->Parent(), pool->DeskObject()->Find("FlyFoodRoot"));

  // Avatars follow the same rule with a smaller pool: two are shown, and the third is made on
  // request and handed out hidden.
  auto& gentlemen = pool->AvatarCloneMap["gentleman"];
  for (const auto& copy : gentlemen) copy->SetActive(true);
  GameObject* gentleman = pool->GetAvatarClone("gentleman");
  ASSERT_NE(gentleman, nullptr);
  EXPECT_FALSE(gentleman->ActiveSelf());
  EXPECT_EQ(gentlemen.size(), 3u);
}

// Follows the order of choice for a skin: the event's skin if the figure has it, then Normal, then
// default. A skin that cannot be worn must not cost the level its customer.
TEST_F(GameItemPoolTest, AnAvatarWhoseEventSkinFailsWearsNormalAndOneWithoutNormalWearsDefault) {
  Corvane::PoolEventHooks hooks;
  // One avatar gets a skin name its figure does not have, the others get no name at all. The two
  // cases reach Normal by different routes.
  hooks.GetAvatarSkin = [](const std::string& name) -> std::optional<std::string> {
    if (name == "gentleman") return std::string("Christmas_day");  // not among the figure's skins
    return std::nullopt;
  };
  // Names are passed through unchanged, so an avatar's name is also the name of the figure that is
  // loaded. This is why the failure text for the bare figure shows the same name twice.
  hooks.GetOriginalAvatarName = [](const std::string& name) { return name; };
  // The hooks have to be in place before StartLevel, because the skin is chosen while the copies
  // are made and not when one is handed out.
  GameItemPool::SetEventHooks(hooks);
  // A downloaded figure whose skeleton has only the default skin.
  const auto root = engine::Application::PersistentDataPath() / "downloaded";
  std::filesystem::create_directories(root / "Character");
  // Each stream is a temporary that closes at the end of its statement, so the file is complete on
  // disk before the pool loads it.
  std::ofstream(root / "Character" / "plainskel.json")
      << R"({"name": "plain", "animations": [{"name": "stand", "duration": 1}], "skins": ["default"]})";
  std::ofstream(root / "Character" / "plainfigure.json")
      << R"({"name": "plainfigure", "rect": {"sizeDelta": [100, 100]},
            "components": [{"type": "SkeletonFigure", "skeleton": "Character/plainskel"}]})";
  // Layouts are looked up in this folder as well from here on. The setting is global, so the test
  // sets it back to an empty path at its end.
  engine::Resources::SetDownloadedRoot(root);

  StartLevel();
  // Reads the skin from the first copy. Using at(0) makes an empty list throw, so an avatar that
  // was never made cannot pass as dressed.
  auto skinOf = [&](const std::string& name) {
    return pool->AvatarCloneMap[name].at(0)->GetComponent<engine::SkeletonFigure>()->Rig()->SkinInUse();
  };
  // The gentleman falls back from Christmas_day to Normal, and the sport boy has no event skin and
  // starts at Normal. The plain figure has neither and ends at default.
  EXPECT_EQ(skinOf("gentleman"), "Normal");
  EXPECT_EQ(skinOf("sportboy"), "Normal");
  pool->PreloadAvatarClone("plainfigure", 1);
  ASSERT_EQ(pool->AvatarCloneMap["plainfigure"].size(), 1u);
  EXPECT_EQ(skinOf("plainfigure"), "default");
  // A figure without any skeleton cannot be dressed: logged, no copy kept.
  pool->PreloadAvatarClone("../Character", 1);
  EXPECT_TRUE(log->Contains("PreloadAvatarClone error ../Character"));
  std::ofstream(root / "Character" / "bare.json") << R"({"name": "bare", "rect": {}})";
  pool->PreloadAvatarClone("bare", 2);
  EXPECT_TRUE(log->Contains("PreloadAvatarClone error bare bare"));
  // The copy that could not be dressed is not left in the list, where a getter would later hand it
  // out as free.
  EXPECT_TRUE(pool->AvatarCloneMap["bare"].empty());
  engine::Resources::SetDownloadedRoot({});
}

TEST_F(GameItemPoolTest, FoodsSharingAnOrderPictureShareOnePoolAndOneSetOfOrderPictures) {
  LevelCollection* level = StartLevel();
  // Two rows name the same picture: still one pool of 5 and one set of 3.
  auto& foods = *level->MapConfigSet.FoodConfigs;
  foods[1]->OrderPrefab.Set("order_bun");  // RawPatty had none
  // The same level is preloaded a second time with order_bun now named by two rows. The pool must
  // still hold 5: neither the second preload nor the second row may add to it.
  pool->PreloadGame(level);
  EXPECT_EQ(pool->FlyFoodCloneMap["order_bun"].size(), 5u);

  GameObject* frame = GameObject::Create("OrderFrame", pool->DeskObject(), true);
  pool->PreloadOrderFood(level, frame);
  // There are nine distinct pictures with three copies each, 27 children. Counting by row would
  // give order_bun six copies and the frame 30.
  EXPECT_EQ(frame->ChildCount(), 9 * 3);
  int buns = 0;
  for (const auto& child : frame->Children())
    if (child->Name() == "order_bun(Clone)") {
      ++buns;
      EXPECT_FALSE(child->ActiveSelf());
    }
  EXPECT_EQ(buns, 3);

  // The getter takes the last hidden copy, and makes a fourth when all are shown.
  GameObject* last = pool->GetOrderFoodClone(level, frame, foods[0]);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Name(), "order_bun(Clone)");
  for (const auto& child : frame->Children())
    if (child->Name() == "order_bun(Clone)") child->SetActive(true);
  // With all three shown a fourth is made under the same frame, hidden, and the child count goes
  // from 27 to 28.
  GameObject* fourth = pool->GetOrderFoodClone(level, frame, foods[0]);
  ASSERT_NE(fourth, nullptr);
  EXPECT_FALSE(fourth->ActiveSelf());
  EXPECT_EQ(frame->ChildCount(), 9 * 3 + 1);
}

TEST_F(GameItemPoolTest, AMissingOrderPictureIsLoggedAndTheOthersAreMade) {
  LevelCollection* level = StartLevel();
  (*level->MapConfigSet.FoodConfigs)[0]->OrderPrefab.Set("order_missing");
  GameObject* frame = GameObject::Create("OrderFrame", pool->DeskObject(), true);
  // The picture that cannot be loaded costs only its own three copies: eight pictures are left, so
  // 24 children. Stopping at the first failure would leave the frame empty.
  pool->PreloadOrderFood(level, frame);
  EXPECT_TRUE(log->Contains("Load foodGO failed : UI/Map1/order_missing"));
  EXPECT_EQ(frame->ChildCount(), 8 * 3);
  // The getter tries to make a copy as none exists, fails in the same way and returns null. An
  // order shown for such a food has to cope without its picture.
  EXPECT_EQ(pool->GetOrderFoodClone(level, frame, (*level->MapConfigSet.FoodConfigs)[0]), nullptr);
}

// ---- event kinds ----

// Event effect layouts in a downloaded root (the events ship them).
void WriteLayout(const std::filesystem::path& root, const std::string& path, const std::string& name) {
  // The path chooses the file, while the name is written inside the layout and shows up on each
  // copy as name(Clone). The tests use this to tell which layout a copy was made from. The canvas
  // in it is needed for the sorting order check.
  const auto file = root / (path + ".json");
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << R"({"name": ")" + name +
                             R"(", "rect": {"sizeDelta": [50, 50]}, "components": [{"type": "Canvas"}]})";
}

TEST_F(GameItemPoolTest, EventLevelsGetTheirOwnKindsAndOtherLevelsNone) {
  const auto root = engine::Application::PersistentDataPath() / "downloaded";
  WriteLayout(root, "UI/CollectChallenge/CollectChallengeFlySmile", "FlySmile");
  WriteLayout(root, "UI/RogueLikeTest/CharacterCoin_effect_RL", "DoublePay");
  WriteLayout(root, "UI/RogueLikeTest/Link_TX", "Link");
  WriteLayout(root, "UI/RogueLikeTest/RogueLikeFlyCoin_1", "RogueCoin");
  for (int n = 1; n <= 5; ++n)
    WriteLayout(root, "UI/RogueLikeTest/Combo" + std::to_string(n) + "_effect_RL", "Special" + std::to_string(n));
  engine::Resources::SetDownloadedRoot(root);
  // The hook reads this variable by reference, so the test can change the answer between two
  // levels without setting the hooks again.
  bool smiles = false;
  Corvane::PoolEventHooks hooks;
  hooks.CollectsSmiles = [&smiles] { return smiles; };
  // Names the folder under UI from which the rogue-like effects are loaded. It must match the
  // paths written above, or none of these layouts would be found.
  hooks.RogueLikeUiPath = [] { return std::string("RogueLikeTest"); };
  GameItemPool::SetEventHooks(hooks);

  // A collection-rank level that collects something else: no smiles.
  StartLevel(EventType::OPS_EVENT_TYPE_COLLECTION_RANK);
  EXPECT_FALSE(pool->CloneMap.count(GamePrefabEnum::FlySmile));
  pool->ReleaseGameScene();
  smiles = true;
  // TryInit is left out this time: releasing the scene keeps the kind pools and their operations,
  // so the next level needs only its scene and its own pools.
  pool->PreloadGameScene(1, EventType::OPS_EVENT_TYPE_COLLECTION_RANK);
  pool->PreloadGame(MakeLevel(EventType::OPS_EVENT_TYPE_COLLECTION_RANK));
  ASSERT_EQ(pool->CloneMap[GamePrefabEnum::FlySmile].size(), 4u);
  EXPECT_NE(pool->CloneMap[GamePrefabEnum::FlySmile][0]->GetComponent<FlyTransformEffect>(), nullptr);
  EXPECT_FALSE(pool->CloneMap.count(GamePrefabEnum::DoublePay));
  pool->ReleaseGameScene();
  // Without this full release the smile pool would live on into the rogue-like level, and the
  // check there that it has no smiles would fail.
  pool->ReleaseGameRes();

  // A rogue-like level: its coin effect instead of the world's, and its four kinds.
  StartLevel(EventType::OPS_EVENT_TYPE_ROGUELIKE);
  // The kind is the usual one and only its layout differs: the rogue-like coin takes the place of
  // FlyCoinEffect from the world row. Callers keep asking for FlyCoin.
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::FlyCoin].at(0)->Name(), "RogueCoin(Clone)");
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::DoublePay].size(), 4u);
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::DoublePay][0]->Parent(), pool->DeskObject()->Find("FlyCoinRoot"));
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::LinkFood].size(), 4u);
  for (int n = 0; n < 5; ++n) {
    // Relies on the five special combos having consecutive values: n = 2 gives the value of
    // SpecialCombo1 plus 2 and is expected to carry the layout Special3.
    const auto kind = static_cast<GamePrefabEnum>(static_cast<int>(GamePrefabEnum::SpecialCombo1) + n);
    ASSERT_EQ(pool->CloneMap[kind].size(), 4u) << n;
    EXPECT_EQ(pool->CloneMap[kind][0]->Name(), "Special" + std::to_string(n + 1) + "(Clone)");
    EXPECT_EQ(pool->CloneMap[kind][0]->GetComponent<engine::Canvas>()->sortingOrder, 8);
    // Each grows through its own operation.
    for (const auto& copy : pool->CloneMap[kind]) copy->SetActive(true);
    ASSERT_NE(pool->GetClone(kind), nullptr);
    // The name of the grown copy shows which layout its operation was bound to. If the five
    // operations shared one combo number, the sizes would still be right and only this check would
    // fail.
    EXPECT_EQ(pool->CloneMap[kind].back()->Name(), "Special" + std::to_string(n + 1) + "(Clone)");
  }
  EXPECT_FALSE(pool->CloneMap.count(GamePrefabEnum::FlySmile));
  // A second rogue-like level in the same run refills the double pay only.
  pool->ReleaseGameScene();
  pool->PreloadGameScene(1, EventType::OPS_EVENT_TYPE_ROGUELIKE);
  pool->PreloadGame(MakeLevel(EventType::OPS_EVENT_TYPE_ROGUELIKE));
  // The double pay copies hung under the first desk and went with it, so four new ones are made.
  // The link effects were not lost, and making them again would give eight.
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::DoublePay].size(), 4u);
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::LinkFood].size(), 4u);
  engine::Resources::SetDownloadedRoot({});
}

// ---- warm-up ----

TEST_F(GameItemPoolTest, AMapIsWarmedUpOnceAndAgainAfterAReset) {
  pool->TryInit();
  // The second request for the same map is ignored, so one object is expected and not two. Calling
  // this on each start of a level costs nothing more.
  pool->PrewarmAnimatorGame(1);
  pool->PrewarmAnimatorGame(1);
  ASSERT_EQ(pool->AnimatorPrewarmObjects.size(), 1u);
  GameObject* warm = pool->AnimatorPrewarmObjects[0].Get();
  ASSERT_NE(warm, nullptr);
  EXPECT_TRUE(warm->ActiveSelf());
  EXPECT_TRUE(pool->mPrewarmAnimCommon->ActiveSelf());
  // Hidden 0.2 s later, by the game clock.
  Step(6, 0.03);
  EXPECT_TRUE(warm->ActiveSelf());
  Step(2, 0.03);
  EXPECT_FALSE(warm->ActiveSelf());
  EXPECT_FALSE(pool->mPrewarmAnimCommon->ActiveSelf());

  // A Ref turns false once its object is destroyed, which a plain pointer cannot show. It is taken
  // before the reset, while the object still exists.
  engine::Ref<GameObject> warmRef(warm);
  // The list is emptied at once and the object goes with the next step. The reset also forgets
  // that map 1 was warmed up, which is why the next request makes an object again.
  pool->ResetPrewarmAnimatorGame();
  EXPECT_TRUE(pool->AnimatorPrewarmObjects.empty());
  Step();
  EXPECT_FALSE(warmRef);
  pool->PrewarmAnimatorGame(1);
  EXPECT_EQ(pool->AnimatorPrewarmObjects.size(), 1u);
  // A map without a warm-up layout makes nothing and is reported.
  pool->PrewarmAnimatorGame(42);
  EXPECT_EQ(pool->AnimatorPrewarmObjects.size(), 1u);
  EXPECT_TRUE(log->Contains("Load [UI/Map42/AnimatorPrewarmPoolMap42] failed."));
}

// ---- exit ----

TEST_F(GameItemPoolTest, ExitReleasesTheLevelsObjectsAndKeepsThePoolsUntilTheResourcesGo) {
  StartLevel();
  // These references are taken while the level is still up. After the exit they tell whether the
  // objects are really gone, which the emptied maps alone would not prove.
  engine::Ref<GameObject> desk(pool->DeskObject());
  engine::Ref<GameObject> hud(pool->GameUIObject());
  engine::Ref<GameObject> burger(pool->FlyFoodCloneMap["order_burger"][0].Get());
  engine::Ref<GameObject> avatar(pool->AvatarCloneMap["gentleman"][0].Get());
  GameObject* combo = pool->GetClone(GamePrefabEnum::Combo3);
  // One combo is left shown, as if an effect were still running when the level ends.
  combo->SetActive(true);
  EXPECT_FALSE(pool->preloadObjs.empty());

  // The driver's exit order.
  pool->ResetPrewarmAnimatorGame();
  pool->ReleaseSubScene();
  pool->ReleaseGameScene();
  // Hides copies that are still in use, which makes them free again. Without it the combo would
  // stay taken, and the next level would start with one copy fewer.
  pool->HideAll();
  pool->SubSceneHideAll();
  EXPECT_EQ(pool->DeskObject(), nullptr);
  EXPECT_EQ(pool->GameUIObject(), nullptr);
  EXPECT_EQ(pool->GetDeskController(), nullptr);
  EXPECT_TRUE(pool->FlyFoodCloneMap.empty());
  EXPECT_TRUE(pool->AvatarCloneMap.empty());
  EXPECT_TRUE(pool->preloadObjs.empty());
  EXPECT_FALSE(combo->ActiveSelf()) << "hiding the effect layer returns every copy";
  // The getters already answer null, but destruction takes effect with the step. The four
  // references are therefore read only after it.
  Step();
  EXPECT_FALSE(desk);
  EXPECT_FALSE(hud);
  EXPECT_FALSE(burger);
  EXPECT_FALSE(avatar);
  // The kind pools stay until the resources go.
  EXPECT_EQ(CountAlive(pool->CloneMap[GamePrefabEnum::Combo3]), 2);
  // The final stage drops what the scene release kept: kind pools, templates and operations. It
  // also clears the pool's pointer to the level, so the level may be destroyed afterwards.
  pool->ReleaseGameRes();
  EXPECT_EQ(pool->LevelCollection, nullptr);
  EXPECT_FALSE(pool->IsInitDone);
  Step();
  EXPECT_EQ(EffectRoot()->ChildCount(), 0);

  // The next level builds everything again.
  StartLevel();
  // The sizes are the first counts again, 2 and 5. Anything left over from the first level would
  // push them higher.
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::Combo3].size(), 2u);
  EXPECT_EQ(pool->FlyFoodCloneMap["order_burger"].size(), 5u);
}

TEST_F(GameItemPoolTest, AMissingMapFileLeavesTheLevelWithoutADeskAndLogs) {
  pool->TryInit();
  // Map 42 has no layout. The desk and its controller stay null, while the HUD does not depend on
  // the map and is still made.
  pool->PreloadGameScene(42, kNoEvent);
  EXPECT_EQ(pool->DeskObject(), nullptr);
  EXPECT_EQ(pool->GetDeskController(), nullptr);
  EXPECT_TRUE(log->Contains("UI/Map42/map42"));
  EXPECT_NE(pool->GameUIObject(), nullptr) << "the HUD is still made";
  // Preloading the level without a desk makes its copies without a parent.
  LevelCollection* level = MakeLevel();
  level->MapId = 42;
  // The missing root is logged and the four payment copies are made all the same, but with a null
  // parent. Code that follows a copy's parent cannot count on having one.
  pool->PreloadGame(level);
  EXPECT_TRUE(log->Contains("root is null in preload Pay !"));
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::Pay].size(), 4u);
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::Pay][0]->Parent(), nullptr);
  // The level's world row missing: no coin effects, logged.
  level->WorldConfig = nullptr;
  pool->PreloadGame(level);
  EXPECT_TRUE(log->Contains("no world row"));
  pool->ReleaseGameScene();
  pool->ReleaseGameRes();
}

// ---- sub-levels ----

class SubLevelPoolTest : public GameItemPoolTest {
 protected:
  // Supplies what an event would bring for its sub-level: a desk, a HUD and a loading object. The
  // base SetUp runs first because it sets the resource root that the layouts are loaded from.
  void SetUp() override {
    GameItemPoolTest::SetUp();
    Corvane::PoolEventHooks hooks;
    // The event's sub-level desk: a second copy of the map's desk, as the
    // events make it (the pool gives it its controller).
    hooks.CreateDeskController = [](EventType, GameObject* parent) {
      // The same layout as the main desk, so both trees contain FlyFoodRoot and FlyCoinRoot. The
      // tests can then tell the two sets apart only by which desk a copy hangs under.
      return engine::Resources::InstantiateLayout("UI/Map1/map1", parent);
    };
    hooks.CreateSubSceneGameUI = [](EventType, GameObject* parent) {
      return engine::Resources::InstantiateLayout("UI/Common/GameUI", parent);
    };
    hooks.CreateLevelLoading = [](EventType, GameObject* parent) {
      return GameObject::Create("Loading", parent, true);
    };
    GameItemPool::SetEventHooks(hooks);
  }
};

TEST_F(SubLevelPoolTest, TheFirstHalloweenLevelBuildsTheSubLevelPoolsOnceForTheRun) {
  pool->TryInit();
  // Builds a second set of pools with the same first counts under its own effect layer. That layer
  // stays hidden until a sub-level runs, so the main level's effects remain the visible ones.
  pool->TryInitSubScene(EventType::OPS_EVENT_TYPE_HALLOWEEN2020);
  ASSERT_TRUE(pool->SubSceneIsInitDone);
  EXPECT_FALSE(SubEffectRoot()->ActiveSelf());
  for (const KindCount& row : kTryInitCounts) {
    SCOPED_TRACE(std::string(Corvane::GamePrefabName(row.kind)));
    const auto& list = pool->SubSceneCloneMap[row.kind];
    ASSERT_EQ(static_cast<int>(list.size()), row.count);
    EXPECT_EQ(list[0]->Parent(), SubEffectRoot());
  }
  // The event ships its own five combo effects: none falls back to the level's.
  EXPECT_FALSE(log->Contains("UI/Halloween2020/Combo")) << "no sub-level effect is missing";
  EXPECT_EQ(pool->SubSceneCloneMap[GamePrefabEnum::Combo1][0]->Name(), "Combo1_effect(Clone)");

  // A later level (after a full release) reuses them and loads nothing again.
  engine::Ref<GameObject> kept(pool->SubSceneCloneMap[GamePrefabEnum::SmallFood][0].Get());
  // This release covers the main pools only. The set for the sub-level keeps its objects and its
  // flag, so the next call finds it ready.
  pool->ReleaseGameRes();
  pool->TryInit();
  // Another Halloween type is passed on purpose of the check: the set is built once for the run
  // and not once per event. The size stays 4 instead of growing to 8.
  pool->TryInitSubScene(EventType::OPS_EVENT_TYPE_HALLOWEEN2021);
  Step();
  EXPECT_TRUE(kept);
  EXPECT_EQ(pool->SubSceneCloneMap[GamePrefabEnum::SmallFood].size(), 4u);
}

TEST_F(SubLevelPoolTest, PreloadSubSceneMakesTheSubLevelObjectsHiddenOnlyForHalloweenLevels) {
  pool->TryInit();
  pool->PreloadSubScene(kNoEvent);
  EXPECT_EQ(pool->SubSceneDeskObject(), nullptr);
  EXPECT_EQ(pool->SubSceneGameUIObject(), nullptr);
  EXPECT_EQ(pool->LevelLoadingController(), nullptr);
  // Being an event is not enough either. The rogue-like type gets no sub-level objects even though
  // the hooks could make them.
  pool->PreloadSubScene(EventType::OPS_EVENT_TYPE_ROGUELIKE);
  EXPECT_EQ(pool->SubSceneDeskObject(), nullptr);

  pool->PreloadSubScene(EventType::OPS_EVENT_TYPE_HALLOWEEN2021);
  ASSERT_NE(pool->SubSceneDeskObject(), nullptr);
  ASSERT_NE(pool->SubSceneGameUIObject(), nullptr);
  ASSERT_NE(pool->LevelLoadingController(), nullptr);
  EXPECT_NE(pool->GetSubSceneDeskController(), nullptr);
  // The hooks only create the objects; hiding them is the pool's part. All three must be off, or
  // they would appear over the running main level.
  EXPECT_FALSE(pool->SubSceneDeskObject()->ActiveSelf());
  EXPECT_FALSE(pool->SubSceneGameUIObject()->ActiveSelf());
  EXPECT_FALSE(pool->LevelLoadingController()->ActiveSelf());

  // An in-scene restart destroys and remakes them, hidden.
  engine::Ref<GameObject> oldDesk(pool->SubSceneDeskObject());
  pool->ReleaseSubScene();
  EXPECT_EQ(pool->SubSceneDeskObject(), nullptr);
  // The new desk is made before the step in which the old one goes, so for a moment both exist.
  // The pool must already point to the new one, and the reference to the old one turns false after
  // the step.
  pool->PreloadSubScene(EventType::OPS_EVENT_TYPE_HALLOWEEN2021);
  Step();
  EXPECT_FALSE(oldDesk);
  ASSERT_NE(pool->SubSceneDeskObject(), nullptr);
  EXPECT_FALSE(pool->SubSceneDeskObject()->ActiveSelf());
}

// Follows a whole visit to the sub-level and back. The callers use the same getters throughout;
// SubScenePreloadGame and ExitFromSubScene decide which set of pools answers them.
TEST_F(SubLevelPoolTest, WhileTheSubLevelRunsGettersServeAndGrowTheSubLevelSet) {
  const EventType halloween = EventType::OPS_EVENT_TYPE_HALLOWEEN2020;
  pool->TryInit();
  pool->TryInitSubScene(halloween);
  pool->PreloadGameScene(1, halloween);
  LevelCollection* main = MakeLevel(halloween);
  pool->PreloadGame(main);
  pool->PreloadSubScene(halloween);
  // The size before the visit, so that the growth inside the sub-level can be shown not to touch
  // the main pool.
  const std::size_t mainSmallFood = pool->CloneMap[GamePrefabEnum::SmallFood].size();

  LevelCollection* sub = MakeLevel(halloween, true);
  // Switches the pool over: the main effect layer goes off, the other comes on, and the
  // sub-level's flying food and coin pools are made under its own desk. It needs that desk to
  // exist, so PreloadSubScene runs earlier.
  pool->SubScenePreloadGame(sub);
  EXPECT_FALSE(EffectRoot()->ActiveSelf());
  EXPECT_TRUE(SubEffectRoot()->ActiveSelf());
  GameObject* subDesk = pool->SubSceneDeskObject();
  ASSERT_NE(subDesk, nullptr);
  EXPECT_EQ(pool->SubSceneFlyFoodCloneMap["order_burger"].size(), 5u);
  EXPECT_EQ(pool->SubSceneFlyFoodCloneMap["order_burger"][0]->Parent(), subDesk->Find("FlyFoodRoot"));
  EXPECT_TRUE(pool->SubSceneAvatarCloneMap.empty()) << "only event avatars are made for a sub-level";
  ASSERT_EQ(pool->SubSceneCloneMap[GamePrefabEnum::Pay].size(), 4u);
  EXPECT_EQ(pool->SubSceneCloneMap[GamePrefabEnum::Pay][0]->Parent(), subDesk->Find("FlyCoinRoot"));

  // All copies of the sub-level set are shown, so the getter has to grow a pool. The fifth copy
  // must land in this set and under this layer, although the main pool has free copies.
  for (const auto& copy : pool->SubSceneCloneMap[GamePrefabEnum::SmallFood]) copy->SetActive(true);
  GameObject* subCopy = pool->GetClone(GamePrefabEnum::SmallFood);
  ASSERT_NE(subCopy, nullptr);
  EXPECT_EQ(subCopy->Parent(), SubEffectRoot());
  EXPECT_EQ(pool->SubSceneCloneMap[GamePrefabEnum::SmallFood].size(), 5u);
  EXPECT_EQ(pool->CloneMap[GamePrefabEnum::SmallFood].size(), mainSmallFood) << "the main pools stay untouched";
  GameObject* subFood = pool->GetFlyFoodClone("order_cola");
  ASSERT_NE(subFood, nullptr);
  EXPECT_EQ(subFood->Parent(), subDesk->Find("FlyFoodRoot"));

  // Hands the main level back to the pool and swaps the two layers again. From here the same two
  // getters return copies that hang under the main layer and the main desk.
  pool->ExitFromSubScene(main);
  EXPECT_TRUE(EffectRoot()->ActiveSelf());
  EXPECT_FALSE(SubEffectRoot()->ActiveSelf());
  GameObject* mainCopy = pool->GetClone(GamePrefabEnum::SmallFood);
  ASSERT_NE(mainCopy, nullptr);
  EXPECT_EQ(mainCopy->Parent(), EffectRoot());
  EXPECT_EQ(pool->GetFlyFoodClone("order_cola")->Parent(), pool->DeskObject()->Find("FlyFoodRoot"));

  // Level end: the sub-level objects go, its kind pools stay and are hidden.
  engine::Ref<GameObject> subFoodRef(subFood);
  pool->ReleaseSubScene();
  pool->SubSceneHideAll();
  EXPECT_FALSE(subCopy->ActiveSelf());
  EXPECT_TRUE(pool->SubSceneFlyFoodCloneMap.empty());
  Step();
  EXPECT_FALSE(subFoodRef);
  // The kind pools hang under the effect layer and not under the desk, so they survive, including
  // the copy grown during the visit: 5 and not the first 4.
  EXPECT_EQ(pool->SubSceneCloneMap[GamePrefabEnum::SmallFood].size(), 5u);
}

// Uses the base fixture, which sets no hooks. The type asks for a sub-level but nothing can make
// its desk, so the pool logs the hook's name and leaves the desk null instead of failing.
TEST_F(GameItemPoolTest, WithoutTheEventLayerASubLevelLevelRunsWithoutItsSubLevel) {
  pool->TryInit();
  pool->PreloadSubScene(EventType::OPS_EVENT_TYPE_HALLOWEEN2020);
  EXPECT_EQ(pool->SubSceneDeskObject(), nullptr);
  EXPECT_TRUE(log->Contains("CreateDeskController"));
}

}  // namespace

}  // namespace game_item_pool_test
