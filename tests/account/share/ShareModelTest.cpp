// Sharing: texts and links, the channel cascade (Messenger, the Facebook
// dialog, the share sheet), fixed pictures copied once, invitations, and a
// rendered layout uploaded to a loopback game server and shared with its
// link, texts and picture.
#include "engine/BuildPaths.h"
#include "account/share/ShareModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/share/SharePictureFixture.h"
#include "account/share/ShareSeams.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocaleConfigManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/share/ShareSheet.h"
#include "protocol/Protocol.h"
#include "sdk/NativeBridge.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "support/engine/WorldTest.h"
#include "support/game/LevelBoot.h"
#include "support/game/LoopbackApiServer.h"
#include "support/game/SettleRequests.h"
#include "ui/WaitingController.h"
#include "world/windows/NewRestaurantSeams.h"

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using Corvane::LocalizationManager;
using Corvane::ShareModel;
using CorvaneKit::Share::ShareSheet;
using testsupport::ApiCall;
using testsupport::ApiReply;
using namespace sharetest;

// What the Facebook service was asked, and how it answers.
struct RecordingFacebook : Corvane::IShareFacebook {
  // One Messenger call's arguments, in the order of the call's parameters. The recorder fills it
  // by position, so a reordered field would silently swap texts.
  struct Messenger {
    std::string link, image, page, title, subTitle, button;
  };
  // False by default: Messenger refuses and the share moves on to the next channel. A test sets it
  // to true to end the cascade at Messenger.
  bool messengerAnswer = false;
  std::vector<Messenger> messenger;
  std::vector<std::string> feedLinks;
  // The call is recorded even when it is refused, which lets tests read the link, the picture
  // address and the texts without Messenger taking the share.
  bool MessangerShare(const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId,
                      const std::string& title, const std::string& subTitle, const std::string& buttonText) override {
    messenger.push_back({linkUrl, imageUrl, pageId, title, subTitle, buttonText});
    return messengerAnswer;
  }
  bool FeedShare(const std::string& link, const std::string& name, const std::string& caption,
                 const std::string& description, const std::string& picture, const std::string& media) override {
    // The dialog is to receive the link and nothing else. The check sits in the fake, so it holds
    // for any test that reaches this channel.
    EXPECT_TRUE(name.empty() && caption.empty() && description.empty() && picture.empty() && media.empty());
    feedLinks.push_back(link);
    return true;
  }
};

// Counts the notices to the ad rules. The tests expect one per share that goes out, whichever
// channel takes it, and none when the picture is missing.
struct CountingAdRules : Corvane::IShareAdRules {
  int specialOrders = 0;
  void SetSpecialOrder() override { ++specialOrders; }
};

class ShareModelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    testsupport::UseApiServer(server);
    // The level services have to be booted before the global config is copied below, because the
    // copy dereferences the config that is loaded by then.
    testsupport::BootLevelServices(0);
    Corvane::Config::LocaleConfigManager::Instance()->InitConfigs();
    Corvane::ShareServices::SetFacebook(&facebook);
    Corvane::ShareServices::SetAdRules(&adRules);
    // The config is replaced by a changed copy and not edited in place, so its other values stay
    // as loaded.
    auto global =
        std::make_shared<Corvane::Config::GlobalConfig>(*Corvane::GameConfigManager::Instance()->GlobalConfig);
    // This is the 25 that the invitation's title must name.
    global->InviteRewardDiamond = 25;
    Corvane::GameConfigManager::Instance()->GlobalConfig = global;
    // 2^53 + 1, the first whole number a double can't hold. If the id passed through a double on
    // its way into the invitation link, it would end in 992 instead of 993.
    CorvaneKit::Storage::StorageManager::Instance()->GetStorage<CorvaneKit::Storage::StorageCommon>().PlayerId =
        9007199254740993ull;
  }
  void TearDown() override {
    // The services must let go of the members before the base class takes the world down.
    Corvane::ShareServices::SetFacebook(nullptr);
    Corvane::ShareServices::SetAdRules(nullptr);
    WorldTest::TearDown();
  }
  static ShareModel& M() { return *ShareModel::Instance(); }
  static std::string Api() { return ConfigurationController::Instance().APIServerURL(); }
  static std::string Res() { return ConfigurationController::Instance().ResServerURL(); }
  static std::string L(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }
  // Hands tokens to the account manager directly. No login request is sent, so the server's call
  // count holds nothing but the uploads.
  static void LogIn() {
    P::SLogin login;
    login.set_token("token");
    login.set_refresh_token("refresh");
    login.set_expire(3'600'000);
    CorvaneKit::Account::AccountManager::Instance()->AdoptTokens(login);
  }
  // Sets the answer that decides, once Messenger has refused, between the Facebook app's dialog
  // and the share sheet.
  static void FacebookInstalled(bool installed) {
    CorvaneKit::AndroidNative::SetHasActivity(true);
    CorvaneKit::AndroidNative::SetAnswer("isFacebookInstalled", installed);
  }
  testsupport::LoopbackApiServer server{"share-secret"};
  RecordingFacebook facebook;
  CountingAdRules adRules;
};

