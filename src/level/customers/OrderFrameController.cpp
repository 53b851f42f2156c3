/*
 * Runs the order bubble over one customer: its food pictures, patience bar and served marks. Init
 * turns a timeline entry into slots and leaves the bubble hidden until Show. A slot is first
 * assigned, while its food is on the way, and later served by ProvideFood; the two states are kept
 * apart, in FreezedOrderFoodIndexList and in the slot's Item3. Serving shows a mark, and Update
 * hides the picture when the mark's time is up, closing the bubble after the last one. Slot
 * numbers are positions in FoodsMap, so that list must not be reordered while an order runs.
 * SetOrderFoods sets up an order with no pictures, for which the questions about slots still work.
 */
#include "level/customers/OrderFrameController.h"

#include <algorithm>
#include <optional>
#include <set>

#include "analytics/GameBIManager.h"
#include "app/AudioManager.h"
#include "app/CommonUtilsDeferred.h"
#include "app/CommonUtilsTweenWork.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/ResourcesManager.h"
#include "config/MapTables.h"
#include "config/WorldConfig.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "level/core/LevelCollection.h"
#include "level/customers/Customer.h"
#include "level/helpers/FoodHelper.h"
#include "level/pool/GameItemPool.h"
#include "level/pool/GamePrefabEnum.h"
#include "level/ui/HudEventWidgets.h"
#include "ui/effects/CommonUtilsMotion.h"

