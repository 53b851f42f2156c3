#include "activity/streak/StreakWindows.h"

#include <utility>

#include "activity/streak/MysteryBoxActivityModel.h"
#include "activity/streak/WinStreakActivityModel.h"
#include "analytics/RMBI.h"
#include "config/LocalizationManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::StreakNoticeController, StreakNoticeController);

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;

}  // namespace

// ---- the shared helpers ----

engine::GameObject* StreakWindow::Child(std::string_view path) const {
  engine::Transform* t = path.empty() ? transform() : transform()->Find(path);
  return t ? t->gameObject() : nullptr;
}

void StreakWindow::OnClick(std::string_view path, std::function<void()> fn) {
  if (engine::GameObject* go = Child(path))
    if (auto* b = go->GetComponent<engine::Button>()) b->onClick.Add(std::move(fn));
}

void StreakWindow::SetText(std::string_view path, const std::string& text) {
  if (engine::GameObject* go = Child(path))
    if (auto* t = go->GetComponent<engine::Text>()) t->SetText(text);
}

void StreakWindow::SetLocalized(std::string_view path, const std::string& key) {
  SetText(path, LocalizationManager::Instance().GetLocalizedString(key));
}

void StreakWindow::Show(std::string_view path, bool shown) {
  if (engine::GameObject* go = Child(path)) go->SetActive(shown);
}

void StreakWindow::SetSprite(std::string_view path, const std::string& atlas, const std::string& sprite) {
  if (engine::GameObject* go = Child(path))
    if (auto* img = go->GetComponent<engine::Image>(); img && !sprite.empty()) img->SetSprite(atlas, sprite);
}

void StreakWindow::SetBar(std::string_view path, float value) {
  if (engine::GameObject* go = Child(path))
    if (auto* s = go->GetComponent<engine::Slider>()) s->SetValue(value);
}

// ---- notices ----

void StreakNoticeController::PrivateAwake() {
  OnClick("WinStreakNotice/UI_TOP/close", [this] {
    std::function<void()> next = mysteryBox_ ? std::function<void()>() : std::move(next_);
    Close(true);
    if (next) next();
  });
  OnClick("WinStreakNotice/UI_BOTTOM/PlayButton", [this] {
    const bool mysteryBox = mysteryBox_;
    const std::string id =
        mysteryBox ? MysteryBoxActivityModel::Instance()->ActivityId : WinStreakActivityModel::Instance()->ActivityId;
    Close(false);
    BI::OpsEvent event;
    event.set_event_id(id);
    event.set_event_type(mysteryBox ? BI::OPS_EVENT_TYPE_MYSTERIOUS_BOX : BI::OPS_EVENT_TYPE_WIN_STREAK);
    event.set_event_action(BI::OPS_EVENT_ACTION_PLAY);
    event.set_data1("-1");
    RMBI::SendEvent(event);
  });
}

void StreakNoticeController::OnOpenWindow(const Args& objs) {
  mysteryBox_ = !objs.empty() && objs[0].type() == typeid(bool) && std::any_cast<bool>(objs[0]);
}

namespace StreakWindows {

bool OpenWinStreakNotice(std::function<void()> next) {
  auto* w = UIManager::Instance()->OpenWindow<StreakNoticeController>(
      WinStreakActivityModel::Instance()->GetResFolder() + "/WinStreakNotice", UIWindowType::Normal, {std::any(false)});
  if (!w) return false;
  w->SetNext(std::move(next));
  return true;
}

bool OpenMysteryBoxNotice(std::function<void()> /*next*/) {
  // The mystery box's notice keeps no continuation: its only caller passes none.
  return UIManager::Instance()->OpenWindow<StreakNoticeController>(
             MysteryBoxActivityModel::Instance()->GetResFolder() + "/MysteryBoxNotice", UIWindowType::Normal,
             {std::any(true)}) != nullptr;
}

}  // namespace StreakWindows
}  // namespace Corvane