TEST_F(ShareModelTest, AppNameIsReplacedInBothPercentForms) {
  const std::string name = M().APP_NAME();
  // With an empty name the replacement would look like a plain deletion, and the cases below would
  // prove little.
  ASSERT_FALSE(name.empty());
  // The bytes EF BC 85 are the full-width percent sign in UTF-8; the escape ends at "N", which is
  // no hex digit. Both forms may occur in one text, and every occurrence is replaced. The cut-off
  // "%NAM" stays as it is.
  const struct {
    std::string in, out;
  } cases[] = {
      {"Play %NAME now", "Play " + name + " now"},
      {"\xEF\xBC\x85NAME and %NAME and %NAME", name + " and " + name + " and " + name},
      {"no name here", "no name here"},
      {"%NAM", "%NAM"},
  };
  for (const auto& c : cases) EXPECT_EQ(M().ReplaceAppName(c.in), c.out) << c.in;
}

TEST_F(ShareModelTest, LinksAndPictureAddresses) {
  // A language other than the default shows that the link follows the current one. The locale
  // comes first in the query and the caller's part after it.
  ASSERT_TRUE(LocalizationManager::Instance().SetCurrentLocale("fr"));
  EXPECT_EQ(M().CombineUrl("share", "map=map5"), Api() + "/landing_page/share?locale=fr&map=map5");
  EXPECT_EQ(M().CombineImageUrl("map5", "share_level_5"), Res() + "share/map5/share_level_5.jpg");
  const struct {
    // Form encoding: a space becomes "+", and other reserved characters become % with upper-case
    // hex digits. Text is encoded byte by byte, so é, which is C3 A9 in UTF-8, gives two groups.
    // The marks -_.!*() pass unchanged.
    std::string in, out;
  } encoded[] = {
      {"Hello world", "Hello+world"},
      {"a&b=c?d/e", "a%26b%3Dc%3Fd%2Fe"},
      {"caf\xC3\xA9", "caf%C3%A9"},
      {"safe-_.!*()", "safe-_.!*()"},
      {"https://x.test/p.jpg", "https%3A%2F%2Fx.test%2Fp.jpg"},
  };
  for (const auto& e : encoded) EXPECT_EQ(ShareModel::EncodeQueryValue(e.in), e.out) << e.in;
}

