/*
 * Turns the state of one cooking device into visible nodes, reading phase, timer, boosts and
 * configuration through cook_. InitView must run first, since it finds the nodes that the other
 * methods switch; InitProgressRing then finds the bars inside the ring, and InitStripMask the mask
 * beside the device. RefreshUI is the per-frame path: it picks idle or a phase and hands the ring
 * to the green, countdown or add-ingredients display, each of which may touch the bars or
 * showCircle_. The food filters choose pictures by upgrade level, separately from that path.
 */
#include "level/desk/view/CookComponentView.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "app/CommonUtilsDeferred.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "level/robot/BoostBuffModel.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/desk/CookComponent.h"
#include "level/helpers/FoodHelper.h"
#include "level/helpers/GameHelper.h"
#include "level/pool/GameItemPool.h"

namespace Corvane {

namespace {

constexpr std::string_view kRebuildSkeletonTag = "RebuildSkeletonObj";
constexpr float kInstantEffectSeconds = 0.5f;
constexpr float kCountdownYellowShare = 0.75f;

// One look at the handle, and no call when the node is as asked already (a
// cooker sets about ten of these a frame, nearly all of them unchanged).
void SetActive(const engine::Ref<engine::GameObject>& node, bool active) {
  if (engine::GameObject* go = node.Get(); go && go->ActiveSelf() != active) go->SetActive(active);
}

engine::GameObject* Child(const engine::Ref<engine::GameObject>& node, std::string_view path) {
  return node ? node->Find(path) : nullptr;
}

// The last part of a slash path (the node's own name).
std::string LastSegment(const std::string& path) {
  const auto slash = path.rfind('/');
  // "desk/left/Pan" gives "Pan"; a path without a slash comes back whole. The strip mask and the
  // anim node are looked up by this name plus a suffix.
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A fill share of `part` over `whole`; a phase of no length reads as full.
float Share(float part, float whole) {
  // Also covers the -1 that RefreshUI uses for a missing phase time, and avoids dividing by zero.
  // Otherwise 3 of 4 seconds gives 0.75 and 5 of 4 is held at 1.
  if (whole <= 0) return 1.f;
  return std::clamp(part / whole, 0.f, 1.f);
}

// Starts a figure's starting animation again at time 0.
void RestartFigure(engine::SkeletonFigure* figure) {
  if (!figure || !figure->Tracks()) return;
  engine::TrackPlayer* tracks = figure->Tracks();
  // Old tracks are stopped before the first animation starts on track 0. A figure that names no
  // first animation is left with nothing running.
  tracks->StopAll();
  if (!figure->firstAnimation.empty()) {
    if (auto run = tracks->Start(0, figure->firstAnimation, figure->firstLoops)) run->SetSeconds(0);
  }
  figure->AdvanceNow(0);
}

}  // namespace

CookComponentView::CookComponentView(CookComponent& cook) : cook_(cook) {}

namespace {

// The bodies of the two boost questions, here so that the per-frame displays run them in place.
bool SuperCookOn(const Corvane::LevelCollection* level) {
  if (level && level->LevelResult && level->LevelResult->UseSuperCookBoost) return true;
  return BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_SupperCook);
}

bool InstantCookOn(const Corvane::LevelCollection* level) {
  if (level && level->LevelResult && level->LevelResult->UseInstantBoost) return true;
  return BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_InstantCook);
}

}  // namespace

bool CookComponentView::IsSuperCookActive(const Corvane::LevelCollection* level) { return SuperCookOn(level); }
bool CookComponentView::IsInstantCookActive(const Corvane::LevelCollection* level) { return InstantCookOn(level); }

bool CookComponentView::SuperCook() const { return SuperCookOn(cook_.LevelCollection); }
bool CookComponentView::InstantCook() const { return InstantCookOn(cook_.LevelCollection); }

