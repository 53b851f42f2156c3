#pragma once
// The loading cover's art: the art of the world being entered, or a themed
// art an event asked for (used for one showing), under "bgNode"; the loading
// sequence's speed-up events set the art's animation speed. The cover lives in
// the persistent UI root and is enabled each time it is shown.
#include <string>

#include "app/EventDispatcher.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Animator;
class Image;
class SkeletonFigure;
class Transform;
}  // namespace engine

class UiLoadingController : public engine::Behaviour {
 public:
  // Resource path of a themed art for the next showing only; empty uses the
  // world art.
  static inline std::string CurrLoadingPrefab;
  static inline bool ResetLoadingPrefab = true;
  // The art now shown, released when the cover hides.
  static inline std::string mOldLoadingPrefab;

  static void SetLoadingPrefab(const std::string& v, bool resetLoadingPrefab);

  // (Re)builds the art; nothing before the first configuration load.
  void ReloadFromData();
  void OnSpeedUpAnimation(BaseEvent& e);

  engine::Transform* Logo() const { return logo_.Get(); }
  engine::Transform* Bg() const { return bg_.Get(); }
  engine::Transform* BgNode() const { return bgNode_.Get(); }
  engine::Image* ProgressBg() const { return progressBg_.Get(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool started_ = false;
  engine::Ref<engine::Transform> logo_, bg_, bgNode_;
  engine::Ref<engine::Image> progressBg_;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::SkeletonFigure> IconSkeletonAnimation;
  engine::Ref<engine::SkeletonFigure> InnerSkeletonAnimation;
  engine::Ref<engine::Animator> m_Animator;
};