namespace Corvane {

using engine::Debug;
using engine::GameObject;

namespace {

constexpr int kGuideCustomerShowOrder = 11;
constexpr int kCollectionRankActivity = 13;
constexpr float kSplashSeconds = 1.0f;
constexpr float kLinkEffectSeconds = 0.8f;
constexpr float kLinkStep = 80.0f;
constexpr float kLinkTop = 40.0f;
constexpr const char* kFlySmileLayout = "UI/CollectChallenge/CollectChallengeFlySmile";

void SetVisible(GameObject* node, bool visible) {
  if (node) node->SetActive(visible);
}

void SetVisible(engine::Image* image, bool visible) {
  if (image) image->gameObject()->SetActive(visible);
}

// Shows every child but "Checked", or hides every child but it (the served mark).
void ShowChildren(GameObject* node, bool checked) {
  for (const auto& child : node->Children()) {
    if (!child) continue;
    const bool isMark = child->Name() == "Checked";
    child->SetActive(checked ? isMark : !isMark);
  }
}

void PlayNodeAnimation(GameObject* node, std::string_view name) {
  if (auto* player = node->GetComponent<engine::AnimationPlayer>()) player->Play(name);
}

void MirrorAboutVertical(GameObject* node, bool mirrored) {
  if (node) node->transform()->SetLocalEulerAngles({0, mirrored ? 180.0f : 0.0f, 0});
}

}  // namespace

// ---- the food link seam ----

OrderFrameController::FoodLinkMaker& OrderFrameController::LinkMaker() {
  // One maker is shared by all bubbles. As a static inside the function it is built on first use,
  // so it can be filled during start-up whatever the order of initialisation.
  static FoodLinkMaker maker;
  return maker;
}

void OrderFrameController::SetFoodLinkMaker(FoodLinkMaker maker) { LinkMaker() = std::move(maker); }

// ---- look-ups ----

GameObject* OrderFrameController::FindChild(const char* path) const {
  // Each missing path is logged once per bubble: insert reports whether the path was new to
  // reportedMissing_, a set FindBar and Init share. Callers must cope with null.
  GameObject* found = gameObject()->Find(path);
  if (!found) {
    // A missing node is a layout fault; the bubble goes on without that part.
    if (reportedMissing_.insert(path).second)
      Debug::LogWarning(std::string("[bubble] the order bubble has no \"") + path + "\"; that part is left out");
  }
  return found;
}

engine::Image* OrderFrameController::FindBar(GameObject* root, const char* path) const {
  GameObject* node = root ? root->Find(path) : nullptr;
  engine::Image* image = node ? node->GetComponent<engine::Image>() : nullptr;
  if (!image) {
    if (reportedMissing_.insert(path).second)
      Debug::LogWarning(std::string("[bubble] no bar image at \"") + path + "\"; the bar is not drawn");
  }
  return image;
}

void OrderFrameController::ShowOnlyBar(engine::Image* shown, engine::Image* green, engine::Image* yellow,
                                       engine::Image* red) {
  // A bar missing from the layout arrives here as null. If it is the one to show, the bars that do
  // exist are still hidden.
  SetVisible(green, shown == green);
  SetVisible(yellow, shown == yellow);
  SetVisible(red, shown == red);
}

void OrderFrameController::SetBarFill(engine::Image* bar, float ratio) {
  if (bar) bar->SetFillAmount(ratio);
}

bool OrderFrameController::IsSlotShown(const FoodSlot& slot) const {
  // Reads the picture's own active flag, so slots keep counting as shown while the whole bubble is
  // hidden. In an order with pictures, a slot whose node is gone counts as not shown.
  const GameObject* node = slot.Item2.Get();
  // A slot of an order without bubble nodes counts as shown.
  if (!node) return bareOrder_;
  return node->ActiveSelf();
}

bool OrderFrameController::IsAssigned(int slot) const {
  return std::find(FreezedOrderFoodIndexList.begin(), FreezedOrderFoodIndexList.end(), slot) !=
         FreezedOrderFoodIndexList.end();
}

bool OrderFrameController::CustomerIsWaiting() const {
  return Customer && Customer->State == CustomerStateEnum::E_WaitFinishing;
}

bool OrderFrameController::CustomerIsSuper() const {
  return Customer && Customer->GetCustomerType() == Corvane::Customer::CustomerType::SuperCustomer;
}

bool OrderFrameController::IsLinkedSlot(int slot) const {
  // The lower bound matters: a negative related index means no link, and without the test a slot
  // of -1 would match it.
  return slot >= 0 && (slot == TimelineInfo.RelatedFoodIndex1() || slot == TimelineInfo.RelatedFoodIndex2());
}

// ---- set-up ----

void OrderFrameController::PreloadOrderFood(LevelCollection* level) {
  FoodFrame = FindChild("FoodFrame");
  GameObject* frame = FoodFrame.Get();
  if (!frame) return;
  // Walks a copy of the child list, because DestroyImmediate takes children out of the real one
  // during the loop.
  for (const auto& child : std::vector<std::shared_ptr<GameObject>>(frame->Children()))
    if (child) engine::DestroyImmediate(child.get());
  if (auto* pool = GameItemPool::Instance()) pool->PreloadOrderFood(level, frame);
}

void OrderFrameController::StartOrder() {
  // TimelineInfo must already hold the new order, since its food count goes into the statistics.
  // An order of three foods raises customer_order by 1 and food_order by 3, even if one of them
  // later gets no slot.
  FoodsMap.clear();
  CheckedTSDelayTimeMap.clear();
  DelayedDeleteMap.clear();
  if (auto* bi = GameBIManager::Instance()) {
    auto& info = bi->LevelInfo;
    info.set_customer_order(info.customer_order() + 1);
    info.set_food_order(info.food_order() + static_cast<uint32_t>(TimelineInfo.Foods.Get().size()));
  }
}

void OrderFrameController::Init(const Config::TimelineCustomerInfo& entry, LevelCollection* level,
                                Corvane::Customer* customer) {
  // The order of steps matters. The entry is stored before StartOrder counts its foods, StartOrder
  // empties FoodsMap before the slots are built, and the first foods are revealed before
  // UpdateLinkNode counts them.
  Level = level;
  TimelineInfo = entry;
  Customer = customer;
  bareOrder_ = false;
  // StartOrder does not clear this list. Slot numbers left from an earlier order would make the
  // new slots look assigned, and no food would be matched to them.
  FreezedOrderFoodIndexList.clear();

  LightTS = FindChild("ProgressBar/light");
  SetVisible(LightTS.Get(), false);
  PraiseTS = FindChild("praise");
  IsPraise = false;
  // The praise node is used when either of the level's two pass conditions is the happy one;
  // SetStage later relies on IsPraise.
  if (level && level->CopyConfig) {
    const int pass = static_cast<int>(GamePassTypeEnum::E_Happy);
    IsPraise = level->CopyConfig->LevelPassType() == pass || level->CopyConfig->SecondLevelPassType() == pass;
  }
  SetVisible(PraiseTS.Get(), IsPraise);
  GameObject* root = gameObject();
  GreenBar = FindBar(root, "ProgressBar/GreenBar");
  YellowBar = FindBar(root, "ProgressBar/YellowBar");
  RedBar = FindBar(root, "ProgressBar/RedBar");
  CurrentShowFoodCount = 0;

  // The smile of the collection-rank event; the bubble may have no "smile".
  SmileTS = root->Find("smile");
  IsSmileCollectionRank = false;
  SmileRatio = 0;
  // Starts from an empty, hidden smile each time. It is switched on only for the matching activity
  // and only when the widgets return a ratio, which SetProgress then uses as the threshold.
  if (GameObject* smile = SmileTS.Get()) {
    for (const auto& child : std::vector<std::shared_ptr<GameObject>>(smile->Children()))
      if (child) engine::DestroyImmediate(child.get());
    smile->SetActive(false);
    if (level && static_cast<int>(level->ActivityType) == kCollectionRankActivity)
      if (const std::optional<float> ratio = HudEventWidgets::Get().CollectionSmileRatio(level)) {
        // The smile the event counts: shown with its picture under it.
        smile->SetActive(true);
        if (GameObject* copy = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kFlySmileLayout, smile)) {
          copy->SetActive(true);
        } else if (reportedMissing_.insert(kFlySmileLayout).second) {
          Debug::LogWarning(std::string("[bubble] no layout \"") + kFlySmileLayout + "\"; the smile shows no picture");
        }
        IsSmileCollectionRank = true;
        SmileRatio = *ratio;
      }
  }