TEST_F(ShareModelTest, TheShareTakesTheFirstChannelThatWorks) {
  const std::string picture = M().GetLocalShareImageSavePath() + "p.jpg";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the share reads it.
  std::ofstream(picture) << "picture";
  struct Case {
    const char* name;
    bool messenger, facebookApp;
    // How often each channel must be reached. Messenger is asked first in every case, so its count
    // is 1 even when it refuses; the dialog and the sheet exclude each other.
    int messengerCalls, feedCalls, sheetShares;
  };
  const Case cases[] = {
      {"Messenger takes it", true, true, 1, 0, 0},
      {"the Facebook app's dialog", false, true, 1, 1, 0},
      {"the share sheet", false, false, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This also resets messengerAnswer, so the case's answer has to be set after it.
    facebook = {};
    facebook.messengerAnswer = c.messenger;
    adRules.specialOrders = 0;
    // The sheet's record is kept outside the fixture and would otherwise carry over from case to
    // case.
    ShareSheet::Clear();
    FacebookInstalled(c.facebookApp);
    EXPECT_TRUE(M().Share("", "p", picture, "Title", "Description", "Play", "https://l.test/x", "https://i.test/p.jpg",
                          "123", false));
    EXPECT_EQ(adRules.specialOrders, 1);
    // The entry is read by index right below, so a wrong count must stop the test here.
    ASSERT_EQ(static_cast<int>(facebook.messenger.size()), c.messengerCalls);
    const auto& m = facebook.messenger[0];
    EXPECT_EQ(m.link, "https://l.test/x");
    EXPECT_EQ(m.image, "https://i.test/p.jpg");
    EXPECT_EQ(m.page, "123");
    EXPECT_EQ(m.title, "Title");
    EXPECT_EQ(m.subTitle, "Description");
    EXPECT_EQ(m.button, "Play");
    EXPECT_EQ(static_cast<int>(facebook.feedLinks.size()), c.feedCalls);
    if (c.feedCalls) {
      EXPECT_EQ(facebook.feedLinks[0], "https://l.test/x");
    }
    ASSERT_EQ(static_cast<int>(ShareSheet::Shared().size()), c.sheetShares);
    if (c.sheetShares) {
      const auto& sheet = ShareSheet::Shared()[0];
      EXPECT_EQ(sheet.request.title, "Title");
      EXPECT_EQ(sheet.request.subject, "Title");
      // The sheet has no field for the link, so it is joined to the description with a line break,
      // \r\n.
      EXPECT_EQ(sheet.request.text, "Description\r\nhttps://l.test/x");
      EXPECT_EQ(sheet.request.filePath, picture);
      // The file's content as the sheet saw it, not just its path.
      EXPECT_EQ(sheet.file, std::vector<uint8_t>({'p', 'i', 'c', 't', 'u', 'r', 'e'}));
    }
  }
}

TEST_F(ShareModelTest, AFixedPictureIsCopiedOnceAndReused) {
  // The resource is stored as .bytes, while the copy handed to the share sheet is named .jpg.
  WriteResource("Share/Common/share_Gallery_1.bytes", "first copy");
  ASSERT_TRUE(M().ShareGalleryCard(42));
  const std::string local = M().GetLocalShareImageSavePath() + "share_Gallery_1.jpg";
  ASSERT_EQ(ShareSheet::Shared().size(), 1u);
  const auto& sheet = ShareSheet::Shared()[0];
  EXPECT_EQ(sheet.request.filePath, local);
  EXPECT_EQ(sheet.request.title, M().ReplaceAppName(L("&key.UI_social_share_gallery_title")));
  EXPECT_EQ(sheet.request.text, L("&key.UI_social_share_gallery_msg") + "\r\n" + Api() +
                                    "/landing_page/gallery_share?locale=en&id=42");
  ASSERT_EQ(facebook.messenger.size(), 1u);
  // Messenger gets the picture's address on the resource server, while the sheet gets the local
  // copy.
  EXPECT_EQ(facebook.messenger[0].image, Res() + "share/gallery_share/share_Gallery_1.jpg");
  EXPECT_EQ(facebook.messenger[0].page, M().SocialPageId());
  EXPECT_EQ(facebook.messenger[0].button, L("&key.UI_button_playnow"));
  EXPECT_FALSE(M().SocialPageId().empty());

  // The resource changes under the same name. The second share still carries the first copy's
  // bytes, so an existing local file is used as it is and not refreshed.
  WriteResource("Share/Common/share_Gallery_1.bytes", "second copy");
  ASSERT_TRUE(M().ShareGalleryCard(43));
  EXPECT_EQ(ShareSheet::Shared()[1].file, std::vector<uint8_t>({'f', 'i', 'r', 's', 't', ' ', 'c', 'o', 'p', 'y'}));
}

TEST_F(ShareModelTest, TheRestaurantShareUsesItsWorldFolderAndAMissingPictureSharesNothing) {
  const int world = CommonUtils::GetWorldIdByMapId(5);
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  // Captures the log for this one call. The handler is taken out again before the checks.
  engine::Debug::SetHandler(log);
  EXPECT_FALSE(M().ShareRestaurant(5));
  engine::Debug::SetHandler(nullptr);
  EXPECT_TRUE(log->Contains("Load share image fail : share_level_5"));
  EXPECT_TRUE(ShareSheet::Shared().empty());
  EXPECT_TRUE(facebook.messenger.empty());
  // The picture is looked for before any channel is tried, so a missing one does not count as a
  // share for the ad rules either.
  EXPECT_EQ(adRules.specialOrders, 0);

  WriteResource("Share/World" + std::to_string(world) + "/share_level_5.bytes", "restaurant");
  ShareModel::Install();  // the new-restaurant window's share goes here
  Corvane::NewRestaurantServices::Share().ShareRestaurant(5);
  // Detaches the model from the window's share service, so that later tests do not share through
  // it.
  Corvane::NewRestaurantServices::SetShare(nullptr);
  ASSERT_EQ(facebook.messenger.size(), 1u);
  EXPECT_EQ(facebook.messenger[0].link, Api() + "/landing_page/share?locale=en&map=map5");
  EXPECT_EQ(facebook.messenger[0].image, Res() + "share/map5/share_level_5.jpg");
  EXPECT_EQ(facebook.messenger[0].title, M().ReplaceAppName(L("&key.UI_share_unlock_restaurant_title")));
  // The line above compares with the same text lookup and would also pass if the key came back
  // untranslated. The literal proves that a real English text with the name filled in comes out.
  EXPECT_EQ(facebook.messenger[0].title, "A new restaurant opened in " + M().APP_NAME() + "!");
}

TEST_F(ShareModelTest, InvitationsNameTheRewardAndFallBackToTheShareSheet) {
  // The invitation code is the player id from the setup, with all its digits.
  const std::string link = Api() + "/landing_page/invite?locale=en&invite_code=9007199254740993";
  const auto empty = engine::Application::PersistentDataPath() / "no-resources";
  std::filesystem::create_directories(empty);
  // Pointing the resources at an empty folder hides the shipped invitation picture. The real
  // folder must be set again before the rest of the test.
  engine::Resources::SetBuiltInRoot(empty);
  EXPECT_FALSE(M().MessagerInvite()) << "no invitation picture: nothing is shared";
  EXPECT_TRUE(ShareSheet::Shared().empty());
  engine::Resources::SetBuiltInRoot(build_paths::ResourcesDir());

  WriteResource("Share/Common/share_invite_1.bytes", "invite");
  // Starts a fresh record, so that entry 0 belongs to the invitation below.
  facebook = {};
  ASSERT_TRUE(M().MessagerInvite());
  ASSERT_EQ(facebook.messenger.size(), 1u);
  EXPECT_EQ(facebook.messenger[0].link, link);
  EXPECT_EQ(facebook.messenger[0].image, Res() + "share/invite/share_invite_1.jpg");
  const std::string title = facebook.messenger[0].title;
  EXPECT_EQ(title, "Play " + M().APP_NAME() + " with me and get 25 gems!");
  ASSERT_EQ(ShareSheet::Shared().size(), 1u);
  const auto& sheet = ShareSheet::Shared()[0];
  EXPECT_EQ(sheet.request.title, title);
  EXPECT_EQ(sheet.request.subject, title);
  EXPECT_EQ(sheet.request.text, L("&key.UI_social_invite_share_msg") + "\r\n" + link);
  EXPECT_EQ(sheet.file, std::vector<uint8_t>({'i', 'n', 'v', 'i', 't', 'e'}));
  // Two invitations were tried so far, and the one without a picture did not count.
  EXPECT_EQ(adRules.specialOrders, 1);

  facebook.messengerAnswer = true;
  ASSERT_TRUE(M().MessagerInvite());
  // The second invitation adds nothing to the sheet, so the one entry is still the first
  // invitation's.
  EXPECT_EQ(ShareSheet::Shared().size(), 1u) << "Messenger took it";
}

// A layout rendered, uploaded and shared: the server receives the picture,
// and the share carries the link built from the uploaded address, the texts
// and the picture, which decodes to the layout.
TEST_F(ShareModelTest, ARenderedLayoutIsUploadedAndSharedAsItsPicture) {
  // The upload goes to the server as a request of a logged-in player.
  LogIn();
  WritePictureLayout();
  // With Messenger refusing by default and no Facebook app, the share ends at the sheet, where the
  // picture file can be compared.
  FacebookInstalled(false);
  // The space in the address is there on purpose: the link must carry it as "abc+1.jpg".
  const std::string address = "https://cdn.test/share/abc 1.jpg";
  server.On("CUploadFile", [&](const ApiCall&) {
    P::SUploadFile reply;
    reply.set_file_rul(address);
    return ApiReply::With(reply);
  });
  // In order: the layout to render, the picture's file name, the page name in the link, and the
  // text keys for name, title and message.
  const ShareModel::RenderedShare share{kPictureLayout, "share_test_1", "activity_share", "&key.NAME",
                                        "&key.UI_social_share_gallery_complete_title",
                                        "&key.UI_social_share_gallery_complete_msg"};
  // The callback runs on the layout's painter before the picture is taken. It paints white, which
  // the check for 0xFFFFFF looks for in the uploaded picture.
  ASSERT_TRUE(M().ShareRenderedPicture<StripPainter>(
      share, [](StripPainter* p) { p->Paint(engine::Color(1, 1, 1)); }));
  // The call above returns before the server has answered. The share itself happens when the
  // upload's reply is handled, so nothing can be checked earlier.
  ASSERT_TRUE(testsupport::SettleRequests());

  ASSERT_EQ(server.CallCount(), 1u);
  auto* sent = dynamic_cast<const P::CUploadFile*>(server.Calls()[0].message.get());
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->file().file_type(), "jpg");
  const std::vector<uint8_t> uploaded(sent->file().file_data().begin(), sent->file().file_data().end());
  ExpectPicture(Decode(uploaded), 0xFFFFFF);

  const std::string title = M().ReplaceAppName(L("&key.UI_social_share_gallery_complete_title"));
  const std::string msg = L("&key.UI_social_share_gallery_complete_msg");
  // The parts come in a fixed order: locale, name, imgUrl, title, msg. Each value is encoded on
  // its own, so an "&" in a text can't start a new part.
  const std::string link = Api() + "/landing_page/activity_share?locale=en&name=" +
                           ShareModel::EncodeQueryValue(M().APP_NAME()) +
                           "&imgUrl=https%3A%2F%2Fcdn.test%2Fshare%2Fabc+1.jpg&title=" +
                           ShareModel::EncodeQueryValue(title) + "&msg=" + ShareModel::EncodeQueryValue(msg);
  ASSERT_EQ(facebook.messenger.size(), 1u);
  EXPECT_EQ(facebook.messenger[0].link, link);
  // Messenger gets the address exactly as the server gave it; the encoded form belongs to the
  // link.
  EXPECT_EQ(facebook.messenger[0].image, address);
  ASSERT_EQ(ShareSheet::Shared().size(), 1u);
  const auto& sheet = ShareSheet::Shared()[0];
  EXPECT_EQ(sheet.request.title, title);
  EXPECT_EQ(sheet.request.text, msg + "\r\n" + link);
  EXPECT_EQ(sheet.request.filePath, M().GetLocalShareImageSavePath() + "share_test_1.jpg");
  // The shared file and the upload are the same bytes, so the picture is encoded once and used for
  // both.
  EXPECT_EQ(sheet.file, uploaded);
  // The waiting window must be gone once the share is done.
  EXPECT_FALSE(Corvane::WaitingManager::Instance()->IsOpening());
}

