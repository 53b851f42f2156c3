/*
 * Runs one kitchen desk of a level: binds the scene's nodes and config rows to parts (food spots,
 * plates, cooking devices, animations), turns taps into part actions, and carries finished food to
 * customers or the dustbin. Init must come first with a level, because it fills the part lists
 * that the other methods walk. Tick then drives devices and animations and reads new taps, which
 * go through the hit test to one part; parts call back here to place, serve or throw food. Serving
 * reserves an order slot at once and delivers when a short flight lands. The two flight counters
 * tell whether food is still in the air, and the same lists feed the idle hint's search.
 */
#include "level/desk/DeskController.h"

#include "level/desk/DeskLog.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "analytics/GameBIManager.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/MapConfig.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelEventSeams.h"
#include "level/core/LevelRandom.h"
#include "level/core/LevelResult.h"
#include "level/core/LevelSeams.h"
#include "level/customers/Customer.h"
#include "level/customers/OrderFrameController.h"
#include "level/customers/SuperOrderFrameController.h"
#include "level/desk/CookComponent.h"
#include "level/desk/FoodComponent.h"
#include "level/desk/PlateComponent.h"
#include "level/desk/anim/AnimComponent.h"
#include "level/helpers/FoodHelper.h"
#include "level/helpers/GameHelper.h"
#include "level/pool/GameItemPool.h"
#include "level/robot/BoostBuffModel.h"
#include "sdk/DebugUtil.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

ILevelGuide* DeskController::LevelGuide = nullptr;

namespace {

// The event numbers are cast to GGEventTypeEnum when posted: this one travels with an area id, the
// next one with a food id.
constexpr int kTouchArea = 45;
constexpr int kProvideFood = 49;
constexpr float kServeFlightSeconds = 0.25f;
constexpr float kThrowSeconds = 0.4f;
// Seconds between neighbouring devices when a boost resets them; the device at index i is handed i
// times this value.
constexpr float kResetByBoostStep = 0.05f;

// Callers treat null as "no tutorial": nothing is blocked, food may be served and no guide state
// is touched.
ILevelGuide* Guide() { return DeskGuide(); }

// Gives 0 when there is no level or no config copy, so callers can compare the result without
// checking for null first.
int LevelFailType(const LevelCollection* collection) {
  return collection && collection->CopyConfig ? collection->CopyConfig->LevelFailType() : 0;
}

// A screen point (pixels) in world space, through the UI camera when there is one.
engine::Vector2 ScreenToWorld(engine::Vector2 screen) {
  engine::Camera* camera = nullptr;
  if (UIRoot::HasInstance()) camera = UIRoot::Instance()->mUICamera.Get();
  if (!camera) camera = engine::Camera::Main();
  if (!camera) return screen;  // an overlay canvas: world space is screen space
  engine::Vector3 world = camera->ScreenToWorldPoint(screen);
  return {world.x, world.y};
}

}  // namespace

DeskController::DeskController() = default;
DeskController::~DeskController() = default;

// An empty path means the row names no node, so it gives null instead of being passed to Find.
// Callers take null as "skip this row".
engine::Transform* DeskController::FindNode(const std::string& path) const {
  return path.empty() ? nullptr : transform()->Find(path);
}

// ---- binding ----

void DeskController::Init(Corvane::LevelCollection* levelCollection) {
  // Returning before anything is touched leaves an earlier binding working as it was.
  if (!levelCollection) {
    DeskLog::Error("[desk] Init without a level");
    return;
  }
  // Flights of an earlier binding end here unserved (their level is over),
  // so the fresh counts start even.
  for (Flight& flight : flights_) {
    if (engine::GameObject* c = flight.copy.Get()) c->SetActive(false);
    // All ids are cleared before the first move is killed. LandFlight looks flights up by id, so
    // an end callback that still came would find nothing and could not serve food into the new
    // level.
    flight.id = 0;
  }
  for (Flight& flight : flights_)
    if (flight.move.Alive()) flight.move.Kill(false);
  flights_.clear();
  LevelCollection = levelCollection;
  // The hook captures nothing and gets its desk as an argument, so setting it again on each
  // binding holds no pointer to an old desk.
  LevelCollection::SetDeskBuffEndHook([](DeskController* desk) { desk->BoostBuffEnd(); });
  AllowClickDesk = true;
  AllowDoubleClickDesk = true;
  FixedCustomerPositionIndex = 0;
  IsPause = false;
  // Seat picks draw from their own random stream, reseeded at each binding, so earlier levels on
  // this desk do not shift them.
  Random.seed(LevelRandom::StreamSeed(kSeatStream));
  // Equal counts mean that nothing is in the air, which is what IfHasFoodFlying tests; both must
  // restart together.
  FlyFoodCounter = {0, 0};
  ResetClickMemory();

  InitSeats();
  Entrances.clear();
  for (int i = 1; i <= GameCommonConst::C_EntranceCount; ++i)
    if (engine::Transform* entrance = FindNode("NPC/Entrance" + std::to_string(i))) Entrances.push_back(entrance);
  if (static_cast<int>(Entrances.size()) < GameCommonConst::C_EntranceCount)
    DeskLog::Error("[desk] the desk lacks an \"NPC/Entrance\" node; customers walk from the one there is or stand");
  AdjustEntrance();

  NPCsNode = FindNode("NPC");
  DustbinTS = FindNode("Dustbin");
  EffectLandingPositionTS = FindNode("EffectLandingPosition");
  FlyFoodRoot = FindNode("FlyFoodRoot");
  FlyCoinRoot = FindNode("FlyCoinRoot");
  // These lists hold plain pointers to parts that live on the scene nodes. Clearing them drops the
  // pointers, not the parts, and the Init steps below find the same parts again.
  ResponseMap.clear();
  AnimComponents.clear();
  CookComponents.clear();
  FoodComponents.clear();
  PlateComponents.clear();

  // The order matters: parts bind their touch areas while they set up, and a
  // device asks about spots, plates and its animation during its own set-up.
  InitResponseAreas();
  InitFood();
  InitPlate();
  InitAnim();
  InitCook();
  InitDecoration();
  // ResetSound checks this flag, so a desk destroyed without ever being bound skips the device
  // loop.
  inited_ = true;
}

