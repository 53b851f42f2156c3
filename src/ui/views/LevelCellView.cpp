/*
 * Fills a level cell's references in one pass, with no registration step beforehand. A local
 * Finder carries the cell and a success flag: At finds a transform by path, Get takes a component
 * from it. A miss is logged and the pass goes on, so one call can report several gaps before
 * FindChildren returns the flag.
 */
#include "ui/views/LevelCellView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {

// ok starts true and only ever turns false, so one miss anywhere decides the final result.
struct Finder {
  engine::Transform* cell;
  bool ok = true;

  // Paths start at the cell, not at a parent found earlier. A missing child gives null.
  engine::Transform* At(const std::string& path) {
    engine::Transform* t = cell->Find(path);
    if (!t) {
      ok = false;
      engine::Debug::LogError("LevelCell: the layout has no \"" + path + "\"");
    }
    return t;
  }
  template <class C>
  engine::Ref<C> Get(engine::Transform* t, const std::string& path) {
    // At has already logged a missing transform, so nothing is logged again: without __Key1 there
    // is one line, although its image and animator are null too.
    if (!t) return nullptr;
    C* c = t->gameObject()->GetComponent<C>();
    if (!c) {
      ok = false;
      engine::Debug::LogError("LevelCell: \"" + path + "\" lacks a component");
    }
    return c;
  }
};

}  // namespace

bool LevelCellView::FindChildren(engine::Transform* cell) {
  // A null cell returns false without a log line and leaves the fields untouched.
  if (!cell) return false;
  cell->SetLocalPosition({0, 0, 0});
  Finder f{cell};
  // Get uses its path argument only in the log message, so a label or a short name will do.
  _anim = f.Get<engine::Animator>(cell, "(cell root)");
  const std::string root = "__ROOT";
  const std::string enabled = root + "/__EnabledState";
  const std::string disabled = root + "/__DisabledState";
  tf_ROOT = f.At(root);
  _btn_ROOT = f.Get<engine::Button>(tf_ROOT.Get(), root);
  _img_ROOT = f.Get<engine::Image>(tf_ROOT.Get(), root);
  tf_EnabledState = f.At(enabled);
  tf_SelectLevelCircle = f.At(enabled + "/__SelectLevelCircle");
  _img_SelectLevelCircle = f.Get<engine::Image>(tf_SelectLevelCircle.Get(), "__SelectLevelCircle");
  tf_LockState = f.At(enabled + "/__LockState");
  tf_StarBG = f.At(enabled + "/__StarBG");
  tf_Keys = f.At(enabled + "/__Keys");
  // For i = 0 the path is "__ROOT/__EnabledState/__Keys/__Key1".
  for (int i = 0; i < 3; ++i) {
    const std::string path = enabled + "/__Keys/__Key" + std::to_string(i + 1);
    tf_Key[i] = f.At(path);
    _img_Key[i] = f.Get<engine::Image>(tf_Key[i].Get(), path);
    _anim_Key[i] = f.Get<engine::Animator>(tf_Key[i].Get(), path);
  }
  tf_StarsState = f.At(enabled + "/__StarsState");
  tf_3StarsAllClearBg = f.At(enabled + "/__StarsState/__3StarsAllClearBg");
  _img_3StarsAllClearBg = f.Get<engine::Image>(tf_3StarsAllClearBg.Get(), "__3StarsAllClearBg");
  for (int i = 0; i < 3; ++i) {
    const std::string path = enabled + "/__StarsState/__Star" + std::to_string(i + 1);
    tf_Star[i] = f.At(path);
    _img_Star[i] = f.Get<engine::Image>(tf_Star[i].Get(), path);
  }
  tf_StarsText = f.At(enabled + "/__StarsState/__StarsText");
  _txt_StarsText = f.Get<engine::Text>(tf_StarsText.Get(), "__StarsText");
  tf_ExtraLevelState = f.At(enabled + "/__ExtraLevelState");
  tf_ExtraStarsNum = f.At(enabled + "/__ExtraLevelState/__ExtraStarsNum");
  _txt_ExtraStarsNum = f.Get<engine::Text>(tf_ExtraStarsNum.Get(), "__ExtraStarsNum");
  tf_DisabledState = f.At(disabled);
  tf_Box = f.At(disabled + "/__Box");
  tf_NeedKey = f.At(disabled + "/__NeedKey");
  tf_NeedKeyNumber = f.At(disabled + "/__NeedKey/__NeedKeyNumber");
  _txt_NeedKeyNumber = f.Get<engine::Text>(tf_NeedKeyNumber.Get(), "__NeedKeyNumber");
  tf_KeyFlyTargetPoint = f.At(disabled + "/__KeyFlyTargetPoint");
  // The key image's transform has no field and lives only in this local. If it is missing, At has
  // cleared ok and _anim_KeyImage keeps its earlier value.
  if (engine::Transform* keyImage = f.At(disabled + "/__NeedKey/KeyImage"))
    _anim_KeyImage = f.Get<engine::Animator>(keyImage, "KeyImage");
  // On false, the references that were found stay set.
  return f.ok;
}

}  // namespace Corvane
