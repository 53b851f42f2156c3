#pragma once
// Fixture of the debug tools' tests: a fresh world with the level boot (an
// empty save, analytics, the sample tables), English texts, a development
// build, and helpers to tap buttons and read the windows' lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "debug/DebugModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "ui/UIManager.h"

namespace debugtest {

// Paths of the debug windows' lists and input fields.
inline constexpr const char* kCommandList = "DebugUi/MidImage/CoinsEnough/Scroll View/Viewport/Content";
inline constexpr const char* kTabList = "DebugUi/MidImage1/Scroll View/Viewport/Content";
inline constexpr const char* kInputA = "DebugUi/InputGroup/InputField1";
inline constexpr const char* kInputB = "DebugUi/InputGroup/InputField2";

class DebugFixture : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Application::ResetForTests();
    engine::Application::SetDevelopmentBuild(true);
    testsupport::BootLevelServices(0);
    Corvane::LocalizationManager::Instance().SetCurrentLocale("en");
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    Corvane::DebugTabs::ClearForTests();
    log = std::make_shared<testsupport::CapturingLogHandler>();
    engine::Debug::SetHandler(log);
  }
  void TearDown() override {
    engine::Debug::SetHandler(nullptr);
    Corvane::DebugTabs::ClearForTests();
    WorldTest::TearDown();
    engine::Application::ResetForTests();
  }

  static engine::Transform* Find(engine::Component* window, const std::string& path) {
    return window ? window->gameObject()->transform()->Find(path) : nullptr;
  }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->ActiveInHierarchy(); }
  static bool IsOpen(const std::string& path) { return Corvane::UIManager::Instance()->IsWindowOpen(path); }

  // Presses the button on `node`, then runs the frames that carry its action.
  static void Press(engine::Transform* node) {
    auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
    ASSERT_NE(button, nullptr);
    button->Press();
    Step(2);
  }
  static void Tap(engine::Component* window, const std::string& path) {
    engine::Transform* node = Find(window, path);
    ASSERT_NE(node, nullptr) << "no node at " << path;
    Press(node);
  }

  // The captions of the cells under a list's content, in order.
  static std::vector<std::string> Captions(engine::Transform* content) {
    std::vector<std::string> out;
    if (!content) return out;
    for (int i = 0; i < content->ChildCount(); ++i) {
      engine::Transform* label = content->GetChild(i)->Find("Text");
      auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
      out.push_back(text ? text->text() : "<no text>");
    }
    return out;
  }
  // The cell of `content` with that caption.
  static engine::Transform* Cell(engine::Transform* content, const std::string& caption) {
    if (!content) return nullptr;
    for (int i = 0; i < content->ChildCount(); ++i) {
      engine::Transform* label = content->GetChild(i)->Find("Text");
      auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
      if (text && text->text() == caption) return content->GetChild(i);
    }
    return nullptr;
  }
  // Types `text` into the input field at `path` of the window.
  static void Type(engine::Component* window, const std::string& path, const std::string& text) {
    engine::Transform* node = Find(window, path);
    auto* field = node ? node->gameObject()->GetComponent<engine::InputField>() : nullptr;
    ASSERT_NE(field, nullptr) << "no input field at " << path;
    field->SetText(text);
  }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
};

}  // namespace debugtest
