/*
 * Holds what the work animations share: creating the right kind for a desk node, keeping the list
 * of devices and choosing which one to visit next. A derived class registers devices through
 * AddCook, finds its animator through SetUpFigure and then plays clips by suffix with PlayClip.
 * Visits are tracked as positions in Cooks: ChooseNextIndex skips those in PlayedIndexList, and
 * ForgetFinishedVisits takes them out again. Both read the remaining times the devices report, so
 * no timer is kept here.
 */
#include "level/desk/anim/AnimComponent.h"

#include <algorithm>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "level/core/LevelCollection.h"
#include "level/desk/CookComponent.h"
#include "level/desk/anim/BottleAndCupAnimComponent.h"
#include "level/desk/anim/BottleAnimComponent.h"
#include "level/desk/anim/SandwichAnimComponent.h"
#include "level/desk/anim/SpoonAnimComponent.h"
#include "level/desk/anim/StaticAnimComponent.h"
#include "level/desk/view/CookComponentView.h"

namespace Corvane {

namespace {
void NotSupported(const char* what) {
  engine::Debug::LogError(std::string("AnimComponent: ") + what + " is not supported by a work animation");
}
}  // namespace

// A null node is logged and gives null, so the caller has to check the result. The name is stored
// for later warnings, and the set-up itself is left to TryInit.
AnimComponent* AnimComponent::Create(engine::GameObject* node, int animType, const std::string& animNodeName) {
  if (!node) {
    engine::Debug::LogWarning("AnimComponent: no desk node \"" + animNodeName + "\" for a work animation");
    return nullptr;
  }
  AnimComponent* made = nullptr;
  switch (static_cast<GameCookAnimType>(animType)) {
    case GameCookAnimType::Bottle: made = node->AddComponent<BottleAnimComponent>(); break;
    case GameCookAnimType::Spoon: made = node->AddComponent<SpoonAnimComponent>(); break;
    case GameCookAnimType::BottleAndCup: made = node->AddComponent<BottleAndCupAnimComponent>(); break;
    case GameCookAnimType::Sandwich: made = node->AddComponent<SandwichAnimComponent>(); break;
    case GameCookAnimType::Static:
    default: made = node->AddComponent<StaticAnimComponent>(); break;
  }
  made->AnimNodeName = animNodeName;
  return made;
}

void AnimComponent::StartWork() { NotSupported("StartWork"); }
bool AnimComponent::IsIdle() {
  NotSupported("IsIdle");
  return false;
}
bool AnimComponent::IsWork() {
  NotSupported("IsWork");
  return false;
}
engine::Transform* AnimComponent::GetFlyTransform() {
  NotSupported("GetFlyTransform");
  return nullptr;
}
engine::Transform* AnimComponent::GetAnchorNode() {
  NotSupported("GetAnchorNode");
  return nullptr;
}

void AnimComponent::AddCook(CookComponent* cook) {
  if (!cook) return;
  const std::string& name = cook->gameObject() ? cook->gameObject()->Name() : std::string();
  for (CookComponent* listed : Cooks) {
    if (listed == cook) return;
    // A device without a node has no name to compare, so only the pointer check above can find it
    // in the list.
    if (listed && listed->gameObject() && cook->gameObject() && listed->gameObject()->Name() == name) return;
  }
  // New devices go to the end because PlayedIndexList holds positions in this list; reordering it
  // would make a mark point at another device.
  Cooks.push_back(cook);
}

std::string AnimComponent::MapIdText() const { return std::to_string(LevelCollection ? LevelCollection->MapId : 0); }

std::string AnimComponent::ClipName(const std::string& suffix) const { return "Map" + MapIdText() + suffix; }

void AnimComponent::PlayClip(const std::string& suffix, bool fromStart) {
  // SetUpFigure has already logged a missing animator, so callers need no check of their own and
  // the clip is dropped here.
  if (!Animator) return;
  if (fromStart) {
    Animator->Play(ClipName(suffix), 0.f);
  } else {
    Animator->Play(ClipName(suffix));
  }
}

engine::GameObject* AnimComponent::ChooseViewSet() {
  return CookComponentView::ChooseViewSet(gameObject(), IsSuperCookActive(), Level);
}

void AnimComponent::SetUpFigure(bool animatorOnLevelNode) {
  engine::GameObject* levelNode = ChooseViewSet();
  if (!levelNode) {
    engine::Debug::LogWarning("AnimComponent: work animation \"" + AnimNodeName +
                              "\" has no \"Normal\" view set with a level node");
  }
  // The level node is used only when it was asked for and found; otherwise the animator is looked
  // for on the component's own node.
  engine::GameObject* holder = animatorOnLevelNode && levelNode ? levelNode : gameObject();
  Animator = holder->GetComponent<engine::Animator>();
  if (!Animator) {
    engine::Debug::LogWarning("AnimComponent: work animation \"" + AnimNodeName +
                              "\" has no animator; it moves without clips");
  }
}

bool AnimComponent::IsInstantCookActive() const { return CookComponentView::IsInstantCookActive(LevelCollection); }
bool AnimComponent::IsSuperCookActive() const { return CookComponentView::IsSuperCookActive(LevelCollection); }

float AnimComponent::LeftTime(CookComponent* cook) { return cook ? cook->GetLeftWorkTime() : 0.f; }

// With 4, 2 and 6 seconds left and index 1 already played, the result is 0. On a tie the device
// registered first wins, because only a strictly smaller time replaces the best.
int AnimComponent::ChooseNextIndex() const {
  int best = -1;
  float bestLeft = 0;
  for (int i = 0; i < static_cast<int>(Cooks.size()); ++i) {
    const float left = LeftTime(Cooks[i]);
    if (left <= 0) continue;
    if (std::find(PlayedIndexList.begin(), PlayedIndexList.end(), i) != PlayedIndexList.end()) continue;
    if (best < 0 || left < bestLeft) {
      best = i;
      bestLeft = left;
    }
  }
  return best;
}

void AnimComponent::ForgetFinishedVisits() {
  if (IsInstantCookActive()) return;
  for (int i = 0; i < static_cast<int>(Cooks.size()); ++i) {
    if (LeftTime(Cooks[i]) > 0) continue;
    auto it = std::find(PlayedIndexList.begin(), PlayedIndexList.end(), i);
    // Erasing one entry is enough: a visit adds only an index that ChooseNextIndex returned, and
    // that is never one already listed.
    if (it != PlayedIndexList.end()) PlayedIndexList.erase(it);
  }
}

// A device without a view yields the world origin, which the visits then use as a real target.
engine::Vector3 AnimComponent::AnimNodePos(CookComponent* cook) {
  if (!cook || !cook->View) return {};
  return cook->View->GetAnimNodePos();
}

}  // namespace Corvane