  StartOrder();
  const std::vector<int>& foods = TimelineInfo.Foods.Get();

  // PreloadOrderFood may have found the frame already; the look-up is repeated only when it has
  // not.
  if (!FoodFrame.Get()) FoodFrame = FindChild("FoodFrame");
  GameObject* frame = FoodFrame.Get();
  if (frame)
    for (const auto& child : frame->Children())
      if (child) child->SetActive(false);

  GameItemPool* pool = GameItemPool::Instance();
  for (size_t i = 0; i < foods.size(); ++i) {
    FoodConfigPtr row = level ? level->MapConfigSet.GetFoodConfigByFoodId(foods[i]) : nullptr;
    if (!row) {
      Debug::LogWarning("[bubble] food " + std::to_string(foods[i]) + " has no row; it gets no slot");
      continue;
    }
    GameObject* node = pool && frame ? pool->GetOrderFoodClone(level, frame, row) : nullptr;
    if (!node) {
      // No picture: the slot is left out, as a food without a row is.
      Debug::LogWarning("[bubble] no order picture for food " + std::to_string(foods[i]) + "; it gets no slot");
      continue;
    }
    node->SetActive(true);
    // Moving each picture to the end makes the sibling order follow the order of the foods,
    // whichever node the pool hands out.
    node->transform()->SetAsLastSibling();
    FoodsMap.emplace_back(row, NodeRef(node), false);
    // The link is made once, at the first food of the pair. The level is not null at this point:
    // without one there is no row, and the loop has already moved on.
    if (static_cast<int>(i) == TimelineInfo.RelatedFoodIndex1() && !FoodLinkNode.Get()) {
      GameObject* linkRoot = root->Find("FoodLinkNode");
      if (LinkMaker()) {
        FoodLinkNode = LinkMaker()(static_cast<int>(level->ActivityType), linkRoot);
      } else {
        engine::WarnSeamUnfilled("OrderFrameController::SetFoodLinkMaker", "linked foods show no link");
      }
    }
  }

  // All pictures must be off before RefreshOrderFrame, which skips active nodes and counts them as
  // shown. Left on, they would never pass through ShowSlotNode and CurrentShowFoodCount would stay
  // 0.
  for (auto& slot : FoodsMap) SetVisible(slot.Item2.Get(), false);
  SetVisible(FoodLinkNode.Get(), false);