void DeskController::InitSeats() {
  SeatsMap.Clear();
  // Stays null unless the level has a super customer; TopSeats relies on that null to tell the two
  // cases apart.
  SeatMiddle = nullptr;
  // Loaded once and built once per seat. If the template is missing, the seats are still
  // registered, just without bubbles.
  GameItemPool::Template bubble = Manager<GameItemPool>::Instance()->LoadResource("UI/Common/OrderFrame");
  std::string missing;
  for (int i = 1; i <= GameCommonConst::C_SeatCount; ++i) {
    engine::Transform* seat = FindNode("NPC/Seat" + std::to_string(i));
    if (!seat) {
      // Missing numbers are gathered into one message: with seats 2 and 4 absent it reads "2, 4".
      missing += (missing.empty() ? "" : ", ") + std::to_string(i);
      continue;
    }
    // The key is the node's own name, which is also what ResetSeatByName is given to free a seat
    // later.
    SeatsMap.Add(seat->gameObject()->Name(), seat);
    // A desk bound again keeps the bubble it made the first time.
    if (seat->ChildCount() > 0 || !bubble) continue;
    engine::GameObject* frame = engine::Layout::Build(*bubble, seat->gameObject());
    if (!frame) continue;
    // The order food is preloaded while the level is being set up, and the bubble is then hidden
    // until an order needs it.
    frame->GetOrAddComponent<OrderFrameController>()->PreloadOrderFood(LevelCollection);
    frame->SetActive(false);
  }
  if (!missing.empty()) DeskLog::Error("[desk] the desk lacks the seats \"NPC/Seat\" {0}; nobody sits there", missing);
  // A level has a super customer when its event says so (the ghost's
  // sub-level) or its schedule names one (the events' generated levels).
  const auto& timeline = LevelCollection->TimelineConfig;
  const bool superCustomer =
      LevelEvents::Get().IsSuperCustomerInLevel(LevelCollection) ||
      (timeline && std::any_of(timeline->Infos().begin(), timeline->Infos().end(),
                               [](const Config::TimelineCustomerInfo& e) { return e.GameCustomerType() == 1; }));
  if (superCustomer) {
    SeatMiddle = FindNode("NPC/SeatMiddle");
    if (!SeatMiddle) DeskLog::Error("[desk] the desk has no \"NPC/SeatMiddle\" node; the super customer takes a seat");
    else InitSuperBubble();
  }
}

// The super customer's event names its two-part bubble; the middle seat
// holds one copy for the whole level, as the other seats hold theirs.
void DeskController::InitSuperBubble() {
  // A middle seat bound again already holds its bubble, and a second one must not be stacked on
  // it. The idle hint also reads a seat's first child as its bubble.
  if (SeatMiddle->ChildCount() > 0) return;
  const std::string path = LevelEvents::Get().SuperOrderFramePath(LevelCollection->ActivityType);
  if (path.empty()) {
    DeskLog::Error("[desk] no event names the super customer's bubble; the middle seat has none");
    return;
  }
  GameItemPool::Template bubble = Manager<GameItemPool>::Instance()->LoadResource(path);
  engine::GameObject* frame = bubble ? engine::Layout::Build(*bubble, SeatMiddle->gameObject()) : nullptr;
  if (!frame) {
    DeskLog::Error("[desk] the super customer's bubble \"{0}\" cannot be loaded; the middle seat has none", path);
    return;
  }
  frame->GetOrAddComponent<SuperOrderFrameController>()->PreloadOrderFood(LevelCollection);
  frame->SetActive(false);
}

void DeskController::AdjustEntrance() {
  // Both entrances are needed, since the inner width is measured between them and they are moved
  // as a pair.
  if (Entrances.size() < 2) return;
  auto* desk = dynamic_cast<engine::RectTransform*>(transform());
  auto* left = dynamic_cast<engine::RectTransform*>(Entrances[0]);
  if (!desk || !left) return;
  const float w = desk->Size().x;
  const float e = left->Size().x;
  engine::Vector3 p1 = Entrances[0]->LocalPosition(), p2 = Entrances[1]->LocalPosition();
  // Width between the inner edges of the two entrances. With a desk 1000 wide, entrances 100 wide
  // and x at -450 and 450, it is 450 + 450 - 100 = 800, so the ratio becomes 1000 / 800 = 1.25.
  const float inner = std::fabs(p1.x) + std::fabs(p2.x) - e;
  // Entrances laid out edge to edge (or a desk of no width) keep the ratio 1.
  ScreenScaleRatio = inner > 0 && w > 0 ? w / inner : 1.f;
  // Places each entrance half its own width beyond the desk's edge, so customers start out of
  // view. In the example above, x becomes -550 and 550. The left entrance's width stands for both,
  // and y and z are kept.
  Entrances[0]->SetLocalPosition({-(w + e) / 2, p1.y, p1.z});
  Entrances[1]->SetLocalPosition({(w + e) / 2, p2.y, p2.z});
}

engine::Transform* DeskController::GetEmptySeat() { return SeatsMap.GetEmptySeat(Random, FixedCustomerPositionIndex); }

int DeskController::GetEmptySeatCount() const { return SeatsMap.GetEmptySeatCount(FixedCustomerPositionIndex); }

void DeskController::ResetSeatByName(const std::string& seatName) { SeatsMap.ResetSeatByName(seatName); }

void DeskController::TopSeats() {
  // Later siblings are drawn over earlier ones. The seats go last one by one, so they keep their
  // order among themselves, and the middle seat, moved after them, ends on top.
  for (const DeskSeats::Seat& seat : SeatsMap.Seats())
    if (seat.node) seat.node->SetAsLastSibling();
  if (SeatMiddle) SeatMiddle->SetAsLastSibling();
}

void DeskController::InitResponseAreas() {
  // The list and the root are set before any part is set up, because BindResponseArea searches
  // this list by name. With no root the list stays empty and no area can be bound or hit.
  ResponseAreas.clear();
  ResponseRoot = FindNode("ResponseArea");
  if (!ResponseRoot) {
    DeskLog::Error("[desk] the desk has no \"ResponseArea\" node; it takes no taps");
    return;
  }
  // The child count is read again on each round because the loop body appends children. With
  // children A, group G (a1, a2) and B, visiting G makes the order A, G, B, a1, a2, so a1 and a2
  // come round again and the find below skips them.
  for (int i = 0; i < ResponseRoot->ChildCount(); ++i) {
    engine::Transform* child = ResponseRoot->GetChild(i);
    if (child->ChildCount() == 0) {
      // Areas moved out of a group come round again here; list each once.
      if (std::find(ResponseAreas.begin(), ResponseAreas.end(), child) == ResponseAreas.end())
        ResponseAreas.push_back(child);
      continue;
    }
    while (child->ChildCount() > 0) {
      // Child 0 is taken each time because moving it out shifts the rest down; the loop ends when
      // the group is empty. The areas must sit directly under the root, since the hit test
      // compares local positions in the root's space.
      engine::Transform* area = child->GetChild(0);
      area->SetParent(ResponseRoot, true);
      ResponseAreas.push_back(area);
    }
  }
  // Taps are tested against the areas' geometry, not their active state, so the root can stay
  // hidden.
  ResponseRoot->gameObject()->SetActive(false);
}