engine::GameObject* CookComponentView::ChooseViewSet(Node* node, bool superCook, int level) {
  if (!node) return nullptr;
  Node* normal = node->Find("Normal");
  if (!normal) return nullptr;
  Node* set = normal;
  // "Ultra" is optional: without it the normal set shows even while the boost is on. When it
  // exists, both nodes are switched, so a boost that has ended brings "Normal" back on the next
  // call.
  if (Node* ultra = node->Find("Ultra")) {
    ultra->SetActive(superCook);
    normal->SetActive(!superCook);
    if (superCook) set = ultra;
  } else {
    normal->SetActive(true);
  }
  Node* levelNode = GameHelper::GetCurrentLevelNodeByUpgradeLevel(set, level, true);
  if (levelNode) levelNode->SetActive(true);
  return levelNode;
}

int CookComponentView::CurrentMaterialLevel() const {
  // With no material chosen the level is -1, a value below the numbered "Level" nodes, which start
  // at 0.
  if (!cook_.CurrentFoodConfig || !cook_.LevelCollection) return -1;
  return FoodHelper::GetFoodLevel(*cook_.LevelCollection, cook_.CurrentFoodConfig->Id());
}

// ---- set-up ----

void CookComponentView::ClearNodes() {
  // Everything is dropped before a new search, so a second InitView that fails early leaves null
  // views, which the methods skip, and not nodes of the previous layout. The strip mask goes too
  // and stays null until InitStripMask runs again.
  for (auto* node : {&DeviceNode, &CurrentLevelObj, &TsIdel, &TsWork, &TsOverCooked, &TsOverCookedFood,
                     &TsOverCookedFood2, &TsTurnOver, &TsCirleProgress, &TsGreenBar, &TsYellowBar, &TsRedBar,
                     &TsAddIngredients, &TsFireEffect, &TsStripMask, &AnimNodeTS}) {
    *node = nullptr;
  }
  ImgGreenBar = ImgYellowBar = ImgRedBar = nullptr;
  PhaseObjs.clear();
}

bool CookComponentView::InitView(Node* deviceNode) {
  ClearNodes();
  DeviceNode = deviceNode;
  if (!deviceNode) {
    engine::Debug::LogError("CookComponentView: the device has no node");
    return false;
  }
  deviceNode->SetActive(true);
  Node* levelNode = ChooseViewSet(deviceNode, SuperCook(), cook_.Level);
  if (!levelNode) {
    engine::Debug::LogError("CookComponentView: device \"" + deviceNode->Name() +
                            "\" has no \"Normal\" view set with a level node; it shows nothing");
    return false;
  }
  CurrentLevelObj = levelNode;
  TsIdel = levelNode->Find("Idle");
  TsWork = levelNode->Find("Work");

  const auto* row = cook_.CookRegionConfig.get();
  if (row && !row->AnimSpeedRatio().empty()) {
    if (Node* phase0 = Child(TsWork, "Phase0")) {
      if (auto* animator = phase0->GetComponent<engine::Animator>()) {
        const auto& ratios = row->AnimSpeedRatio();
        // The list is indexed by device level, with negative levels read as 0. With ratios {1,
        // 1.5}, level 1 plays at 1.5, while level 2 lies past the end and leaves the animator's
        // speed as it was.
        const size_t at = static_cast<size_t>(std::max(cook_.Level, 0));
        if (at < ratios.size()) animator->SetSpeed(ratios[at]);
      }
    }
  }

  TsCirleProgress = levelNode->Find("CookProgress");
  TsOverCooked = levelNode->Find("Overcooked");
  TsOverCookedFood = levelNode->Find("Overcooked/food");
  TsOverCookedFood2 = levelNode->Find("Overcooked/food2");
  TsTurnOver = levelNode->Find("TurnOver");
  TsAddIngredients = levelNode->Find("AddIngredients");
  SetActive(TsAddIngredients, false);
  AnimNodeTS = levelNode->Find("AnimNode");

  for (int n = 0; n <= GameCommonConst::C_MaxPhase; ++n) {
    // RefreshUI compares the position in this vector with PhaseIndex, so the layout's phase nodes
    // must be numbered from "Phase0" without a gap: with "Phase1" absent, "Phase2" would land at
    // index 1.
    if (Node* phase = Child(TsWork, "Phase" + std::to_string(n))) PhaseObjs.emplace_back(phase);
  }
  return true;
}