TEST_F(ShareModelTest, EmptyTextsLeaveTheirLinkPartsOut) {
  FacebookInstalled(false);
  P::SUploadFile reply;
  reply.set_file_rul("https://cdn.test/a.jpg");
  // Calls the upload's reply handler directly, so neither a login nor a request is needed. With an
  // empty title and message the link ends after imgUrl, without a bare "&title=" or "&msg=".
  M().OnUploadImageSuccess(reply, "n", M().GetLocalShareImageSavePath() + "n.jpg", "gallery_share", "Name", "", "");
  ASSERT_EQ(facebook.messenger.size(), 1u);
  EXPECT_EQ(facebook.messenger[0].link,
            Api() + "/landing_page/gallery_share?locale=en&name=Name&imgUrl=https%3A%2F%2Fcdn.test%2Fa.jpg");
}

// The uploaded address is passed on to other players only when it is https.
TEST_F(ShareModelTest, AnUploadAnsweredWithoutHttpsSharesNothing) {
  FacebookInstalled(false);
  // The last address starts like https but lacks the colon, so a loose match on the scheme's
  // letters would let it through. The records are not cleared between addresses because they must
  // stay empty throughout.
  for (const char* address : {"http://cdn.test/a.jpg", "", "javascript:alert(1)", "HTTPS//cdn.test/a.jpg"}) {
    P::SUploadFile reply;
    reply.set_file_rul(address);
    M().OnUploadImageSuccess(reply, "n", M().GetLocalShareImageSavePath() + "n.jpg", "gallery_share", "Name", "", "");
    EXPECT_TRUE(facebook.messenger.empty()) << address;
    EXPECT_TRUE(ShareSheet::Shared().empty()) << address;
  }
}

