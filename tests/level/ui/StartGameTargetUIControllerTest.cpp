// The start targets window over a real level in the Game state, driven by the
// engine's frame step: it pauses the level at the end of its first frame,
// closes at the end of its appear clip or a tenth of a second after a tap the
// layout allows, hands back to the HUD (which resumes the level) and then
// starts the in-level guides; its goal, fail and clock nodes follow the level
// row; the show analytics go out for the levels the enumeration names.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../driver/LevelDriverTest.h"
#include "analytics/BIManager.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Application.h"
#include "engine/Preferences.h"
#include "engine/Transform.h"
#include "engine/anim/Skeleton.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/ui/GoalSprites.h"
#include "level/ui/StartGameTargetUIController.h"
#include "sdk/Ciphers.h"
#include "ui/UIManager.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"

namespace leveldrivertest {
namespace {

using Window = StartGameTargetUIController;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

class StartGameTargetUIControllerTest : public LevelDriverTest {
 protected:
  static constexpr float kDt = 0.25f;  // exact in binary

  // Opens the window as the HUD does and gives it a callback that resumes the
  // level the way the HUD's OnShowTargetEnd does.
  Window* Open(std::shared_ptr<Config::CopyConfig> row) {
    UIWindow::Args args;
    if (row) args.push_back(row);
    auto* window = UIManager::Instance()->OpenWindow<Window>(Window::kPath, UIWindowType::Normal, args);
    if (!window) return nullptr;
    window->Init(
        [this] {
          log.push_back("hud.OnShowTargetEnd");
          Bus()->Dispatch(GameEventConst::C_GameResume);
        },
        Level());
    return window;
  }
  // A copy of the level's row with the given goal, fail rule and clock.
  std::shared_ptr<Config::CopyConfig> Row(int pass, int second, int fail, int timeOut) const {
    auto row = std::make_shared<Config::CopyConfig>(*Level()->CopyConfig);
    row->LevelPassType = pass;
    row->LevelPassValue = 123;
    row->SecondLevelPassType = second;
    row->SecondLevelPassValue = 45;
    row->LevelFailType = fail;
    row->TimeOut = timeOut;
    return row;
  }
  static bool IsOpen() { return UIManager::Instance()->IsWindowOpen(Window::kPath); }
  static bool Shown(engine::Transform* node, const char* child = nullptr) {
    engine::Transform* t = child ? node->Find(child) : node;
    return t && t->gameObject()->ActiveSelf();
  }
  // The game event types queued for the analytics server so far.
  static std::vector<BiEventRM9::GameEventType> SentGameEvents() {
    using namespace CorvaneKit::Network::API::Protocol;
    CorvaneKit::BIManager::Instance().LocalBackupImmediately();
    std::vector<BiEventRM9::GameEventType> types;
    auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
    CSendEvents backup;
    if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return types;
    for (const BiEvent& e : backup.bi_events()) {
      BiEventRM9 message;
      if (e.payload_type() == "BiEventRM9" && message.ParseFromString(e.payload()) && message.has_game_event())
        types.push_back(message.game_event().game_event_type());
    }
    return types;
  }
  static int Count(const std::vector<BiEventRM9::GameEventType>& types, BiEventRM9::GameEventType type) {
    int n = 0;
    for (auto t : types) n += t == type;
    return n;
  }
};

TEST_F(StartGameTargetUIControllerTest, PausesTheLevelAfterItsFirstFrameAndResumesItWhenTheClipEnds) {
  EnterLevel(1011);
  Window* window = Open(Level()->CopyConfig);
  ASSERT_NE(window, nullptr);
  EXPECT_FLOAT_EQ(window->mTime, 2.0f);  // the layout's appear clip
  EXPECT_FALSE(state->IsPause);
  Frames(1, kDt);
  EXPECT_TRUE(state->IsPause);
  EXPECT_FLOAT_EQ(window->mTime, 1.75f);
  Frames(6, kDt);
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(state->IsPause);
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), 0.0f);  // the level stood still
  Take();
  Frames(1, kDt);  // 2 s: the clip ends
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(state->IsPause);
  // The HUD is called back first, then the level's guides start.
  const CallLog calls = Take();
  auto at = [&](const std::string& call) {
    for (size_t i = 0; i < calls.size(); ++i)
      if (calls[i] == call) return static_cast<int>(i);
    return -1;
  };
  ASSERT_GE(at("hud.OnShowTargetEnd"), 0);
  EXPECT_LT(at("hud.OnShowTargetEnd"), at("guide.InitGameGuideManager"));
  EXPECT_LT(at("guide.InitGameGuideManager"), at("guide.OnLevelStart 1011"));
  EXPECT_EQ(UIManager::Instance()->GetUIWindow<Window>(Window::kPath), nullptr) << "closed with destroy";
  // The level runs again from the frame the window closed in.
  EXPECT_FLOAT_EQ(state->SceneTotalElapseTime(), kDt);
}