// Call after InitView, which finds the ring node and clears the bar handles. For a device without
// the ring style the bars therefore stay null, and the displays pass over them.
void CookComponentView::InitProgressRing() {
  const bool styled = cook_.CookRegionConfig && cook_.CookRegionConfig->ProgressBarStyle() == 1;
  SetActive(TsCirleProgress, styled);
  if (!styled || !TsCirleProgress) return;
  TsGreenBar = TsCirleProgress->Find("GreenBar");
  TsYellowBar = TsCirleProgress->Find("YellowBar");
  TsRedBar = TsCirleProgress->Find("RedBar");
  auto image = [](const engine::Ref<Node>& bar) -> engine::Image* {
    Node* picture = bar ? bar->Find("bar") : nullptr;
    return picture ? picture->GetComponent<engine::Image>() : nullptr;
  };
  ImgGreenBar = image(TsGreenBar);
  ImgYellowBar = image(TsYellowBar);
  ImgRedBar = image(TsRedBar);
  // Each bar is a ring that fills clockwise from the top as its share grows;
  // a plain picture would draw the whole ring whatever the share.
  for (engine::Image* bar : {ImgGreenBar.Get(), ImgYellowBar.Get(), ImgRedBar.Get()}) {
    if (!bar) continue;
    bar->type = engine::ImageType::Filled;
    bar->fillMethod = engine::FillMethod::Radial360;
    bar->fillOrigin = 2;
    bar->fillClockwise = true;
  }
  TsFireEffect = TsCirleProgress->Find("fireEffect");
  SetActive(TsFireEffect, false);
}

// ---- the state's views ----

// Flattened: each frame of a running device runs it, and its calls (handle
// reads, node checks, the bars) are a few instructions each.
[[gnu::flatten]] void CookComponentView::RefreshUI() {
  if (!cook_.IsUnlock) return;
  const bool rawKind = cook_.CookType == CookComponentTypeEnum::E_ProcessRawMachine_PlateArea ||
                       cook_.CookType == CookComponentTypeEnum::E_ProcessRawMachine_SelfArea ||
                       cook_.CookType == CookComponentTypeEnum::E_ProcessRawMachine_FoodArea;
  if (rawKind && cook_.IsOverCooked) return;  // the burnt view stays

  // -1 stands for no running phase. The figures are rewound here so that the next run starts its
  // animations from the beginning.
  if (cook_.PhaseIndex == -1) {
    SetActive(TsIdel, true);
    ResetSkeleton();
    for (auto& phase : PhaseObjs) SetActive(phase, false);
    SetActive(TsWork, false);
    SetActive(TsOverCooked, false);
    SetActive(TsTurnOver, false);
    SetActive(TsCirleProgress, false);
    return;
  }

  for (size_t i = 0; i < PhaseObjs.size(); ++i) SetActive(PhaseObjs[i], static_cast<int>(i) == cook_.PhaseIndex);
  SetActive(TsIdel, false);
  SetActive(TsWork, true);
  SetActive(TsOverCooked, false);
  showCircle_ = true;
  // The destructor applies the flag at whichever return ends the function, so a branch below only
  // has to clear showCircle_. The guard must stay ahead of the switch, whose cases return early.
  struct ShowCircleAtEnd {
    CookComponentView& view;
    ~ShowCircleAtEnd() { SetActive(view.TsCirleProgress, view.showCircle_); }
  } atEnd{*this};

  // A phase without an entry reads as -1. A third time is what marks a device whose food must be
  // turned over, so p2 decides needTurn.
  auto phaseTime = [this](size_t i) { return i < cook_.CurrentPhaseTimes.size() ? cook_.CurrentPhaseTimes[i] : -1.f; };
  const float p0 = phaseTime(0), p1 = phaseTime(1), p2 = phaseTime(2);
  const float t = cook_.timeTick;
  const bool needTurn = p2 != -1;
  const bool turned = needTurn && cook_.IsHasTurnOvered;
  // The timer runs on past p0 while phase 0 waits for the player. With p0 = 5 and p2 = 3, a timer
  // of 6 means the food has waited one second.
  const bool waitingToTurn = needTurn && !turned && t > p0;
  SetActive(TsTurnOver, cook_.PhaseIndex == 0 && waitingToTurn);

  const auto* row = cook_.CookRegionConfig.get();
  const bool styled = row && row->ProgressBarStyle() == 1;
  switch (cook_.PhaseIndex) {
    case 0:
      if (!styled) return;
      if (waitingToTurn) {
        if (row->OverCookType1() == 1) {
          AddIngredientsDisplay();
        } else if (SuperCook()) {
          // With the no-burn boost there is nothing to count down to, so the ring goes away;
          // phases 1 and 2 do the same.
          showCircle_ = false;
        } else {
          SetActive(TsGreenBar, false);
          // The wait is measured from the end of p0 and lasts p2. For p0 = 5 and p2 = 3, t = 6
          // gives about 0.33 and a yellow bar, and t = 7.5 gives about 0.83 and a red one. Phases
          // 1 and 2 divide the timer itself by their length, without an offset.
          CountdownDisplay(Share(t - p0, p2));
        }
      } else {
        GreenDisplay(p0);
      }
      return;
    case 1:
      SetActive(TsAddIngredients, false);
      // Phase 1 without a length has nothing to measure, so the ring is hidden whatever its style.
      // This has to come before Share, which would report such a phase as full.
      if (p1 == -1) {
        showCircle_ = false;
        return;
      }
      if (!styled) return;
      // Once turned, the food is still cooking in phase 1, so the ring fills green over p1. Food
      // that was not turned gets the countdown instead, or the add-ingredients prompt when p1 has
      // passed and the row asks for it.
      if (turned) {
        GreenDisplay(p1);
      } else if (t > p1 && row->OverCookType2() == 1) {
        AddIngredientsDisplay();
      } else if (SuperCook()) {
        showCircle_ = false;
      } else {
        SetActive(TsGreenBar, false);
        CountdownDisplay(Share(t, p1));
      }
      return;
    case 2:
      SetActive(TsAddIngredients, false);
      if (!styled) return;
      if (SuperCook()) {
        showCircle_ = false;
      } else {
        // CountdownDisplay switches only the yellow and red bars, so each caller has to hide the
        // green one first or two rings would overlap.
        SetActive(TsGreenBar, false);
        CountdownDisplay(Share(t, p2));
      }
      return;
    default: return;
  }
}

