#pragma once
// Fixture of the more-guests tests: a level in the Game state (the driver's
// recording stand-ins for customers, robot and tutorial), the real offer
// window opened by the driver from its layout, level-end windows that hand
// the offer its level and log the failed and completed windows, recording
// ads / events / store, and texts localized as "<key>={0}" so the filled
// placeholders show.
#include <gtest/gtest.h>

#include <string>

#include "../driver/LevelDriverTest.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/MapTables.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/currency/DiamondModel.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/LevelResult.h"
#include "level/ui/LevelEndWindows.h"
#include "level/ui/MoreguestController.h"
#include "support/game/RecordingLevelUi.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace moreguesttest {

using namespace Corvane;
using leveldrivertest::CallLog;
using leveldrivertest::Has;

// The real offer, with the failed and completed windows logged.
class OfferWindows final : public ILevelEndWindows {
 public:
  explicit OfferWindows(CallLog* log) : log_(log) {}
  void MoreguestInit(LevelCollection* level) override {
    log_->push_back("windows.Moreguest");
    real_.MoreguestInit(level);
  }
  void LevelFailedInit(LevelCollection*) override { log_->push_back("windows.LevelFailed"); }
  void LevelCompletedOpen(LevelCollection*, int chest) override {
    log_->push_back("windows.LevelCompleted " + std::to_string(chest));
  }

 private:
  CallLog* log_;
  LevelEndWindows real_;
};

class MoreguestTest : public leveldrivertest::LevelDriverTest {
 protected:
  void SetUp() override {
    LevelDriverTest::SetUp();
    engine::Screen::SetResolution(1080, 1920);
    UIRoot::SetTextLocalizer([](const std::string& key) { return key + "={0}"; });
    LevelDriverServices services = SceneFsmGame::Services();
    services.endWindows = &offerWindows;
    SceneFsmGame::SetServices(std::move(services));
    // The second-chance boosts (more customers, more time, resurgence) are open from the start.
    for (int id : {4, 5, 8}) GameConfigManager::Instance()->BoostConfigDic.at(id)->UnlockLevel = 0;
  }
  void TearDown() override {
    UIRoot::SetTextLocalizer(nullptr);
    MoreguestController::SetEventHooks({});
    LevelDriverTest::TearDown();
  }

  static MoreguestController* Offer() {
    auto* offer = UIManager::Instance()->GetUIWindow<MoreguestController>(MoreguestController::kPath);
    return offer && offer->mIsOpen ? offer : nullptr;
  }
  static int Counter() { return GameStaticMemberManager::Instance()->SecondChanceBoostTime; }
  void SetTimeOut(int seconds) { Level()->CopyConfig->TimeOut = seconds; }
  // The level ends with too little score: the driver's fail path runs.
  void Lose() {
    Level()->LevelResult->CurrentScore = 0;
    Bus()->Dispatch(GameEventConst::C_GameEnd);
  }
  static void SetDiamonds(int count) {
    DiamondModel::Instance()->SetDiamondNumber(
        count, GetWay::Free,
        RMBI::ItemChangeReasonArgs(CorvaneKit::Network::API::Protocol::BiEventRM9::ITEM_CHANGE_REASON_DEBUG));
  }
  static int Diamonds() { return DiamondModel::Instance()->DiamondNumber(); }
  static int Owned(BoostTypeEnum type) { return StoreUIModel::Instance()->BoostCount(static_cast<int>(type)); }

  static engine::GameObject* Node(MoreguestController* offer, const std::string& path) {
    engine::Transform* t = offer->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
  }
  static bool Shown(MoreguestController* offer, const std::string& path) {
    engine::GameObject* node = Node(offer, path);
    return node && node->ActiveInHierarchy();
  }
  static std::string TextOf(MoreguestController* offer, const std::string& path) {
    engine::GameObject* node = Node(offer, path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
  }

  testsupport::RecordingLevelUi ui;
  OfferWindows offerWindows{&log};
};

}  // namespace moreguesttest
