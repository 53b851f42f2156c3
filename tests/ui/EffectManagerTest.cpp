/*
 * Flies reward icons through EffectManager over a small hand-built UI tree and checks how many
 * appear, where they head, when they land and when their end actions run. The fixture hands the
 * manager its root and lobby targets through source callbacks, and the flights put their icons
 * under one effect layer, where the tests find them again by component type. Time moves only when
 * a test steps the world, so delays are counted in frames. Cases that share a test must clear the
 * layer in between, or icons and pending callbacks of one flight would leak into the next count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "app/EventDispatcher.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "support/engine/WorldTest.h"
#include "ui/effects/EffectFly.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/UITrail.h"

namespace effect_manager_test {

namespace {

using Corvane::Config::RewardType;
using engine::GameObject;
using engine::Vector2;
using ui::EffectManager;

// Scaled seconds per step, short enough to tell apart per-icon delays of 0.01 to 0.03 s once they
// add up over a flight.
constexpr float kFrame = 0.01f;

class EffectManagerTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The root comes before the configs here, and the test that resets the world repeats the same
    // order.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    Corvane::GameConfigManager::Instance()->InitConfigs();
    uiRoot = GameObject::Create("UIRoot");
    GameObject* canvas = GameObject::Create("Canvas", uiRoot, true);
    effectLayer = GameObject::Create("UIEffect", canvas, true);
    // An order other than 0, so that a flight that changes it must put back this very value.
    effectLayer->AddComponent<engine::Canvas>()->sortingOrder = 7;
    // The callback captures the fixture and reads the member when called, so it must not be called
    // once the test object is gone.
    EffectManager::SetEffectRootSource([this] { return uiRoot; });
    // The lobby targets stand at different points, so an icon's destination tells which of them
    // was chosen.
    lobby.hasTopBar = true;
    lobby.DiamondIcon = Place("DiamondIcon", {10, 20});
    lobby.CoinImage = Place("CoinImage", {30, 20});
    lobby.TopEnergyUIObj = Place("Energy", {50, 20});
    lobby.ShopButtonButton = Place("Shop", {70, -20});
    lobby.GalleryButtonTransform = Place("Gallery", {90, -20});
    lobby.CakeIcon = Place("Cake", {0, -40});
    // Only this event gets a button. A flight for the Christmas event without an explicit
    // destination therefore has nowhere to go.
    lobby.eventButtons[EffectManager::kHalloween2020Button] = Place("Halloween", {-30, 0});
    // Asked at call time, so a test can close the lobby by flipping the flag after SetUp. An empty
    // optional means there is no lobby window.
    EffectManager::SetLobbyTargetsSource([this]() -> std::optional<ui::LobbyFlyTargets> {
      if (!lobbyOpen) return std::nullopt;
      return lobby;
    });
    fx = EffectManager::Instance();
  }

  engine::Transform* Place(const char* name, Vector2 at) {
    GameObject* go = GameObject::Create(name, uiRoot, true);
    go->transform()->SetPosition({at.x, at.y, 0});
    return go->transform();
  }
  template <class T>
  std::vector<T*> Icons() const {
    // A destroyed object stays in the tree until the frame ends, so those already marked are left
    // out of the result.
    std::vector<T*> out;
    for (T* c : effectLayer->GetComponentsInChildren<T>(true))
      if (!c->gameObject()->IsDestroyPending()) out.push_back(c);
    return out;
  }
  // The sum is right only while no icon is found under two of these types. The case with exactly
  // 50 gems would notice a double count.
  int AllIcons() const {
    return static_cast<int>(Icons<ui::EffectFly>().size() + Icons<ui::EffectDiamond>().size() +
                            Icons<ui::EffectFlyProp>().size());
  }
  // Waits for callbacks as well as icons, because an end action can still be pending when the last
  // icon has gone. The limit of 400 steps of 0.05 s, 20 s in all, keeps a stuck flight from
  // hanging the test.
  void Clear() {
    for (int i = 0; i < 400 && (AllIcons() > 0 || !fx->Callbacks().empty()); ++i) Step(1, 0.05);
  }
  // Steps frames until `ran` turns true; the scaled seconds that took.
  static float SecondsUntil(const bool& ran) {
    // The flag is a reference because the flight's callback changes it during a step. After 1000
    // frames, 10 s, the wait gives up and returns -1, which callers use as the sign for never.
    float elapsed = 0;
    for (int i = 0; i < 1000 && !ran; ++i) {
      Step(1, kFrame);
      elapsed += kFrame;
    }
    return ran ? elapsed : -1;
  }

  GameObject* uiRoot = nullptr;
  GameObject* effectLayer = nullptr;
  ui::LobbyFlyTargets lobby;
  bool lobbyOpen = true;
  EffectManager* fx = nullptr;
};

TEST(EffectBezierTest, QuadraticCurveClampedToItsEnds) {
  Vector2 a{0, 0}, b{10, 10}, c{20, 0};
  // At the middle the weights are 0.25, 0.5 and 0.25: x = 5 + 5 = 10 and y = 0.5 * 10 = 5. Times
  // outside 0 to 1 must give the end points and not run on along the curve.
  EXPECT_EQ(EffectManager::Bezier(0.5f, a, b, c), (Vector2{10, 5}));
  EXPECT_EQ(EffectManager::Bezier(-1, a, b, c), a);
  EXPECT_EQ(EffectManager::Bezier(3, a, b, c), c);
}

TEST_F(EffectManagerTest, IconCountsFollowTheAmounts) {
  struct Case {
    const char* what;
    std::function<void()> fly;
    int icons;
  };
  Vector2 s{0, 0}, d{5, 5};
  auto blue = static_cast<ui::GalleryDebrisType>(1);
  // The amounts sit around steps and limits. Going from 9 to 10 coins doubles the icons from 2 to
  // 4, and 1000 coins stop at 20. Gems stop at 50, reached by 4166 already. Zero fire or items
  // still show one icon, while a fragment type without a flight shows none.
  Case cases[] = {
      {"coins 9", [&] { fx->FlyCoins(s, d, 1, 9); }, 2},
      {"coins 10", [&] { fx->FlyCoins(s, d, 1, 10); }, 4},
      {"coins 49", [&] { fx->FlyCoins(s, d, 1, 49); }, 16},
      {"coins 1000", [&] { fx->FlyCoins(s, d, 1, 1000); }, 20},
      {"gems 417", [&] { fx->FlyDiamonds(s, d, 1, 417); }, 6},
      {"gems 4166", [&] { fx->FlyDiamonds(s, d, 1, 4166); }, 50},
      {"gems 10000", [&] { fx->FlyDiamonds(s, d, 1, 10000); }, 50},
      {"fragments 99", [&] { fx->FlyDebris(blue, 99, s, d, 1); }, 2},
      {"fragments 250", [&] { fx->FlyDebris(blue, 250, s, d, 1); }, 8},
      {"fragments 900", [&] { fx->FlyDebris(blue, 900, s, d, 1); }, 20},
      {"other fragments", [&] { fx->FlyDebris(static_cast<ui::GalleryDebrisType>(3), 900, s, d, 1); }, 0},
      {"fire 0", [&] { fx->FlyActivation(0, s, d, 1); }, 1},
      {"fire 30", [&] { fx->FlyActivation(30, s, d, 1); }, 10},
      {"cards 4", [&] { fx->FlyCards(blue, 4, s, 1); }, 4},
      {"items 0", [&] { fx->FlyEffectImageToPos(s, d, 1, 0, "icon_gem"); }, 1},
      {"items 12", [&] { fx->FlyEffectImageToPos(s, d, 1, 12, "icon_gem"); }, 10},
      {"candy 1", [&] { fx->FlyHalloween2020Coins(s, 1, 1); }, 3},
      {"candy 9", [&] { fx->FlyHalloween2020Coins(s, 1, 9); }, 5},
      {"energy reward 40", [&] { fx->FlyReward(3, 40, s, 1); }, 1},
      {"gem reward 10000", [&] { fx->FlyReward(1, 10000, s, 1); }, 50},
      {"gem reward to a point, 300", [&] { fx->FlyReward(1, 300, s, {{RewardType::Gem, d}}, 1); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.fly();
    int icons = AllIcons();
    // The label also selects this branch, so it must be changed here and in the table together.
    // The table's icon number for this case is not read, since the count varies.
    if (std::string(c.what) == "gem reward to a point, 300") {
      EXPECT_GE(icons, 2);  // 300 gems reduce to 25, which shows 2 to 5 gems
      EXPECT_LE(icons, 5);
    } else {
      EXPECT_EQ(icons, c.icons);
    }
    Clear();
  }
  // One gem below the 417 that give a fixed 6, the count varies from 2 to 5. Repeating the flight
  // makes a value outside that range likely to show.
  for (int round = 0; round < 20; ++round) {
    fx->FlyDiamonds(s, d, 1, 416);
    EXPECT_GE(AllIcons(), 2);
    EXPECT_LE(AllIcons(), 5);
    Clear();
  }
}

TEST_F(EffectManagerTest, EndActionsRunAfterTheirFlightsDelay) {
  struct Case {
    const char* what;
    std::function<void(EffectManager::Action)> fly;
    float seconds;
  };
  Vector2 s{0, 0}, d{5, 5};
  // The flights count their delay differently. Coins and the sprite use the flight time alone,
  // while gems add 0.01 s for each icon: 0.5 + 50 * 0.01 = 1 s. Items given 0.6 s report at 0.4 s,
  // yet the sorted form reports at 0.7 s.
  Case cases[] = {
      {"coins", [&](auto a) { fx->FlyCoins(s, d, 0.5f, 100, a); }, 0.5f},
      {"gems", [&](auto a) { fx->FlyDiamonds(s, d, 0.5f, 10000, a); }, 0.5f + 50 * 0.01f},
      {"energy reward", [&](auto a) { fx->FlyReward(3, 7, s, 0.5f, a); }, 0.53f},
      {"sprite", [&](auto a) { fx->FlySprite(nullptr, s, d, 0.5f, a, 1, 0.3f); }, 0.5f},
      {"fire", [&](auto a) { fx->FlyActivation(4, s, d, 0.5f, a); }, 0.5f + 4 * 0.03f},
      {"items", [&](auto a) { fx->FlyEffectImageToPos(s, d, 0.6f, 3, "icon_gem", a); }, 0.4f},
      {"sorted items", [&](auto a) { fx->FlyEffectImageToPos(s, d, 50, 0.6f, 3, "icon_gem", a); }, 0.7f},
      {"candy", [&](auto a) { fx->FlyHalloween2020Coins(s, 0.5f, 4, nullptr, a); }, 0.5f + 4 * 0.02f},
      {"object", [&](auto a) { fx->FlyObject(lobby.CakeIcon.Get(), s, d, 0.5f, a); }, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool ran = false;
    c.fly([&ran] { ran = true; });
    // The margin is 0.025 s, enough for an action noticed a frame or two late but less than the
    // 0.03 s that sets the energy reward apart from a plain 0.5 s. An action that never ran gives
    // -1 and fails.
    EXPECT_NEAR(SecondsUntil(ran), c.seconds, 2.5f * kFrame);
    Clear();
  }
}

TEST_F(EffectManagerTest, EachGemReseedsTheSharedRandomFromTheClock) {
  // A fixed seed before the flight no longer decides what follows it.
  engine::Random::InitState(42);
  const float fromSeed = engine::Random::Value();
  engine::Random::InitState(42);
  fx->FlyDiamonds({0, 0}, {5, 5}, 1, 10000);
  EXPECT_EQ(AllIcons(), 50);
  std::vector<float> after;
  for (int i = 0; i < 4; ++i) after.push_back(engine::Random::Value());
  engine::Random::InitState(42);
  std::vector<float> seeded;
  for (int i = 0; i < 4; ++i) seeded.push_back(engine::Random::Value());
  EXPECT_NE(after, seeded) << "the sequence after the flight is not the fixed seed's";
  // Shows that the same seed does repeat its sequence. Without this the inequality above would
  // prove nothing.
  EXPECT_EQ(seeded.front(), fromSeed);
}

TEST_F(EffectManagerTest, WithoutALobbyWindowNothingFliesAndTheEndActionNeverRuns) {
  lobbyOpen = false;
  int ran = 0;
  for (int rewardId : {1, 2, 3, 4}) {
    SCOPED_TRACE(rewardId);
    // No destination is passed, so the target has to come from the lobby, which is closed.
    fx->FlyReward(rewardId, 20, {0, 0}, 0.5f, [&ran] { ++ran; });
    EXPECT_EQ(AllIcons(), 0);
  }
  fx->FlyCards(static_cast<ui::GalleryDebrisType>(1), 2, {0, 0}, 0.5f, [&ran] { ++ran; });
  EXPECT_EQ(AllIcons(), 0);
  // 120 frames make 1.2 s, well past the 0.5 s flights, so a merely late end action would be
  // caught too.
  for (int frame = 0; frame < 120; ++frame) engine::World::Step(kFrame);
  EXPECT_EQ(ran, 0);
  EXPECT_FALSE(fx->FlyHalloween2020Coins({0, 0}, 0.5f, 3));
}

TEST_F(EffectManagerTest, AnUnknownRewardIsLoggedAndItsEndActionNeverRuns) {
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // The log handler is global. The old one is kept and put back before the checks, so later output
  // does not end up in this capture.
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  bool ran = false;
  fx->FlyReward(999, 5, {0, 0}, 0.2f, [&ran] { ran = true; });
  // 0.6 s, three times the flight time that was asked for.
  Step(60, kFrame);
  engine::Debug::SetHandler(previous);
  EXPECT_TRUE(log->Contains("FlyReward 999 error "));
  EXPECT_FALSE(ran);
  EXPECT_EQ(AllIcons(), 0);
}

TEST_F(EffectManagerTest, GemsGoToAPushedTargetUntilItIsGone) {
  engine::Transform* counter = Place("GoldGameGems", {-100, 200});
  fx->PopFlyTargetTransform(RewardType::Gem);  // nothing pushed: no effect
  fx->PushFlyTargetTransform(RewardType::Gem, counter);
  EXPECT_EQ(fx->TryGetFlyTarget(RewardType::Gem), counter);
  fx->FlyReward(1, 10, {0, 0}, 1);
  for (auto* gem : Icons<ui::EffectDiamond>()) EXPECT_EQ(gem->DestPos, (Vector2{-100, 200}));
  Clear();
  // The target is destroyed while still pushed. The manager must notice this and fall back to the
  // lobby's diamond icon at (10, 20) instead of using a dangling pointer.
  engine::DestroyImmediate(counter->gameObject());
  EXPECT_EQ(fx->TryGetFlyTarget(RewardType::Gem), nullptr);
  fx->FlyReward(1, 10, {0, 0}, 1);
  ASSERT_FALSE(Icons<ui::EffectDiamond>().empty());
  for (auto* gem : Icons<ui::EffectDiamond>()) EXPECT_EQ(gem->DestPos, (Vector2{10, 20}));
  // Two pops for a single push, so at least one of them meets an empty stack and must do nothing.
  fx->PopFlyTargetTransform(RewardType::Gem);
  fx->PopFlyTargetTransform(RewardType::Gem);
}

TEST_F(EffectManagerTest, RewardKindsFlyToTheirCounters) {
  struct Case {
    int rewardId;
    Vector2 dest;
  } cases[] = {{2, {30, 20}}, {3, {50, 20}}, {4, {70, -20}}};  // infinity energy outside the world map: shop
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rewardId);
    fx->FlyReward(c.rewardId, 30, {0, 0}, 1);
    auto icons = Icons<ui::EffectFly>();
    ASSERT_FALSE(icons.empty());
    for (auto* icon : icons) EXPECT_EQ(icon->DestPos, c.dest);
    Clear();
  }
  // A destination given for the reward type wins over the lobby's energy counter at (50, 20).
  fx->FlyReward(3, 5, {0, 0}, {{RewardType::Energy, Vector2{-7, -7}}}, 1);
  ASSERT_EQ(Icons<ui::EffectFly>().size(), 1u);
  EXPECT_EQ(Icons<ui::EffectFly>()[0]->DestPos, (Vector2{-7, -7}));
}

TEST_F(EffectManagerTest, IconsWaitTheirTurnThenLandAndGo) {
  fx->FlyCoins({0, 0}, {4, 8}, 0.2f, 10);
  auto coins = Icons<ui::EffectFly>();
  ASSERT_EQ(coins.size(), 4u);
  // Icons start one after another, and the fourth waits 3 * 0.03 = 0.09 s.
  EXPECT_FLOAT_EQ(coins[3]->Delay, 0.09f);
  for (auto* c : coins) {
    EXPECT_EQ(c->transform()->Position().x, 0);  // at the start during the delay
    // The control point is checked by range, not by value. For this flight of (4, 8) the x limit
    // is 0.4 of the width, and the y limits are 0.2 and 0.9 of the height.
    EXPECT_GE(c->ControlPos.x, -1.6f);
    EXPECT_LE(c->ControlPos.x, 1.6f);
    EXPECT_GE(c->ControlPos.y, 1.6f);
    EXPECT_LE(c->ControlPos.y, 7.2f);
  }
  // The Ref turns false once the object is destroyed. The plain pointer below does not, so it may
  // be read only until the icon arrives.
  engine::Ref<GameObject> last(coins[3]->gameObject());
  auto* lastFly = coins[3];
  Step(5, kFrame);
  EXPECT_EQ(last->transform()->Position().x, 0);  // still waiting its 0.09 s
  for (int i = 0; i < 100 && lastFly->Tick < lastFly->TimeTotal; ++i) Step(1, kFrame);
  ASSERT_TRUE(last);  // arrival is seen a frame later
  engine::Vector3 at = last->transform()->Position();
  EXPECT_NEAR(at.x, 4, 1e-3);
  EXPECT_NEAR(at.y, 8, 1e-3);
  Step(2, kFrame);
  EXPECT_FALSE(last);
  EXPECT_EQ(AllIcons(), 0);
}

TEST_F(EffectManagerTest, FlownObjectsStayForTheirDelayAndEqualEndsAddNoOffset) {
  engine::Transform* cake = lobby.CakeIcon.Get();
  // FlyObject moves the given object itself and not a copy, so its flight component is found on
  // the cake and the cake is destroyed at the end.
  ASSERT_TRUE(fx->FlyObject(cake, {3, 3}, {3, 3}, 0.2f, {}, 0.3f));
  auto* fly = cake->gameObject()->GetComponent<ui::EffectFly>();
  // Equal ends have no direction to bend towards. The control point must fall on the end itself,
  // which keeps the object still for the whole flight.
  EXPECT_EQ(fly->ControlPos, (Vector2{3, 3}));
  for (int i = 0; i < 20; ++i) {
    Step(1, kFrame);
    EXPECT_EQ(cake->Position().x, 3);
  }
  engine::Ref<GameObject> held(cake->gameObject());
  // Flight and stay end at 0.2 + 0.3 = 0.5 s. These steps reach 0.4 s, so the object is still
  // there, and the next 15 reach 0.55 s.
  Step(20, kFrame);
  EXPECT_TRUE(held);  // kept at the end for 0.3 s
  Step(15, kFrame);
  EXPECT_FALSE(held);

  ASSERT_TRUE(fx->FlyObject(lobby.ShopButtonButton.Get(), {0, 0}, {2, 0}, 0.2f));
  // The midpoint of the flight is (1, 0), and the curve is lifted by 1.5 above it.
  EXPECT_EQ(lobby.ShopButtonButton->gameObject()->GetComponent<ui::EffectFly>()->ControlPos, (Vector2{1, 1.5f}));
  // The casts choose the overload, as a bare nullptr would fit both pointer types.
  EXPECT_FALSE(fx->FlyObject(static_cast<engine::Transform*>(nullptr), {0, 0}, {1, 1}, 1));
  EXPECT_FALSE(fx->FlyObject(static_cast<const GameObject*>(nullptr), {0, 0}, {1, 1}, 1));
}

TEST_F(EffectManagerTest, ItemIconsRunTheirActionOnTheLastStepShort) {
  GameObject* go = engine::Resources::InstantiateLayout("UI/Effect/FlyProp", effectLayer);
  ASSERT_NE(go, nullptr);
  auto* prop = go->AddComponent<ui::EffectFlyProp>();
  int landed = 0;
  float lastX = 0;
  engine::Transform* t = go->transform();
  prop->InitData("UICommon/UICommon", "icon_gem", {0, 0}, {10, 0}, 0.1f,
                 [&] {
                   ++landed;
                   lastX = t->Position().x;  // the object goes at the end of this frame
                 },
                 false);
  // Set after InitData so that it replaces the control point chosen there. Halfway between the
  // ends the curve becomes a straight line with x = 10 * t, so the position shows the time
  // directly.
  prop->ControlPos = {5, 0};
  engine::Ref<GameObject> held(go);
  // Steps of 0.03 s in a flight of 0.1 s give t = 0.3, 0.6 and 0.9. The fourth step passes the end
  // and runs the action before the icon is moved again, so x is still 9.
  for (int i = 0; i < 50 && landed == 0; ++i) Step(1, 0.03);
  EXPECT_EQ(landed, 1);
  EXPECT_NEAR(lastX, 9.0f, 1e-4);  // the point of t = 0.9, the previous frame's time
  Step(1, kFrame);
  EXPECT_FALSE(held);
}

TEST_F(EffectManagerTest, ItemIconsLeaveAFadingTrailOnlyWhenAsked) {
  auto ghosts = [this] { return static_cast<int>(Icons<ui::UITrailGhost>().size()); };
  for (bool effect : {true, false}) {
    fx->FlyEffectImageToPos({0, 0}, {40, 40}, 0.3f, 1, "icon_gem", {}, effect);
    auto props = Icons<ui::EffectFlyProp>();
    ASSERT_EQ(props.size(), 1u);
    ASSERT_NE(props[0]->gameObject()->GetComponent<ui::UITrail>(), nullptr) << "the template carries the trail";
    EXPECT_EQ(props[0]->gameObject()->GetComponent<ui::UITrail>()->emitting, effect);
    int most = 0;
    for (int i = 0; i < 20; ++i) {
      Step(1, kFrame * 2);
      // Ghosts fade while new ones appear, so the highest count is kept. A single look at the end
      // could find none.
      most = std::max(most, ghosts());
    }
    if (effect) {
      EXPECT_GT(most, 2);
    } else {
      EXPECT_EQ(most, 0);
    }
    // Clear watches icons and callbacks but not ghosts, which is why the tail gets a wait of its
    // own.
    Clear();
    // The tail finishes by itself once the icon has landed.
    for (int i = 0; i < 100 && ghosts() > 0; ++i) Step(1, 0.05f);
    EXPECT_EQ(ghosts(), 0) << effect;
  }
}

TEST_F(EffectManagerTest, AnItemIconOfARewardTakesItsFlyPicture) {
  auto config = Corvane::GameConfigManager::Instance()->GetRewardConfig(1);
  ASSERT_NE(config, nullptr);
  GameObject* go = engine::Resources::InstantiateLayout("UI/Effect/FlyProp", effectLayer);
  ASSERT_NE(go, nullptr);
  auto* prop = go->AddComponent<ui::EffectFlyProp>();
  bool landed = false;
  // This overload takes atlas and picture from the reward's config. Scale, end scale and trail are
  // not passed, so the checks below pin their defaults.
  prop->InitData(*config, {0, 0}, {10, 0}, 0.2f, [&] { landed = true; });
  EXPECT_EQ(prop->Atlas, config->AtlasPath.Get());
  EXPECT_EQ(prop->Image, config->FlyImage.Get());
  EXPECT_EQ(prop->Scale, 1);
  EXPECT_EQ(prop->EndScale, 0.7f);
  EXPECT_TRUE(go->GetComponent<ui::UITrail>()->emitting);
  // Positive only if the action ran, because a wait that gives up returns -1.
  EXPECT_GT(SecondsUntil(landed), 0);
}

TEST_F(EffectManagerTest, SortedItemFlightsPutTheLayersOrderBack) {
  auto* canvas = effectLayer->GetComponent<engine::Canvas>();
  fx->FlyEffectImageToPos({0, 0}, {1, 1}, 300, 0.2f, 2, "icon_gem");
  EXPECT_EQ(canvas->sortingOrder, 300);
  // The order is put back by the flight's end and not by the call, so the test waits for the
  // callbacks to finish before reading it.
  Clear();
  EXPECT_EQ(canvas->sortingOrder, 7);
}

TEST_F(EffectManagerTest, AWorldResetForgetsTheSources) {
  engine::World::Reset();
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
  Corvane::GameConfigManager::Instance()->InitConfigs();
  // The manager is fetched again because the fixture's pointers were taken before the reset and
  // are not used from here on.
  EffectManager* fresh = EffectManager::Instance();
  EXPECT_EQ(fresh->EffectRoot(), nullptr);  // unfilled: a warning, no stale object
  bool ran = false;
  fresh->FlyReward(2, 10, {0, 0}, 0.1f, [&ran] { ran = true; });
  EXPECT_LT(SecondsUntil(ran), 0.0f) << "no lobby window after the reset: no flight and no end action";
}

TEST_F(EffectManagerTest, EachEventsCurrencyIconsComeFromThatEventsAtlas) {
  EffectManager::SetEventAtlasSource(EffectManager::kHalloween2020Button, [] { return std::string("HalloweenAtlas/A"); });
  EffectManager::SetEventAtlasSource(EffectManager::kChristmas2020Button, [] { return std::string("XmasAtlas/X"); });
  engine::Transform* dest = Place("Dest", {20, 20});
  struct Case {
    std::function<bool()> fly;
    std::string atlas, sprite;
  } cases[] = {
      {[&] { return fx->FlyHalloween2020Coins({0, 0}, 0.3f, 3, dest); }, "HalloweenAtlas/A",
       "Halloween2020_Icon_Currency_1"},
      {[&] { return fx->FlyChristmas2020Coins({0, 0}, 0.3f, 3, dest); }, "XmasAtlas/X", "Christmas2020_icon_currency_3"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.fly());
    auto props = Icons<ui::EffectFlyProp>();
    ASSERT_EQ(props.size(), 3u);
    for (auto* prop : props) {
      EXPECT_EQ(prop->Atlas, c.atlas);
      EXPECT_EQ(prop->Image, c.sprite);
    }
    Clear();
  }
  // An event that goes takes only its own entry away.
  EffectManager::SetEventAtlasSource(EffectManager::kChristmas2020Button, {});
  // The Christmas source has just been replaced by an empty function, and the Halloween lookup
  // must still find its own atlas.
  ASSERT_TRUE(fx->FlyHalloween2020Coins({0, 0}, 0.3f, 3, dest));
  EXPECT_EQ(Icons<ui::EffectFlyProp>().front()->Atlas, "HalloweenAtlas/A");
  Clear();
}

TEST_F(EffectManagerTest, EventCurrencyFlightsRaiseTheirEventWithTheCount) {
  // Starts at -1, so an event that never came cannot be mistaken for a count.
  int seen = -1;
  float duration = 0;
  EventDispatcher::Instance()->AddEventListener("EventHalloween2020CoinsFly", [&](BaseEvent& e) {
    // The cast relies on this event name being raised with this event type only.
    auto& fly = static_cast<ui::EventHalloween2020CoinsFly&>(e);
    seen = fly.count;
    duration = fly.NumberAnimationDuration;
  });
  EXPECT_TRUE(fx->FlyHalloween2020Coins({0, 0}, 0.3f, 1));
  EXPECT_FALSE(fx->FlyChristmas2020Coins({0, 0}, 0.3f, 1));  // the lobby has no such button
  Clear();
  // The event carries the amount, 1, and not the number of icons, which is 3 for that amount.
  EXPECT_EQ(seen, 1);
  EXPECT_FLOAT_EQ(duration, 0.3f);
}

}  // namespace

}  // namespace effect_manager_test
