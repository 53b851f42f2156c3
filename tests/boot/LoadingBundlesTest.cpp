// The loading scene asks the restaurant's bundle lists: entering a level of
// map 2 offline needs the level's bundles of that map on the device, and the
// resource check downloads them when the version file lists them.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "app/FsmStateMachine.h"
#include "app/SceneFsm.h"
#include "assets/FilePathTools.h"
#include "boot/LoadingController.h"
#include "config/LocalizationManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"
#include "engine/GameObject.h"
#include "world/EnterGameParm.h"
#include "world/RestaurantModel.h"
#include "world/download/DownloadFixture.h"

namespace loading_bundles_test {
using namespace downloadtest;

namespace {

class LoadingBundlesTest : public DownloadFixture {
 protected:
  // A loading controller told to enter `levelId`; owned by the scene.
  LoadingController* LoadingInto(int levelId) {
    auto* go = engine::GameObject::Create("Loading");
    auto* loading = go->AddComponent<LoadingController>();
    Corvane::EnterGameParm parm;
    parm.LevelID = levelId;
    loading->SetThroughParm(ObjectArray{SceneType::Game, parm});
    return loading;
  }
};

TEST_F(LoadingBundlesTest, ALevelOfMap2NeedsItsLevelBundlesOnTheDeviceToStartOffline) {
  // Read from bundles, map 2's desk must be downloaded (read from the game's
  // own files, it ships with the game).
  CorvaneKit::Asset::FilePathTools::SetUseAssetBundleSource([] { return true; });
  LoadingController* loading = LoadingInto(2011);
  EXPECT_FALSE(loading->CanOfflineEnterNextScene());

  WriteFile("spriteatlas/uigamepictureatlas.ab", "atlas");
  EXPECT_FALSE(loading->CanOfflineEnterNextScene()) << "map 2's own level bundles are still missing";

  for (const std::string& bundle : RestaurantModel::AllResInGameScene(2)) WriteFile(bundle, "bundle");
  EXPECT_TRUE(loading->CanOfflineEnterNextScene());

  EXPECT_TRUE(LoadingInto(1011)->CanOfflineEnterNextScene()) << "map 1 ships with the game";
  CorvaneKit::Asset::FilePathTools::SetUseAssetBundleSource(nullptr);
}

TEST_F(LoadingBundlesTest, TheDownloadErrorDialogShowsItsTextsInThePlayersLanguageAndOpensOnce) {
  LoadingController* loading = LoadingInto(2011);
  loading->TipNetworkError();
  auto* ui = Corvane::UIManager::Instance();
  auto* notice = ui->GetUIWindow<NoticeController>(NoticeController::kPath);
  ASSERT_NE(notice, nullptr);
  const auto& texts = Corvane::LocalizationManager::Instance();
  const std::string desc = texts.GetLocalizedString("&key.UI_download_resources_error");
  ASSERT_NE(desc.rfind("&key.", 0), 0u) << "the loading table holds the text";
  EXPECT_EQ(notice->Data.DescString, desc);
  EXPECT_EQ(notice->Data.OKButtonText, texts.GetLocalizedString("&key.UI_button_retry_text"));
  EXPECT_EQ(notice->Data.CancelButtonText, texts.GetLocalizedString("&key.UI_button_ok"));
  EXPECT_FALSE(notice->Data.HasCloseButton);

  loading->TipNetworkError();
  EXPECT_EQ(ui->GetUIWindow<NoticeController>(NoticeController::kPath), notice) << "no second dialog";
  notice->CloseWindowWithinUIMgr(true, false);
}

TEST_F(LoadingBundlesTest, GivingUpAfterADownloadErrorKeepsTheWorldWhoseBundleIsInTheDownloadFolder) {
  ClientMgr* client = ClientMgr::Instance();
  client->CurrWorldId = 2;
  LoadingInto(2011)->OfflineBackToWorld();
  EXPECT_EQ(client->NextWorldId, 1) << "world 2's bundle is not on the device";

  WriteFile("ui/world2.ab", "bundle");
  client->CurrWorldId = 2;
  LoadingInto(2011)->OfflineBackToWorld();
  EXPECT_EQ(client->NextWorldId, 2);
  EXPECT_TRUE(VersionManager::Instance()->OfflineMode());
}

}  // namespace

}  // namespace loading_bundles_test