  // Without flipX the bubble is turned by 180 degrees, and so are the frame and praise node inside
  // it. The two half turns add up to 360, so only the bubble's own shape is mirrored and the
  // contents still read the right way round.
  const bool flipX = level && level->WorldMapConfig && level->WorldMapConfig->OrderFlipX();
  MirrorAboutVertical(root, !flipX);
  MirrorAboutVertical(frame, !flipX);
  MirrorAboutVertical(PraiseTS.Get(), !flipX);

  SetProgress(1);
  ShowOnlyBar(GreenBar, GreenBar, YellowBar, RedBar);
  RefreshOrderFrame();
  UpdateLinkNode();
  Hide();
}

void OrderFrameController::ShowSlotNode(GameObject* node, int foodId) {
  if (Level) {
    FoodHelper::InitFoodNode(*Level, foodId, node);
  }
  node->SetActive(true);
  ShowChildren(node, false);
}

void OrderFrameController::RefreshOrderFrame() {
  // Reveals waiting foods until the frame is full. CurrentShowFoodCount is the number ever
  // revealed and does not drop on serving, while shown counts pictures that are visible and
  // unserved. If MaxFoodOnFrame were 3, an order of five would reveal slots 0 to 2; once one is
  // served and a refresh follows, shown is 2 and slot 3 appears.
  int shown = GetCurrentShowFoodsCount();
  const std::vector<int>& foods = TimelineInfo.Foods.Get();
  if (FoodsMap.empty()) return;
  for (size_t i = 0; !IsFoodAllShowOnFrame() && shown <= MaxFoodOnFrame - 1 && i < foods.size(); ++i) {
    // The modulo keeps the index inside FoodsMap when some foods got no slot.
    FoodSlot& slot = FoodsMap[i % FoodsMap.size()];
    GameObject* node = slot.Item2.Get();
    if (!node || !slot.Item1 || slot.Item1->Id() != foods[i]) continue;
    if (node->ActiveSelf() || slot.Item3) continue;
    ++CurrentShowFoodCount;
    ShowSlotNode(node, foods[i]);
    ++shown;
  }
}

void OrderFrameController::Show() {
  gameObject()->SetActive(true);
  if (auto* bus = EventDispatcher::Instance())
    bus->DispatchEvent(std::make_shared<GuideGameEvent>(static_cast<GGEventTypeEnum>(kGuideCustomerShowOrder), 0));
  AudioManager::PlaySound("sfx_order_show");
}

void OrderFrameController::Hide() { gameObject()->SetActive(false); }

bool OrderFrameController::IsShow() const { return gameObject() && gameObject()->ActiveSelf(); }

// ---- serving ----

int OrderFrameController::GetFoodIndex(int foodId) const {
  // Returns the first free slot, so equal foods are used up in order: for foods 5 and 5 with slot
  // 0 assigned, the answer is 1. With no free slot it is -1.
  for (size_t i = 0; i < FoodsMap.size(); ++i) {
    const FoodSlot& slot = FoodsMap[i];
    if (!slot.Item1 || slot.Item1->Id() != foodId) continue;
    if (!IsSlotShown(slot) || slot.Item3 || IsAssigned(static_cast<int>(i))) continue;
    return static_cast<int>(i);
  }
  return -1;
}

bool OrderFrameController::IsCanBeProvide(int slot, int foodId) const {
  // Asked about a slot that may already be reserved, so unlike GetFoodIndex it does not reject
  // assigned ones; only a served or hidden slot, or another food, is refused.
  if (slot < 0 || static_cast<size_t>(slot) >= FoodsMap.size()) return false;
  const FoodSlot& s = FoodsMap[static_cast<size_t>(slot)];
  return s.Item1 && s.Item1->Id() == foodId && !s.Item3 && IsSlotShown(s);
}

