/*
 * Drives the decoration buildings from locked to built, mostly by showing and hiding pooled
 * interface parts. A tap on a bubble moves the scene to its Build state and flies the bubble to
 * the card controller, where the drag controller lays an arrow towards the target. A drop close
 * enough calls back into the building, which asks the model to build and then starts the success
 * flow or puts the handle back. Building and group states are derived from the shared save record,
 * and the refresh methods only draw the state already set, so the state must be updated first.
 */
#include "activity/halloween2021/Halloween2021Buildings.h"

#include <algorithm>
#include <cmath>

#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021ConfigManager.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021EntryButton.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/halloween2021/Halloween2021Scene.h"
#include "app/AudioManager.h"
#include "app/ObjectPoolManager.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/TipBoxController.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2021DragHandle, Halloween2021DragHandle);

namespace Corvane {

namespace D = Halloween2021Define;

namespace {

constexpr float kBubbleFlightSeconds = 0.5f;
// An arrow shorter than this between the two rings takes the smaller ring.
constexpr float kShortArrow = 100;
constexpr float kSmallDragRadius = 80;
// Appear time of a skeletal building when none of its skeletons has an appear clip longer than 0.
constexpr float kNoSkeletonAppearSeconds = 2.5f;

Halloween2021Model& M() { return *Halloween2021Model::Instance(); }

// Acts only on a real change, so repeated refreshes do not switch a node again, and a missing part
// is simply skipped.
void Show(engine::GameObject* go, bool on) {
  if (go && go->ActiveSelf() != on) go->SetActive(on);
}

float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// A part under its anchor; without an anchor it sits under no parent.
void PlaceUnder(engine::Transform* anchor, engine::GameObject* part) {
  if (!part) return;
  if (anchor) CommonUtils::AddUIChild(anchor, part->rectTransform());
  else part->transform()->SetParent(nullptr);
}

}  // namespace

// ---- building view ----------------------------------------------------------------------------

std::string BuildingView::GetSkeletonAppearName(const std::string& nodeName) {
  // The node's name picks the clip; a name that is not in the table falls back to "appear".
  const auto& anis = D::BUILDING_ANIS_APPEAR();
  auto it = anis.find(nodeName);
  return it != anis.end() ? it->second : "appear";
}

std::string BuildingView::GetSkeletonIdleName(const std::string& nodeName) {
  const auto& anis = D::BUILDING_ANIS_IDLE();
  auto it = anis.find(nodeName);
  return it != anis.end() ? it->second : "idle";
}

void BuildingView::FindChildren(engine::GameObject* root) {
  gameObject = root;
  transform = root ? root->transform() : nullptr;
  skeletons.clear();
  appearAniDuration = 0;
  if (!root) return;
  // An animator takes precedence: with one present the skeletons are not collected, and the play
  // methods drive the animator alone.
  animator = root->GetComponent<engine::Animator>();
  if (animator) {
    appearAniDuration = CommonUtils::GetAnimTime(animator.Get(), D::ANI_BUILDING_APPEAR);
    return;
  }
  for (engine::SkeletonFigure* figure : root->GetComponentsInChildren<engine::SkeletonFigure>(true))
    skeletons.emplace_back(figure);
  if (skeletons.empty()) return;
  // The longest appear clip counts, so the building is not taken as finished while a slower
  // skeleton still plays: clips of 1.2 and 2.0 seconds give 2.0. Skeletons without data or without
  // the clip are left out.
  float longest = 0;
  for (const auto& figure : skeletons) {
    const auto& data = figure->Data();
    if (!data) continue;
    if (const auto* anim = data->FindAnimation(GetSkeletonAppearName(figure->gameObject()->Name())))
      longest = std::max(longest, anim->duration);
  }
  appearAniDuration = longest > 0 ? longest : kNoSkeletonAppearSeconds;
}

void BuildingView::BindBuildingPoint(engine::Transform* buildingPoint, engine::Transform* bubblePoint,
                                     engine::Transform* buildUiPoint) {
  // Only remembers the anchors; CBuilding::Init is what puts the parts under them.
  buildingPointTr = buildingPoint;
  bubblePointTr = bubblePoint;
  buildUIPointTr = buildUiPoint;
}

void BuildingView::PlayAppearAnim() {
  if (animator) {
    animator->Play(D::ANI_BUILDING_APPEAR);
    return;
  }
  for (const auto& figure : skeletons) {
    engine::TrackPlayer* tracks = figure ? figure->Tracks() : nullptr;
    if (!tracks) continue;
    const std::string node = figure->gameObject()->Name();
    // Old tracks are stopped first, then the appear clip runs once on track 0 with the looping
    // idle queued behind it, so no later call is needed to reach idle.
    tracks->StopAll();
    tracks->Start(0, GetSkeletonAppearName(node), false);
    tracks->Queue(0, GetSkeletonIdleName(node), true, 0);
    figure->AdvanceNow(0);
  }
}

void BuildingView::PlayAppearIdle() {
  if (animator) {
    animator->Play(D::ANI_BUILDING_IDLE);
    return;
  }
  for (const auto& figure : skeletons) {
    engine::TrackPlayer* tracks = figure ? figure->Tracks() : nullptr;
    if (!tracks) continue;
    const std::string idle = GetSkeletonIdleName(figure->gameObject()->Name());
    auto run = tracks->OnTrack(0);
    // A skeleton already on its idle clip is left alone, so calling this again does not make the
    // loop jump back to its start.
    if (run && run->Name() == idle) continue;
    tracks->StopAll();
    tracks->Start(0, idle, true);
    figure->AdvanceNow(0);
  }
}

void BuildingView::PlayBorthAnim() {
  if (animator) animator->Play(D::ANI_BUILDING_BORTH);
  for (const auto& figure : skeletons) {
    if (!figure || !figure->Data() || !figure->Data()->FindAnimation(D::ANI_BUILDING_SKELETON_APPEAR)) continue;
    if (engine::TrackPlayer* tracks = figure->Tracks()) tracks->Start(1, D::ANI_BUILDING_SKELETON_APPEAR, false);
  }
}

// ---- group -------------------------------------------------------------------------------------

void BuildingGroupView::FindChildren(engine::GameObject* root) {
  gameObject = root;
  transform = root ? root->transform() : nullptr;
  animator = nullptr;
  skeletons.clear();
  appearAniDuration = 0;
  if (!root) return;
  // Unlike a single building, a group uses its animator and its skeletons together, so both are
  // gathered here and both are started in PlayAppearAnim.
  animator = root->GetComponent<engine::Animator>();
  if (animator) appearAniDuration = CommonUtils::GetAnimTime(animator.Get(), D::ANI_BUILDING_APPEAR);
  for (engine::SkeletonFigure* figure : root->GetComponentsInChildren<engine::SkeletonFigure>(true))
    skeletons.emplace_back(figure);
  if (skeletons.empty()) return;
  // Only the first skeleton is measured, although PlayAppearAnim starts every one that has the
  // clip.
  const auto& data = skeletons.front()->Data();
  const auto* start = data ? data->FindAnimation(D::ANI_BUILDING_SKELETON_APPEAR) : nullptr;
  if (start) {
    // The longer time wins: an animator clip of 1.5 seconds and an allowed "start" of 2.0 give
    // 2.0. A "start" above the limit leaves the animator's time as it was.
    if (start->duration <= D::MAX_SKELETON_APPEAR_ANIM_DURATION)
      appearAniDuration = std::max(appearAniDuration, start->duration);
  } else if (appearAniDuration <= 0) {
    appearAniDuration = 1;
  }
}

void BuildingGroupView::PlayAppearAnim() {
  if (animator) animator->Play(D::ANI_BUILDING_APPEAR);
  for (const auto& figure : skeletons) {
    if (!figure || !figure->Data() || !figure->Data()->FindAnimation(D::ANI_BUILDING_SKELETON_APPEAR)) continue;
    if (engine::TrackPlayer* tracks = figure->Tracks()) tracks->Start(1, D::ANI_BUILDING_SKELETON_APPEAR, false);
  }
}

CBuildingGroup::CBuildingGroup(engine::GameObject* instance, std::shared_ptr<Halloween2021DecorationGroupConfig> cfg,
                               std::shared_ptr<Record> storage)
    : Storage(std::move(storage)), Cfg(std::move(cfg)) {
  View.FindChildren(instance);
}

int CBuildingGroup::Id() const { return Cfg ? Cfg->Id() : 0; }

void CBuildingGroup::Place(engine::Transform* anchor) { PlaceUnder(anchor, View.gameObject.Get()); }

void CBuildingGroup::Init(engine::Transform* anchor) {
  View.buildingPointTr = anchor;
  Place(anchor);
  // The state has to be derived before the redraw, because RefreshView only reads State.
  UpdateState();
  RefreshView();
}

void CBuildingGroup::UpdateState() {
  // A missing config or record counts as hidden.
  State = Cfg && Storage && Storage->GotGroupList.Contains(Id()) ? BuildingGroupState::Active : BuildingGroupState::Hide;
}

void CBuildingGroup::RefreshView() { Show(View.gameObject.Get(), State == BuildingGroupState::Active); }

void CBuildingGroup::AttachToCookingBg(engine::Transform* anchor) {
  Place(anchor);
  UpdateState();
  // For a hidden group the node keeps whatever visibility it had before the call.
  if (State == BuildingGroupState::Active) RefreshView();
}

void CBuildingGroup::Recycle() {}

void CBuildingGroup::Appear() {
  // Sets the state without asking the record. The next UpdateState derives it afresh, so the group
  // stays visible only if its id is in GotGroupList by then.
  State = BuildingGroupState::Active;
  RefreshView();
  View.PlayAppearAnim();
}

// ---- drag ---------------------------------------------------------------------------------------

HalloweenDecorationPurchaseDragController::HalloweenDecorationPurchaseDragController(CBuilding* building)
    : dragRoot(&building->BubbleContrlView), target(&building->TargetView), arrow(&building->DirectView),
      cBuilding(building) {
  // The nodes are taken from the building's views, so CBuilding must bind those views before it
  // creates this controller. The views stay owned by the building.
  engine::GameObject* root = dragRoot->gameObject.Get();
  engine::GameObject* handle = root ? root->Find(kHandle) : nullptr;
  _drag = handle ? handle->transform() : nullptr;
  _dragParent = _drag ? _drag->Parent() : nullptr;
  _dragTarget = target->transform;
  _arrow = arrow->transform;
  engine::GameObject* icon = _arrow ? _arrow->gameObject()->Find("Icon") : nullptr;
  _arrowImage = icon ? icon->rectTransform() : nullptr;
  if (_drag) {
    // A handle node that already carries the component keeps it and is pointed at this controller,
    // so one node does not collect several.
    auto* grip = _drag->gameObject()->GetOrAddComponent<Halloween2021DragHandle>();
    grip->controller = this;
  } else {
    engine::Debug::LogError("Halloween2021 building " + std::to_string(building->Id()) + ": the card controller has no " +
                            kHandle);
  }
}

// Converts the target's world position into the space of the handle's parent, where it can be
// compared with the handle's local position. A missing handle or target gives the zero vector.
engine::Vector3 HalloweenDecorationPurchaseDragController::TargetInParentSpace() const {
  engine::Transform* handle = Handle();
  engine::Transform* dropAt = _dragTarget.Get();
  if (!handle || !dropAt) return {};
  engine::Transform* parent = _dragParent.Get();
  const engine::Vector3 world = dropAt->Position();
  return parent ? parent->InverseTransformPoint(world) : world;
}

void HalloweenDecorationPurchaseDragController::OnActive() {
  engine::Transform* handle = Handle();
  if (!handle) return;
  // Back to the origin before measuring, since the arrow is computed from the handle's position
  // and a previous drag may have left it elsewhere.
  handle->SetLocalPosition({0, 0, 0});
  const engine::Vector3 p = handle->LocalPosition();
  const engine::Vector3 q = TargetInParentSpace();
  const engine::Vector3 d = q - p;
  const float dist = Length(d);
  // With the handle on top of the target there is no direction; a zero vector avoids dividing by
  // zero.
  const engine::Vector3 u = dist > 0.00001f ? d * (1.0f / dist) : engine::Vector3{0, 0, 0};
  // The arrow runs from the edge of the handle's ring to the edge of the target's ring. With the
  // default radii of 125 and 80 and a target 400 units straight up, it spans 125 to 320 and is 195
  // long.
  start_ = p + u * dragRadius;
  end_ = q - u * dragTargetRadius;
  if (Length(end_ - start_) < kShortArrow) {
    // With a target 300 units up the span is 125 to 220, only 95 long, so it is laid again from 80
    // to 220. The radius is a member, so the smaller ring also applies to later calls.
    dragRadius = kSmallDragRadius;
    start_ = p + u * dragRadius;
    end_ = q - u * dragTargetRadius;
  }
  if (engine::Transform* arrow = Arrow()) {
    const engine::Vector3 h = end_ - start_;
    const float m = Length(h);
    // Only the height takes the arrow's length; the image keeps its width.
    if (engine::RectTransform* rect = _arrowImage.Get()) rect->sizeDelta = {rect->sizeDelta.x, m};
    arrow->SetLocalEulerAngles({0, 0, 0});
    const engine::Vector3 middle = (start_ + end_) * 0.5f;
    engine::Transform* parent = handle->Parent();
    arrow->SetPosition(parent ? parent->TransformPoint(middle) : middle);
    // Turns an image that points up towards h. Straight up gives 0 degrees; straight right gives
    // atan2(100, 0), which is 90, and so a rotation of -90. The factor converts radians to
    // degrees.
    arrow->SetLocalEulerAngles({0, 0, -std::atan2(h.x, h.y) * 57.29578f});
  }
  if (cBuilding->GuideAction) cBuilding->GuideAction();
  AudioManager::PlaySound(D::SFX_HALLOWEEN_HAMMER_SHOW);
}

void HalloweenDecorationPurchaseDragController::OnBeginDrag() {
  Show(cBuilding->DirectView.gameObject.Get(), false);
  // The id is kept so that OnEndDrag can stop this sound.
  sound_drag = AudioManager::PlaySound(D::SFX_HALLOWEEN_HAMMER_LOOP, true);
}

void HalloweenDecorationPurchaseDragController::OnDrag(engine::Vector2 screenPosition) {
  engine::Transform* handle = Handle();
  engine::Transform* parent = handle ? handle->Parent() : nullptr;
  if (!parent) return;
  // The pointer is converted into the parent's space, the same space the drop test uses. If the
  // conversion fails, the handle stays where it was.
  const auto local = engine::ScreenToLocalPoint(parent, screenPosition);
  if (!local) return;
  const engine::Vector3 at = handle->LocalPosition();
  // Only x and y follow the pointer; the handle keeps its depth.
  handle->SetLocalPosition({local->x, local->y, at.z});
}

bool HalloweenDecorationPurchaseDragController::IsInsideTargetRadius() const {
  engine::Transform* handle = Handle();
  if (!handle) return false;
  // Measured from the handle, not from the pointer, and the edge counts as inside: exactly 80
  // units away is a hit with the default radius.
  return Length(TargetInParentSpace() - handle->LocalPosition()) <= dragTargetRadius;
}

void HalloweenDecorationPurchaseDragController::OnEndDrag() {
  if (sound_drag >= 0) AudioManager::StopSoundById(sound_drag);
  sound_drag = -1;
  // A drop counts only while the scene is still in its Build state; otherwise the handle goes back
  // even when it lies on the target.
  if (IsInsideTargetRadius() && HalloweenGameController::Instance().GetGameState() == GameState::Build) {
    if (OperationResultAction) OperationResultAction(true, cBuilding->CardId());
    // No reset here: the handle stays at the target, and OnDecorationResult decides whether it has
    // to go back.
    return;
  }
  Reset();
}

void HalloweenDecorationPurchaseDragController::Reset() {
  if (engine::Transform* handle = Handle()) handle->SetLocalPosition({0, 0, 0});
  Show(cBuilding->DirectView.gameObject.Get(), true);
  // The guide's callback runs again, as it does in OnActive, because the handle is once more
  // waiting to be dragged.
  if (cBuilding->GuideAction) cBuilding->GuideAction();
}

void HalloweenDecorationPurchaseDragController::HideControllerAndTargetNodeEffect() {
  if (engine::Transform* effect = cBuilding->BubbleContrlView.__Particle002Transform.Get())
    Show(effect->gameObject(), false);
  if (engine::Transform* effect = cBuilding->TargetView.__Particle003Transform.Get()) Show(effect->gameObject(), false);
}

void Halloween2021DragHandle::OnBeginDrag(engine::PointerEventData&) {
  if (controller) controller->OnBeginDrag();
}
void Halloween2021DragHandle::OnDrag(engine::PointerEventData& e) {
  if (controller) controller->OnDrag(e.position);
}
void Halloween2021DragHandle::OnEndDrag(engine::PointerEventData&) {
  if (controller) controller->OnEndDrag();
}

// ---- building ---------------------------------------------------------------------------------

CBuilding::CBuilding(engine::GameObject* building, engine::GameObject* bubble, engine::GameObject* direct,
                     engine::GameObject* target, engine::GameObject* controller,
                     std::shared_ptr<Halloween2021DecorationConfig> cfg, std::shared_ptr<Record> storage)
    : Cfg(std::move(cfg)), Storage(std::move(storage)) {
  View.FindChildren(building);
  BubbleContrlView.FindChildren(controller ? controller->transform() : nullptr, true);
  const auto& cards = Halloween2021ConfigManager::Instance().CardConfigList;
  // The card row is matched by card id, and empty rows are skipped. Without a match the building
  // still works, but its controller keeps the picture it came with.
  auto card = std::find_if(cards.begin(), cards.end(), [&](const auto& row) { return row && row->CardID() == CardId(); });
  if (card == cards.end()) {
    engine::Debug::LogError("找不到建筑对应的卡片ID，BuildID=" + std::to_string(Id()));
  } else if (BubbleContrlView.__ImageImage) {
    BubbleContrlView.__ImageImage->SetSprite(D::HALLOWEEN_ATLAS, (*card)->PicName());
  }
  DirectView.FindChildren(direct ? direct->transform() : nullptr, true);
  TargetView.FindChildren(target ? target->transform() : nullptr, true);
  BubbleView.FindChildren(bubble ? bubble->transform() : nullptr, true);
  if (BubbleView.ButtonButton) BubbleView.ButtonButton->onClick.Add([this] { OnClickBubble(); });
  // Must come after the views above are bound, since the controller's constructor looks up its
  // handle and arrow in them.
  DecorationPurchaseDragController = std::make_unique<HalloweenDecorationPurchaseDragController>(this);
  DecorationPurchaseDragController->OperationResultAction = [this](bool success, int cardId) {
    OnDecorationResult(success, cardId);
  };
}

int CBuilding::Id() const { return Cfg ? Cfg->Id() : 0; }
int CBuilding::CardId() const { return Cfg ? Cfg->CardID() : 0; }

void CBuilding::Init(engine::Transform* buildingPoint, engine::Transform* bubblePoint, engine::Transform* controllerPoint) {
  View.BindBuildingPoint(buildingPoint, bubblePoint, controllerPoint);
  PlaceUnder(buildingPoint, View.gameObject.Get());
  // The controller and the arrow share the controller's anchor, while the target and the bubble
  // sit at the building's own bubble point.
  PlaceUnder(controllerPoint, BubbleContrlView.gameObject.Get());
  PlaceUnder(controllerPoint, DirectView.gameObject.Get());
  PlaceUnder(bubblePoint, TargetView.gameObject.Get());
  PlaceUnder(bubblePoint, BubbleView.gameObject.Get());
  // Clears the tap lock, so a building placed anew does not inherit a flight from its last
  // placement.
  flying_ = false;
  Borth();
}

void CBuilding::Borth() {
  UpdateState();
  RefreshView();
}

void CBuilding::Idle() {
  UpdateState();
  RefreshView();
}

void CBuilding::UpdateState() {
  // The later checks override the earlier ones: a building found in the record is Builded even if
  // a prerequisite is missing. Building and Hide are never derived here, so a call during a drag
  // replaces that state.
  State = BuildingState::Locked;
  if (IsUnlocked()) State = BuildingState::WaitBuild;
  if (IsBuilded()) State = BuildingState::Builded;
}

bool CBuilding::IsUnlocked() const {
  if (!Cfg) return false;
  // Every listed building must be in the record: with a list of 1 and 2 and only 1 built, this one
  // stays locked. An empty list means unlocked from the start.
  for (int id : Cfg->PreList())
    if (!Storage || !Storage->GotBuildingDict.ContainsKey(id)) return false;
  return true;
}

bool CBuilding::IsGroupBuilding() const { return Cfg && Cfg->GroupId() > 0; }

void CBuilding::Hide() {
  State = BuildingState::Hide;
  RefreshView();
}

bool CBuilding::IsBuilded() const { return Storage && Storage->GotBuildingDict.ContainsKey(Id()); }

void CBuilding::RefreshView() {
  // The built look, the drag parts and the bubble exclude one another; Locked, Hide and Non show
  // none of the five.
  const bool building = State == BuildingState::Building;
  Show(View.gameObject.Get(), State == BuildingState::Builded);
  Show(BubbleContrlView.gameObject.Get(), building);
  Show(DirectView.gameObject.Get(), building);
  Show(TargetView.gameObject.Get(), building);
  Show(BubbleView.gameObject.Get(), State == BuildingState::WaitBuild);
  // The icon on a waiting bubble tells whether its card is in hand. It is checked only here, so a
  // card gained later shows after the next refresh.
  if (State == BuildingState::WaitBuild && BubbleView.__IconImageTransform)
    Show(BubbleView.__IconImageTransform->gameObject(), M().HasDecorationCard(CardId()));
}

void CBuilding::HideBubble() { Show(BubbleView.gameObject.Get(), false); }

void CBuilding::Appear() {
  // Shows the built look directly and leaves State alone, so a later RefreshView draws by State
  // again.
  Show(View.gameObject.Get(), true);
  Show(BubbleContrlView.gameObject.Get(), false);
  Show(DirectView.gameObject.Get(), false);
  Show(TargetView.gameObject.Get(), false);
  Show(BubbleView.gameObject.Get(), false);
}

void CBuilding::PlayAnim(BuildingAnim anim) {
  // Borth and Non have no branch here and play nothing.
  if (anim == BuildingAnim::Appear) View.PlayAppearAnim();
  else if (anim == BuildingAnim::Idle) View.PlayAppearIdle();
}

void CBuilding::OnClickBubble() {
  // The first test drops taps while the bubble is in flight; the second drops them unless the
  // scene is in its Normal state, which also blocks other bubbles while one building is being
  // placed.
  if (flying_ || HalloweenGameController::Instance().GetGameState() != GameState::Normal) return;
  if (M().HasDecorationCard(CardId())) Building();
  else CreatTips();
}

void CBuilding::CreatTips() {
  engine::GameObject* bubble = BubbleView.gameObject.Get();
  if (!bubble) return;
  if (auto* tip = TipBoxController::Open())
    tip->ShowTipMsg(LocalizationManager::Instance().GetLocalizedString(D::KEY_ACTIVITY_BUILDINGBUBBLE_TIPS),
                    bubble->transform(), 0, 0);
}

void CBuilding::Building() {
  // The scene enters Build before the flight starts, so other bubbles stop reacting at once. This
  // building's own State changes only on arrival.
  HalloweenGameController::Instance().GotoState(GameState::Build, this);
  engine::GameObject* bubble = BubbleView.gameObject.Get();
  engine::GameObject* controller = BubbleContrlView.gameObject.Get();
  auto arrive = [this] {
    flying_ = false;
    State = BuildingState::Building;
    // The refresh shows the drag parts and hides the bubble, so the bubble's return to its anchor
    // on the next line is not seen. OnActive comes last, once the handle and arrow are visible.
    RefreshView();
    if (engine::GameObject* b = BubbleView.gameObject.Get()) b->transform()->SetLocalPosition({0, 0, 0});
    DecorationPurchaseDragController->OnActive();
  };
  // With nothing to fly or nowhere to fly to, the drag is armed at once, so the scene does not
  // wait in Build for an arrival.
  if (!bubble || !controller) {
    arrive();
    return;
  }
  flying_ = true;
  engine::MoveTo(bubble->transform(), controller->transform()->Position(), kBubbleFlightSeconds).WhenDone(arrive);
}

void CBuilding::OnDecorationResult(bool success, int cardId) {
  if (!success || !Cfg) return;
  // The build is decided by the model. On success the handle is not reset, because the success
  // flow takes over from here.
  if (M().TryBuild(*Cfg)) {
    Halloween2021ActivityBI::ClickBuildButton(true, cardId);
    HalloweenGameController::Instance().StartDecorationSuccessFlow(this);
    return;
  }
  // After a refusal the handle and arrow return for another try; the start tip opens only while
  // the activity is still open.
  DecorationPurchaseDragController->Reset();
  if (M().IsActivityOpened()) HalloweenGameController::Instance().StartTipStartUIFlow();
  Halloween2021ActivityBI::ClickBuildButton(false, cardId);
}

void CBuilding::Recycle() {
  // The parts go to the pool one by one, and a part that was never created or is already gone is
  // skipped.
  for (engine::GameObject* part :
       {View.gameObject.Get(), BubbleView.gameObject.Get(), BubbleContrlView.gameObject.Get(),
        DirectView.gameObject.Get(), TargetView.gameObject.Get()})
    if (part) ObjectPoolManager::VirtualRecycle(part);
}

}  // namespace Corvane