// A desk bound again (a sub-scene desk, each time its level switches to it)
// reuses the parts already on its nodes rather than stacking new ones.
void DeskController::InitFood() {
  const auto& rows = LevelCollection->MapConfigSet.FoodRegionConfigs;
  if (!rows) return;
  for (const auto& row : *rows) {
    if (!row) continue;
    engine::Transform* node = FindNode(row->HungNode());
    // A row without its node is skipped, so positions in FoodComponents need not match row
    // numbers; look parts up by area id instead.
    if (!node) continue;
    auto* food = node->gameObject()->GetOrAddComponent<FoodComponent>();
    food->Init(row, LevelCollection);
    FoodComponents.push_back(food);
  }
}

// PlateComponents keeps the order of the config rows. That order is a rule of play: the methods
// that place food ask the plates from first to last, and the first to accept takes it.
void DeskController::InitPlate() {
  const auto& rows = LevelCollection->MapConfigSet.PlateRegionConfigs;
  if (!rows) return;
  for (const auto& row : *rows) {
    if (!row) continue;
    engine::Transform* node = FindNode(row->HungNode());
    if (!node) continue;
    auto* plate = node->gameObject()->GetOrAddComponent<PlateComponent>();
    plate->Init(row, LevelCollection);
    PlateComponents.push_back(plate);
  }
}

void DeskController::InitAnim() {
  const auto& rows = LevelCollection->MapConfigSet.CookRegionConfigs;
  if (!rows) return;
  for (const auto& row : *rows) {
    if (!row) continue;
    const std::string& name = row->AnimNode();
    if (name.empty()) continue;
    // Several device rows may name the same animation node. They share one component, so a name
    // already listed is not created a second time.
    bool exists = std::any_of(AnimComponents.begin(), AnimComponents.end(),
                              [&](AnimComponent* a) { return a && a->AnimNodeName == name; });
    if (exists) continue;
    engine::Transform* node = FindNode(name);
    if (!node) continue;
    // The kind by AnimType (any other type: the static one); it keeps the node name.
    if (AnimComponent* anim = AnimComponent::Create(node->gameObject(), row->AnimType(), name))
      AnimComponents.push_back(anim);
  }
}

void DeskController::InitCook() {
  const auto& rows = LevelCollection->MapConfigSet.CookRegionConfigs;
  if (!rows) return;
  for (const auto& row : *rows) {
    if (!row) continue;
    engine::Transform* node = FindNode(row->HungNode());
    if (!node) continue;
    auto* cook = node->gameObject()->GetOrAddComponent<CookComponent>();
    // The device is listed before its Init runs, so a desk search made during its set-up walks
    // over it too.
    CookComponents.push_back(cook);
    cook->Init(row, LevelCollection, false);
  }
  // Linking needs a second pass because a row may name a device that comes later in the table. A
  // device with area id 5 collects the devices whose TriggerCooker is 5. The list is cleared first
  // so that binding again does not double the links.
  for (CookComponent* cook : CookComponents) {
    if (!cook->CookRegionConfig) continue;
    cook->TriggerCookComponents.clear();
    for (CookComponent* other : CookComponents)
      if (other->CookRegionConfig && other->CookRegionConfig->TriggerCooker() == cook->CookRegionConfig->AreaId())
        cook->TriggerCookComponents.push_back(other);
  }
}

void DeskController::InitDecoration() {
  // Each run sets the shown state afresh from the current level and boosts, so it can be repeated
  // after a reset or when a boost starts or ends.
  if (!LevelCollection) return;
  const auto& rows = LevelCollection->MapConfigSet.DecorationConfigs();
  if (!rows) return;
  // Super cook counts as on when either this level's result or an active buff says so.
  const bool superCook = (LevelCollection->LevelResult && LevelCollection->LevelResult->UseSuperCookBoost) ||
                         Manager<BoostBuffModel>::Instance()->HasBoostBuff(BoostTypeEnum::E_SupperCook);
  for (const auto& row : *rows) {
    if (!row) continue;
    bool open = false;
    // Types 2 and 3 are exact opposites. With OpenValue 5, a type 2 row shows from level 5 on and
    // a type 3 row shows up to level 4, so such a pair swaps one decoration for another. An
    // unknown type stays hidden.
    switch (row->OpenType()) {
      case 0: open = true; break;
      case 1: open = LevelCollection->CurrentUnlockLevelId >= row->OpenValue(); break;
      case 2: open = LevelCollection->LevelId >= row->OpenValue(); break;
      case 3: open = LevelCollection->LevelId < row->OpenValue(); break;
      default: open = false; break;
    }
    const std::pair<int, int> binds[2] = {{row->UnlockBindType1(), row->UnlockBindValue1()},
                                          {row->UnlockBindType2(), row->UnlockBindValue2()}};
    // Both bindings can only narrow the result: each is joined with "and", so a row closed by its
    // OpenType is never opened again here. A type outside 1 to 4 leaves the result alone.
    for (const auto& [type, value] : binds) {
      switch (type) {
        case 1: open = open && FoodHelper::CheckFoodUnlock(*LevelCollection, value); break;
        case 2: open = open && !FoodHelper::CheckFoodUnlock(*LevelCollection, value); break;
        case 3: open = open && GameHelper::CheckAreaUnlockForDecoration(*LevelCollection, value); break;
        case 4: open = open && !GameHelper::CheckAreaUnlockForDecoration(*LevelCollection, value); break;
        default: break;
      }
    }
    if (row->UltraBindType() == 1) open = open && superCook;
    if (row->UltraBindType() == 2) open = open && !superCook;

    const std::string& paths = row->HungNode();
    // HungNode may hold several paths split by commas, of which the first is used: "a/b,c" gives
    // "a/b". Without a comma, find returns npos and substr keeps the whole string.
    engine::Transform* node = FindNode(paths.substr(0, paths.find(',')));
    if (!node) continue;
    node->gameObject()->SetActive(open);

    int n = 0;
    switch (row->UpgradeBindType()) {
      case 1: n = FoodHelper::GetFoodLevel(*LevelCollection, row->UpgradeBindValue()); break;
      case 2: n = GameHelper::GetAreaLevel(*LevelCollection, row->UpgradeBindValue(), false); break;
      // Type 3 carries a fixed level in the row itself, capped at the highest upgrade level that
      // has a node.
      case 3: n = std::min(GameCommonConst::C_MaxUpgradeLevel, row->UpgradeBindValue()); break;
      // This continue belongs to the outer loop: a row without an upgrade binding leaves its Level
      // nodes as the scene has them.
      default: continue;
    }
    // Exactly the node matching n is shown. With n = 2, Level2 is active and the other Level nodes
    // are hidden; levels without a node are passed over.
    for (int k = 0; k <= GameCommonConst::C_MaxUpgradeLevel; ++k)
      if (engine::Transform* level = node->Find("Level" + std::to_string(k))) level->gameObject()->SetActive(k == n);
  }
}