namespace {

// The body of ShowBar, here so that the per-frame displays run it in place.
void ShowBarAt(const engine::Ref<engine::GameObject>& bar, const engine::Ref<engine::Image>& image, bool show,
               float fill) {
  SetActive(bar, show);
  if (!show) return;
  if (engine::Image* picture = image.Get()) picture->SetFillAmount(fill);
}

}  // namespace

void CookComponentView::ShowBar(const engine::Ref<Node>& bar, const engine::Ref<engine::Image>& image, bool show,
                                float fill) {
  ShowBarAt(bar, image, show, fill);
}

[[gnu::flatten]] void CookComponentView::GreenDisplay(float phaseTime) {
  // Instant cooking leaves no progress worth drawing. The bars keep their last state, which does
  // not show because the whole ring is hidden at the end of the refresh.
  if (InstantCookOn(cook_.LevelCollection)) {
    showCircle_ = false;
    return;
  }
  ShowBarAt(TsGreenBar, ImgGreenBar, true, Share(cook_.timeTick, phaseTime));
  SetActive(TsYellowBar, false);
  SetActive(TsRedBar, false);
}

[[gnu::flatten]] void CookComponentView::CountdownDisplay(float fraction) {
  // Both bars take the same fraction, so the ring keeps growing when its colour changes: 0.74 is
  // yellow, and 0.75 is already red.
  if (fraction < kCountdownYellowShare) {
    ShowBarAt(TsYellowBar, ImgYellowBar, true, fraction);
    SetActive(TsRedBar, false);
  } else {
    SetActive(TsYellowBar, false);
    ShowBarAt(TsRedBar, ImgRedBar, true, fraction);
  }
}