void OrderFrameController::CheckAndAddFoodToFreezed(int slot) {
  // Out-of-range and repeated slots are ignored, which keeps the list free of duplicates.
  // IsProvideAll compares sizes and depends on that.
  auto add = [this](int index) {
    if (index >= 0 && static_cast<size_t>(index) < FoodsMap.size() && !IsAssigned(index))
      FreezedOrderFoodIndexList.push_back(index);
  };
  add(slot);
  // Linked foods are reserved together: with the pair 0 and 1, assigning slot 1 stores 1 and then
  // 0.
  const int first = TimelineInfo.RelatedFoodIndex1();
  const int second = TimelineInfo.RelatedFoodIndex2();
  if (slot == first) add(second);
  else if (slot == second) add(first);
}

GameObject* OrderFrameController::GetFoodNodeByIndex(int slot) const {
  if (slot < 0 || static_cast<size_t>(slot) >= FoodsMap.size()) return nullptr;
  return FoodsMap[static_cast<size_t>(slot)].Item2.Get();
}

void OrderFrameController::ProvideFood(int foodId, int slot, bool extra) {
  // A slot out of range or holding another food leaves everything unchanged.
  if (slot < 0 || static_cast<size_t>(slot) >= FoodsMap.size()) return;
  FoodSlot& s = FoodsMap[static_cast<size_t>(slot)];
  if (!s.Item1 || s.Item1->Id() != foodId) return;
  GameObject* node = s.Item2.Get();
  const bool link = IsLinkedSlot(slot) && FoodLinkNode.Get();
  if (node) {
    if (extra) {
      // The mark of an extra food comes after kLinkedMarkDelay. The node is held through a NodeRef
      // and looked up again then, as it may be gone by that time.
      NodeRef ref(node);
      StartRoutine(CommonUtils::DelayWork(kLinkedMarkDelay, [this, ref, foodId, link] {
        if (GameObject* n = ref.Get()) ShowFoodChecked(n, foodId, link);
      }));
    } else {
      ShowFoodChecked(node, foodId, link);
    }
    // The display time starts now, even when the mark itself is delayed, so kLinkedMarkDelay has
    // to stay shorter than kCheckedShowSeconds for the mark to be seen.
    CheckedTSDelayTimeMap.emplace_back(NodeRef(node), kCheckedShowSeconds);
    LastPrivideFoodTs = NodeRef(node);
  }
  // Set at once, not when the mark appears, so a delayed slot cannot be served a second time.
  s.Item3 = true;
}

void OrderFrameController::PlayCheckedMark(GameObject* node, int foodId) {
  engine::Transform* t = node->transform();
  if (t->Parent() && t->Parent()->Parent()) CommonUtils::DoScale(t, std::to_string(foodId), false);
  auto grow = engine::Sequence::Create();
  // The picture grows to double size and back, 0.1 seconds each way.
  grow.Then(engine::ScaleTo(t, 2.0f, 0.1f)).Then(engine::ScaleTo(t, 1.0f, 0.1f));
  ShowChildren(node, true);
  AudioManager::PlaySound("sfx_order_get");
  if (auto* bi = GameBIManager::Instance()) bi->LevelInfo.set_food_complete(bi->LevelInfo.food_complete() + 1);
}

void OrderFrameController::ShowFoodChecked(GameObject* node, int foodId, bool link) {
  if (!node) return;
  PlayCheckedMark(node, foodId);
  // Only a super customer has further foods revealed as earlier ones are served.
  if (CustomerIsSuper()) RefreshOrderFrame();
  if (!link) return;
  if (GameObject* linkNode = FoodLinkNode.Get()) PlayNodeAnimation(linkNode, "disappear");
  GameItemPool* pool = GameItemPool::Instance();
  GameObject* effect = pool ? pool->GetClone(GamePrefabEnum::LinkFood) : nullptr;
  if (!effect) return;  // the pool has logged it
  effect->transform()->SetPosition(node->transform()->Position());
  effect->SetActive(true);
  // The effect belongs to the pool, so it is switched off after its time and not destroyed.
  NodeRef ref(effect);
  CommonUtils::TransformDelayWork(effect->transform(), kLinkEffectSeconds, [ref] {
    if (GameObject* e = ref.Get()) e->SetActive(false);
  });
}