// ---- the frame, pause and resets ----

void DeskController::Tick(float dt) {
  // While paused, neither devices nor animations advance, and new taps are not read, since the
  // polling below is skipped too.
  if (IsPause) return;
  for (CookComponent* cook : CookComponents) cook->Tick(dt);
  for (AnimComponent* anim : AnimComponents) anim->Tick(dt);
  // A zero position asks CheckClickEvent to read this frame's pointers itself.
  CheckClickEvent({0, 0}, false);
}

void DeskController::Pause() {
  IsPause = true;
  // The flag only stops this desk's Tick, so the devices are told separately. Resume must undo
  // both.
  for (CookComponent* cook : CookComponents) cook->Pause();
}

void DeskController::Resume() {
  IsPause = false;
  for (CookComponent* cook : CookComponents) cook->Resume();
}

// Returns the bound desk to its starting state without searching for nodes again. The parts come
// back in the order Init sets them up, devices after the spots, plates and animations. The flight
// counters are left alone, because flights still in the air add to the landed count later.
void DeskController::ResetByGame() {
  if (!LevelCollection) return;
  AllowClickDesk = true;
  AllowDoubleClickDesk = true;
  ResetClickMemory();
  SeatsMap.FreeAll();
  FixedCustomerPositionIndex = 0;
  for (FoodComponent* food : FoodComponents) food->Reset();
  for (PlateComponent* plate : PlateComponents) plate->Reset();
  for (AnimComponent* anim : AnimComponents) {
    anim->Cooks.clear();
    anim->Reset();
  }
  // Each device is given its own row back, with true where the first set-up passed false.
  for (CookComponent* cook : CookComponents) cook->Init(cook->CookRegionConfig, LevelCollection, true);
  InitDecoration();
}

void DeskController::ResetBurntCookComponentByBoost() {
  int failType = LevelFailType(LevelCollection);
  // Boosts clear burnt devices only in levels that can be lost by burning, alone or among all the
  // causes.
  if (failType != static_cast<int>(FailedType::Scorch) && failType != static_cast<int>(FailedType::All)) return;
  // The delay grows with the index: the first three devices get 0, 0.05 and 0.1 seconds.
  for (size_t i = 0; i < CookComponents.size(); ++i)
    CookComponents[i]->ResetByBoost(static_cast<float>(i) * kResetByBoostStep);
}

void DeskController::SwitchToSuperCookHalfway() {
  for (CookComponent* cook : CookComponents) cook->SwitchToSuperCookHalfway();
  // Decoration rows bound to super cook change their visibility with the boost, so they are worked
  // out again.
  InitDecoration();
}

void DeskController::SwitchToInstantCookHalfway() {
  for (AnimComponent* anim : AnimComponents) anim->Reset();
}

// Reached through the hook that Init sets. The decorations follow the devices because the buff
// lookup in InitDecoration may now answer differently.
void DeskController::BoostBuffEnd() {
  for (CookComponent* cook : CookComponents) cook->SwitchToSuperCookHalfway();
  InitDecoration();
}

void DeskController::ResetSound() {
  if (!inited_) return;
  for (CookComponent* cook : CookComponents) cook->ResetSound(false);
}

void DeskController::OnDestroy() { ResetSound(); }

// Devices are searched first, then food spots, then plates, so a device wins should two parts
// share an id. The config check is needed because a device's id is read from its row, while the
// others keep it themselves.
BaseComponent* DeskController::GetAreaById(int areaId) {
  for (CookComponent* cook : CookComponents)
    if (cook->CookRegionConfig && cook->CookRegionConfig->AreaId() == areaId) return cook;
  for (FoodComponent* food : FoodComponents)
    if (food->BaseAreaId == areaId) return food;
  for (PlateComponent* plate : PlateComponents)
    if (plate->BaseAreaId == areaId) return plate;
  return nullptr;
}

engine::Vector2 DeskController::GetAreaWorldPosById(int areaId) {
  BaseComponent* part = GetAreaById(areaId);
  // An unknown id gives the origin, which a caller cannot tell from a part that stands there; use
  // GetAreaById when the difference matters.
  if (!part) return {0, 0};
  engine::Vector3 at = part->transform()->Position();
  return {at.x, at.y};
}

// ---- taps ----

void DeskController::ResetClickMemory() {
  // Time and area are forgotten together, so the next tap can only be the first of a new double
  // click.
  LastClickTime = kNoClick;
  LastClickArea.clear();
}

bool DeskController::TutorialBlocksArea(int areaId) const {
  ILevelGuide* guide = Guide();
  return guide && guide->IsAreaIdInBlackList(areaId);
}

bool DeskController::TutorialAllowsFood(int areaId, int foodId) const {
  ILevelGuide* guide = Guide();
  return !guide || guide->CheckIfCanProvideFood(areaId, foodId);
}

bool DeskController::TripleClickOn() const {
  // Without a loaded save, two taps are enough.
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  return cook && cook->TripleClick();
}

void DeskController::PostTouchArea(BaseComponent* part) {
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<GuideGameEvent>(static_cast<GGEventTypeEnum>(kTouchArea), part->BaseAreaId));
}

void DeskController::BindResponseArea(const std::string& areaName, BaseComponent* part, int level) {
  // A negative level means that the part gets no touch area.
  if (level < 0 || !part) return;
  auto named = [&](const std::string& name) -> engine::Transform* {
    for (engine::Transform* area : ResponseAreas)
      if (area->gameObject()->Name() == name) return area;
    return nullptr;
  };
  // An area made for the level wins over the plain one. For "Oven" at level 2, "OvenLevel2" is
  // tried first and then "Oven"; if neither is listed, the part simply takes no taps.
  std::string name = areaName + "Level" + std::to_string(level);
  if (!named(name)) name = areaName;
  if (!named(name)) return;
  // emplace does not overwrite, so the first part bound to a name keeps it, and binding the same
  // part again is silent.
  auto [at, added] = ResponseMap.emplace(name, part);
  if (!added && at->second != part)
    DeskLog::Error("[desk] the touch area {0} is bound twice; the first part keeps it", name);
}

