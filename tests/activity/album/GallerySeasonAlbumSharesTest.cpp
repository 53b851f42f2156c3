// The share pictures of the Easter 2020, Easter 2022, Halloween, Christmas 2020 and Xmas
// albums: each renders its shipped layout to a JPEG whose slots match the
// cards owned (the Xmas pictures keep the missing look, the others show
// nothing for a missing card), uploads it, and the post carries the https
// link the upload answered.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/AccountManager.h"
#include "account/share/SharePictureFixture.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "config/LocaleConfigManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/BuildPaths.h"
#include "engine/Resources.h"
#include "platform/share/ShareSheet.h"
#include "protocol/Protocol.h"
#include "sdk/NativeBridge.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"

namespace seasonalbumsharestest {
namespace {

using namespace Corvane;
using Json = nlohmann::json;
namespace P = CorvaneKit::Network::API::Protocol;

constexpr int kGreen = 0x30D040, kRed = 0xD03030;

// The centre of a slot of a shipped share layout, in picture pixels: the
// layout is 1000 x 1400 and every node sits at its parent's centre plus its offset.
bool SlotCentre(const std::string& layout, const std::vector<std::string>& path, int& x, int& y) {
  std::ifstream in(std::filesystem::path(build_paths::ResourcesDir()) / (layout + ".json"));
  Json node = Json::parse(in, nullptr, false);
  if (node.is_discarded()) return false;
  double dx = 0, dy = 0;
  for (const std::string& name : path) {
    Json next;
    for (const Json& child : node.value("children", Json::array()))
      if (child.value("name", "") == name) next = child;
    if (next.is_null()) return false;
    node = std::move(next);
    const Json pos = node["rect"].value("anchoredPosition", Json::array({0, 0}));
    dx += pos[0].get<double>();
    dy += pos[1].get<double>();
  }
  x = static_cast<int>(500 + dx);
  y = static_cast<int>(700 - dy);
  return true;
}

class GallerySeasonAlbumSharesTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());
    WorldTest::SetUp();
    testsupport::UseApiServer(server);
    testsupport::BootLevelServices(0);
    Config::LocaleConfigManager::Instance()->InitConfigs();
    P::SLogin login;
    login.set_token("token");
    login.set_refresh_token("refresh");
    login.set_expire(3'600'000);
    CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
    CorvaneKit::AndroidNative::SetHasActivity(true);
    CorvaneKit::AndroidNative::SetAnswer("isFacebookInstalled", false);
    server.On("CUploadFile", [](const testsupport::ApiCall&) {
      P::SUploadFile reply;
      reply.set_file_rul("https://cdn.test/albums/season.jpg");
      return testsupport::ApiReply::With(reply);
    });
  }
  static GalleryActivityModelManager& Albums() { return *GalleryActivityModelManager::Instance(); }
  // Cards from `firstId`: each album its own, as the save keeps what an earlier one owned.
  static std::shared_ptr<GalleryActivityModel> UseAlbum(int cards, int firstId) {
    Json cfg{{"activityconfig", {{{"ActivityType", "KEY_SHARE"}, {"PicActType", 1024}, {"DownloadRes", Json::array()}}}},
             {"cardconfig", Json::array()}};
    for (int k = 0; k < cards; ++k)
      cfg["cardconfig"].push_back({{"CardId", firstId + k}, {"ActivityType", "KEY_SHARE"}, {"PicActType", 1024}});
    GalleryConfigManager::Instance()->InitActivityConfigsFromText(cfg.dump());
    Albums().Init();
    return Albums().FindModel("KEY_SHARE");
  }
  testsupport::LoopbackApiServer server{"season-share-secret"};
};