void CookComponentView::AddIngredientsDisplay() {
  SetActive(TsGreenBar, false);
  SetActive(TsYellowBar, false);
  SetActive(TsRedBar, false);
  SetActive(TsAddIngredients, true);
  const auto* level = cook_.LevelCollection;
  const bool bought = level && level->LevelResult && level->LevelResult->UseSuperCookBoost;
  if (bought && !BoostBuffModel::Instance()->HasBoostBuff(BoostTypeEnum::E_SupperCook)) {
    showCircle_ = false;
  }
}

// ---- food pictures ----

void CookComponentView::FilterByFoodLevel(Node* node) {
  if (!node) return;
  const auto* row = cook_.CookRegionConfig.get();
  auto* level = cook_.LevelCollection;
  // A device that does not cook combined food has one material, so one level picks the picture for
  // the whole node. A combined one goes on below, where each child stands for a food of its own.
  if (!row || !row->IsCombinedFoodCook || !level) {
    GameHelper::RefreshByUpgradeLevel(node, CurrentMaterialLevel(), true, "");
    return;
  }
  const auto& foods = level->MapConfigSet.FoodConfigs;
  for (const auto& child : node->Children()) {
    std::shared_ptr<Config::FoodConfig> food;
    if (foods) {
      for (const auto& candidate : *foods) {
        // A child is tied to a food by name: the first config whose FoodHungPoint equals the
        // child's name and which has a price wins, so the order of the table matters when several
        // share a hung point. A child that matches none is hidden.
        if (candidate && candidate->FoodHungPoint() == child->Name() && !candidate->Price().empty()) {
          food = candidate;
          break;
        }
      }
    }
    if (!food) {
      child->SetActive(false);
      continue;
    }
    child->SetActive(true);
    std::string postfix;
    // The levels of the bound extra foods form the suffix in list order: levels 2 and 0 give
    // "_2_0". The picture names in the layout must follow the same order.
    for (int bound : food->BindExtraFoodIds()) postfix += "_" + std::to_string(FoodHelper::GetFoodLevel(*level, bound));
    bool inMaterial = false;
    if (cook_.CurrentFoodConfig) {
      const auto& parts = cook_.CurrentFoodConfig->Ingredients();
      // Tells whether this food is part of the dish now in the device; without a current dish it
      // is false for each child.
      inMaterial = std::find(parts.begin(), parts.end(), food->Id()) != parts.end();
    }
    GameHelper::RefreshByUpgradeLevel(child.get(), FoodHelper::GetFoodLevel(*level, food->Id()), inMaterial, postfix);
  }
}

void CookComponentView::FilterByTriggerFoodLevel(Node* node, int bindFoodId) {
  if (!node || !cook_.LevelCollection) return;
  // A combined device has its pictures chosen food by food in FilterByFoodLevel, so a single
  // trigger food's level must not override them.
  if (cook_.CookRegionConfig && cook_.CookRegionConfig->IsCombinedFoodCook) return;
  GameHelper::RefreshByUpgradeLevel(node, FoodHelper::GetFoodLevel(*cook_.LevelCollection, bindFoodId), true, "");
}

void CookComponentView::RefreshSupplyMaterialPictures() {
  auto showAndFilter = [this](Node* node) {
    if (!node) return;
    node->SetActive(true);
    FilterByFoodLevel(node);
  };
  showAndFilter(Child(TsIdel, "food"));
  showAndFilter(TsOverCookedFood.Get());
  showAndFilter(TsOverCookedFood2.Get());
  const auto* row = cook_.CookRegionConfig.get();
  for (int n = 0; n <= GameCommonConst::C_MaxPhase; ++n) {
    Node* phase = Child(TsWork, "Phase" + std::to_string(n));
    if (!phase) continue;
    showAndFilter(phase->Find("food"));
    showAndFilter(phase->Find("foodmask"));
    if (!row) continue;
    const auto& unlocks = row->FoodUnlock();
    for (size_t i = 0; i < unlocks.size(); ++i) {
      // Picture names count from 1 and the list from 0: unlocks[0] drives "food1", unlocks[1]
      // drives "food2".
      FilterByTriggerFoodLevel(phase->Find("food" + std::to_string(i + 1)), unlocks[i]);
    }
  }
  // Comes last and also hides the mask again; its own food picture is filtered by the same
  // material.
  InitStripMask();
}

