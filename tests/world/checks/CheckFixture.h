#pragma once
// Fixture of the lobby pop-up queue tests: the lobby of world 1 (maps 1 and
// 2) in the World scene, the queue model with a test clock and a counted
// configuration-hub re-sync, recording stand-ins for the ads, the guides and
// the later features, and a registry of stand-in checks for walking tables.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../map/MapFixture.h"
#include "app/SceneFsm.h"
#include "economy/LobbyFeatureChecks.h"
#include "world/checks/WorldCheck.h"
#include "world/checks/WorldCheckModel.h"

namespace checktest {

using namespace Corvane;
using Row = Config::WorldCheck::WorldCheck;

// Answers every feature question with the values set here; counts openings.
class RecordingFeatures : public ILobbyFeatures {
 public:
  // Read at the moment of the question, so a test can change an answer between two calls. A name
  // that is not set counts as false.
  std::map<std::string, bool> answers;  // question name -> answer
  std::vector<std::string> opened;      // openings, in order
  std::vector<int> bundleIds;

  // Looks for the name first, because operator[] alone would add an entry for every question
  // asked.
  bool Ask(const std::string& q) { return answers.contains(q) && answers[q]; }
  void Open(const std::string& what) { opened.push_back(what); }

  void TryPullBundleRes() override { Open("bundleRes"); }
  void TryGetNewStoreTest() override { Open("storeTest"); }
  void RequestMailList() override { Open("mail"); }
  // Ignores the target and the callback; the callback is never run.
  bool TryShowGalleryWorld2MainButtonGuide(engine::RectTransform*, std::function<void()>) override {
    return Ask("galleryGuide");
  }
  bool ThanksgivingButtonGuideDue() override { return Ask("thanksGuide"); }
  bool RogueLikeIsOpened() override { return Ask("rogueLike"); }
  void OpenRogueLikeNotice() override { Open("rogueLikeNotice"); }
  bool ActivityTokenStoreIsOpened() override { return Ask("tokenStore"); }
  bool ActivityTokenStoreOpenedToday() override { return Ask("tokenStoreToday"); }
  void OpenActivityTokenStore() override { Open("tokenStore"); }
  bool ThanksgivingNoticePop() override { return Ask("thanksNotice"); }
  bool ThanksgivingIsOpened() override { return Ask("thanks"); }
  bool Halloween2021AndBattlePassOpened() override { return Ask("halloween"); }
  bool EndlessTreasurePopMainUI() override { return Ask("endless"); }
  bool ExpressCompeteIsOpened() override { return Ask("express"); }
  bool ExpressCompeteShouldPopNotice() override { return Ask("expressNotice"); }
  void ExpressCompeteOpenNotice() override { Open("expressNotice"); }
  bool ExpressCompeteCanGetScoreReward() override { return Ask("expressScore"); }
  bool ExpressCompeteRankRewardDue() override { return Ask("expressRank"); }
  void ExpressCompeteOpenMain() override { Open("expressMain"); }
  bool PiggyBankIsFull() override { return Ask("piggyFull"); }
  void PiggyBankSetAutoOpenFullWindow() override { Open("piggyAutoFull"); }
  bool PiggyBankAutoOpenState() override { return Ask("piggyAuto"); }
  void OpenPiggyBankMain() override { Open("piggyMain"); }
  bool PiggyBank2022IsFull() override { return Ask("piggy22Full"); }
  bool PiggyBank2022CanShowDiscountNotice() override { return Ask("piggy22Discount"); }
  void OpenPiggyBank2022GiveAway() override { Open("piggy22GiveAway"); }
  bool PiggyBank2022AutoOpenFullWindow() override { return Ask("piggy22AutoFull"); }
  // Unlike its older counterpart above, this one is not recorded as an opening. It changes the
  // answer that PiggyBank2022AutoOpenFullWindow() gives from then on, as a stored flag would.
  void PiggyBank2022SetAutoOpenFullWindow() override { answers["piggy22AutoFull"] = true; }
  bool PiggyBank2022AutoOpenState() override { return Ask("piggy22Auto"); }
  void OpenPiggyBank2022Main() override { Open("piggy22Main"); }
  bool MagicBoxCanShowMain() override { return Ask("magicBox"); }
  void OpenMagicBoxSale() override { Open("magicBox"); }
  bool StarterPackCanOpen() override { return Ask("starterPack"); }
  std::vector<int> SaleBundleIds() override { return bundleIds; }
  // The id becomes part of the question's name, so "bundle1" answers for bundle 1.
  bool SaleBundleCanAutoOpen(int id) override { return Ask("bundle" + std::to_string(id)); }
  void OpenSaleOffer(int id) override { Open("sale" + std::to_string(id)); }
  // Goes into the same list as the openings, which lets a test check that the stamp came before
  // the offer.
  void SaveSaleBagLastPopTime() override { Open("saleStamp"); }
  bool TryPopPromotion() override { return Ask("promotion"); }
  void RequestPromotionConfig() override { Open("promotionConfig"); }
  bool ShouldPopFBLoginFirst() override { return Ask("fbLogin"); }
  void PopFBLoginFirst() override { Open("fbLogin"); }
  bool ShouldPopUpFBLikeUs() override { return Ask("fbLike"); }
  void OpenFBLike() override { Open("fbLike"); }
  bool ClaimAchievementRewards() override { return Ask("achievements"); }
  // Records an opening just when the answer is true, so a refused box leaves no trace in the list.
  bool OpenSeeAdsBox() override {
    if (!Ask("seeAdsBox")) return false;
    Open("seeAdsBox");
    return true;
  }
  bool MainSceneAdButtonMayShow() override { return Ask("tvButton"); }
  void OpenTVReward() override { Open("tvReward"); }
};

class CheckFixture : public maptest::MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    LobbyServices::SetPopupQueue(nullptr);
    model = WorldCheckModel::Instance();
    // Reads the field on each call, so a test moves time forward by changing nowMs.
    model->SetClock([this] { return nowMs; });
    model->SetConfigHubSync([this] { ++hubSyncs; });
    LobbyFeatureChecks::SetFeatures(&features);
    LevelUiServices::SetAds(&ads);
    LevelUiServices::SetGuides(&guides);
    // These two flags are static and would survive from one test to the next. With a flag left
    // true, the notice would count as already shown in this run.
    WorldCheckModel::RogueLikeNoticeAutoOpened() = false;
    WorldCheckModel::TVRewardAutoOpened() = false;
    // Drops a table left by an earlier test. Tests that need one put it in place with SetTable()
    // or load it.
    Config::WorldCheck::WorldCheckConfigManager::Instance()->WorldCheckList.reset();
  }
  void TearDown() override {
    // The registration is shared by all tests, so a delegate left behind would answer in a later
    // one.
    for (const auto& name : registered) LobbyFeatureChecks::Unregister(name);
    LobbyFeatureChecks::SetFeatures(nullptr);
    LevelUiServices::SetAds(nullptr);
    WorldCheckModel::RogueLikeNoticeAutoOpened() = false;
    WorldCheckModel::TVRewardAutoOpened() = false;
    // The model holds a pointer to the fixture's own registry. The guard keeps teardown from
    // creating a new model just to clear it.
    if (WorldCheckModel::HasInstance()) WorldCheckModel::Instance()->SetRegistry(nullptr);
    WorldCheckModel::SetActivityResourcePull(nullptr);
    WorldCheckModel::SetReturnBonusCheck(nullptr);
    MapFixture::TearDown();
  }

  // The scene machine in the World state (its states do nothing here).
  void EnterWorldScene() {
    auto* go = engine::GameObject::Create("GameMain");
    // Keeps the object, and with it the scene machine, alive when scenes are changed.
    engine::DontDestroyOnLoad(go);
    auto* fsm = go->AddComponent<SceneFsm>();
    fsm->ChangeScene(SceneType::World, {SceneType::World});
    // The change takes effect over frames, so the state is checked after a few steps. A failed
    // ASSERT_EQ leaves this helper but not the calling test.
    Step(3);
    ASSERT_EQ(fsm->GetCurrSceneType(), SceneType::World);
  }

  // Stand-in checks "A".."H": each notes its name when it runs and answers
  // what `answers` says (false when absent).
  void UseStandIns() {
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
      // The lambda keeps its own copy of the name but reads `answers` through the fixture, so
      // answers may still be set after this call.
      stand.Add(name, [this, name = std::string(name)](WorldCheckModel&) {
        // Noted before the answer is looked up, so `ran` also lists the checks that answered
        // false.
        ran.push_back(name);
        return answers.contains(name) && answers[name];
      });
    }
    model->SetRegistry(&stand);
  }
  // The defaults describe a plain row: not forced, not breakable and without a level requirement,
  // so a test spells out just what it is about.
  static Row MakeRow(const std::string& name, int sortOrder, bool force = false, bool canBreak = false,
                     int minLevel = 0) {
    Row row;
    row.FunctionName = name;
    row.SortOrder = sortOrder;
    row.ForceCheck = force;
    row.CanBreak = canBreak;
    row.MinFinishedLevel = minLevel;
    return row;
  }
  static void SetTable(std::vector<Row> rows) {
    Config::WorldCheck::WorldCheckConfigManager::Instance()->WorldCheckList = std::move(rows);
  }
  // Arrives in the lobby with the table in place; the walk runs at the end
  // of the frame.
  void Arrive(EnterWorldParm parm = {}) {
    // The manager gets the arguments before the lobby opens, so code that runs during opening
    // already finds them.
    Mgr().EnterWorldParm = parm;
    OpenLobby(parm);
  }
  // A delegating check of a later feature answering `answer`.
  void RegisterDelegate(const std::string& name, bool answer) {
    LobbyFeatureChecks::Register(name, [answer] { return answer; });
    // Remembered so that TearDown() can take the registration back.
    registered.push_back(name);
  }

  WorldCheckModel* model = nullptr;
  WorldCheckRegistry stand;
  std::map<std::string, bool> answers;
  std::vector<std::string> ran;
  RecordingFeatures features;
  testsupport::RecordingAds ads;
  int64_t nowMs = 1'700'000'000'000;
  // Number of configuration-hub re-syncs the model has asked for.
  int hubSyncs = 0;
  std::vector<std::string> registered;
};

}  // namespace checktest