TEST_F(GallerySeasonAlbumSharesTest, EachPictureShowsTheCardsOwnedAndThePostCarriesTheUploadedLink) {
  const struct Case {
    const char* operation;
    const char* layout;
    std::vector<std::string> slotPath;  // with "{0}" for the slot number
    int slots, cards;
    std::set<int> owned;                // 0-based card indices
    int missing;                        // the colour of an unowned card's slot
    int beyond;                         // the colour of a slot past the cards
  } cases[] = {
      {"ShareEaster2020", "UI/GalleryActivity/Easter2020/GalleryEaster2020Share", {"ROOT", "ContentGroup", "GalleryCell{0}"},
       18, 4, {0, 2}, 0x402010, 0x402010},
      // The 20-slot Halloween class on the 9-slot layout: slots past the cards show nothing.
      {"ShareHalloween2021", "UI/GalleryActivity/Halloween2021/GalleryHalloween2021Share",
       {"GallerySpringFestivalShare", "__ContentGroup", "ThanksgivingGalleryCell{0}"}, 9, 5, {4}, 0x402010, 0x402010},
      // Only the slots of the cards change; the rest stay as laid out (the missing look on top).
      {"ShareEaster2022", "UI/GalleryActivity/Easter2022/GalleryEaster2022Share",
       {"GallerySpringFestivalShare", "__ContentGroup", "ThanksgivingGalleryCell{0}"}, 20, 12, {11, 3}, 0x402010, kRed},
      // The Christmas 2020 picture: its slots past the cards keep the missing look as laid out.
      {"ShareChristmas2020", "UI/GalleryActivity/Christmas2020/GalleryChristmas2020Share",
       {"GallerySpringFestivalShare", "__ContentGroup", "ThanksgivingGalleryCell{0}"}, 18, 6, {0, 5}, 0x1E4D3A,
       0x5D6D64},
      {"ShareXmas", "UI/GalleryActivity/Xmas/XmasShare", {"XmasShare", "ContentGroup", "PuzzleCell{0}"}, 16, 17, {1, 15},
       kRed, kRed},
      {"ShareXmas2", "UI/GalleryActivity/Xmas/XmasShare2", {"XmasShare", "ContentGroup", "PuzzleCell{0}"}, 1, 1, {0},
       kRed, kRed},
  };
  int firstId = 800;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    auto album = UseAlbum(c.cards, firstId);
    firstId += 100;
    ASSERT_TRUE(album);
    for (int k : c.owned) Albums().SaveCard(album->Cards()[static_cast<size_t>(k)]->CardId(), false);
    CorvaneKit::Share::ShareSheet::Clear();
    const size_t calls = server.CallCount();

    ASSERT_TRUE(ShareAlbum(c.operation, album, false));
    ASSERT_TRUE(testsupport::SettleRequests());
    ASSERT_EQ(server.CallCount(), calls + 1);
    auto* sent = dynamic_cast<const P::CUploadFile*>(server.Calls().back().message.get());
    ASSERT_NE(sent, nullptr);
    const std::vector<uint8_t> jpeg(sent->file().file_data().begin(), sent->file().file_data().end());
    ASSERT_TRUE(sharetest::IsJpeg(jpeg));
    const engine::PixelImage picture = sharetest::Decode(jpeg);
    ASSERT_EQ(picture.width, 1000);
    ASSERT_EQ(picture.height, 1400);
    for (int i = 1; i <= c.slots; ++i) {
      SCOPED_TRACE(i);
      std::vector<std::string> path = c.slotPath;
      path.back().replace(path.back().find("{0}"), 3, std::to_string(i));
      int x = 0, y = 0;
      ASSERT_TRUE(SlotCentre(c.layout, path, x, y));
      const int expected = i > c.cards ? c.beyond : c.owned.contains(i - 1) ? kGreen : c.missing;
      EXPECT_TRUE(sharetest::PixelNear(picture, x, y, expected));
    }
    ASSERT_EQ(CorvaneKit::Share::ShareSheet::Shared().size(), 1u);
    const auto& post = CorvaneKit::Share::ShareSheet::Shared()[0];
    EXPECT_NE(post.request.text.find("imgUrl=https%3A%2F%2Fcdn.test%2Falbums%2Fseason.jpg"), std::string::npos)
        << post.request.text;
    EXPECT_EQ(post.file, jpeg);
  }
}

}  // namespace
}  // namespace seasonalbumsharestest