void DeskController::CheckClickEvent(engine::Vector2 position, bool force) {
  // force lets a caller tap the desk while ordinary taps are switched off.
  if (!AllowClickDesk && !force) return;
  std::vector<engine::Vector2> points;
  // A position within 0.00001 of the origin counts as "none given" (the test compares squares),
  // and the pointers are read instead. Any other position is taken as a world point, not as screen
  // pixels.
  if (position.x * position.x + position.y * position.y < 1e-10f) {
    // Several fingers may land in one frame. Each new touch is handled as a tap of its own, while
    // held and moving ones are ignored.
    for (const engine::PointerSample& sample : engine::Input::PointerSamples())
      if (sample.phase == engine::TouchPhase::Began) points.push_back(ScreenToWorld(sample.position));
  } else {
    points.push_back(position);
  }
  for (engine::Vector2 point : points) DoCheckLickEvent(point);
}

void DeskController::DoCheckLickEvent(engine::Vector2 point) {
  struct Hit {
    engine::Transform* area;
    float distance;
  };
  // A tap is settled in stages: collect the areas under it, nearest first; drop those without a
  // usable part; give it to the first part that can act now; otherwise try a double click;
  // otherwise give a plain click to the nearest part.
  std::vector<Hit> hits;
  // The tap and the areas in the areas' own space: an area's rectangle (size
  // and pivot) around its local position, left and bottom edges inside, right
  // and top edges outside. An area without a rectangle uses its box collider.
  engine::Vector3 local = ResponseRoot ? ResponseRoot->InverseTransformPoint({point.x, point.y, 0})
                                       : engine::Vector3{point.x, point.y, 0};
  for (engine::Transform* area : ResponseAreas) {
    float left = 0, bottom = 0, width = 0, height = 0;
    engine::Vector3 at = area->LocalPosition();
    engine::Vector2 tap{local.x, local.y};
    auto* rect = engine::detail::ComponentAs<engine::RectTransform>(area);
    // The rectangle asked once: its size is the rectangle's own.
    const engine::Rect r = rect ? rect->GetRect() : engine::Rect{};
    // r.x and r.y are the offsets of the left and bottom edges from the pivot. An area at x 100,
    // 80 wide with a centred pivot, has r.x = -40 and spans 60 to 140: a tap at 60 hits, one at
    // 140 misses.
    if (r.width > 0 && r.height > 0) {
      left = at.x + r.x;
      bottom = at.y + r.y;
      width = r.width;
      height = r.height;
    } else if (auto* box = area->gameObject()->GetComponent<engine::BoxCollider2D>()) {
      // Collider bounds are in world space, so the tap and the area's position switch to world
      // space as well; mixing the two spaces would misplace the area.
      engine::Bounds b = box->bounds();
      left = b.Min().x;
      bottom = b.Min().y;
      width = b.Max().x - left;
      height = b.Max().y - bottom;
      at = area->Position();
      tap = point;
    } else {
      continue;
    }
    if (tap.x < left || tap.x >= left + width || tap.y < bottom || tap.y >= bottom + height) continue;
    // The distance runs from the tap, taken at z 0, to the area's position, so among overlapping
    // areas the one whose position is closest comes first.
    float dx = tap.x - at.x, dy = tap.y - at.y, dz = at.z;
    hits.push_back({area, std::sqrt(dx * dx + dy * dy + dz * dz)});
  }
  // A stable sort keeps areas at equal distance in their listed order, so the same tap gives the
  // same result each time.
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.distance < b.distance; });

  // Usable hits: bound to a part that the running tutorial does not block.
  std::vector<std::pair<const std::string*, BaseComponent*>> usable;
  for (const Hit& hit : hits) {
    auto found = ResponseMap.find(hit.area->gameObject()->Name());
    if (found == ResponseMap.end() || !found->second) continue;
    if (TutorialBlocksArea(found->second->BaseAreaId)) continue;
    // Points at the map's own key rather than copying it; the entry stays put while this list is
    // used.
    usable.emplace_back(&found->first, found->second);
  }
  if (usable.empty()) return;

  // The nearest part with something to do gets the tap, even when a closer part lies under the
  // finger but would refuse it.
  for (auto& [name, part] : usable) {
    if (!part->Precheck_OnBtnClick()) continue;
    // A tap that did its work must not count as the first half of a double click, so the memory is
    // wiped before the part acts.
    ResetClickMemory();
    if (ILevelGuide* guide = Guide()) guide->ResetIdleTime();
    part->OnBtnClick(true);
    PostTouchArea(part);
    return;
  }

  // Unscaled time keeps the double click window the same length when the game's time is slowed or
  // stopped.
  const double now = engine::Time::UnscaledTime();
  if (AllowDoubleClickDesk && now - LastClickTime <= GameCommonConst::C_ClickDeltaTimeDuration) {
    for (auto& [name, part] : usable) {
      // The follow-up tap must hit the area remembered from the last plain click; a quick tap on a
      // neighbouring area falls through to the plain click below.
      if (*name != LastClickArea || !part->Precheck_OnDoubleClick()) continue;
      part->ClickNumber += 1;
      // The action fires when the count reaches 2, or 3 with triple click on. LastClickTime is not
      // moved on this path, so with triple click on, the later taps are all timed from the first
      // one.
      if (part->ClickNumber == (TripleClickOn() ? 3 : 2)) {
        part->OnDoubleClick(true);
        ResetClickMemory();
        part->ClickNumber = 0;
        PostTouchArea(part);
      }
      // The part bounces on each follow-up tap, whether or not the action fired.
      CommonUtils::DoScale(part->transform(), std::to_string(part->BaseAreaId), true);
      return;
    }
  }

  // No part could act and no double click applied: the nearest part still gets its click, and this
  // tap becomes the one that a double click is measured from.
  auto& [name, part] = usable.front();
  // Copied before the click because name refers to a key inside ResponseMap; the remembered area
  // then does not depend on what the click does to the map.
  std::string areaName = *name;
  part->OnBtnClick(true);
  PostTouchArea(part);
  LastClickTime = now;
  LastClickArea = areaName;
}

// ---- food flow ----

bool DeskController::AddChildFoodToPlate(int foodId, const PlateCallback& callback) {
  // The first plate that accepts takes the food, and the callback learns which one. False means
  // that no plate took it.
  for (PlateComponent* plate : PlateComponents) {
    if (!plate->AddChildFood(foodId, false, nullptr)) continue;
    if (callback) callback(plate);
    return true;
  }
  return false;
}

