// The shop panel's mini-game tabs against the loopback resource server: each
// tab downloads its bundles on the first tap, its window opens on the next,
// and a round of bingo and of the dig site is played to its reward.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/BuildPaths.h"
#include "assets/AssetFixture.h"
#include "assets/FilePathTools.h"
#include "assets/VersionManager.h"
#include "bundle_tool/BundleBuilder.h"
#include "economy/currency/CoinModel.h"
#include "engine/Application.h"
#include "engine/World.h"
#include "gallery/GalleryInstall.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/games/GalleryGamesInstall.h"
#include "gallery/games/bingo/BingoModel.h"
#include "gallery/games/bingo/BingoWindows.h"
#include "gallery/games/excavate/ExcavateGameModel.h"
#include "gallery/games/excavate/ExcavateWindows.h"
#include "gallery/ui/GalleryFunctionsListPanelController.h"
#include "storage/StorageGalleryRecords.h"
#include "support/game/LevelBoot.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"

namespace GalleryGamesDownloadTest_ns {
namespace {

using namespace Corvane;
using CorvaneKit::Asset::FilePathTools;
using CorvaneKit::Asset::VersionManager;
using ST = Config::Gallery::GalleryShopType;
namespace fs = std::filesystem;

class GalleryGamesDownloadTest : public assettest::ServedFolderTest {
 protected:
  void SetUp() override {
    ServedFolderTest::SetUp();
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    VersionManager::SetVersionCodeSource([] { return std::string("7"); });
    res = base / "res";
    WriteBytes(res / "UI" / "Main" / "window.json", "{}");
    SetBuiltInVersionFile(Publish("1_0_0"));
    fs::create_directories(FilePathTools::persistentRootPath_Platform());
    VersionManager::Instance()->SaveInitialVersionFileToDownloadPath();
    // The next version brings the three games' layouts and atlases.
    const fs::path shipped = build_paths::ResourcesDir();
    for (const char* folder : {"GalleryGoldCoinGame", "GallerySameConnection", "Excavate"})
      fs::copy(shipped / "UI" / folder, res / "UI" / folder, fs::copy_options::recursive);
    for (const char* atlas : {"GalleryGoldCoinGameAtlas", "GallerySameConnectionAtlas", "ExcavateAtlas"})
      WriteBytes(res / "SpriteAtlas" / atlas / "atlas.json", "{}");
    Publish("1_0_1");
    testsupport::BootLevelServices(0);
    ClientMgr::Instance()->ReadStorage();
    ClientMgr::Instance()->EnterWorld(1);
    GalleryModelManager::Instance()->Init();
    InstallGallery();
    InstallGalleryGames();
    UIRoot::Instance();
    VersionManager::Instance()->LoadVersionFile([](bool) {});
    ASSERT_TRUE(StepUntil([] { return VersionManager::Instance()->GetRemoteVersion() != nullptr; }));
  }
  void TearDown() override {
    VersionManager::SetVersionCodeSource(nullptr);
    ServedFolderTest::TearDown();
  }
  std::string Publish(const std::string& version) {
    BundleTool::Options o;
    o.resourcesDir = res.string();
    o.outDir = served.string();
    o.version = version;
    o.versionCode = "7";
    auto r = BundleTool::Build(o);
    EXPECT_TRUE(r.ok) << r.error;
    return ReadBytes(r.versionFilePath);
  }
  static void Step(int frames = 1) {
    for (int k = 0; k < frames; ++k) engine::World::Step(1.0 / 60);
  }
  static bool Open(const char* path) { return UIManager::Instance()->IsWindowOpen(path); }
  // Taps the tab until its bundles are in, then once more to open its window.
  void DownloadAndOpen(GalleryFunctionsListPanelController* panel, ST type) {
    const auto& tabs = panel->mShopList;
    const int index = static_cast<int>(std::find(tabs.begin(), tabs.end(), type) - tabs.begin());
    ASSERT_LT(index, static_cast<int>(tabs.size()));
    auto& state = *GalleryFunctionsListPanelController::ShopState().at(type);
    ASSERT_EQ(state.ContentDownloadState, DownloadContentState::NeedDownload);
    panel->OnShopTabClick(index);
    ASSERT_TRUE(StepUntil([&] { return state.ContentDownloadState == DownloadContentState::Downloaded; }));
    for (const auto& file : GalleryFunctionsListPanelController::ShopRes().at(type))
      EXPECT_TRUE(FilePathTools::IsFileExists(file)) << file;
    panel->OnShopTabClick(index);
    Step(3);
  }
  fs::path res;
};

TEST_F(GalleryGamesDownloadTest, EachTabDownloadsItsBundlesAndItsGameIsPlayedToItsReward) {
  auto* panel = GalleryFunctionsListPanelController::Open(-1, 1, true);
  ASSERT_TRUE(panel);
  Step(3);
  CoinModel::Instance()->SetCoin(100000, false);

  // Bingo: the sample card's draws until its first line pays.
  DownloadAndOpen(panel, ST::Bingo);
  auto* bingo = GalleryGoldCoinGameUIController::Get();
  ASSERT_TRUE(bingo);
  // Box and line rewards show pop-ups, which the player closes as they come.
  auto playUntilUnlocked = [&] {
    return StepUntil([&] {
      if (auto* popup = UIManager::Instance()->GetUIWindow<CommonGetRewardController>(CommonGetRewardController::kPath);
          popup && Open(CommonGetRewardController::kPath))
        popup->OnCloseClick();
      return !bingo->IsLockState();
    });
  };
  for (int draw = 0; draw < 8 && !BingoModel::Instance()->IsCurrentBingoed(); ++draw) {
    bingo->OnBuyLottosClick();
    ASSERT_TRUE(playUntilUnlocked());
  }
  ASSERT_TRUE(BingoModel::Instance()->IsCurrentBingoed());
  EXPECT_TRUE(BingoModel::Instance()->StorageData().ClaimedBingoReward.Get());
  bingo->OnCloseClick();
  Step(2);

  // The dig site: steps bought and cells opened until a picture pays.
  DownloadAndOpen(panel, ST::ExcavateGame);
  auto* dig = ExcavateMainUIController::Get();
  ASSERT_TRUE(dig);
  auto& board = ExcavateGameModel::Instance()->GetStorage();
  for (int k = 0; k < ExcavateGameModel::kGrids && board.ClaimedPictures.Count() == 0; ++k) {
    if (ExcavateGameModel::Instance()->LeftSteps() < 1) dig->OnBuyStepsClick();
    if (auto* cell = dig->Cell(k)) cell->OnOpenClick();
    Step();
    ASSERT_TRUE(StepUntil([&] { return !dig->IsLockState(); }));
  }
  EXPECT_GT(board.ClaimedPictures.Count(), 0);

  // Link tiles: its bundles come in as well.
  DownloadAndOpen(panel, ST::LinkGame);
}

}  // namespace
}  // namespace GalleryGamesDownloadTest_ns
