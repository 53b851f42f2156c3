// Dressing a food picture: raw foods and dishes show exactly their parts in
// the variants of the current levels (bound and matched levels in the names),
// stand-ins for absent parts, hidden nodes, static sprites, the plate's
// depend-on node, a reused node dressed again, and the pooled flying copy.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "level/core/LevelModelFixture.h"
#include "level/helpers/FoodHelper.h"
#include "level/helpers/GameHelper.h"
#include "level/pool/GameItemPool.h"

namespace leveltest {
namespace {

using engine::GameObject;

constexpr const char* kPrefab = "order_test";

// The dish family used below. 950 is a dish of bun, patty, sauce, lid, onion,
// pickle (locked) and tomato (another family); 961 is bun and sauce only.
enum : int {
  kDish = 950,
  kBun = 951,
  kPatty = 952,
  kCheese = 953,
  kLettuce = 954,
  kSauce = 955,
  kLid = 956,
  kOnion = 957,
  kPickle = 959,
  kTomato = 960,
  kSmallDish = 961,
};

class FoodNodeTest : public LevelModelTest {
 protected:
  void SetUp() override {
    LevelModelTest::SetUp();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    level = Level(1011);
    auto& set = level->MapConfigSet;
    Part(kBun, "Bun")->BindExtraFoodIds = std::vector<int>{kCheese, kLettuce};
    auto patty = Part(kPatty, "Patty,PattyEdge");
    patty->MatchLevelFoodId = kCheese;
    patty->BindExtraFoodIds = std::vector<int>{kLettuce};
    Part(kCheese, "Cheese")->MutexHungPoint = "NoCheese";
    Part(kLettuce, "Lettuce");
    Part(kSauce, "Sauce")->HideHungPoint = "Lid";
    Part(kLid, "Lid");
    Part(kOnion, "Onion")->HideHungPoint = "PattyEdge,Extra";
    Part(kPickle, "Pickle")->UnlockLevel = 5000;
    Part(kTomato, "Tomato")->OrderPrefab = "order_other";
    Dish(kDish, {kBun, kPatty, kSauce, kLid, kOnion, kPickle, kTomato});
    Dish(kSmallDish, {kBun, kSauce});
    level->FoodLevels = {{kBun, 1}, {kPatty, 1}, {kCheese, 2}, {kLettuce, 0}, {kSauce, 1}, {kLid, 0}, {kOnion, 0}};

    // The plate that makes both dishes: its tray shows with bun and patty on it.
    auto plate = std::make_shared<Config::PlateRegionConfig>();
    plate->AreaId = 990;
    plate->SupplyMaterials = std::vector<int>{kDish, kSmallDish, kCheese};
    plate->DependOnFoodNode = "Tray";
    plate->DependOnFoodList = std::optional<std::vector<int>>(std::vector<int>{kBun, kPatty});
    plate->StaticSpritesBindFood = kCheese;
    if (!set.PlateRegionConfigs) set.PlateRegionConfigs.emplace();
    set.PlateRegionConfigs->insert(set.PlateRegionConfigs->begin(), plate);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    level.reset();
    LevelModelTest::TearDown();
  }

  std::shared_ptr<Config::FoodConfig> Part(int id, const char* hangPoint) {
    auto row = AddFood(level->MapConfigSet, id, {1}, "c", 0);
    row->OrderPrefab = kPrefab;
    row->OrderHungPoint = hangPoint;
    return row;
  }
  void Dish(int id, std::vector<int> ingredients) {
    auto row = AddFood(level->MapConfigSet, id, {}, "ef", 1);
    row->OrderPrefab = kPrefab;
    row->Ingredients = std::move(ingredients);
  }

  static GameObject* Add(GameObject* parent, const std::string& name, std::initializer_list<const char*> children = {}) {
    GameObject* node = GameObject::Create(name, parent);
    for (const char* child : children) GameObject::Create(child, node);
    return node;
  }
  // The dish family's picture: every part, each with its level variants.
  static GameObject* DishPicture() {
    GameObject* root = GameObject::Create(kPrefab);
    Add(root, "Checked");
    GameObject* scale = Add(root, "Scale");
    Add(scale, "PlateStaticSprites", {"Level0", "Level1", "Level2"});
    Add(scale, "layout", {"a", "b"});
    Add(scale, "Bun", {"Level1", "Level1_2_0", "Level2_2_0", "Level1_0_0"});
    Add(scale, "Patty", {"Level1_2", "Level1_0_2", "Level1_2_0"});
    Add(scale, "PattyEdge", {"Level1_0_2"});
    Add(scale, "Cheese", {"Level2"});
    Add(scale, "NoCheese", {"Level0", "Level2"});
    Add(scale, "Lettuce", {"Level0"});
    Add(scale, "Sauce", {"Level1"});
    Add(scale, "Lid", {"Level0"});
    Add(scale, "Onion", {"Level0"});
    Add(scale, "Extra");
    Add(scale, "Pickle", {"Level0", "Level1"});
    Add(scale, "Tomato", {"Level0"});
    Add(scale, "Tray");
    // Everything starts shown, as a template or a copy used before may leave it.
    return root;
  }
  static std::string Shown(const GameObject* node) {
    std::string shown;
    for (int i = 0; i < node->ChildCount(); ++i)
      if (node->GetChild(i)->ActiveSelf()) shown += (shown.empty() ? "" : " ") + node->GetChild(i)->Name();
    return shown;
  }
  static std::string Shown(const GameObject* root, const char* path) {
    const GameObject* node = root->Find(path);
    return node ? Shown(node) : "<missing " + std::string(path) + ">";
  }

