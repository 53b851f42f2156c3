#pragma once
// One customer's figure: a pooled copy of the figure's layout, walked in from
// one entrance to the seat and out to the other, playing the stand and mood
// actions of its catalogue entry, mirrored while it walks from left to right
// (the customer calls TryFlipX / TryRevertFlipX), and showing the speed
// buff's trail.
//
// Rules a caller must know:
// - A callback handed to an action runs from the engine's frame step, also
//   when the action is the one playing already or is missing from the figure
//   (after the duration, at the end of the playing run, or in the next
//   frame), and when a walk is asked for while the figure walks (that walk
//   starts when the running one arrives). As with the driver, a later action
//   that replaces an unfinished one may take its completion callback's place.
// - The figure copy goes back to the pool when hidden: Hide drops the
//   callbacks still pending on it, and a copy taken by a newer Avatar no
//   longer obeys this one.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Math.h"
#include "engine/Object.h"
#include "level/customers/Customer.h"

namespace engine {
class GameObject;
}

namespace Corvane {

struct AvatarJsonData;
class CharacterAnimationController;

class Avatar {
 public:
  using Callback = std::function<void()>;
  using Node = engine::GameObject;

  // Takes a free copy of the figure from the level's pool, shows it at its
  // entrance (left or right, drawn from the engine's generator) and plays the
  // first action ("stand" when empty).
  Avatar(Node* seat, Node* leftEntrance, Node* rightEntrance, const std::string& name, float speed,
         Customer::CustomerType customerType, const std::string& firstAction);
  ~Avatar();
  Avatar(const Avatar&) = delete;
  Avatar& operator=(const Avatar&) = delete;

  void PlayAction(const std::string& name, Callback callback = nullptr, float duration = 0);
  void StandWithEmotion(const std::string& mood, Callback callback = nullptr);
  // One walk: into the seat from the entrance, or out from the seat.
  void WalkInWithEmotion(const std::string& mood, Callback callback);
  void WalkOutWithEmotion(const std::string& mood, Callback callback);
  std::string GetHappyActionName() const;
  void RunStandAction();

  // Pause / continue the walk; the skeleton animation goes on.
  void Stop();
  void Resume();
  void Hide();
  void ForceSetStandPosition();
  engine::Vector3 GetPosition(bool local) const;
  void SetPosition(float x, float y, float z, bool local);
  void SetMoveEffectVisible(bool visible);
  void TryFlipX();
  void TryRevertFlipX();

  const std::string& CurrentActionName() const { return currentActionName; }
  CharacterAnimationController* GetCharacterAnimationController() const;
  // The figure copy (null when the pool had none).
  Node* FigureNode() const;

  std::string AvatarName;
  const ::Corvane::AvatarJsonData* AvatarJsonData = nullptr;
  engine::Ref<Node> WalkInNode;
  engine::Ref<Node> WalkOutNode;
  engine::Vector3 StandPos{};
  engine::Vector3 WalkInPos{};
  engine::Vector3 WalkOutPos{};
  bool IsWalking = false;
  float Speed = 0;
  bool NeedFlipXWhenStand = false;
  bool IsFlipXNow = false;

 private:
  // The figure's node and driver while this Avatar owns the copy.
  Node* OwnedNode() const;
  CharacterAnimationController* Owned() const;
  void Walk(const std::string& name, Callback callback);
  void Arrived(Callback callback);
  // Runs the callback from the frame step: after `seconds`, or in the next frame.
  void Later(Callback callback, float seconds);

  engine::Ref<Node> node;
  engine::Ref<CharacterAnimationController> mCharcterController;
  int ownerToken = 0;
  // Expires with this Avatar; callbacks check it before touching it again.
  std::shared_ptr<int> lifeToken = std::make_shared<int>(0);
  std::string currentActionName;
  Customer::CustomerType _customerType = Customer::CustomerType::Normal;
  // Walks asked for while the figure walked, in order.
  std::deque<std::pair<std::string, Callback>> pendingWalks;
};

}  // namespace Corvane
