#pragma once
// Components that drive skeleton figures inside UI layouts.
// `SkeletonAnimationCall` answers the layout animations' text commands
// "index|name|loop|track" by switching one of its figures to the named
// animation at once. `SkeletonAnimationChange` plays the animation whose index
// its layout sets and switches whenever the index changes. `ChefAvatar`
// dresses chef figures in the Christmas skin while that event runs.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/LayoutLinks.h"

namespace engine {
class SkeletonFigure;
class Transform;
class TrackRun;
}  // namespace engine

// In a layout, the figures are named by their paths under the component's
// object ("m_skeletonGraphics": ["Panel/Chef"]); a path that finds nothing
// leaves an empty entry, which commands for it skip.
class SkeletonAnimationCall : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SkeletonFigure>> m_skeletonGraphics;

  // A malformed command (not four parts, a number or flag that does not
  // parse) is logged and does nothing.
  void CheckAnimationChange(std::string_view actionStr);

  void Awake() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  engine::LayoutLinks links_;
};

// In a layout, "m_skeletonGraphic" is the figure's path under the component's
// object; without one the figure on the object itself is driven.
class SkeletonAnimationChange : public engine::Behaviour {
 public:
  engine::Ref<engine::SkeletonFigure> m_skeletonGraphic;
  int AnimationIndex_Int = 0;
  bool AnimationLoop_Bool = false;
  int lastAnimationIndex_Int = -1;
  std::string PlayName;
  std::shared_ptr<engine::TrackRun> currentTrackEntry;

  void CheckAnimationChange(bool forcePlay = false);

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  engine::LayoutLinks links_;
};

class ChefAvatar : public engine::Behaviour {
 public:
  // Whether the Christmas event is open; filled by the event's model.
  static std::function<bool()>& ChristmasOpen();

  // Adds a ChefAvatar to every chef figure under `tsf`, inactive ones too.
  static void Init(engine::Transform* tsf);
  // Puts the Christmas or the normal skin on a chef figure, built or not.
  static void ApplySkinTo(engine::SkeletonFigure* figure);
  void ApplySkin();

  void Start() override { ApplySkin(); }
};