  std::unique_ptr<LevelCollection> level;
  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

TEST_F(FoodNodeTest, ADishShowsExactlyItsPartsInTheVariantsOfTheirLevels) {
  GameObject* picture = DishPicture();
  FoodHelper::InitFoodNode(*level, kDish, picture);

  EXPECT_EQ(Shown(picture), "Scale") << "the served tick is hidden";
  // Bun, patty, sauce and the locked pickle show; the lid is hidden by the sauce,
  // the patty's edge and the extra node by the onion; the tomato is of another family.
  EXPECT_EQ(Shown(picture, "Scale"), "PlateStaticSprites layout Bun Patty NoCheese Sauce Onion Pickle Tray");
  EXPECT_EQ(Shown(picture, "Scale/layout"), "") << "the layout holder shows empty";
  EXPECT_EQ(Shown(picture, "Scale/Bun"), "Level1_2_0") << "bun 1, bound cheese 2 and lettuce 0";
  EXPECT_EQ(Shown(picture, "Scale/Patty"), "Level1_0_2") << "patty 1, suffix _0, matched cheese 2";
  EXPECT_EQ(Shown(picture, "Scale/NoCheese"), "Level2") << "the cheese's stand-in at the cheese's level";
  EXPECT_EQ(Shown(picture, "Scale/Pickle"), "") << "a locked part shows no variant";
  EXPECT_EQ(Shown(picture, "Scale/PlateStaticSprites"), "Level2") << "bound to the cheese's level";
}

TEST_F(FoodNodeTest, AReusedPictureDressedForAnotherDishKeepsNothingOfTheFirst) {
  GameObject* picture = DishPicture();
  FoodHelper::InitFoodNode(*level, kDish, picture);
  level->FoodLevels[kCheese] = 0;
  FoodHelper::InitFoodNode(*level, kSmallDish, picture);

  EXPECT_EQ(Shown(picture, "Scale"), "PlateStaticSprites layout Bun NoCheese Sauce");
  EXPECT_EQ(Shown(picture, "Scale/Bun"), "Level1_0_0");
  EXPECT_EQ(Shown(picture, "Scale/NoCheese"), "Level0");
  EXPECT_EQ(Shown(picture, "Scale/PlateStaticSprites"), "Level0");
  EXPECT_FALSE(picture->Find("Scale/Tray")->ActiveSelf()) << "the tray needs the patty too";

  // A dish holding the cheese hides its stand-in.
  level->FoodLevels[kCheese] = 2;
  Dish(962, {kCheese, kBun});
  FoodHelper::InitFoodNode(*level, 962, picture);
  EXPECT_EQ(Shown(picture, "Scale"), "PlateStaticSprites layout Bun Cheese");
  EXPECT_EQ(Shown(picture, "Scale/Cheese"), "Level2");
}

TEST_F(FoodNodeTest, ARawFoodShowsTheVariantOfItsLevelAndItsFoodPicture) {
  GameObject* root = GameObject::Create("order_raw");
  Add(root, "Checked");
  GameObject* scale = Add(root, "Scale", {"Level0", "Level1", "Level2"});
  Add(scale, "food", {"Level0", "Level1", "Level2"});
  Add(scale, "RawStaticSprites", {"Level0", "Level1", "Level2"});
  scale->SetActive(false);

  FoodHelper::InitFoodNode(*level, kCheese, root);
  EXPECT_EQ(Shown(root), "Scale");
  EXPECT_EQ(Shown(scale), "Level2 food RawStaticSprites");
  EXPECT_EQ(Shown(root, "Scale/food"), "Level2");
  EXPECT_EQ(Shown(root, "Scale/RawStaticSprites"), "Level2") << "the plate supplying the cheese binds its level";

  // A food spot supplying the food decides last: bound to the lettuce at level 0.
  auto spot = std::make_shared<Config::FoodRegionConfig>();
  spot->SupplyMaterial = kCheese;
  spot->StaticSpritesBindFood = kLettuce;
  auto& spots = level->MapConfigSet.FoodRegionConfigs;
  if (!spots) spots.emplace();
  spots->insert(spots->begin(), spot);
  FoodHelper::InitFoodNode(*level, kCheese, root);
  EXPECT_EQ(Shown(root, "Scale/RawStaticSprites"), "Level0");

  FoodHelper::InitFoodNode(*level, kPickle, root);
  EXPECT_EQ(Shown(scale), "food RawStaticSprites") << "locked: level -1 matches no variant";
  EXPECT_EQ(Shown(root, "Scale/food"), "");
}

TEST_F(FoodNodeTest, TheDependOnNodeNeedsEveryListedFoodAmongTheIngredients) {
  GameObject* node = Add(nullptr, "Scale", {"Tray", "Other"});
  struct Case {
    int food;
    std::optional<std::vector<int>> list;
    bool shown;
  } cases[] = {
      {kDish, std::vector<int>{kBun, kPatty}, true},
      {kSmallDish, std::vector<int>{kBun, kPatty}, false},
      {kSmallDish, std::vector<int>{}, true},  // an empty list counts as met
      {kDish, std::nullopt, false},            // a row without the list never shows the node
      {kCheese, std::vector<int>{kBun}, false},  // a raw food has no ingredients
  };
  auto& plate = level->MapConfigSet.PlateRegionConfigs->front();
  for (const Case& c : cases) {
    plate->DependOnFoodList = c.list;
    node->Find("Tray")->SetActive(!c.shown);
    FoodHelper::RefreshDependOn(*level, c.food, node);
    EXPECT_EQ(node->Find("Tray")->ActiveSelf(), c.shown) << c.food << " with " << (c.list ? static_cast<int>(c.list->size()) : -1) << " listed";
  }
  EXPECT_TRUE(node->Find("Other")->ActiveSelf());
  FoodHelper::RefreshDependOn(*level, kLettuce, node);  // no plate supplies it: nothing changes
  EXPECT_FALSE(node->Find("Tray")->ActiveSelf());
}

TEST_F(FoodNodeTest, TheFlyingCopyComesFromThePoolDressedHiddenAndPlaced) {
  auto* pool = Manager<GameItemPool>::Instance();
  GameObject* flyRoot = GameObject::Create("FlyFoodRoot");
  flyRoot->transform()->SetPosition({100, 50, 0});
  GameObject* busy = DishPicture();
  GameObject* free = DishPicture();
  busy->SetParent(flyRoot, false);
  free->SetParent(flyRoot, false);
  free->SetActive(false);
  pool->FlyFoodCloneMap[kPrefab] = {engine::Ref<GameObject>(busy), engine::Ref<GameObject>(free)};

  GameObject* copy = FoodHelper::GenerateFlyFoodNodeFromPool(*level, kSmallDish, {130, 70, 0});
  ASSERT_EQ(copy, free) << "the shown copy is in use";
  EXPECT_FALSE(copy->ActiveSelf());
  const engine::Vector3 at = copy->transform()->Position();
  EXPECT_FLOAT_EQ(at.x, 130);
  EXPECT_FLOAT_EQ(at.y, 70);
  EXPECT_FLOAT_EQ(copy->transform()->LocalPosition().x, 30) << "placed as seen from its parent";
  EXPECT_EQ(Shown(copy, "Scale"), "PlateStaticSprites layout Bun NoCheese Sauce");

  EXPECT_EQ(FoodHelper::GenerateFlyFoodNodeFromPool(*level, 4242, {}), nullptr);
  EXPECT_TRUE(log->Contains("food 4242 has no row"));
  level->MapConfigSet.GetFoodConfigByFoodId(kSmallDish)->OrderPrefab = "order_nowhere";
  EXPECT_EQ(FoodHelper::GenerateFlyFoodNodeFromPool(*level, kSmallDish, {}), nullptr);
}

TEST_F(FoodNodeTest, ALevelNodeOfAMissingLevelHidesAllAndReturnsTheHighest) {
  GameObject* node = Add(nullptr, "Cooker", {"Level0", "Level1", "Base"});
  GameObject* found = GameHelper::GetCurrentLevelNodeByUpgradeLevel(node, 5, true);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Name(), "Level1");
  EXPECT_EQ(Shown(node), "Base");
}

// Every order picture the maps ship dresses as its food: the variants sit
// under "Scale", so a raw food shows exactly the variant of its level.
TEST_F(FoodNodeTest, EveryShippedOrderPictureOfTheMapDressesForItsFood) {
  const auto& foods = level->MapConfigSet.FoodConfigs;
  ASSERT_TRUE(foods);
  int dressed = 0;
  for (const auto& food : *foods) {
    if (!food || food->OrderPrefab().empty() || food->Id() >= kDish) continue;  // the fixture adds its own family
    SCOPED_TRACE(food->OrderPrefab());
    GameObject* picture = engine::Resources::InstantiateLayout("UI/Map1/" + food->OrderPrefab());
    ASSERT_NE(picture, nullptr);
    FoodHelper::InitFoodNode(*level, food->Id(), picture);
    EXPECT_EQ(Shown(picture), "Scale");
    if (food->Ingredients().empty()) {
      const int lv = FoodHelper::GetFoodLevel(*level, food->Id());  // -1: locked, no variant
      EXPECT_EQ(Shown(picture, "Scale"), lv < 0 ? "" : "Level" + std::to_string(lv));
    }
    ++dressed;
  }
  EXPECT_GT(dressed, 5);
  EXPECT_FALSE(log->Contains("Scale")) << "a picture without its \"Scale\" node";
}

}  // namespace
}  // namespace leveltest