bool DeskController::Precheck_AddChildFoodToPlate(int foodId, const PlateCallback& callback) {
  for (PlateComponent* plate : PlateComponents) {
    // The same search with the flag set to true, which asks without adding. The callback still
    // runs, with the plate that would accept.
    if (!plate->AddChildFood(foodId, true, nullptr)) continue;
    if (callback) callback(plate);
    return true;
  }
  return false;
}

bool DeskController::CanAddChildFoodToPlate(int foodId) const {
  return std::any_of(PlateComponents.begin(), PlateComponents.end(),
                     [foodId](const PlateComponent* p) { return p->CanAddChildFood(foodId); });
}

bool DeskController::AddProductionFoodToPlate(CookComponent* device, int foodId, int count,
                                              const PlateCallback& callback) {
  // Each plate takes at most one piece, and the callback runs for the first plate alone. With a
  // count of 3 and two accepting plates, two pieces are placed and the result is still true, so
  // true means "at least one".
  int taken = 0;
  for (PlateComponent* plate : PlateComponents) {
    if (taken >= count) break;
    if (!plate->AddChildFood(foodId, false, device)) continue;
    if (++taken == 1 && callback) callback(plate);
  }
  return taken > 0;
}

bool DeskController::AddProductionFoodToPlateOneByOne(CookComponent* device, int foodId, int areaId) {
  for (PlateComponent* plate : PlateComponents) {
    // Only the first plate of the area is offered the food. True says that such a plate exists, as
    // AddChildFood's own answer is not read; ask the matching precheck for a free plate
    // beforehand.
    if (!plate->IsSameArea(areaId)) continue;
    plate->AddChildFood(foodId, false, device);
    return true;
  }
  return false;
}

bool DeskController::Precheck_AddChildFoodToPlateOneByOne(int areaId) {
  // A CurrentFoodId of 0 marks an empty plate.
  return std::any_of(PlateComponents.begin(), PlateComponents.end(),
                     [&](PlateComponent* p) { return p->IsSameArea(areaId) && p->CurrentFoodId == 0; });
}

bool DeskController::AddAndShowLimitFood(CookComponent* device, int foodId, int count, const FoodCallback& callback) {
  // Works like the plate version: one piece per spot, the callback for the first spot, true once
  // at least one piece is placed.
  int taken = 0;
  for (FoodComponent* spot : FoodComponents) {
    if (taken >= count) break;
    if (!spot->ShowLimitFood(foodId, device)) continue;
    if (++taken == 1 && callback) callback(spot);
  }
  return taken > 0;
}

bool DeskController::IsLackLimitFood(int foodId, const FoodCallback& callback) {
  for (FoodComponent* spot : FoodComponents) {
    if (!spot->IsLackLimitFood(foodId)) continue;
    if (callback) callback(spot);
    return true;
  }
  return false;
}

bool DeskController::CheckIfHasLimitFoodArea(int foodId) {
  return std::any_of(FoodComponents.begin(), FoodComponents.end(),
                     [&](FoodComponent* s) { return s->CheckIsLimitFood(foodId); });
}

bool DeskController::AddAndShowRawFood(int foodId, const CookCallback& callback) {
  for (CookComponent* cook : CookComponents) {
    // false starts the work for real; the precheck below passes true to the same call, so both
    // follow the same acceptance rule.
    if (!cook->StartProcessRawFoodWork(foodId, false)) continue;
    if (callback) callback(cook);
    return true;
  }
  return false;
}

bool DeskController::Precheck_AddAndShowRawFood(int foodId) {
  return std::any_of(CookComponents.begin(), CookComponents.end(),
                     [&](CookComponent* c) { return c->StartProcessRawFoodWork(foodId, true); });
}

bool DeskController::AddKeepInputOrderFood(int foodId) {
  // any_of stops at the first device that accepts, so one order food goes into one device at most.
  return std::any_of(CookComponents.begin(), CookComponents.end(),
                     [&](CookComponent* c) { return c->AddKeepInputOrderFood(foodId, false); });
}

bool DeskController::CheckIfHasPlateArea(int foodId) {
  return std::any_of(PlateComponents.begin(), PlateComponents.end(),
                     [&](PlateComponent* p) { return p->IfCanProcessByCook(foodId); });
}

// ---- serving ----

bool DeskController::Precheck_ProvideFoodToCustomer(int foodId, BaseComponent* part) {
  // Asks the same questions as ProvideFoodToCustomer but reserves nothing, so a yes holds only
  // until another serving takes the slot.
  if (!part || !LevelCollection) return false;
  if (!TutorialAllowsFood(part->BaseAreaId, foodId)) return false;
  ICustomerManager* customers = LevelCollection->CustomerMgr;
  if (!customers) {
    engine::WarnSeamUnfilled("LevelCollection::CustomerMgr", "no customer takes served food");
    return false;
  }
  return customers->GetMatchOrderByFoodId(foodId).customer != nullptr;
}

bool DeskController::ProvideFoodToCustomer(int foodId, BaseComponent* part) {
  if (!part || !LevelCollection) return false;
  const bool allowed = TutorialAllowsFood(part->BaseAreaId, foodId);
  ICustomerManager* customers = LevelCollection->CustomerMgr;
  if (!customers) {
    engine::WarnSeamUnfilled("LevelCollection::CustomerMgr", "no customer takes served food");
    return false;
  }
  FoodOrderMatch match = customers->GetMatchOrderByFoodId(foodId);
  if (!match.customer || !allowed) return false;
  // The slot is reserved at take-off, not at landing. Otherwise a second dish of the same food,
  // sent during the quarter second of flight, could be matched to the same order.
  customers->ReserveOrderSlot(match);

  engine::GameObject* copy = FoodHelper::GenerateFlyFoodNodeFromPool(*LevelCollection, foodId, transform()->Position());
  if (copy) {
    copy->SetActive(true);
    // The copy starts at the part's fly point if it has one, else at the part itself. This has to
    // happen before the part is reset below.
    copy->transform()->SetPosition(part->GetFlyTransform() ? part->GetFlyTransform()->Position()
                                                           : part->transform()->Position());
  }
  // The part is emptied at take-off, so it can be used again while the food is still flying.
  part->Reset();
  ++FlyFoodCounter.Item1;
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<GuideGameEvent>(static_cast<GGEventTypeEnum>(kProvideFood), foodId));

  // The move is bound to the desk, not to the copy: a copy taken away
  // mid-flight (or a missing copy) still delivers the food and lands.
  Flight flight;
  flight.id = ++nextFlightId_;
  flight.foodId = foodId;
  flight.copy = copy;
  flight.match = match;
  engine::Vector3 from = copy ? copy->transform()->Position() : engine::Vector3{};
  // An order without a slot node gives a flight that stays where it is; the food is still
  // delivered after the same time.
  engine::Vector3 to = match.slotNode ? match.slotNode->Position() : from;
  engine::Ref<engine::GameObject> copyRef(copy);
  // The end callback keeps the id rather than a pointer into flights_, since the list moves its
  // entries as it grows and shrinks.
  const int id = flight.id;
  // p runs from 0 to 1 and sets the position directly: from x 100 to x 300, p = 0.5 gives 200. The
  // weak reference is asked on each step because the copy may vanish on the way.
  flight.move = engine::TweenFromTo<float>(gameObject(), 0.f, 1.f, kServeFlightSeconds,
                                           [copyRef, from, to](const float& p) {
                                             if (engine::GameObject* c = copyRef.Get())
                                               c->transform()->SetPosition(from + (to - from) * p);
                                           })
                    .WhenDone([this, id] { LandFlight(id); });
  // The flight must be in the list before its end callback runs, because LandFlight delivers only
  // what it finds there.
  flights_.push_back(std::move(flight));

  if (ILevelGuide* guide = Guide())
    if (guide->IdleGuideComponent() == part) guide->ResetIdleGuideComponent();
  return true;
}