TEST_F(StartGameTargetUIControllerTest, APointerTapCountsOnlyOnceTheLayoutAllowsIt) {
  engine::Screen::SetResolution(1080, 1920);
  engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  EnterLevel(1011);
  Window* window = Open(Level()->CopyConfig);
  ASSERT_NE(window, nullptr);
  Frames(1, 0.125f);
  // Before the clip calls close() (at 0.5 s) a tap does nothing.
  engine::Input::InjectTap({540, 960});
  Frames(1, 0.125f);
  EXPECT_FALSE(window->CanClose);
  EXPECT_TRUE(window->mRootButton->interactable);
  EXPECT_FLOAT_EQ(window->mTime, 1.75f);
  Frames(3, 0.125f);
  EXPECT_TRUE(window->CanClose);
  // After it, a tap anywhere on the window disables it and shortens the countdown.
  engine::Ref<Window> tapped = window;
  engine::Input::InjectTap({540, 960});
  Frames(1, 0.025f);
  ASSERT_TRUE(tapped);
  EXPECT_FALSE(window->mRootButton->interactable);
  EXPECT_LE(window->mTime, 0.1f);
  EXPECT_GT(window->mTime, 0.05f);
  int frames = 0;
  while (IsOpen() && frames < 10) {
    Frames(1, 0.025f);
    ++frames;
  }
  EXPECT_GE(frames, 2);
  EXPECT_LE(frames, 4);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(state->IsPause);
}

TEST_F(StartGameTargetUIControllerTest, AnAcceptedTapClosesTheWindowATenthOfASecondLater) {
  EnterLevel(1011);
  Window* window = Open(Level()->CopyConfig);
  ASSERT_NE(window, nullptr);
  Frames(1, kDt);
  window->OnClickBtn();  // before the layout allowed taps
  EXPECT_FLOAT_EQ(window->mTime, 1.75f);
  window->close();
  window->OnClickBtn();
  EXPECT_FLOAT_EQ(window->mTime, 0.1f);
  Frames(1, 0.05f);
  EXPECT_TRUE(IsOpen());
  Frames(1, 0.05f);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(state->IsPause);
}

