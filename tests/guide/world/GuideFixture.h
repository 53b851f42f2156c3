#pragma once
// Fixture of the guide tests: the level boot (save, analytics, sample
// configuration), a 1080x1920 screen with an event system, the guide services
// installed, and a small window of tappable elements on its own overlay
// canvas below the guide's layer. Taps go through the engine's pointer input.
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/GuideServices.h"
#include "config/LocaleConfigManager.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"

namespace guidetest {

class GuideFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    testsupport::BootLevelServices(0);
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    Corvane::GuideServices::Install();
    window = engine::GameObject::Create("Window", nullptr, true);
    window->AddComponent<engine::Canvas>()->sortingOrder = 100;
    window->AddComponent<engine::CanvasScaler>();
    window->AddComponent<engine::GraphicRaycaster>();
    Step();
  }
  void TearDown() override {
    Corvane::GuideServices::Uninstall();
    WorldTest::TearDown();
  }

  static CorvaneKit::Storage::StorageCook& Cook() {
    return *CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  }
  static Corvane::WorldGuideManager& Wgm() { return *Corvane::WorldGuideManager::Instance(); }

  // A button of `size` whose centre sits at `at` (canvas units from the
  // screen's centre); counts its own clicks.
  engine::GameObject* AddButton(const std::string& name, engine::Vector2 at, engine::Vector2 size = {100, 60},
                                engine::Vector2 pivot = {0.5f, 0.5f}) {
    engine::GameObject* go = engine::GameObject::Create(name, window, true);
    engine::RectTransform* rt = go->rectTransform();
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->anchoredPosition = {at.x + (pivot.x - 0.5f) * size.x, at.y + (pivot.y - 0.5f) * size.y};
    go->AddComponent<engine::Image>();
    auto* button = go->AddComponent<engine::Button>();
    button->onClick.Add([this, name] { clicks += name + ";"; });
    return go;
  }

  // Screen pixels of a canvas point (the canvas is 1080x1920 on a screen of
  // the same size, its origin at the centre).
  static engine::Vector2 Screen(engine::Vector2 canvas) { return {540 + canvas.x, 960 + canvas.y}; }

  void Tap(engine::Vector2 canvasPoint) {
    engine::Input::InjectTap(Screen(canvasPoint));
    Step(2);
  }

  // A request that points at `target` and records what runs.
  Corvane::WorldGuideData Request(int step, engine::GameObject* target) {
    Corvane::WorldGuideData data;
    data.step = step;
    data.target = target;
    data.callbackInside = [this] { ran += "inside;"; };
    data.callbackOutside = [this] { ran += "outside;"; };
    data.postCallback = [this] { ran += "post;"; };
    data.timeoutCallback = [this] { ran += "timeout;"; };
    return data;
  }

  engine::GameObject* window = nullptr;
  std::string clicks;
  std::string ran;
};

}  // namespace guidetest