void DeskController::LandFlight(int id) {
  auto at = std::find_if(flights_.begin(), flights_.end(), [id](const Flight& f) { return f.id == id; });
  if (at == flights_.end()) return;  // landed already
  // The flight leaves the list before anything else happens. A second landing of the same id, from
  // the move's end or from the search for lost flights, then finds nothing, so food is served and
  // counted once.
  Flight flight = std::move(*at);
  flights_.erase(at);
  ++FlyFoodCounter.Item2;
  if (flight.move.Alive()) flight.move.Kill(false);
  if (engine::GameObject* c = flight.copy.Get()) c->SetActive(false);
  // The customer manager hands the food only to a customer still there; one
  // that stopped waiting ignores it itself.
  if (LevelCollection && LevelCollection->CustomerMgr)
    LevelCollection->CustomerMgr->ProvideFoodToMatch(flight.match, flight.foodId);
}

// A move stopped without running its end (its tween was dropped) would keep
// the level from ending: such a flight lands now.
void DeskController::LandLostFlights() {
  // Ids are gathered first because LandFlight erases from flights_, which would break a loop
  // running over it.
  std::vector<int> lost;
  for (const Flight& f : flights_)
    if (!f.move.Alive()) lost.push_back(f.id);
  for (int id : lost) LandFlight(id);
}

bool DeskController::IfHasFoodFlying() {
  // Lost flights must land before the counts are compared. With 3 started and 2 landed, one dish
  // is still in the air; if its move has died, it lands here and the counts agree.
  LandLostFlights();
  return FlyFoodCounter.Item1 != FlyFoodCounter.Item2;
}

// ---- the idle hint's search ----

int DeskController::GetFoodSortOrderForIdleGuide(const Config::FoodConfig& food) {
  // The lower number is tried first, so the hint prefers other foods to those counted as order
  // food.
  return FoodHelper::CheckIsOrderFood(food) ? 99 : 98;
}

// Formula rows read as having "no ingredient list" when the list is empty:
// the tables do not tell an absent list from an empty one.
engine::Transform* DeskController::GetCanProduceFoodToCustomer(BaseComponent** guideComponent,
                                                               Customer** orderCustomer) {
  // Finds one thing for the idle hint to point at: for the least patient customer first, a ready
  // food, then a device to empty onto a plate, then a device to tap or a spot that feeds it. The
  // first match ends the search. Both out parameters are optional and stay untouched when null is
  // returned.
  if (!LevelCollection) return nullptr;
  MapConfigSet& set = LevelCollection->MapConfigSet;
  const auto& formulas = set.FormulaConfigs();
  auto formulaById = [&](int id) -> std::shared_ptr<Config::FormulaConfig> {
    if (!formulas) return nullptr;
    for (const auto& row : *formulas)
      if (row && row->Id() == id) return row;
    return nullptr;
  };
  auto contains = [](const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); };

  // Seats whose bubble shows and whose customer waits, least patient first.
  // A bubble keeps its last customer after it left: only customers still on
  // the floor are read.
  const std::vector<Corvane::Customer*> onFloor =
      LevelCollection->CustomerMgr ? LevelCollection->CustomerMgr->GetCustomersOnFloor() : std::vector<Corvane::Customer*>{};
  std::vector<OrderFrameController*> waiting;
  for (const DeskSeats::Seat& seat : SeatsMap.Seats()) {
    // The bubble is the seat's first child, as InitSeats built it; a seat without one has no order
    // to read.
    if (!seat.occupied || !seat.node || seat.node->ChildCount() == 0) continue;
    auto* bubble = seat.node->GetChild(0)->gameObject()->GetComponent<OrderFrameController>();
    if (!bubble || !bubble->IsShow() || !bubble->Customer) continue;
    if (std::find(onFloor.begin(), onFloor.end(), bubble->Customer) == onFloor.end()) continue;
    if (bubble->Customer->State != CustomerStateEnum::E_WaitFinishing) continue;
    waiting.push_back(bubble);
  }
  std::stable_sort(waiting.begin(), waiting.end(), [](OrderFrameController* a, OrderFrameController* b) {
    return a->Customer->CurrentProcess < b->Customer->CurrentProcess;
  });

  // A device's formula: phase 2 unless that row, its output row or a burnt
  // output rules it out, then phase 1.
  struct DeviceFormula {
    std::shared_ptr<Config::FormulaConfig> formula;
    bool phase2 = false;
  };
  auto deviceFormula = [&](CookComponent* device) -> DeviceFormula {
    if (!device->CookRegionConfig) return {};
    if (auto second = formulaById(device->CookRegionConfig->PhaseFormulaId2())) {
      auto output = set.GetFoodConfigByFoodId(second->OutPut());
      if (output && !FoodHelper::CheckIsFoodScorched(*output)) return {second, true};
    }
    return {formulaById(device->CookRegionConfig->PhaseFormulaId1()), false};
  };

  for (OrderFrameController* bubble : waiting) {
    Corvane::Customer* customer = bubble->Customer;
    std::vector<OrderFrameController::FoodConfigPtr> foods = bubble->GetCanProvideFoods();
    // Empty entries go before the sort, because its comparison reads both foods without a check.
    foods.erase(std::remove(foods.begin(), foods.end(), nullptr), foods.end());
    std::stable_sort(foods.begin(), foods.end(), [](const auto& a, const auto& b) {
      return GetFoodSortOrderForIdleGuide(*a) < GetFoodSortOrderForIdleGuide(*b);
    });
    auto hit = [&](BaseComponent* part, bool named) -> engine::Transform* {
      if (orderCustomer) *orderCustomer = customer;
      // Set only for the matches found through formulas. For a ready food the pointer keeps its
      // earlier value, so the caller should clear it first.
      if (named && guideComponent) *guideComponent = part;
      return part->transform();
    };

    for (const auto& food : foods) {
      const int foodId = food->Id();
      // Order food is looked for only in a device that already holds it and can be tapped; plates
      // and formulas are skipped for it.
      if (FoodHelper::CheckIsOrderFood(*food)) {
        for (CookComponent* device : CookComponents)
          if (device->CurrentFoodConfig && device->CurrentFoodConfig->Id() == foodId && device->Precheck_OnBtnClick())
            return hit(device, false);
        continue;
      }
      for (PlateComponent* plate : PlateComponents)
        if (plate->CurrentFoodId == foodId) return hit(plate, false);

      auto formula = formulaById(food->FormulaId());
      // Separates a food assembled from parts from one that a device makes directly; the tests
      // below treat the two differently.
      const bool hasList = formula && !formula->Ingredients().empty();

      // A device whose output would go onto a plate.
      for (CookComponent* device : CookComponents) {
        if (!device->CurrentFoodConfig || !device->Precheck_OnBtnClick()) continue;
        DeviceFormula cf = deviceFormula(device);
        if (!cf.formula) continue;
        const int output = cf.formula->OutPut();
        // For a food 30 made from 10 and 20, a device that outputs 20 is wanted. Without an
        // ingredient list, the device must output 30 itself.
        const bool wanted = hasList ? contains(formula->Ingredients(), output) : output == foodId;
        if (!wanted) continue;
        // Tapping a finished device helps only if some plate can take its output, so a full set of
        // plates moves the search on.
        if (CanAddChildFoodToPlate(output)) return hit(device, true);
      }

      // A device to tap, or a food spot that feeds it.
      for (CookComponent* device : CookComponents) {
        DeviceFormula cf = deviceFormula(device);
        if (!cf.formula) continue;
        const int output = cf.formula->OutPut();
        // Wider than the test above: a formula row with an empty list lets each device through, so
        // its feeding spots are looked at. With no formula row, the output must still be the food
        // itself.
        const bool wanted = formula ? (!hasList || contains(formula->Ingredients(), output)) : output == foodId;
        if (!wanted) continue;
        const bool needsCurrent =
            device->CurrentFoodConfig &&
            (formula ? hasList && contains(formula->Ingredients(), device->CurrentFoodConfig->Id()) : output == foodId);
        if (needsCurrent && device->Precheck_OnBtnClick()) return hit(device, true);
        // A device shown by its second phase may still be waiting for the first, so the
        // ingredients of both phases count as feeding it.
        auto phase1 = cf.phase2 && device->CookRegionConfig ? formulaById(device->CookRegionConfig->PhaseFormulaId1())
                                                            : nullptr;
        for (FoodComponent* spot : FoodComponents) {
          if (!spot->FoodConfig) continue;
          const int spotFood = spot->FoodConfig->Id();
          const bool feeds = contains(cf.formula->Ingredients(), spotFood) ||
                             (phase1 && contains(phase1->Ingredients(), spotFood));
          // The spot must also accept a tap right now; one that cannot is passed over for the
          // next.
          if (feeds && spot->Precheck_OnBtnClick()) return hit(spot, true);
        }
      }
    }
  }
  return nullptr;
}

