#pragma once
// Binding of the level cell layout "UI/Common/LevelCell" (a plain binding:
// it moves the cell to local zero, then looks its children up).
#include <array>

#include "engine/Object.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

class LevelCellView {
 public:
  static constexpr const char* AssetPath = "UI/Common/LevelCell";

  engine::Ref<engine::Animator> _anim;
  engine::Ref<engine::Transform> tf_ROOT;
  engine::Ref<engine::Button> _btn_ROOT;
  engine::Ref<engine::Image> _img_ROOT;
  engine::Ref<engine::Transform> tf_EnabledState;
  engine::Ref<engine::Transform> tf_SelectLevelCircle;
  engine::Ref<engine::Image> _img_SelectLevelCircle;
  engine::Ref<engine::Transform> tf_LockState;
  engine::Ref<engine::Transform> tf_StarBG;
  engine::Ref<engine::Transform> tf_Keys;
  // __Key1..__Key3 at index n - 1.
  std::array<engine::Ref<engine::Transform>, 3> tf_Key;
  std::array<engine::Ref<engine::Image>, 3> _img_Key;
  std::array<engine::Ref<engine::Animator>, 3> _anim_Key;
  engine::Ref<engine::Transform> tf_StarsState;
  engine::Ref<engine::Transform> tf_3StarsAllClearBg;
  engine::Ref<engine::Image> _img_3StarsAllClearBg;
  // __Star1..__Star3 at index n - 1.
  std::array<engine::Ref<engine::Transform>, 3> tf_Star;
  std::array<engine::Ref<engine::Image>, 3> _img_Star;
  engine::Ref<engine::Transform> tf_StarsText;
  engine::Ref<engine::Text> _txt_StarsText;
  engine::Ref<engine::Transform> tf_ExtraLevelState;
  engine::Ref<engine::Transform> tf_ExtraStarsNum;
  engine::Ref<engine::Text> _txt_ExtraStarsNum;
  engine::Ref<engine::Transform> tf_DisabledState;
  engine::Ref<engine::Transform> tf_Box;
  engine::Ref<engine::Transform> tf_NeedKey;
  engine::Ref<engine::Transform> tf_NeedKeyNumber;
  engine::Ref<engine::Text> _txt_NeedKeyNumber;
  engine::Ref<engine::Transform> tf_KeyFlyTargetPoint;
  // The key image under __NeedKey whose animator plays a received key.
  engine::Ref<engine::Animator> _anim_KeyImage;

  // False (and one logged line per missing path) when the layout lacks a child.
  bool FindChildren(engine::Transform* cell);
};

}  // namespace Corvane
