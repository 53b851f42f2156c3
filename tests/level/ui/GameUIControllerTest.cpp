// The HUD's end of a level, driven by the real level driver and the engine's
// frame step: the seconds or customers left, the closing banner, one
// "GameEnd" once nothing is left and no served food is flying, and a level
// that can end again after more time or more customers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../driver/LevelDriverTest.h"
#include "config/LocalizedText.h"
#include "config/MapTables.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "level/core/GameConsts.h"
#include "level/desk/DeskController.h"
#include "level/pool/GameItemPool.h"
#include "level/ui/GameUIController.h"
#include "world/map/LobbySeams.h"

namespace leveldrivertest {
namespace {

// Customers whose number left the test sets.
class CountedCustomers : public RecordingCustomers {
 public:
  using RecordingCustomers::RecordingCustomers;
  int GetLeftCustomerCount() const override { return left; }
  int left = 5;
};

struct EndCounter {
  void OnGameEnd() { ++ends; }
  int ends = 0;
};

class GameUIControllerTest : public LevelDriverTest {
 protected:
  void SetUp() override {
    LevelDriverTest::SetUp();
    hudObject = engine::GameObject::Create("GameUI");
    engine::GameObject* image = engine::GameObject::Create("Image", engine::GameObject::Create("TopGameUI", hudObject));
    engine::GameObject* numberNode = engine::GameObject::Create("NumberText", image);
    number = numberNode->AddComponent<engine::Text>();
    numberNode->AddComponent<LocalizeText>();  // as the layout has it
    notice = engine::GameObject::Create("TimeUp", hudObject->transform()->Find("TopGameUI")->gameObject());
    realHud = hudObject->AddComponent<GameUIController>();
    LevelDriverServices services = SceneFsmGame::Services();
    services.gameUIController = [this]() -> IGameUIController* { return realHud; };
    services.makeCustomerManager = [this]() -> std::unique_ptr<ICustomerManager> {
      auto made = std::make_unique<CountedCustomers>(&log);
      counted = made.get();
      return made;
    };
    SceneFsmGame::SetServices(std::move(services));
    GameItemPool::Instance()->TryInit();
    Bus()->AddListener(GameEventConst::C_GameEnd, &counter, &EndCounter::OnGameEnd);
  }
  void TearDown() override {
    Bus()->RemoveListener(GameEventConst::C_GameEnd, &counter, &EndCounter::OnGameEnd);
    LevelDriverTest::TearDown();
  }

  // Enters level 1011 with its clock set to `timeOut` seconds (0: a customer level).
  void Start(int timeOut) {
    EnterLevel(1011);
    Level()->CopyConfig->TimeOut = timeOut;
    realHud->Init(Level());
    LetTheStartWindowClose();
  }
  // The start targets window pauses the level while it shows; the level's
  // clock stands still meanwhile.
  void LetTheStartWindowClose() {
    Frames(1, 0.25f);
    for (int i = 0; i < 200 && state->IsPause; ++i) Frames(1, 0.25f);
    ASSERT_FALSE(state->IsPause);
    // The level's clock ran for the frames before the window paused it; the
    // tests count from the moment the window is gone.
    state->ResetSceneTotalElapseTime();
    realHud->Tick(0);
  }
  // Level frames of 0.25 s (exact in binary) until the elapsed level time reaches `seconds`.
  void RunUntil(float seconds) {
    while (state->SceneTotalElapseTime() < seconds - 1e-4f && !state->IsPause) Frames(1, 0.25f);
  }

