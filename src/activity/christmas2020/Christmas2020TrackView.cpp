/*
 * Supplies the event's own parts of the reward track: the front cell with the golden-ticket
 * button, the level cell's extra bindings and the tips' layouts and notice. The front cell follows
 * the model's state, refreshed by an event, and a tap on it ends in the same notice hook the tips
 * use. Children are looked up by path, and a missing one is skipped rather than treated as an
 * error.
 */
#include "activity/christmas2020/Christmas2020TrackView.h"

#include <algorithm>

#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "app/AudioManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/ExtendMethods.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MainUIScrollViewController, Christmas2020MainUIScrollViewController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MainUIFrontCellController, Christmas2020MainUIFrontCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020MainUIMiddleCellController, Christmas2020MainUIMiddleCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020RewardStateController, Christmas2020RewardStateController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020TipController, Christmas2020TipController);

namespace Corvane {

namespace {

Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }

engine::Transform* Child(engine::Transform* t, std::string_view path) { return t ? t->Find(path) : nullptr; }
template <class T>
T* At(engine::Transform* t, std::string_view path) {
  // A missing parent, child or component all end as null, so callers need a single test.
  engine::Transform* c = Child(t, path);
  return c ? c->gameObject()->GetComponent<T>() : nullptr;
}
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void Show(engine::Transform* t, bool on) { Show(t ? t->gameObject() : nullptr, on); }

}  // namespace

// ---- tips ------------------------------------------------------------------------------------

const std::vector<std::string>& Christmas2020TipTypes::ResNames() {
  // Six entries but five distinct names: "Christmas2020TipText" stands at index 0 and again at
  // index 5, so a name does not identify one position. The list is built on the first call, and
  // the returned reference stays valid afterwards.
  static const std::vector<std::string> names{"Christmas2020TipText",      "Christmas2020TipButton",
                                              "Christmas2020TipRewards",   "Christmas2020TipMysteryBox",
                                              "Christmas2020TipRearRewards", "Christmas2020TipText"};
  return names;
}

void Christmas2020TipTypes::OpenGoldenNotice() {
  auto& hook = Christmas2020Windows::Instance().openGoldenCouponNotice;
  if (hook) hook();
  else M().LogWarning("Christmas2020Windows.openGoldenCouponNotice is not set");
}

// ---- front cell ------------------------------------------------------------------------------

void Christmas2020MainUIFrontCellController::Awake() {
  // Without this button the cell still wakes and listens, but no click is hooked and UpdateButton
  // changes nothing.
  m_button = At<engine::Button>(transform(), "GoldPassGroup");
  if (m_button) {
    engine::Ref<Christmas2020MainUIFrontCellController> self = this;
    m_button->onClick.Add([self] {
      if (self) self->OnClick();
    });
  }
  // Set once by hand, since the listener added next reacts only to later state updates.
  UpdateButton();
  AddListener(Christmas2020ActivityModel::EVENT_STATE_UPDATE, EventListener([this](BaseEvent&) { UpdateButton(); }));
}

void Christmas2020MainUIFrontCellController::UpdateButton() {
  if (m_button) m_button->interactable = M().state() == 1;
}

void Christmas2020MainUIFrontCellController::OnClick() {
  // The state is tested again here because OnClick is public and can be called without going
  // through the button's interactable flag.
  if (M().state() == 1) Christmas2020TipTypes::OpenGoldenNotice();
}

void Christmas2020MainUIFrontCellController::OnLayout(float x, float /*width*/) {
  // Only the position is set: x comes from the row, y is fixed at 0, and the width offered is
  // ignored.
  if (engine::RectTransform* rect = rectTransform()) rect->anchoredPosition = {x, 0};
}

// ---- level cell ------------------------------------------------------------------------------

void Christmas2020TrackTypes::ShowTipAnalytics() { Christmas2020ActivityBI::ShowMainUITip(false); }
std::string Christmas2020TrackTypes::ChestAtlas() { return M().GetAtlasPath(); }

Christmas2020MUIFixedRewardMiddleCellView::Christmas2020MUIFixedRewardMiddleCellView() {
  Bind("", RectTransform, Animator);
  Bind("Root/GoldPassGroup", GoldPassGroupTransform, GoldPassGroupButton);
  Bind("Root/FreePassGroup", FreePassGroupTransform, FreePassGroupButton);
}

bool Christmas2020MUIFixedRewardMiddleCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Christmas2020MainUIMiddleCellController::BindExtra() {
  // Stays null when the layout has no such icon.
  m_level0Icon = At<engine::Image>(transform(), "Root/LevelBG/LevelNormal/IconImage");
}

void Christmas2020MainUIMiddleCellController::ShowPropsGroup(bool gold) {
  engine::Transform* t = transform();
  // The four groups are looked up on the first call, whichever side it is for, and kept; one that
  // was not found is searched for again on the next call.
  if (!m_goldPropsGroup) m_goldPropsGroup = Child(t, "Root/GoldPassGroup/PropsGroup");
  if (!m_freePropsGroup) m_freePropsGroup = Child(t, "Root/FreePassGroup/PropsGroup");
  if (!m_goldHeadGroup) m_goldHeadGroup = Child(t, "Root/GoldPassGroup/HeadImageGroup");
  if (!m_freeHeadGroup) m_freeHeadGroup = Child(t, "Root/FreePassGroup/HeadImageGroup");
  // Only the asked side changes: with gold true the golden props appear and the golden head group
  // hides, while the free side stays as it was. Show accepts null, so a layout lacking a group
  // passes through.
  Show(gold ? m_goldPropsGroup.Get() : m_freePropsGroup.Get(), true);
  Show(gold ? m_goldHeadGroup.Get() : m_freeHeadGroup.Get(), false);
}

}  // namespace Corvane