// ---- throwing ----

void DeskController::ThrowFood(engine::Transform* node, int foodId, std::function<void()> callback) {
  const int failType = LevelFailType(LevelCollection);
  // Where a throw does not fail the level, the throw tutorial's group gets
  // its "not done" entry in the save the first time a food is thrown.
  if (failType != static_cast<int>(GameFailedTypeEnum::E_Drop) &&
      failType != static_cast<int>(GameFailedTypeEnum::E_All))
    if (ILevelGuide* guide = Guide(); guide && guide->GameGuideActionType() == 0)
      if (const int group = guide->ThrowFoodGuideGroupId(); group > 0) GameHelper::GetGameGuideState(group);
  auto& info = Manager<GameBIManager>::Instance()->LevelInfo;
  // Counted before the dustbin and the copy are looked for, so a throw is recorded even when there
  // is nothing to show.
  info.set_food_throw(info.food_throw() + 1);
  AudioManager::PlaySound("sfx_trash");
  if (!DustbinTS) {
    DeskLog::Error("[desk] the desk has no \"Dustbin\" node; the thrown food just goes");
    // The early exits run the callback too, so the caller's follow-up does not depend on the
    // animation.
    if (callback) callback();
    return;
  }
  engine::GameObject* copy = nullptr;
  // A copy made from a given node is the throw's own and is destroyed at the
  // end; a pooled copy goes back to the pool hidden.
  bool own = false;
  if (node) {
    copy = engine::Instantiate(node->gameObject(), DustbinTS->gameObject());
    own = copy != nullptr;
  } else {
    copy = LevelCollection ? FoodHelper::GenerateFlyFoodNodeFromPool(*LevelCollection, foodId, DustbinTS->Position())
                           : nullptr;
    if (copy) {
      copy->transform()->SetPosition(DustbinTS->Position());
      copy->transform()->SetLocalScale({1, 1, 1});
    }
  }
  if (!copy) {
    if (callback) callback();
    return;
  }
  // The tween below starts from this same value, so the copy does not jump in size on its first
  // step.
  const float scale = LevelCollection && LevelCollection->MapId == 4 ? 0.4f : 0.6f;
  copy->transform()->SetLocalScale({scale, scale, scale});
  copy->SetActive(true);
  // Bound to the desk, so the callback runs even when the copy goes first.
  engine::Ref<engine::GameObject> held(copy);
  // Shrinks the copy from its starting scale to 0.2 over 0.4 seconds. The callback is moved into
  // the end handler, which also hides the copy.
  engine::TweenFromTo<float>(gameObject(), scale, 0.2f, kThrowSeconds,
                             [held](const float& s) {
                               if (engine::GameObject* c = held.Get()) c->transform()->SetLocalScale({s, s, s});
                             })
      .WhenDone([held, own, callback = std::move(callback)] {
        if (engine::GameObject* c = held.Get()) {
          c->SetActive(false);
          // Full size is put back because a pooled copy is used again; otherwise its next flight
          // would start at scale 0.2.
          c->transform()->SetLocalScale({1, 1, 1});
          if (own) engine::Destroy(c);
        }
        if (callback) callback();
      });
}

}  // namespace Corvane