  engine::GameObject* hudObject = nullptr;
  engine::Text* number = nullptr;
  engine::GameObject* notice = nullptr;
  GameUIController* realHud = nullptr;
  CountedCustomers* counted = nullptr;
  EndCounter counter;
};

TEST_F(GameUIControllerTest, ATimedLevelEndsOnTheFirstFramePastItsLastSecond) {
  Start(60);
  EXPECT_EQ(number->text(), "60");
  EXPECT_FALSE(notice->ActiveSelf());
  RunUntil(56.25f);
  EXPECT_EQ(number->text(), "3");
  EXPECT_TRUE(notice->ActiveSelf());  // the banner shows from 3 seconds left
  RunUntil(59.0f);
  EXPECT_EQ(counter.ends, 0);
  EXPECT_EQ(number->text(), "1");
  Frames(1, 0.25f);
  EXPECT_EQ(counter.ends, 1);
  EXPECT_EQ(number->text(), "0");
  EXPECT_TRUE(realHud->IsGameEnd());
  EXPECT_TRUE(state->IsPause);  // the driver scored the level
}

TEST_F(GameUIControllerTest, AFoodStillFlyingHoldsTheEndUntilItLandsAndTheEndComesOnce) {
  Start(10);
  DeskController* desk = Level()->DeskCtr;
  ASSERT_NE(desk, nullptr);
  desk->FlyFoodCounter.Item1 += 1;
  RunUntil(12);
  EXPECT_EQ(counter.ends, 0);
  EXPECT_EQ(number->text(), "0");
  desk->FlyFoodCounter.Item2 += 1;
  Frames(1, 0.25f);
  EXPECT_EQ(counter.ends, 1);
  // The HUD itself sends no second end while the flag stands.
  realHud->Tick(0.1f);
  EXPECT_EQ(counter.ends, 1);
}

TEST_F(GameUIControllerTest, ACustomerLevelCountsCustomersAndCanEndAgainAfterMoreCustomers) {
  Start(0);
  EXPECT_EQ(number->text(), "5");
  EXPECT_FALSE(notice->ActiveSelf());
  counted->left = 1;
  Frames(1, 0.25f);
  EXPECT_TRUE(notice->ActiveSelf());  // the banner shows while one customer is left
  EXPECT_EQ(counter.ends, 0);
  counted->left = 0;
  Frames(1, 0.25f);
  EXPECT_EQ(counter.ends, 1);
  EXPECT_TRUE(realHud->IsGameEnd());

  // More customers: the count rises, the end clears, and the level ends again.
  counted->left = 3;
  Bus()->Dispatch(GameEventConst::C_GameResume);
  Frames(1, 0.25f);
  EXPECT_FALSE(realHud->IsGameEnd());
  EXPECT_FALSE(notice->ActiveSelf());
  counted->left = 0;
  Frames(1, 0.25f);
  EXPECT_EQ(counter.ends, 2);
}

TEST_F(GameUIControllerTest, APausedHudCountsNothingAndASecondChanceClearsTheEnd) {
  Start(0);
  counted->left = 0;
  realHud->Pause();
  realHud->Tick(0.1f);
  EXPECT_EQ(counter.ends, 0);
  realHud->Resume();
  realHud->Tick(0.1f);
  EXPECT_EQ(counter.ends, 1);
  EXPECT_TRUE(state->IsPause);  // the driver paused the level and the HUD at its end
  realHud->ClearGameEnd();
  EXPECT_FALSE(realHud->IsGameEnd());
  realHud->Resume();
  realHud->Tick(0.1f);
  EXPECT_EQ(counter.ends, 2);
}

// The progress choice's flag (also raised by the duplicate-login notice,
// which has no window of that name) holds the back key off the level.
TEST_F(GameUIControllerTest, TheBackKeyPausesTheLevelUnlessTheProgressChoiceFlagIsUp) {
  struct Platform final : ForwardingLobbyPlatform {
    using ForwardingLobbyPlatform::ForwardingLobbyPlatform;
    bool IsChooseProgressOpen() override { return open; }
    bool open = true;
  } platform(LobbyServices::Platform());
  LobbyServices::SetPlatform(&platform);
  Start(60);
  realHud->BackButtonCallBack();
  Frames(2, 0.25f);
  EXPECT_FALSE(state->IsPause);
  platform.open = false;
  realHud->BackButtonCallBack();
  Frames(2, 0.25f);
  EXPECT_TRUE(state->IsPause);
  LobbyServices::SetPlatform(nullptr);
}

TEST_F(GameUIControllerTest, FoodFlightsWithoutAButtonLandAtOnceAndTheBigFoodWaitsForItsAnimation) {
  Start(60);
  int landed = 0;
  // This HUD has no small-food button to fly from.
  realHud->FlySmallFoodEffect({0, 0, 0}, [&landed] { ++landed; });
  EXPECT_EQ(landed, 1);
  realHud->FlyBigFoodEffect([&landed] { ++landed; });
  realHud->FlySmallFoodEffect({0, 0, 0}, {});
  EXPECT_EQ(landed, 1);
  for (int i = 0; i < 60 && landed < 2; ++i) Step(1, 0.05f);
  EXPECT_EQ(landed, 2);
}

}  // namespace
}  // namespace leveldrivertest
