// The shared work animations: each kind follows the devices that use it as
// their runs start, end and share the figure; the instant-cook boost keeps
// them at rest; pausing freezes them. Devices are real cooking devices on a
// small desk, ticked from the engine's frame step.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "DevViewTestSupport.h"
#include "sdk/Audio.h"
#include "sdk/AudioManager.h"
#include "engine/Transform.h"
#include "level/desk/anim/BottleAndCupAnimComponent.h"
#include "level/desk/anim/BottleAnimComponent.h"
#include "level/desk/anim/SandwichAnimComponent.h"
#include "level/desk/anim/SpoonAnimComponent.h"
#include "level/desk/anim/StaticAnimComponent.h"

namespace devviewtest {
namespace {

// A machine that starts on a tap and cooks for `seconds`, sharing `animNode` of `animType`.
std::string Machine(int id, int area, const std::string& node, float seconds, const std::string& animNode,
                    int animType, const std::string& extra = "") {
  const std::string t = std::to_string(seconds);
  return R"({"Id": )" + std::to_string(id) + R"(, "AreaId": )" + std::to_string(area) +
         R"(, "SupplyMaterial": 201, "HungNode": ")" + node + R"(", "PhaseFormulaId1": 11, "PhaseTime1": [)" + t +
         "," + t + "," + t + R"(], "MachineType": 6, "AnimNode": ")" + animNode + R"(", "AnimType": )" +
         std::to_string(animType) + extra + "}";
}

class WorkAnimationTest : public DevViewTest {
 protected:
  // The figure's node on the desk, resting at (0, 300), with a recording animator.
  ClipRecorder* AddFigure(const std::string& name, bool animatorOnLevelNode = false) {
    auto* node = Ensure(deskGo, name);
    node->transform()->SetPosition({0, 300, 0});
    auto* levelNode = Ensure(node, "Normal/Level0");
    return AddAnimator(animatorOnLevelNode ? levelNode : node, kFigureClips);
  }
  template <class T>
  T* Anim() const {
    return desk->AnimComponents.empty() ? nullptr : dynamic_cast<T*>(desk->AnimComponents.front());
  }
  // The world position of a device's animation node (devices sit at x = 100, 200, ...).
  engine::Vector3 AnimNodeOf(size_t device) const { return Cook(device)->View->GetAnimNodePos(); }
  engine::Vector3 Pos(const engine::Component* c) const { return c->transform()->Position(); }
  void Run(double seconds, double dt = 0.1) { Step(static_cast<int>(seconds / dt + 0.5), dt); }
};

TEST_F(WorkAnimationTest, TwoBottleDevicesStartingOneSecondApartShareTheLongestRemainingTime) {
  ClipRecorder* clips = nullptr;
  Build({{"ColaA", Machine(3, 11, "ColaA", 10, "Bottle", 1)}, {"ColaB", Machine(6, 15, "ColaB", 10, "Bottle", 1)}},
        [&] { clips = AddFigure("Bottle"); });
  auto* bottle = Anim<BottleAnimComponent>();
  ASSERT_NE(bottle, nullptr);
  ASSERT_EQ(bottle->Cooks.size(), 2u);
  const engine::Vector3 rest{0, 300, 0};
  EXPECT_TRUE(engine::Approximately(bottle->DefaultPos, rest));

  Cook(0)->StartWork();
  EXPECT_FLOAT_EQ(bottle->CurrentGapAnimTime, 10.f);
  EXPECT_FLOAT_EQ(bottle->WorkAnimTime, 10.f);
  EXPECT_TRUE(engine::Approximately(Pos(bottle), AnimNodeOf(0)));
  EXPECT_TRUE(clips->Last("Map1_drink_move"));
  Run(0.3);
  EXPECT_TRUE(clips->Last("Map1_drink_work"));  // 0.2 s into the visit

  Run(0.7);
  Cook(1)->StartWork();  // 9 s left at the first: the gap halves and cuts the visit
  EXPECT_NEAR(bottle->CurrentGapAnimTime, 5.f, 1e-3f);
  EXPECT_NEAR(bottle->WorkAnimTime, 5.f, 1e-3f);

  Run(4.7);
  EXPECT_EQ(clips->Count("Map1_drink_move2"), 0);
  EXPECT_TRUE(engine::Approximately(Pos(bottle), AnimNodeOf(0)));
  Run(0.2);
  EXPECT_EQ(clips->Count("Map1_drink_move2"), 1);  // once, when 0.2 s or less were left
  Run(0.2);
  EXPECT_TRUE(engine::Approximately(Pos(bottle), AnimNodeOf(1)));
  EXPECT_EQ(bottle->PlayedIndexList, (std::vector<int>{0, 1}));
  EXPECT_EQ(clips->Count("Map1_drink_move2"), 1);

  Run(5.2);  // both visited: the tour ends at rest
  EXPECT_EQ(clips->Count("Map1_drink_move2"), 2);
  EXPECT_TRUE(engine::Approximately(Pos(bottle), rest));
  EXPECT_TRUE(bottle->PlayedIndexList.empty());
  EXPECT_TRUE(clips->Last("Map1_drink_idle"));
  Run(0.5);
  EXPECT_TRUE(clips->Last("Map1_drink_idle"));  // no late work clip at rest
}

TEST_F(WorkAnimationTest, ThePausedBottleHoldsItsVisitAndTheInstantBoostKeepsItAtRest) {
  Build({{"ColaA", Machine(3, 11, "ColaA", 4, "Bottle", 1)}}, [&] { AddFigure("Bottle"); });
  auto* bottle = Anim<BottleAnimComponent>();
  ASSERT_NE(bottle, nullptr);
  Cook(0)->StartWork();
  Run(1.0);
  const float left = bottle->WorkAnimTime;
  Cook(0)->Pause();
  Run(1.0);
  EXPECT_FLOAT_EQ(bottle->WorkAnimTime, left);
  Cook(0)->Resume();
  Run(1.0);
  EXPECT_LT(bottle->WorkAnimTime, left);

  // Buying the instant boost returns the figure to rest, and no visit starts.
  level->LevelResult->UseInstantBoost = true;
  bottle->Reset();
  Cook(0)->Reset();
  Cook(0)->StartWork();
  EXPECT_FLOAT_EQ(bottle->WorkAnimTime, 0.f);
  EXPECT_TRUE(engine::Approximately(Pos(bottle), bottle->DefaultPos));
  Run(0.5);
  EXPECT_TRUE(engine::Approximately(Pos(bottle), bottle->DefaultPos));
}

TEST_F(WorkAnimationTest, AStaticMachineWorksWhileAnyOfItsDevicesHasTimeLeft) {
  ClipRecorder* clips = nullptr;
  Build({{"ColaA", Machine(3, 11, "ColaA", 2, "Mixer", 3)}, {"ColaB", Machine(6, 15, "ColaB", 4, "Mixer", 3)}},
        [&] { clips = AddFigure("Mixer"); });
  auto* mixer = Anim<StaticAnimComponent>();
  ASSERT_NE(mixer, nullptr);
  EXPECT_EQ(mixer->m_AnimState, StaticAnimComponent::AnimState::NONE);
  Cook(0)->StartWork();
  Cook(1)->StartWork();
  EXPECT_EQ(mixer->m_AnimState, StaticAnimComponent::AnimState::WORK);
  EXPECT_EQ(clips->Count("Map1_drink_work"), 1);  // the second start changes nothing

  Run(2.5);
  Cook(0)->Reset();
  mixer->CookEndWorkEvent();  // the first ended; the second still cooks
  EXPECT_EQ(mixer->m_AnimState, StaticAnimComponent::AnimState::WORK);
  Run(2.0);
  Cook(1)->Reset();
  mixer->CookEndWorkEvent();
  EXPECT_EQ(mixer->m_AnimState, StaticAnimComponent::AnimState::IDLE);
  EXPECT_TRUE(clips->Last("Map1_drink_idle"));
}

TEST_F(WorkAnimationTest, ASpoonReadiesFliesDropsStirsWithTheWorkSoundAndLifts) {
  ClipRecorder* clips = nullptr;
  Build({{"Pot", Machine(3, 11, "Pot", 10, "Spoon", 2, R"(, "AudioWork": "sfx_stew,sfx_stew,sfx_stew")")}}, [&] {
    clips = AddFigure("Spoon", true);
    level->AreaLevels[11] = 2;
    std::filesystem::create_directories(root / "Audios" / "Sound");
    std::ofstream(root / "Audios" / "Sound" / "sfx_stew.json") << R"({"length": 2})";
    Ensure(deskGo, "Spoon/Normal/Level2");
    AddAnimator(deskGo->Find("Spoon/Normal/Level2"), kFigureClips);
  });
  auto* spoon = Anim<SpoonAnimComponent>();
  ASSERT_NE(spoon, nullptr);
  CookComponent* pot = Cook(0);
  ASSERT_EQ(pot->Level, 2);
  ClipRecorder* level2 = deskGo->Find("Spoon/Normal/Level2")->GetComponent<ClipRecorder>();
  EXPECT_FLOAT_EQ(spoon->ReadyTime, 0.375f);  // three quarters of the ready clip at level 2
  EXPECT_FLOAT_EQ(spoon->DropTime, 0.5f);
  EXPECT_FLOAT_EQ(spoon->LiftTime, 0.5f);
  (void)clips;

  pot->StartWork();
  // Ten seconds for one visit: ready 0.375, then fly and stir share the rest evenly.
  EXPECT_NEAR(spoon->FlyTime, (10.f - 0.375f - 1.f) * 0.5f, 1e-4f);
  EXPECT_NEAR(spoon->CurrentLeftTime, 10.0, 1e-4);
  EXPECT_EQ(spoon->spoonAnimState, SpoonAnimState::Ready);
  EXPECT_TRUE(level2->Last("Map1_drink_ready"));

  Run(1.0);
  EXPECT_EQ(spoon->spoonAnimState, SpoonAnimState::Fly);
  const engine::Vector3 mid = Pos(spoon);
  EXPECT_FALSE(engine::Approximately(mid, spoon->DefaultPos));

  // Paused mid-flight: the flight and the clip hold, and go on after the resume.
  pot->Pause();
  Run(1.0);
  EXPECT_TRUE(engine::Approximately(Pos(spoon), mid));
  EXPECT_EQ(spoon->Animator->Speed(), 0.f);
  pot->Resume();
  EXPECT_EQ(spoon->Animator->Speed(), 1.f);
  Run(0.5);
  EXPECT_FALSE(engine::Approximately(Pos(spoon), mid));

  Run(3.6);  // the flight ends about 4.8 s after the start (plus the pause)
  EXPECT_EQ(spoon->spoonAnimState, SpoonAnimState::Drop);
  EXPECT_TRUE(engine::Approximately(Pos(spoon), AnimNodeOf(0), 1e-2f));
  EXPECT_EQ(pot->WorkSoundId, -1);
  Run(0.6);
  EXPECT_EQ(spoon->spoonAnimState, SpoonAnimState::Work);
  EXPECT_NE(pot->WorkSoundId, -1);  // the spoon stirs with the pot's work sound
  EXPECT_TRUE(level2->Last("Map1_drink_work"));
  Run(4.6);  // it lifts, the visit is over and no device is left: back at rest
  EXPECT_EQ(level2->Count("Map1_drink_move3"), 1);
  EXPECT_EQ(pot->WorkSoundId, -1);
  EXPECT_EQ(spoon->spoonAnimState, SpoonAnimState::Idel);
  EXPECT_TRUE(engine::Approximately(Pos(spoon), spoon->DefaultPos));
  EXPECT_TRUE(level2->Last("Map1_drink_idle"));
}

// A device without a shared animation starts its looping work sound on its
// first working frame; while sounds are muted it tries again every working
// frame and starts it on the first one after the unmute.
TEST_F(WorkAnimationTest, TheWorkSoundStartsOnTheFirstWorkingFrameWithSoundsOn) {
  Build({{"Pot", Machine(3, 11, "Pot", 10, "", 0, R"(, "AudioWork": "sfx_stew")")}}, [&] {
    std::filesystem::create_directories(root / "Audios" / "Sound");
    std::ofstream(root / "Audios" / "Sound" / "sfx_stew.json") << R"({"length": 2})";
  });
  CookComponent* pot = Cook(0);
  CorvaneKit::Audio::AudioManager::SoundClose(true);
  pot->StartWork();
  Run(1.0);
  EXPECT_EQ(pot->WorkSoundId, -1);
  CorvaneKit::Audio::AudioManager::SoundClose(false);
  Run(0.1);
  ASSERT_NE(pot->WorkSoundId, -1);
  auto playing = CorvaneKit::Audio::AudioManager::GetSoundAudio(pot->WorkSoundId);
  ASSERT_TRUE(playing && playing->audioSource() && playing->audioSource()->Clip());
  EXPECT_EQ(playing->audioSource()->Clip()->Name(), "sfx_stew");
  const int id = pot->WorkSoundId;
  Run(1.0);
  EXPECT_EQ(pot->WorkSoundId, id);  // one sound for the whole run
  pot->Pause();
  pot->Resume();
  EXPECT_NE(pot->WorkSoundId, -1);
  EXPECT_NE(pot->WorkSoundId, id);  // a new entry of the same clip after the pause
  playing = CorvaneKit::Audio::AudioManager::GetSoundAudio(pot->WorkSoundId);
  ASSERT_TRUE(playing && playing->audioSource() && playing->audioSource()->Clip());
  EXPECT_EQ(playing->audioSource()->Clip()->Name(), "sfx_stew");
}

TEST_F(WorkAnimationTest, ASpoonVisitRunningWhenTheOnlyOtherRunningDeviceStartsKeepsFiniteTimes) {
  Build({{"PotA", Machine(3, 11, "PotA", 3, "Spoon", 2)}, {"PotB", Machine(6, 15, "PotB", 12, "Spoon", 2)}},
        [&] { AddFigure("Spoon", true); });
  auto* spoon = Anim<SpoonAnimComponent>();
  ASSERT_NE(spoon, nullptr);
  Cook(0)->StartWork();
  Run(3.3);  // the first pot is done
  ASSERT_FLOAT_EQ(Cook(0)->GetLeftWorkTime(), 0.f);
  const float fly = spoon->FlyTime;
  spoon->CurrentLeftTime = 0.05;  // a visit nearly over: the new times do not cut it
  Cook(1)->StartWork();           // one running device: nobody to share with
  EXPECT_TRUE(std::isfinite(spoon->FlyTime));
  EXPECT_TRUE(std::isfinite(spoon->WorkTime));
  EXPECT_GT(spoon->FlyTime, 0.f);
  EXPECT_NE(spoon->FlyTime, fly);
  Run(0.3);  // the next visit goes to the second pot
  EXPECT_EQ(spoon->currnetAnimIndex, 1);
  EXPECT_GT(spoon->CurrentLeftTime, 0.0);
  EXPECT_TRUE(std::isfinite(spoon->CurrentLeftTime));
}

TEST_F(WorkAnimationTest, WhenTheSpoonMovesOnThePotItLeftIsSilentEvenIfTheVisitEndedWhileStirring) {
  const std::string sound = R"(, "AudioWork": "sfx_stew")";
  Build({{"PotA", Machine(3, 11, "PotA", 6, "Spoon", 2, sound)}, {"PotB", Machine(6, 15, "PotB", 6, "Spoon", 2, sound)}},
        [&] {
          // Clips shorter than a frame: the visit's steps lag behind its time.
          auto* node = Ensure(deskGo, "Spoon/Normal/Level0");
          AddAnimator(node, kFigureClips, 0.05f);
          std::filesystem::create_directories(root / "Audios" / "Sound");
          std::ofstream(root / "Audios" / "Sound" / "sfx_stew.json") << R"({"length": 2})";
        });
  auto* spoon = Anim<SpoonAnimComponent>();
  ASSERT_NE(spoon, nullptr);
  Cook(0)->StartWork();
  Cook(1)->StartWork();
  ASSERT_EQ(spoon->currnetAnimIndex, 0);
  bool stirredA = false;
  for (int frame = 0; frame < 60 && spoon->currnetAnimIndex == 0; ++frame) {
    Step(1, 0.1);
    stirredA = stirredA || Cook(0)->WorkSoundId != -1;
  }
  ASSERT_TRUE(stirredA);
  ASSERT_EQ(spoon->currnetAnimIndex, 1);
  EXPECT_EQ(Cook(0)->WorkSoundId, -1);
}

TEST_F(WorkAnimationTest, TheBottleAndCupSharesItsTimeByTheCupsRemainingTimesAndVisitsThemInTurn) {
  ClipRecorder* figure = nullptr;
  ClipRecorder* cupA = nullptr;
  ClipRecorder* cupB = nullptr;
  Build({{"CupA", Machine(3, 11, "CupA", 10, "Jug", 4)}, {"CupB", Machine(6, 15, "CupB", 10, "Jug", 4)}}, [&] {
    figure = AddFigure("Jug");
    cupA = AddAnimator(Ensure(deskGo, "CupA/Normal/Level0/Work/Phase0/water"), kCupClips);
    cupB = AddAnimator(Ensure(deskGo, "CupB/Normal/Level0/Work/Phase0/water"), kCupClips);
  });
  auto* jug = Anim<BottleAndCupAnimComponent>();
  ASSERT_NE(jug, nullptr);
  ASSERT_EQ(Cook(0)->View->GetCupAnimator(), cupA->gameObject()->GetComponent<engine::Animator>());

  Cook(0)->StartWork();
  ASSERT_EQ(jug->ClipList.size(), 1u);
  EXPECT_FLOAT_EQ(jug->ClipList[0]->workEndTime, 10.f);
  Run(0.5);
  EXPECT_TRUE(engine::Approximately(Pos(jug), AnimNodeOf(0)));
  EXPECT_EQ(cupA->Count("Map1_drink_water_move"), 1);
  EXPECT_EQ(cupA->Count("Map1_drink_water_work"), 1);
  EXPECT_TRUE(figure->Last("Map1_drink_work"));

  Run(4.5);
  Cook(1)->StartWork();  // 5 s done at the first cup, 5 s left of its 10
  ASSERT_EQ(jug->ClipList.size(), 2u);
  EXPECT_NEAR(jug->ClipList[0]->workEndTime, 5.f + 10.f * 0.5f / 1.5f, 0.02f);
  EXPECT_NEAR(jug->ClipList[1]->workEndTime, 10.f * 1.f / 1.5f, 0.02f);
  Cook(1)->StartWork();  // the queue already holds a visit per device
  EXPECT_EQ(jug->ClipList.size(), 2u);

  Run(3.7);  // the first visit ends at 8.33 s and the second begins
  EXPECT_EQ(cupA->Count("Map1_drink_water_move2"), 1);
  ASSERT_EQ(jug->ClipList.size(), 1u);
  EXPECT_TRUE(engine::Approximately(Pos(jug), AnimNodeOf(1)));
  EXPECT_EQ(cupB->Count("Map1_drink_water_move"), 1);

  Run(7.0);  // the last visit ends back at rest with the idle pair
  EXPECT_TRUE(jug->ClipList.empty());
  EXPECT_TRUE(engine::Approximately(Pos(jug), jug->DefaultPos));
  EXPECT_TRUE(figure->Last("Map1_drink_idle"));
  EXPECT_TRUE(cupB->Last("Map1_drink_water_idle"));
}

TEST_F(WorkAnimationTest, ABottleAndCupVisitWithNoTimeFinishesAtOnceAtRest) {
  Build({{"CupA", Machine(3, 11, "CupA", 10, "Jug", 4)}}, [&] { AddFigure("Jug"); });
  auto* jug = Anim<BottleAndCupAnimComponent>();
  ASSERT_NE(jug, nullptr);
  jug->CookStartWorkEvent(Cook(0));  // an idle device: no time left, no phase
  ASSERT_EQ(jug->ClipList.size(), 1u);
  EXPECT_FLOAT_EQ(jug->ClipList[0]->workEndTime, 0.f);
  Step(1, 0.1);
  EXPECT_TRUE(jug->ClipList.empty());
  EXPECT_TRUE(engine::Approximately(Pos(jug), jug->DefaultPos));
}

TEST_F(WorkAnimationTest, TheSandwichPressGoesUnderTheDevicesOwnAnimationNodeAndBackHome) {
  const std::string row = Machine(3, 11, "Toaster", 4, "Shelf/Press", 5);
  engine::GameObject* home = nullptr;
  engine::GameObject* deviceParent = nullptr;
  Build({{"Toaster", row}}, [&] {
    home = Ensure(deskGo, "Shelf");
    home->transform()->SetPosition({0, 400, 0});
    auto* press = Ensure(home, "Press");
    press->transform()->SetLocalPosition({5, 6, 0});
    Ensure(press, "Normal/Level0");
    AddAnimator(press, kFigureClips);
    deviceParent = Ensure(deskGo, "ToasterAnimNode");
    deviceParent->transform()->SetPosition({300, 50, 0});
    deviceParent->transform()->SetLocalScale({2, 2, 1});
  });
  auto* press = Anim<SandwichAnimComponent>();
  ASSERT_NE(press, nullptr);
  EXPECT_TRUE(engine::Approximately(press->DefaultPos, engine::Vector3{5, 6, 0}));
  ASSERT_EQ(Cook(0)->View->GetAnimNodeParentNode(), deviceParent->transform());

  Cook(0)->StartWork();
  EXPECT_EQ(press->transform()->Parent(), deviceParent->transform());
  EXPECT_TRUE(engine::Approximately(press->transform()->LocalScale(), engine::Vector3::One()));
  EXPECT_TRUE(engine::Approximately(Pos(press), AnimNodeOf(0)));

  Run(4.5);  // the only device is done: the tour ends
  EXPECT_EQ(press->transform()->Parent(), home->transform());
  EXPECT_TRUE(engine::Approximately(press->transform()->LocalPosition(), engine::Vector3{5, 6, 0}));
}

}  // namespace
}  // namespace devviewtest
