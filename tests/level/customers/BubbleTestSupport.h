/*
 * Builds a level in SetUp, hangs hidden order bubbles under seats and binds waiting customers to
 * them, so that tests can drive an order without running a whole level. MakeBubble or
 * MakeSuperBubble comes first, then Seat, which ties a customer to the bubble; the small static
 * helpers then read what each slot shows. Bubbles and customers hold plain pointers to the
 * fixture's level, and the bubble also gets one to its customer, so a test must keep the customer
 * that Seat returns for as long as it uses the bubble.
 */
#pragma once
// Fixture of the order bubble tests: a level of map 1 (its food rows and order
// pictures), the shipped bubble layout under a seat, the ghost's two-part
// bubble built in code, and a recorder of the level events customers raise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "level/customers/SuperOrderFrameController.h"
#include "level/pool/GameItemPool.h"
#include "support/engine/WorldTest.h"

namespace bubbletest {

using namespace Corvane;
using engine::GameObject;

// Map 1's order foods (each has its own order picture).
constexpr int kBurger = 105;
constexpr int kCola = 106;
constexpr int kLettuceBurger = 108;
constexpr int kHotdog = 112;
constexpr int kNoRow = 999;

// Counts the level events of serving and finishing.
class LevelEventRecorder : public engine::Behaviour {
 public:
  // Recording starts here and not when the component is added, so events raised before this call
  // leave no entry.
  void Listen() {
    auto* bus = GameEventDispatcher::Instance();
    bus->AddListener(GameEventConst::C_OrderFinish, this, &LevelEventRecorder::OnOrderFinish);
    bus->AddListener(GameEventConst::C_ProvideFood, this, &LevelEventRecorder::OnProvideFood);
  }
  // Keeps the bare pointer in the order of the events. Compare it with a customer, but do not read
  // through it once the test has let that customer go.
  void OnOrderFinish(Customer* customer) { finished.push_back(customer); }
  // Each serving adds an entry, so a food served twice appears twice. The customer is not
  // recorded.
  void OnProvideFood(int foodId, Customer*) { served.push_back(foodId); }

  std::vector<Customer*> finished;
  std::vector<int> served;
};

// Owns the level and the captured log for one test. The game objects it makes belong to the
// engine's world.
class BubbleTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // MakeBubble loads its layout from this root, so it has to be set before a bubble is made.
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
    level = std::make_unique<LevelCollection>(1011, std::vector<BoostTypeEnum>{}, std::vector<BoostTypeEnum>{}, 0,
                                              static_cast<EActivityType>(0), false);
    level->MapId = 1;
    level->MapConfigSet = MapConfigSet();
    level->MapConfigSet.InitMinimumDemandConfigs(1);
    // Default-built configs take the place of table rows: a field that neither SetUp nor the test
    // sets keeps its default value.
    level->CopyConfig = std::make_shared<Config::CopyConfig>();
    level->WorldMapConfig = std::make_shared<Config::WorldMapConfig>();
    level->WorldMapConfig->OrderFlipX = true;
  }
  void TearDown() override {
    // The link maker is set on the class, not on one bubble, so it would carry over into the next
    // test if it were not cleared.
    OrderFrameController::SetFoodLinkMaker(nullptr);
    engine::Debug::SetHandler(nullptr);
    // Goes before the world is torn down. Customers held in the test body are already gone by
    // then, since its locals end before TearDown runs.
    level.reset();
    WorldTest::TearDown();
  }

  // The indexes default to -1, which is no position in the food list, so an entry relates no foods
  // unless the test asks for it.
  static Config::TimelineCustomerInfo Entry(std::vector<int> foods, int related1 = -1, int related2 = -1) {
    Config::TimelineCustomerInfo entry;
    entry.Foods = std::move(foods);
    entry.RelatedFoodIndex1 = related1;
    entry.RelatedFoodIndex2 = related2;
    return entry;
  }

  // The shipped bubble as the desk puts it under a seat: preloaded, hidden.
  OrderFrameController* MakeBubble() {
    GameObject* seat = GameObject::Create("Seat1", nullptr, true);
    GameObject* frame = engine::Resources::InstantiateLayout("UI/Common/OrderFrame");
    EXPECT_NE(frame, nullptr);
    frame->transform()->SetParent(seat->transform(), false);
    auto* bubble = frame->AddComponent<OrderFrameController>();
    bubble->PreloadOrderFood(level.get());
    bubble->Hide();
    return bubble;
  }

  static GameObject* Bar(const char* name, GameObject* parent) {
    GameObject* bar = GameObject::Create(name, parent, true);
    bar->AddComponent<engine::Image>();
    return bar;
  }

  // The ghost's two-part bubble: "OrderFrame0" and "OrderFrame1", each with
  // "FoodFrame", "praise" and "ProgressBar/{Green,Yellow,Red}Bar".
  SuperOrderFrameController* MakeSuperBubble() {
    GameObject* seat = GameObject::Create("SeatMiddle", nullptr, true);
    GameObject* frame = GameObject::Create("SuperOrderFrame", seat, true);
    for (const char* part : {"OrderFrame0", "OrderFrame1"}) {
      GameObject* root = GameObject::Create(part, frame, true);
      GameObject::Create("FoodFrame", root, true);
      GameObject::Create("praise", root, true)->SetActive(false);
      GameObject* bar = GameObject::Create("ProgressBar", root, true);
      for (const char* name : {"GreenBar", "YellowBar", "RedBar"}) Bar(name, bar);
    }
    // The controller is added after the whole tree stands, so the parts are there whenever it
    // looks them up by name.
    auto* bubble = frame->AddComponent<SuperOrderFrameController>();
    bubble->PreloadOrderFood(level.get());
    bubble->Hide();
    return bubble;
  }

  // A customer of the level waiting at its seat with the bubble set up.
  template <class C = Customer>
  std::unique_ptr<C> Seat(OrderFrameController* bubble, const Config::TimelineCustomerInfo& entry) {
    // A test can name a customer subclass for C, as long as its constructor takes the same three
    // arguments.
    auto customer = std::make_unique<C>(0, level.get(), entry);
    customer->OrderController = bubble;
    // The state is set by hand, which spares the test the walk to the seat. It comes before Init,
    // because Init is handed the customer.
    customer->State = CustomerStateEnum::E_WaitFinishing;
    // Passes the customer's own TimelineInfo rather than the caller's entry, which may be a
    // temporary.
    bubble->Init(customer->TimelineInfo, level.get(), customer.get());
    return customer;
  }

  // Reads the node's own flag, not its parents': a node switched on inside a hidden bubble still
  // counts as shown. A null node counts as not shown.
  static bool Shown(const GameObject* node) { return node && node->ActiveSelf(); }
  static bool Shown(const engine::Image* image) { return image && image->gameObject()->ActiveSelf(); }
  static GameObject* Node(const OrderFrameController* bubble, int slot) { return bubble->GetFoodNodeByIndex(slot); }
  // The slot must have a node, since it is searched without a check. A node without a "Checked"
  // child reads as unchecked.
  static bool Checked(const OrderFrameController* bubble, int slot) {
    GameObject* mark = Node(bubble, slot)->Find("Checked");
    return mark && mark->ActiveSelf();
  }
  // Unlike Checked, this may be asked about a slot without a node and then answers false.
  static bool SlotShown(const OrderFrameController* bubble, int slot) {
    return Shown(Node(bubble, slot));
  }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
  std::unique_ptr<LevelCollection> level;
};

}  // namespace bubbletest