void OrderFrameController::SetFoodCheckedDelayTime(float delay) {
  // Changes the time left for every mark still listed; 0 or less makes Update hide the picture the
  // next time it runs.
  for (auto& entry : CheckedTSDelayTimeMap) entry.Item2 = delay;
}

// ---- questions ----

std::vector<OrderFrameController::FoodConfigPtr> OrderFrameController::GetCanProvideFoods() const {
  // Gives one entry per open slot, so a food ordered twice appears twice. The result is empty
  // unless the customer is waiting.
  std::vector<FoodConfigPtr> foods;
  if (!CustomerIsWaiting()) return foods;
  for (size_t i = 0; i < FoodsMap.size(); ++i) {
    const FoodSlot& slot = FoodsMap[i];
    if (slot.Item1 && IsSlotShown(slot) && !slot.Item3 && !IsAssigned(static_cast<int>(i))) foods.push_back(slot.Item1);
  }
  return foods;
}

int OrderFrameController::GetCurrentShowFoodsCount() const {
  int count = 0;
  for (const auto& slot : FoodsMap)
    if (IsSlotShown(slot) && !slot.Item3) ++count;
  return count;
}

bool OrderFrameController::IsFoodAllShowOnFrame() const {
  return CurrentShowFoodCount >= static_cast<int>(TimelineInfo.Foods.Get().size());
}

bool OrderFrameController::IsProvideAll(bool fromUI) const {
  // Two different questions. From the UI side, the order is done when no picture is visible any
  // more; otherwise it is done when every slot is assigned, even if food is still flying. An order
  // without slots counts as done both ways.
  if (fromUI) return std::none_of(FoodsMap.begin(), FoodsMap.end(), [this](const FoodSlot& s) { return IsSlotShown(s); });
  return FreezedOrderFoodIndexList.size() == FoodsMap.size();
}

std::vector<int> OrderFrameController::GetDoneFoods() const {
  std::vector<int> foods;
  foods.reserve(FreezedOrderFoodIndexList.size());
  for (int slot : FreezedOrderFoodIndexList) {
    // Indexed without a check because both methods that add to the list test the range first. The
    // ids come in the order of assignment and include foods not yet landed.
    const FoodSlot& s = FoodsMap[static_cast<size_t>(slot)];
    if (s.Item1) foods.push_back(s.Item1->Id());
  }
  return foods;
}

// ---- looks ----

void OrderFrameController::UpdateLinkNode() {
  GameObject* link = FoodLinkNode.Get();
  const int first = TimelineInfo.RelatedFoodIndex1();
  const int shown = GetCurrentShowFoodsCount();
  // Leaves the link as it is when fewer than two foods are open or its first food is not visible.
  if (shown < 2 || first < 0 || !link) return;
  if (static_cast<size_t>(first) >= FoodsMap.size() || !IsSlotShown(FoodsMap[static_cast<size_t>(first)])) return;
  link->SetActive(true);
  PlayNodeAnimation(link, "Loop");
  auto* rect = dynamic_cast<engine::RectTransform*>(link->transform());
  if (!rect) return;
  // With three foods the link sits between its two: first index 0 gives 40 - 0 = 40, index 1 gives
  // 40 - 80 = -40. With two foods it is centred.
  if (shown == 3) rect->anchoredPosition = {0, kLinkTop - kLinkStep * static_cast<float>(first)};
  else if (shown == 2) rect->anchoredPosition = {0, 0};
}

void OrderFrameController::SplashSmallFood(std::function<void()> callback) {
  GameObject* light = LightTS.Get();
  SetVisible(light, true);
  NodeRef ref(light);
  // The callback runs after the second has passed, even when there is no light node.
  StartRoutine(CommonUtils::DelayWork(kSplashSeconds, [ref, callback = std::move(callback)] {
    if (GameObject* l = ref.Get()) l->SetActive(false);
    if (callback) callback();
  }));
}