TEST_F(StartGameTargetUIControllerTest, TheNodesFollowTheLevelRow) {
  EnterLevel(1011);
  struct Case {
    int pass, second, fail, timeOut;
    bool goal, secondGoal, failNode, angry, scorch, thrown, clock;
    const char* goalSprite;
    const char* secondSprite;
  } cases[] = {
      // One goal, no fail rule, timed: goal and clock only.
      {0, -1, 0, 60, true, false, false, false, false, false, true, "icon_goal_coin", nullptr},
      // Two goals, throwing fails, counted customers: no clock at all.
      {1, 2, 1, 0, true, true, true, false, false, true, false, "levelstart_icon_goal_dish",
       "levelstart_icon_goal_praise"},
      {2, -1, 2, 0, true, false, true, false, true, false, false, "levelstart_icon_goal_praise", nullptr},
      {3, 0, 3, 90, true, true, true, true, false, false, true, "levelstart_icon_goal_combocoins", "icon_goal_coin"},
      // Any fail: the node shows without a mark; a pass type outside 0..3 hides its goal.
      {0, 4, 4, 0, true, false, true, false, false, false, false, "icon_goal_coin", nullptr},
      {-1, -1, 0, 30, false, false, false, false, false, false, true, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("pass " + std::to_string(c.pass) + " second " + std::to_string(c.second) + " fail " +
                 std::to_string(c.fail) + " timeout " + std::to_string(c.timeOut));
    Window* window = Open(Row(c.pass, c.second, c.fail, c.timeOut));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Shown(window->Target1Tr.Get()), c.goal);
    EXPECT_EQ(Shown(window->Target4Tr.Get()), c.secondGoal);
    EXPECT_EQ(Shown(window->Target2Tr.Get()), c.failNode);
    EXPECT_EQ(Shown(window->Target3Tr.Get()), c.clock);
    if (c.failNode) {
      EXPECT_EQ(Shown(window->Target2Tr.Get(), "Angry"), c.angry);
      EXPECT_EQ(Shown(window->Target2Tr.Get(), "Scorch"), c.scorch);
      EXPECT_EQ(Shown(window->Target2Tr.Get(), "Throw"), c.thrown);
    }
    auto quantity = [](engine::Transform* node, const char* path = "QuantityText") {
      engine::Transform* text = node->Find(path);
      return text ? text->gameObject()->GetComponent<engine::Text>()->text() : std::string("<none>");
    };
    if (c.clock) {
      EXPECT_TRUE(Shown(window->Target3Tr.Get(), "Time"));
      EXPECT_FALSE(Shown(window->Target3Tr.Get(), "Pepole"));
      // The clock's box only says the level is timed; it writes no time.
      EXPECT_EQ(quantity(window->Target3Tr.Get(), "Time/QuantityText"), "<none>");
    }
    if (c.goal) {
      EXPECT_STREQ(Corvane::GoalSpriteName(c.pass), c.goalSprite);
      EXPECT_EQ(quantity(window->Target1Tr.Get()), "123");
    }
    if (c.secondGoal) {
      EXPECT_STREQ(Corvane::GoalSpriteName(c.second), c.secondSprite);
      EXPECT_EQ(quantity(window->Target4Tr.Get()), "45");
    }
    EXPECT_EQ(window->TheGlobalLimitType,
              c.timeOut > 0 ? Window::GlobalLimitType::TimeOut : Window::GlobalLimitType::PeopleNum);
    UIManager::Instance()->CloseWindow(Window::kPath, true);
    Step();
  }
}

TEST_F(StartGameTargetUIControllerTest, ShowAnalyticsGoOutOnlyForLevelsTheEnumerationNames) {
  EnterLevel(1011);
  const int before = Count(SentGameEvents(), BiEventRM9::GAME_EVENT_TARGET_LEVEL_1011);
  ASSERT_NE(Open(Level()->CopyConfig), nullptr);
  EXPECT_EQ(Count(SentGameEvents(), BiEventRM9::GAME_EVENT_TARGET_LEVEL_1011), before + 1);
  UIManager::Instance()->CloseWindow(Window::kPath, true);
  Step();

  const size_t sent = SentGameEvents().size();
  auto row = std::make_shared<Config::CopyConfig>(*Level()->CopyConfig);
  row->LevelId = 1012;
  ASSERT_NE(Open(row), nullptr);
  EXPECT_EQ(SentGameEvents().size(), sent);
}

TEST_F(StartGameTargetUIControllerTest, AnOpeningWithoutTheLevelRowShowsNoGoalsButStillPausesAndResumes) {
  EnterLevel(1011);
  Window* window = Open(nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Shown(window->Target1Tr.Get()));
  EXPECT_FALSE(Shown(window->Target2Tr.Get()));
  EXPECT_FALSE(Shown(window->Target3Tr.Get()));
  EXPECT_FALSE(Shown(window->Target4Tr.Get()));
  Frames(1, kDt);
  EXPECT_TRUE(state->IsPause);
  Frames(7, kDt);
  EXPECT_FALSE(IsOpen());
  EXPECT_FALSE(state->IsPause);
}

TEST_F(StartGameTargetUIControllerTest, TheChefOfTheWindowGetsTheChefCharacterWhenTheWindowWakes) {
  engine::GameObject* root = engine::GameObject::Create("StartGameTargetUI");
  auto* chef = engine::GameObject::Create("Chef", root)->AddComponent<engine::SkeletonFigure>();
  chef->SetData(engine::SkeletonModel::Parse(
      nlohmann::json::parse(R"({"name": "RM_Chef_SkeletonData", "animations": [{"name": "idle", "duration": 1}],
                                "skins": ["Normal", "Christmas"]})"),
      "test"));
  ASSERT_EQ(chef->gameObject()->GetComponent<ChefAvatar>(), nullptr);
  root->AddComponent<Window>()->SetUpWindow();  // what the window manager does with a new window
  EXPECT_NE(chef->gameObject()->GetComponent<ChefAvatar>(), nullptr);
}

}  // namespace
}  // namespace leveldrivertest
