/*
 * Builds widgets from JSON layouts below a parent object and checks the placement, the localized
 * texts and what is logged when a layout does not load. The fixture writes the one layout that
 * exists, installs a localizer with a visible effect and swaps the log handler for a capturing
 * one. The localizer and the handler are global, so TearDown puts both back for the tests that
 * follow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "ActivityUiTestSupport.h"
#include "activity/ui/LayoutUnder.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "support/engine/WorldTest.h"
#include "ui/UIRoot.h"

namespace Corvane {
namespace {

using Json = nlohmann::json;

class LayoutUnderWidget : public engine::Behaviour {};

class LayoutUnderTest : public activitytest::ActivityUiTest {
 protected:
  void SetUp() override {
    ActivityUiTest::SetUp();
    WriteResource("UI/LayoutUnder/Counter",
                  Json{{"name", "Counter"},
                       {"children", Json::array({{{"name", "Label"},
                                                  {"components", Json::array({{{"type", "Text"},
                                                                               {"text", "&key.count"}}})}}})}});
    // The brackets mark a text that went through the localizer: "&key.count" becomes
    // "[&key.count]", while an untouched text would show none.
    UIRoot::SetTextLocalizer([](const std::string& text) { return "[" + text + "]"; });
    log = std::make_shared<testsupport::CapturingLogHandler>();
    // The old handler has to be read before the new one is set, or TearDown would have nothing to
    // restore.
    previous = engine::Debug::Handler();
    engine::Debug::SetHandler(log);
    parent = engine::GameObject::Create("Hud");
  }
  void TearDown() override {
    engine::Debug::SetHandler(previous);
    UIRoot::SetTextLocalizer(nullptr);
    ActivityUiTest::TearDown();
  }

  // Counts entries whose level and whole text both match; a message that merely contains the text
  // does not count.
  int Logged(engine::LogType type, const std::string& text) const {
    int n = 0;
    for (const auto& [t, message] : log->entries)
      if (t == type && message == text) ++n;
    return n;
  }

  std::shared_ptr<testsupport::CapturingLogHandler> log;
  std::shared_ptr<engine::LogHandler> previous;
  engine::GameObject* parent = nullptr;
};

TEST_F(LayoutUnderTest, TheWidgetSitsUnderItsParentWithItsTextsLocalized) {
  auto* widget = activityui::MakeUnder<LayoutUnderWidget>(parent, "UI/LayoutUnder/Counter", "Counter: missing");
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->transform()->Parent(), parent->transform());
  engine::GameObject* label = widget->gameObject()->Find("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "[&key.count]");
  EXPECT_EQ(Logged(engine::LogType::Error, "Counter: missing"), 0);
}

TEST_F(LayoutUnderTest, AMissingLayoutGivesNothingAndLogsTheCallersTextAtItsLevel) {
  struct Case {
    const char* failure;
    engine::LogType level;
  };
  // The log is not cleared between the cases. Each has its own text, so a count of 1 still means
  // one report per call.
  for (const Case& c : {Case{"Badge: the layout does not load", engine::LogType::Error},
                        Case{"Tip: the layout does not load; no tip shows", engine::LogType::Warning}}) {
    EXPECT_EQ(activityui::MakeUnder<LayoutUnderWidget>(parent, "UI/LayoutUnder/None", c.failure, c.level), nullptr);
    EXPECT_EQ(Logged(c.level, c.failure), 1) << c.failure;
  }
  // A failed load leaves no half-made child behind.
  EXPECT_EQ(parent->transform()->ChildCount(), 0);

  // No text: nothing more than the resources' own report.
  const size_t before = log->entries.size();
  // With an empty failure text the helper adds no line of its own, so each entry from index
  // `before` on has to name the layout path. The loop also passes if nothing was logged.
  EXPECT_EQ(activityui::MakeLayout(parent, "UI/LayoutUnder/None", {}), nullptr);
  for (size_t i = before; i < log->entries.size(); ++i)
    EXPECT_NE(log->entries[i].second.find("UI/LayoutUnder/None"), std::string::npos) << log->entries[i].second;
}

}  // namespace
}  // namespace Corvane
