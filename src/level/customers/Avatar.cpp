/*
 * Drives one customer's figure on a pooled copy: it enters from a random side, shows moods at the
 * seat and leaves by the opposite side. Mood and walk requests meet in PlayAction, which plays a
 * clip or hands walk actions to Walk; each arrival reports back and may start the next queued
 * walk. The copy can pass to another Avatar, so after construction changes to it go through Owned
 * or OwnedNode, which give null once the claim token no longer matches.
 */
#include "level/customers/Avatar.h"

#include <cmath>
#include <string_view>

#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "level/core/GameConsts.h"
#include "level/customers/AvatarConfig.h"
#include "level/customers/CharacterAnimationController.h"
#include "level/pool/GameItemPool.h"

namespace Corvane {

namespace {

// The figure stands at its seat when its x is this close to the seat's.
constexpr float kAtSeatDistance = 5;

bool IsWalkAction(std::string_view name) {
  return name == AvatarActionConst::C_Walk || name == AvatarActionConst::C_HappyWalk ||
         name == AvatarActionConst::C_AngryWalk;
}

std::string WalkActionOf(std::string_view mood) {
  if (mood == EmotionConst::C_Angry) return std::string(AvatarActionConst::C_AngryWalk);
  if (mood == EmotionConst::C_Happy) return std::string(AvatarActionConst::C_HappyWalk);
  return std::string(AvatarActionConst::C_Walk);
}

// Keeps the node's x and z but replaces y, so seat and entrances share one height. A missing node
// gives the origin at that height.
engine::Vector3 LocalOf(engine::GameObject* node, float y) {
  engine::Vector3 p = node ? node->transform()->LocalPosition() : engine::Vector3{};
  p.y = y;
  return p;
}

}  // namespace

Avatar::Avatar(Node* seat, Node* leftEntrance, Node* rightEntrance, const std::string& name, float speed,
               Customer::CustomerType customerType, const std::string& firstAction)
    : AvatarName(name), _customerType(customerType) {
  AvatarJsonData = AvatarConfig::GetConfig(name);
  // The figure is lowered by its head margin: a margin of 30 puts all three positions at y = -30.
  const float y = AvatarJsonData ? -AvatarJsonData->HeadMarginHeight : 0.f;
  if (!seat || !leftEntrance || !rightEntrance)
    engine::Debug::LogError("Avatar " + name + ": a seat or an entrance is missing");
  StandPos = LocalOf(seat, y);
  const bool fromLeft = engine::Random::Value() < 0.5f;
  WalkInNode = fromLeft ? leftEntrance : rightEntrance;
  WalkOutNode = fromLeft ? rightEntrance : leftEntrance;
  WalkInPos = LocalOf(WalkInNode.Get(), y);
  WalkOutPos = LocalOf(WalkOutNode.Get(), y);
  Speed = speed;
  IsWalking = false;

  node = GameItemPool::Instance()->GetAvatarClone(name);
  if (node) {
    node->SetActive(true);
    mCharcterController = node->GetOrAddComponent<CharacterAnimationController>();
    // A pooled copy keeps nothing of the customer that had it before.
    ownerToken = mCharcterController->Claim();
    node->transform()->SetLocalPosition(WalkInPos);
  } else {
    engine::Debug::LogError("Avatar " + name + ": the pool has no copy of the figure; it is not shown");
  }
  // Must follow the placement at the entrance and the claim, because a walking first action picks
  // its target from the current x and needs an owned controller.
  PlayAction(firstAction);
  IsFlipXNow = false;
  // The copy may still be turned from earlier use; clearing the rotation makes it agree with
  // IsFlipXNow.
  if (Node* n = OwnedNode()) n->transform()->SetLocalRotation(engine::Quaternion{});
  // True when the figure enters from the left of its seat, for example from x = -600 to a seat at
  // 100.
  NeedFlipXWhenStand = WalkInPos.x < StandPos.x;
}

Avatar::~Avatar() {
  // Nothing pending on the copy may call into this Avatar once it is gone.
  if (CharacterAnimationController* controller = Owned()) controller->ClearActions();
}

Avatar::Node* Avatar::OwnedNode() const { return Owned() ? node.Get() : nullptr; }

// After the copy's owner changes, late calls from this Avatar find null here and leave the new
// customer's figure alone.
CharacterAnimationController* Avatar::Owned() const {
  CharacterAnimationController* controller = mCharcterController.Get();
  return node && controller && controller->Owner() == ownerToken ? controller : nullptr;
}

CharacterAnimationController* Avatar::GetCharacterAnimationController() const { return mCharcterController.Get(); }

Avatar::Node* Avatar::FigureNode() const { return node.Get(); }

void Avatar::Later(Callback callback, float seconds) {
  if (!callback) return;
  if (CharacterAnimationController* controller = Owned()) {
    controller->QueueDelayAction(seconds, std::move(callback));
  } else {
    callback();  // no figure to wait for
  }
}

// An empty name means standing. Walk actions ignore the duration, since their callback comes on
// arrival.
void Avatar::PlayAction(const std::string& name, Callback callback, float duration) {
  const std::string action = name.empty() ? std::string(AvatarActionConst::C_Stand) : name;
  if (IsWalkAction(action)) {
    Walk(action, std::move(callback));
    return;
  }
  CharacterAnimationController* controller = Owned();
  const Config::ActionConfig* config = AvatarJsonData ? AvatarJsonData->FindAction(action) : nullptr;
  if (!controller || !config || !controller->HasAnimation(action)) {
    // Nothing to show: the caller still hears back, after the time it asked for.
    Later(std::move(callback), duration);
    return;
  }
  if (action == currentActionName) {
    // Already showing: not restarted; the callback comes as if it had been.
    if (duration > 0) {
      // The callback was passed to CallWhenComplete by copy, so it is still intact here for the
      // delayed call when that was refused.
      Later(std::move(callback), duration);
    } else if (callback && !controller->CallWhenComplete(action, callback)) {
      Later(std::move(callback), 0);
    }
    return;
  }
  // A positive duration forces looping, so a clip shorter than the requested time keeps moving
  // until it is over.
  controller->Play(action, duration > 0 || config->Loop.Get(), std::move(callback), duration);
  currentActionName = action;
}

void Avatar::Walk(const std::string& name, Callback callback) {
  if (IsWalking) {
    // One walk runs at a time; later ones wait in order, and their targets are chosen only when
    // they start.
    pendingWalks.emplace_back(name, std::move(callback));
    return;
  }
  CharacterAnimationController* controller = Owned();
  if (!controller) {
    if (callback) callback();
    return;
  }
  const Config::ActionConfig* config = AvatarJsonData ? AvatarJsonData->FindAction(name) : nullptr;
  // A walk clip already playing is not restarted, which would make the legs jump. A missing clip
  // skips only the animation; the figure still moves.
  if (config && controller->HasAnimation(name) && !(name == currentActionName && controller->IsPlaying(name)))
    controller->Play(name, config->Loop.Get(), nullptr, 0);
  const float x = node->transform()->LocalPosition().x;
  // The position decides the direction. With the seat at x = 100, a figure at 104 is 4 away and
  // walks out, while one at 106 is 6 away and walks to the seat.
  const float target = std::fabs(x - StandPos.x) <= kAtSeatDistance ? WalkOutPos.x : StandPos.x;
  // Set before WalkTo, so that an arrival reported at once would still clear it last.
  IsWalking = true;
  currentActionName = name;
  controller->WalkTo(target, Speed, [this, callback = std::move(callback)]() mutable { Arrived(std::move(callback)); });
}

void Avatar::Arrived(Callback callback) {
  // Cleared before the callback, so a walk requested inside it starts directly instead of joining
  // the queue.
  IsWalking = false;
  std::weak_ptr<int> alive = lifeToken;
  if (callback) callback();
  // The callback may have destroyed this Avatar, so the token is tested before any member is read.
  // If it started a new walk, the queue waits for that walk's arrival.
  if (alive.expired() || IsWalking || pendingWalks.empty()) return;
  auto [name, next] = std::move(pendingWalks.front());
  // Removed before Walk runs, because Walk can call back at once and change the queue.
  pendingWalks.pop_front();
  Walk(name, std::move(next));
}

void Avatar::StandWithEmotion(const std::string& mood, Callback callback) {
  if (mood == EmotionConst::C_Happy) {
    // Happy is held for a fixed time, while the other moods pass no duration of their own. An
    // unknown mood falls back to standing.
    PlayAction(GetHappyActionName(), std::move(callback), GameCommonConst::C_CustomerHappyDuration);
    return;
  }
  std::string_view action = AvatarActionConst::C_Stand;
  if (mood == EmotionConst::C_Angry) action = AvatarActionConst::C_Angry;
  if (mood == EmotionConst::C_Upset) action = AvatarActionConst::C_Upset;
  PlayAction(std::string(action), std::move(callback));
}

void Avatar::WalkInWithEmotion(const std::string& mood, Callback callback) {
  PlayAction(WalkActionOf(mood), std::move(callback));
}

void Avatar::WalkOutWithEmotion(const std::string& mood, Callback callback) {
  PlayAction(WalkActionOf(mood), std::move(callback));
}

std::string Avatar::GetHappyActionName() const {
  std::string name(AvatarActionConst::C_Happy);
  // A super customer's number is drawn anew on each call, so repeated happy moods can show
  // different clips.
  if (_customerType == Customer::CustomerType::SuperCustomer) name += std::to_string(engine::Random::Range(1, 4));
  return name;
}

void Avatar::RunStandAction() { PlayAction(std::string(AvatarActionConst::C_Stand)); }

void Avatar::Stop() {
  if (CharacterAnimationController* controller = Owned()) controller->Stop();
}

void Avatar::Resume() {
  if (CharacterAnimationController* controller = Owned()) controller->Resume();
}

void Avatar::Hide() {
  // Waiting walks are dropped without calling their callbacks. This state is reset even when the
  // copy already belongs to another Avatar.
  pendingWalks.clear();
  IsWalking = false;
  if (Node* n = OwnedNode()) {
    // Back in the pool: nothing of this customer may run on the copy later.
    mCharcterController->ClearActions();
    n->SetActive(false);
  }
}

void Avatar::ForceSetStandPosition() {
  if (Node* n = OwnedNode()) n->transform()->SetLocalPosition(StandPos);
}

// Reads skip the owner test that the setters make; without a node the result is the origin.
engine::Vector3 Avatar::GetPosition(bool local) const {
  Node* n = node.Get();
  if (!n) return {};
  return local ? n->transform()->LocalPosition() : n->transform()->Position();
}

void Avatar::SetPosition(float x, float y, float z, bool local) {
  Node* n = OwnedNode();
  if (!n) return;
  if (local) {
    n->transform()->SetLocalPosition({x, y, z});
  } else {
    n->transform()->SetPosition({x, y, z});
  }
}

void Avatar::SetMoveEffectVisible(bool visible) {
  Node* n = OwnedNode();
  if (Node* move = n ? n->Find("move") : nullptr) move->SetActive(visible);
}

// Rotation and flag change together, so a second call does nothing, and a figure that entered from
// the right stays unturned.
void Avatar::TryFlipX() {
  Node* n = OwnedNode();
  if (!NeedFlipXWhenStand || IsFlipXNow || !n) return;
  n->transform()->SetLocalRotation(engine::Quaternion::Euler({0, 180, 0}));
  IsFlipXNow = true;
}

void Avatar::TryRevertFlipX() {
  Node* n = OwnedNode();
  if (!NeedFlipXWhenStand || !IsFlipXNow || !n) return;
  n->transform()->SetLocalRotation(engine::Quaternion{});
  IsFlipXNow = false;
}

}  // namespace Corvane