// ---- strip mask ----

void CookComponentView::InitStripMask() {
  TsStripMask = nullptr;
  Node* device = DeviceNode ? DeviceNode.Get() : cook_.gameObject();
  Node* parent = device ? device->Parent() : nullptr;
  if (!parent || !cook_.CookRegionConfig) return;
  // The mask is looked up under the device's parent, not under the device: a HungNode ending in
  // "Pan" leads to "PanMask".
  Node* mask = parent->Find(LastSegment(cook_.CookRegionConfig->HungNode()) + "Mask");
  if (!mask) return;
  TsStripMask = mask;
  // Only the root is hidden. The view set and food below are still prepared, so ShowStripMask has
  // just this one node to switch. For a locked device the preparation is skipped.
  mask->SetActive(false);
  if (!cook_.IsUnlock) return;
  Node* levelNode = ChooseViewSet(mask, SuperCook(), cook_.Level);
  if (!levelNode) return;
  levelNode->SetActive(true);
  if (Node* foodMask = levelNode->Find("foodmask")) {
    foodMask->SetActive(true);
    FilterByFoodLevel(foodMask);
  }
}

void CookComponentView::ShowStripMask() { SetActive(TsStripMask, true); }

// ---- ordered-input slots ----

void CookComponentView::InitIdlePreNode() {
  Node* pre = Child(TsIdel, "Pre");
  if (!pre) return;
  for (const auto& child : pre->Children()) child->SetActive(false);
}

void CookComponentView::UpdateKeepInputOrderState() {
  Node* pre = Child(TsIdel, "Pre");
  if (!pre || !cook_.LevelCollection) return;
  for (size_t i = 0; i < cook_.InputOrderList.size(); ++i) {
    // Slot names count from 1, so the first entry of InputOrderList fills "Pre1". An entry of 0 is
    // an empty slot.
    Node* slot = pre->Find("Pre" + std::to_string(i + 1));
    if (!slot) continue;
    const int food = cook_.InputOrderList[i];
    slot->SetActive(food != 0);
    // -1 equals no j in the loop below, so an empty slot hides all its level pictures. A food at
    // level 2 shows "Level2" alone.
    const int foodLevel = food != 0 ? FoodHelper::GetFoodLevel(*cook_.LevelCollection, food) : -1;
    for (int j = 0; j <= GameCommonConst::C_MaxUpgradeLevel; ++j) {
      Node* variant = slot->Find("Level" + std::to_string(j));
      if (!variant) continue;
      variant->SetActive(j == foodLevel);
      ResetKeepInputOrderSkeleton(variant);
    }
  }
}

void CookComponentView::ResetKeepInputOrderSkeleton(Node* node) {
  if (!node || !cook_.IsUnlock) return;
  for (const auto& child : node->Children()) RestartFigure(child->GetComponent<engine::SkeletonFigure>());
}

// ---- skeletal animations of the phase pictures ----

template <class F>
void CookComponentView::ForEachTaggedPhaseFood(F&& action) {
  auto visit = [&action](Node* node) {
    if (!node) return;
    // Only nodes with one of the two tags are touched; other figures in the phase pictures keep
    // playing undisturbed.
    if (!node->CompareTag(GameCommonConst::C_ResetAnimTag) && !node->CompareTag(kRebuildSkeletonTag)) return;
    if (auto* figure = node->GetComponent<engine::SkeletonFigure>()) action(figure);
  };
  for (const auto& phase : PhaseObjs) {
    if (!phase) continue;
    for (int j = 0; j <= GameCommonConst::C_MaxUpgradeLevel; ++j) {
      Node* food = phase->Find("food/Level" + std::to_string(j));
      if (!food) continue;
      visit(food);
      // The search covers the level node and its direct children; a tagged figure nested deeper is
      // not reached.
      for (const auto& child : food->Children()) visit(child.get());
    }
  }
}

void CookComponentView::ResetSkeleton() {
  if (!cook_.IsUnlock) return;
  ForEachTaggedPhaseFood([](engine::SkeletonFigure* figure) { RestartFigure(figure); });
}

