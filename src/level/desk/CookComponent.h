#pragma once
// A cooking device on the desk: a grill whose raw food cooks, may have to be
// turned over and burns when left too long, a machine that makes its output
// from nothing whenever the output has room, or a machine that takes several
// ingredients in a fixed order. The device owns its phase machine; the desk
// controller creates it per cook row, calls Init first, ticks it every frame
// before the shared work animations, and routes taps and foods to it. The
// views (which nodes show in which state) and the shared work animations are
// their own units; the device tells them what changed.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "level/desk/BaseComponent.h"

namespace engine {
class AudioClip;
class Transform;
class GameObject;
}  // namespace engine

namespace Corvane {
namespace Config {
class CookRegionConfig;
class FoodConfig;
class FormulaConfig;
}  // namespace Config

class LevelCollection;
class AnimComponent;
class CookComponentView;

// Where a device's input comes from and where the output of a finished run goes.
enum class CookComponentTypeEnum : int32_t {
  E_None = 0,
  E_ProcessRawMachine_PlateArea = 1,     // raw food in; a tap puts the output on a plate
  E_ProcessRawMachine_SelfArea = 2,      // raw food in; a tap serves it to a customer
  E_ProcessRawMachine_FoodArea = 3,      // raw food in; a tap fills limited food spots
  E_NoInputMachine_FoodArea = 4,         // no input; fills limited food spots by itself
  E_NoInputMachine_PlateArea = 5,        // no input; fills plates by itself
  E_NoInputMachine_SelfArea = 6,         // no input; a tap serves it to a customer
  E_MultipleInputMachine_FoodArea = 7,   // ordered ingredients; fills food spots by itself
  E_MultipleInputMachine_PlateArea = 8,  // ordered ingredients; fills plates by itself
};

class CookComponent : public BaseComponent {
 public:
  CookComponent();
  ~CookComponent() override;

  // Set-up; run again on a replay and by SwitchToSuperCookHalfway with
  // `isRetryGame` true (keeps the material, does not bind the touch area again).
  void Init(std::shared_ptr<Config::CookRegionConfig> cookConfig, Corvane::LevelCollection* collection,
            bool isRetryGame);

  // Desk part operations.
  void StartWork() override;
  void Reset() override;
  bool IsIdle() override;
  void Pause() override;
  void Resume() override;
  bool IsWork() override;
  void Tick(float dt) override;
  engine::Transform* GetFlyTransform() override;
  engine::Transform* GetAnchorNode() override;
  ComponentTypeEnum ComponentType() const override { return ComponentTypeEnum::E_Cook; }
  void RecoverDropFood(int foodId) override;
  bool OnBtnClick(bool doScale) override;
  bool OnDoubleClick(bool doScale) override;
  bool Precheck_OnBtnClick() override;
  bool Precheck_OnDoubleClick() override;

  // Sets the device to one of its raw materials (nothing for a food it does not list).
  void SwitchSupplyMaterial(int foodId);
  // A raw food is put in; with `onlyPrecheck` only answers (may still switch the material shown).
  bool StartProcessRawFoodWork(int foodId, bool onlyPrecheck);
  // An ordered ingredient is put in (kinds 7 and 8; strictly in formula order).
  bool AddKeepInputOrderFood(int foodId, bool onlyPrecheck);
  // The no-burn boost began or a timed buff ended: re-initialise, keeping the run.
  void SwitchToSuperCookHalfway();
  // After a resurrection: a raw-processing device that is not working restarts its timer.
  void ResetByBoost(float startTime);
  // A tutorial step finishes the device's run at once.
  void InstantWorkForGameGuide();

  // For the work animations.
  float GetLeftWorkTime();
  float GetCurrentPhaseTime() const;
  // state: 1 work, 2 stop, 3 resume, 4 pause.
  void SwitchWorkSound(int state, bool fromAnimComponent);
  void ResetSound(bool clear);

  // Derived values of the phase machine.
  bool NeedTurnOver() const;
  bool IsTurnOver() const;
  bool IsProcessRawMachine() const;
  bool IsKeepInputOrderMachine() const;
  bool IsKeepInputOrderListReady() const;
  // The no-burn and the instant-cook boost (bought for the level or a timed buff).
  bool IsSuperCookActive() const;
  bool IsInstantCookActive() const;

  Corvane::LevelCollection* LevelCollection = nullptr;
  std::shared_ptr<Config::CookRegionConfig> CookRegionConfig;
  std::shared_ptr<Config::FoodConfig> CurrentFoodConfig;
  int Level = 0;
  bool IsUnlock = false;
  bool IsPause = false;
  float timeTick = 0;
  int PhaseIndex = -1;
  std::vector<float> CurrentPhaseTimes;
  std::vector<std::shared_ptr<Config::FormulaConfig>> CurrentPhaseFormulaConfigs;
  std::map<int, std::vector<float>> PhaseTimesMap;
  std::map<int, std::vector<std::shared_ptr<Config::FormulaConfig>>> PhaseFormulaConfigsMap;
  bool IsOverCooked = false;
  bool IsHasTurnOvered = false;
  CookComponentTypeEnum CookType = CookComponentTypeEnum::E_None;
  bool IsProcessRawFoodReadyWork = false;
  bool IsAutoStartMachine = false;
  int BurntSoundId = -1;
  int WorkSoundId = -1;
  std::string AudioWorkSound;
  // The shared work animation of the device (owned by the desk); null when none.
  Corvane::AnimComponent* AnimComponent = nullptr;
  std::vector<CookComponent*> TriggerCookComponents;
  engine::Transform* BindScaleNode = nullptr;
  // Keep-input-order slots: 0 empty, else the food put in. Empty for other kinds.
  std::vector<int> InputOrderList;
  // The device's views; made by the first Init.
  std::unique_ptr<CookComponentView> View;

 private:
  // The phase-0 formula's output (0 when there is none).
  int PhaseZeroOutput() const;
  std::shared_ptr<Config::FormulaConfig> FormulaAt(int index) const;
  // Inline: a running cooker reads its phase times several times a frame.
  float PhaseTime(int index) const {
    if (index < 0 || index >= static_cast<int>(CurrentPhaseTimes.size())) return -1;
    return CurrentPhaseTimes[static_cast<size_t>(index)];
  }
  void AdvanceCookingPhase(float dt, float phaseTime);
  void FinishPhase(int nextPhase);
  void Burn();
  void SwitchToDone();
  void SwitchToOverCooked(bool isSwitchHalfway);
  void InitKeepInputOrderList();
  bool PlatesCanTakeOutput();
  void PulseBindScaleNode(bool doScale);
  void PulseStripMask(bool doScale);
  void RefreshUI();
  void RaiseGuideTrigger(int type, int param);
  // Starts the looping work sound: its id, or -1 without a clip or while
  // sounds are muted (then the next working frame tries again).
  int PlayWorkSound();
  // Set while this device passes a tap on to its triggered devices.
  bool inTriggeredTap_ = false;
  // The work sound's clip, looked up once per name and resource generation.
  std::shared_ptr<engine::AudioClip> workClip_;
  std::uint64_t workClipGeneration_ = 0;
  bool workClipResolved_ = false;
};

}  // namespace Corvane