TEST_F(ShareModelTest, AFailedOrEmptyUploadSharesNothing) {
  LogIn();
  server.On("CUploadFile", [](const ApiCall&) { return ApiReply::Error(6, "disk full"); });
  const std::vector<uint8_t> bytes{1, 2, 3};
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  engine::Debug::SetHandler(log);
  // A null pointer and an empty vector are both turned away before a request is made; the third
  // call has bytes and does reach the server.
  M().UploadImageAndShare(nullptr, "n", "/tmp/n.jpg", "gallery_share", "Name", "T", "M");
  const std::vector<uint8_t> none;
  M().UploadImageAndShare(&none, "n", "/tmp/n.jpg", "gallery_share", "Name", "T", "M");
  EXPECT_TRUE(log->Contains("/tmp/n.jpg data cannot be null"));
  M().UploadImageAndShare(&bytes, "n", "/tmp/n.jpg", "gallery_share", "Name", "T", "M");
  // The handler must stay in place until the reply has been handled, since that is when the
  // failure is logged.
  ASSERT_TRUE(testsupport::SettleRequests());
  engine::Debug::SetHandler(nullptr);
  EXPECT_EQ(server.CallCount(), 1u) << "absent bytes send nothing";
  // The error code in its text form, not the schema's value name.
  EXPECT_TRUE(log->Contains("Upload image failed /tmp/n.jpg HttpError disk full"));
  EXPECT_FALSE(log->Contains("HTTP_ERROR"));
  EXPECT_TRUE(facebook.messenger.empty());
  EXPECT_TRUE(ShareSheet::Shared().empty());
  // A failed upload must close the waiting window too, or the player would be stuck behind it.
  EXPECT_FALSE(Corvane::WaitingManager::Instance()->IsOpening());
}

