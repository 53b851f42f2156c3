#include "ui/CommonNpcController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Seam.h"
#include "engine/anim/Skeleton.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

ENGINE_REGISTER_COMPONENT(CommonNpcController);

void CommonNpcController::Awake() {
  engine::SkeletonFigure* figure = gameObject()->GetComponent<engine::SkeletonFigure>();
  _skeletonGraphic = figure;
  if (!figure) return;
  bool christmas = false;
  if (auto& open = ChefAvatar::ChristmasOpen())
    christmas = open();
  else
    engine::WarnSeamUnfilled("ChefAvatar::ChristmasOpen", "the chef keeps the normal skin");
  const char* skin = christmas ? "Christmas" : "Normal";
  figure->skin = skin;
  // A figure that is not built yet takes the skin when it builds.
  engine::Skeleton* rig = figure->Rig();
  if (!rig) return;
  rig->ChooseSkin(skin);
  rig->ResetToSetUpPose();
  figure->AdvanceNow(0);
}