void OrderFrameController::SetProgress(float ratio) {
  CurrentProcess = ratio;
  // Each frame of a waiting customer: the fills set in place.
  if (GreenBar) GreenBar->SetFillAmount(ratio);
  if (YellowBar) YellowBar->SetFillAmount(ratio);
  if (RedBar) RedBar->SetFillAmount(ratio);
  // With a threshold of 0.5 the smile is visible at 0.5 and hidden at 0.4. Once all slots are
  // assigned it keeps its last state, whatever the patience does next.
  if (IsSmileCollectionRank && !IsProvideAll(false)) SetVisible(SmileTS.Get(), ratio >= SmileRatio);
}

void OrderFrameController::SetStage(PatienceStageEnum stage) {
  // Praise shows only in the happy stage and goes away at the first stage change after every slot
  // is assigned.
  SetVisible(PraiseTS.Get(), stage == PatienceStageEnum::E_Happy && IsPraise && !IsProvideAll(false));
  switch (stage) {
    case PatienceStageEnum::E_Happy: ShowOnlyBar(GreenBar, GreenBar, YellowBar, RedBar); break;
    case PatienceStageEnum::E_Normal:
    case PatienceStageEnum::E_Upset: ShowOnlyBar(YellowBar, GreenBar, YellowBar, RedBar); break;
    case PatienceStageEnum::E_Angry: ShowOnlyBar(RedBar, GreenBar, YellowBar, RedBar); break;
    default: break;
  }
}

// ---- the frame ----

void OrderFrameController::Update() {
  // Entries that ran out in the previous call are removed here, before the countdown, so none is
  // handled twice and the loop below never erases from the list it walks.
  for (const auto& gone : DelayedDeleteMap) {
    auto it = std::find_if(CheckedTSDelayTimeMap.begin(), CheckedTSDelayTimeMap.end(),
                           [&](const CheckedDelay& e) { return e.Item1 == gone.Item1; });
    if (it != CheckedTSDelayTimeMap.end()) CheckedTSDelayTimeMap.erase(it);
  }
  DelayedDeleteMap.clear();
  const float t = engine::Time::DeltaTime();
  // Index loop: hiding the bubble below does not touch the list.
  for (size_t i = 0; i < CheckedTSDelayTimeMap.size(); ++i) {
    CheckedDelay& entry = CheckedTSDelayTimeMap[i];
    // The picture is hidden in the call after the time reaches zero: 0.02 left with frames of
    // 0.016 goes to 0.004, then to -0.012, and the third call hides it.
    if (entry.Item2 > 0) {
      entry.Item2 -= t;
      continue;
    }
    SetVisible(entry.Item1.Get(), false);
    DelayedDeleteMap.push_back(entry);
    // Hiding a picture changes how many foods are open, so the link is placed again.
    UpdateLinkNode();
    if (IsProvideAll(true)) Hide();
  }
}

// ---- an order without bubble nodes ----

void OrderFrameController::SetOrderFoods(std::vector<int> foods) {
  FoodsMap.clear();
  FreezedOrderFoodIndexList.clear();
  CheckedTSDelayTimeMap.clear();
  DelayedDeleteMap.clear();
  // The fresh entry also drops the link indexes of an earlier order; the foods must be stored
  // after it or they would be lost.
  TimelineInfo = Config::TimelineCustomerInfo();
  TimelineInfo.Foods = foods;
  for (int food : foods) {
    auto row = std::make_shared<Config::FoodConfig>();
    row->Id = food;
    FoodsMap.emplace_back(row, NodeRef(), false);
  }
  // All foods count as revealed, so RefreshOrderFrame has nothing to do for such an order.
  CurrentShowFoodCount = static_cast<int>(FoodsMap.size());
  // Makes IsSlotShown accept slots without a node; without it no food of this order could be
  // matched.
  bareOrder_ = true;
}

bool OrderFrameController::AssignSlot(int slot) {
  // Reserves this one slot and not its linked partner, unlike CheckAndAddFoodToFreezed, and tells
  // the caller whether it was still free.
  if (slot < 0 || static_cast<size_t>(slot) >= FoodsMap.size() || IsAssigned(slot)) return false;
  FreezedOrderFoodIndexList.push_back(slot);
  return true;
}

}  // namespace Corvane