TEST_F(ShareModelTest, TheShippedFixedPicturesAreJpegs) {
  for (const char* path : {"Share/Common/share_invite_1", "Share/Common/share_Gallery_1",
                           "Share/World1/share_level_1", "Share/World1/share_level_2"}) {
    SCOPED_TRACE(path);
    // Loads the pictures the game itself ships, by a path without an extension.
    auto asset = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::TextAsset>(path);
    ASSERT_TRUE(asset && asset->text);
    const std::vector<uint8_t> bytes(asset->text->begin(), asset->text->end());
    // The resources are shared under a .jpg name, so their content has to be JPEG. The decode
    // below also catches a file with a good header and broken data.
    EXPECT_TRUE(IsJpeg(bytes));
    EXPECT_FALSE(Decode(bytes).Empty());
  }
}

TEST_F(ShareModelTest, RenderedSharesAreKnownByName) {
  // The lookup gives a pointer, and null for an unknown name, so callers have to check it before
  // use.
  const auto* puzzle = ShareModel::FindRenderedShare("SharePuzzleWholeImage");
  ASSERT_TRUE(puzzle);
  EXPECT_EQ(puzzle->urlName, "gallery_share");
  const auto* halloween = ShareModel::FindRenderedShare("ShareHalloween2021");
  ASSERT_TRUE(halloween);
  EXPECT_EQ(halloween->layout, "UI/GalleryActivity/Halloween2021/GalleryHalloween2021Share");
  EXPECT_EQ(halloween->urlName, "activity_share");
  EXPECT_FALSE(ShareModel::FindRenderedShare("ShareNothing"));
  // This description is built from the activity's name, which becomes the folder in the layout
  // path: "ComboMaster2" gives "UI/ComboMaster2/ComboMasterShare".
  EXPECT_EQ(ShareModel::ComboMasterShare("ComboMaster2").layout, "UI/ComboMaster2/ComboMasterShare");
}

}  // namespace