void CookComponentView::SetSkeletonPause(bool bPause) {
  if (!cook_.IsUnlock) return;
  ForEachTaggedPhaseFood([bPause](engine::SkeletonFigure* figure) {
    // Speed 0 freezes the tracks in place without losing their position. Resuming sets the speed
    // to 1, not to a value it had before the pause.
    if (figure->Tracks()) figure->Tracks()->SetSpeed(bPause ? 0.f : 1.f);
  });
}

// ---- burnt view ----

void CookComponentView::ShowBurntView(int phaseIndex, bool keepFood) {
  SetActive(TsIdel, false);
  SetActive(TsWork, false);
  SetActive(TsTurnOver, false);
  SetActive(TsCirleProgress, false);
  SetActive(TsOverCooked, true);
  if (keepFood) return;
  // A burn in phase 0 or 1 shows "food". From phase 2 on "food2" takes over if the layout has it;
  // otherwise "food" serves again, so the burnt view is not left empty.
  if (phaseIndex < 2) {
    SetActive(TsOverCookedFood, true);
    SetActive(TsOverCookedFood2, false);
  } else if (TsOverCookedFood2) {
    SetActive(TsOverCookedFood, false);
    SetActive(TsOverCookedFood2, true);
  } else {
    SetActive(TsOverCookedFood, true);
  }
}

// ---- instant-cook effect ----

void CookComponentView::AddInstantEffect() {
  if (!cook_.CookRegionConfig || cook_.CookRegionConfig->ActionInstantCook() != 1) return;
  Node* effect = GameItemPool::Instance()->GetClone(GamePrefabEnum::InstantCook);
  if (!effect) {
    engine::Debug::LogWarning("CookComponentView: the pool has no instant-cook effect");
    return;
  }
  effect->SetActive(true);
  const engine::Vector3 at = cook_.transform()->Position();
  engine::Transform* parent = effect->transform()->Parent();
  // The effect may hang under a parent with its own placement, so the device's world position is
  // converted into that parent's space. Without a parent, local and world position are the same.
  effect->transform()->SetLocalPosition(parent ? parent->InverseTransformPoint(at) : at);
  // The handle, not the raw pointer, goes into the delayed work: if the effect is destroyed during
  // the half second, the check finds it empty. The effect is hidden and not destroyed, as it came
  // from the pool.
  engine::Ref<Node> shown = effect;
  cook_.StartRoutine(CommonUtils::DelayWork(kInstantEffectSeconds, [shown] {
    if (shown) shown->SetActive(false);
  }));
}

// ---- node queries of the work animations ----

engine::Vector3 CookComponentView::GetAnimNodePos() const {
  // A layout without the node yields the zero vector, so callers cannot tell a missing node from
  // one at the origin.
  return AnimNodeTS ? AnimNodeTS->transform()->Position() : engine::Vector3{};
}

engine::Transform* CookComponentView::GetAnimNodeParentNode() const {
  const auto* row = cook_.CookRegionConfig.get();
  if (!row || row->AnimNode().empty() || row->AnimType() != 5) return nullptr;
  Node* device = DeviceNode ? DeviceNode.Get() : cook_.gameObject();
  Node* parent = device ? device->Parent() : nullptr;
  // Like the strip mask, this node sits beside the device: a HungNode ending in "Pan" leads to
  // "PanAnimNode".
  Node* found = parent ? parent->Find(LastSegment(row->HungNode()) + "AnimNode") : nullptr;
  return found ? found->transform() : nullptr;
}

engine::Animator* CookComponentView::GetCupAnimator() const {
  // Water drawn for the material's own level goes first, for example "Phase0/food/Level2/water";
  // the water shared by the phase is the fallback. Without a material the first path asks for
  // "Level-1".
  Node* water = Child(TsWork, "Phase0/food/Level" + std::to_string(CurrentMaterialLevel()) + "/water");
  if (!water) water = Child(TsWork, "Phase0/water");
  return water ? water->GetComponent<engine::Animator>() : nullptr;
}

}  // namespace Corvane
