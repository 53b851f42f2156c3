/*
 * Connects the hooks that windows and UI helpers call to the services behind them: localization,
 * the UI root, panel tweens and fly effects. Each hook is a lambda that looks up its service when
 * it is called, not when it is connected, so the setup itself touches none of those singletons and
 * a later call sees their current state. The setters share no order among themselves, but a window
 * that runs before they are connected does not reach these services.
 */
#include "ui/UIServices.h"

#include <memory>
#include <string>

#include "app/CommonUtilsUiRoot.h"
#include "app/GameTextUtils.h"
#include "config/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "ui/Notice4Controller.h"
#include "ui/UIRoot.h"
#include "ui/WindowTweens.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"

namespace Corvane {

void ConnectUiServices() {
  // Every window text is passed as a key: one that no table holds comes back as written.
  UIRoot::SetTextLocalizer([](const std::string& text) { return LocalizationManager::Instance().GetLocalizedString(text); });
  // The loading screen's tips come in the player's language.
  GameTextUtils::SetLocalization({[] { return LocalizationManager::Instance().GetCurrentLocale(); },
                                  [](const std::string& key, const std::string& locale) {
                                    return LocalizationManager::Instance().GetLocalizedString(key, locale);
                                  }});
  // Shield is read on each call, so the hook follows whatever object the root holds at that time.
  CommonUtils::SetUiRootHooks([] { return static_cast<engine::Behaviour*>(UIRoot::Instance()); },
                              [] { return UIRoot::Instance()->Shield.Get(); });
  // WindowTweens handles a null panel before it calls either hook, so both lambdas can use the
  // panel directly.
  WindowTweens::Set([](engine::GameObject* panel) { CommonUtils::TweenOpen(panel->transform()); },
                    [](engine::GameObject* panel, std::function<void()> done) {
                      CommonUtils::TweenClose(panel->transform(), std::move(done));
                    });
  ui::EffectManager::SetEffectRootSource([] { return UIRoot::Instance()->gameObject(); });
  Notice4Controller::SetFlySprite([](std::shared_ptr<engine::Sprite> sprite, engine::Transform* from,
                                     engine::Transform* to, float seconds, float scale) {
    // A flight needs both ends; with either one null the sprite is dropped and nothing is shown.
    if (!from || !to) return;
    const engine::Vector3 a = from->Position(), b = to->Position();
    ui::EffectManager::Instance()->FlySprite(std::move(sprite), {a.x, a.y}, {b.x, b.y}, seconds, {}, scale);
  });
}

}  // namespace Corvane
