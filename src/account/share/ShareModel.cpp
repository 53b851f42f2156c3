/*
 * Builds the links, texts and pictures of a share or invitation and offers them to the sharing
 * channels in turn. Shares with a fixed picture go straight to Share(), which first sees to a
 * local copy of it. Rendered pictures take a detour: the bytes are uploaded, and the server's
 * reply continues in OnUploadImageSuccess(), which builds the link and calls Share() without the
 * copy step. Invitations have their own pair of methods, Messenger first and the share sheet as
 * fallback. Install() has to run before the restaurant window and the ad rules reach the adapters
 * defined here.
 */
#include "account/share/ShareModel.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "account/share/ShareSeams.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "platform/share/ShareSheet.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "protocol/Protocol.h"
#include "sdk/NativeBridge.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "ui/WaitingController.h"
#include "world/windows/NewRestaurantSeams.h"

namespace Corvane {
namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Network::API::ErrorCode;

// The UTF-8 bytes of the full-width percent sign. ReplaceAppName accepts it before NAME just like
// the ASCII sign.
constexpr std::string_view kFullWidthPercent = "\xEF\xBC\x85";
constexpr const char* kCommonFolder = "Share/Common/";
// One name serves three places: the resource below kCommonFolder, the local copy
// "share_invite_1.jpg" and the picture on the resource server. Renaming it means renaming the
// files in the resources and on the server too.
constexpr const char* kInvitePicture = "share_invite_1";

std::string L(std::string_view key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// The search resumes behind the inserted text, so a replacement that itself contains `from` is not
// replaced again and the loop ends. `from` must not be empty, because an empty pattern matches at
// every position and the text would grow without end; the callers pass fixed tokens.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Writes the whole file beside its place and renames it there, so a copy
// that failed halfway is never taken for a good one later.
bool WriteWholeFile(const std::filesystem::path& target, const std::string& bytes) {
  std::filesystem::path temp = target;
  temp += ".part";
  {
    // The stream lives in its own block so that it is closed before the rename below; some
    // platforms refuse to rename a file that is still open. Truncating discards what an
    // interrupted earlier run left in the ".part" file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Small writes may sit in the stream's buffer, so a full disk can show up first here. Flushing
    // before the test lets that error be seen while the target is still untouched.
    if (out) out.flush();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, target, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

// The album, puzzle and event shares of rendered pictures.
const std::vector<std::pair<std::string_view, ShareModel::RenderedShare>>& RenderedTable() {
  using R = ShareModel::RenderedShare;
  // Built once on first use and constant afterwards, which is why FindRenderedShare can hand out
  // pointers into it. Each row follows the field order of RenderedShare: layout, picture name,
  // landing page, name key, title key, message key. All six are strings, so two swapped values
  // would still compile.
  static const std::vector<std::pair<std::string_view, R>> table{{
      // The picture name is "share_" and the completed picture of the record.
      {"SharePuzzleWholeImage", R{"UI/GalleryPuzzle/GalleryPuzzleShare", "share_", "gallery_share",
                                  "&key.UI_share_gallery_complete_title", "&key.UI_social_share_gallery_complete_title",
                                  "&key.UI_social_share_gallery_complete_msg"}},
      {"ShareThanksgiving", R{"UI/GalleryActivity/Thanksgiving/ThanksgivingShare", "share_thanks_giving_1",
                              "activity_share", "&key.UI_thanks_giving_title", "&key.UI_social_share_thanks_giving_title",
                              "&key.UI_social_share_thanks_giving_msg"}},
      {"ShareSpringFestival", R{"UI/GalleryActivity/SpringFestival/GallerySpringFestivalShare",
                                "share_spring_festival_1", "activity_share", "&key.UI_Spring_2020_title",
                                "&key.UI_social_share_Spring_title", "&key.UI_social_share_Spring_msg"}},
      {"ShareSpringPicnic", R{"UI/GalleryActivity/SpringPicnic/GalleryGallerySpringPicnicShare", "share_spring_picnic_1",
                              "activity_share", "&key.UI_social_share_SpringPicnic_title",
                              "&key.UI_social_share_SpringPicnic_title", "&key.UI_social_share_SpringPicnic_msg"}},
      {"ShareValentinesDay", R{"UI/GalleryActivity/ValentinesDay/GalleryGalleryValentinesDayShare",
                               "share_valentines_day_1", "activity_share", "&key.GalleryActivityName_Valentine_2020",
                               "&key.UI_social_share_Valentine_title", "&key.UI_social_share_Valentine_msg"}},
      {"ShareBeachParty", R{"UI/GalleryActivity/BeachParty/GalleryGalleryBeachPartyShare", "share_beach_party_1",
                            "activity_share", "&key.UI_social_share_BeachParty_title",
                            "&key.UI_social_share_BeachParty_title", "&key.UI_social_share_BeachParty_msg"}},
      {"ShareChildrensDay", R{"UI/GalleryActivity/ChildrensDay/GalleryChildrensDayShare", "share_childrens_day_1",
                              "activity_share", "&key.UI_social_share_ChildrensDay_title",
                              "&key.UI_social_share_ChildrensDay_title", "&key.UI_social_share_ChildrensDay_msg"}},
      {"ShareCircusFectival", R{"UI/GalleryActivity/CircusFestival/GalleryCircusFestivalShare",
                                "share_circus_festival_1", "activity_share", "&key.UI_social_share_CircusFestival_title",
                                "&key.UI_social_share_CircusFestival_title", "&key.UI_social_share_CircusFestival_msg"}},
      {"ShareXmas", R{"UI/GalleryActivity/Xmas/XmasShare", "share_xmas_1", "activity_share", "&key.UI_xmas_title",
                      "&key.UI_social_share_xmas_title", "&key.UI_social_share_xmas_msg"}},
      {"ShareXmas2", R{"UI/GalleryActivity/Xmas/XmasShare2", "share_xmas_2", "activity_share", "&key.UI_xmas_title",
                       "&key.UI_social_share_xmas_title", "&key.UI_social_share_xmas_msg"}},
      {"ShareEaster2020", R{"UI/GalleryActivity/Easter2020/GalleryEaster2020Share", "share_easter2020",
                            "activity_share", "&key.UI_Easter_2020_gallery_title",
                            "&key.UI_social_share_Easter_2020_title", "&key.UI_social_share_Easter_2020_msg"}},
      {"ShareHalloween2020", R{"UI/GalleryActivity/Halloween2020/GalleryHalloween2020Share", "share_halloween2020",
                               "activity_share", "&key.UI_Halloween_2020_gallery_title",
                               "&key.UI_social_share_Halloween_2020_title", "&key.UI_social_share_Halloween_2020_msg"}},
      {"ShareHalloween2021", R{"UI/GalleryActivity/Halloween2021/GalleryHalloween2021Share", "share_halloween2021",
                               "activity_share", "&key.UI_Halloween_2021_gallery_title",
                               "&key.UI_social_share_Halloween_2021_title", "&key.UI_social_share_Halloween_2021_msg"}},
      {"ShareEaster2021", R{"UI/GalleryActivity/Easter2021/GalleryEaster2021Share", "ShareEaster2021", "activity_share",
                            "&key.UI_social_share_Easter2021_title", "&key.UI_social_share_Easter2021_title",
                            "&key.UI_social_share_Easter2021_msg"}},
      {"ShareChristmas2020", R{"UI/GalleryActivity/Christmas2020/GalleryChristmas2020Share", "share_christmas2020",
                               "activity_share", "&key.UI_Christmas_2020_gallery_title",
                               "&key.UI_social_share_Christmas_2020_title", "&key.UI_social_share_Christmas_2020_msg"}},
      {"ShareChristmas2021", R{"UI/GalleryActivity/Christmas2021/GalleryChristmas2021Share", "share_christmas2021",
                               "activity_share", "&key.UI_Christmas_2021_gallery_title",
                               "&key.UI_social_share_Christmas_2021_title", "&key.UI_social_share_Christmas_2021_msg"}},
      {"ShareEaster2022", R{"UI/GalleryActivity/Easter2022/GalleryEaster2022Share", "share_easter2022",
                            "activity_share", "&key.UI_Easter_2022_gallery_title",
                            "&key.UI_social_share_Easter_2022_title", "&key.UI_social_share_Easter_2022_msg"}},
      {"ShareWestern", R{"UI/GalleryActivity/Western/GalleryWesternShare", "ShareWestern", "activity_share",
                         "&key.UI_social_share_Western_title", "&key.UI_social_share_Western_title",
                         "&key.UI_social_share_Western_msg"}},
      {"SharePirate", R{"UI/GalleryActivity/Pirate/GalleryGalleryPirateShare", "SharePirate", "activity_share",
                        "&key.UI_social_share_WeighAnchor_title", "&key.UI_social_share_WeighAnchor_title",
                        "&key.UI_social_share_WeighAnchor_msg"}},
      {"ShareValentinesDay2021", R{"UI/GalleryActivity/ValentinesDay2021/GalleryValentinesDay2021Share",
                                   "ShareValentinesDay2021", "activity_share", "&key.UI_social_share_Valentine_title",
                                   "&key.UI_social_share_Valentine_title", "&key.UI_social_share_Valentine_msg"}},
      {"ShareOcean2021", R{"UI/GalleryActivity/Ocean2021/GalleryOcean2021Share", "ShareOcean2021", "activity_share",
                           "&key.UI_social_share_Ocean2021_title", "&key.UI_social_share_Ocean2021_title",
                           "&key.UI_social_share_Ocean2021_msg"}},
      {"ShareSpace2021", R{"UI/GalleryActivity/Space2021/GallerySpace2021Share", "ShareSpace2021", "activity_share",
                           "&key.UI_social_share_Space2021_title", "&key.UI_social_share_Space2021_title",
                           "&key.UI_social_share_Space2021_msg"}},
      // The layout follows the event's resource folder (ComboMasterShare).
      {"ShareComboMaster", R{"", "share_combo_master_1", "activity_share", "&key.UI_combomaster_title",
                             "&key.UI_social_share_combo_master_title", "&key.UI_social_share_combo_master_msg"}},
  }};
  return table;
}

// The ad rules' one-shot interstitial skip.
class GameAdRules final : public IShareAdRules {
 public:
  // ShareModel reaches the ad logic through this adapter, by way of ShareServices.
  void SetSpecialOrder() override { AdLogicManager::Instance()->specialOrder(true); }
};

// The new-restaurant window's share.
class RestaurantShare final : public INewRestaurantShare {
 public:
  // The window's interface returns nothing, so the success flag of the model's method is dropped
  // here.
  void ShareRestaurant(int mapId) override { ShareModel::Instance()->ShareRestaurant(mapId); }
};

}  // namespace

// A linear search for an exact match, case and spelling included, so callers have to use the names
// just as the table writes them. The result points into the static table and must not be freed.
const ShareModel::RenderedShare* ShareModel::FindRenderedShare(std::string_view operation) {
  if (operation.empty()) return nullptr;
  for (const auto& [name, share] : RenderedTable())
    if (name == operation) return &share;
  return nullptr;
}

// Works on a copy, so the shared row keeps its empty layout. A resFolder of "Event1" gives
// "UI/Event1/ComboMasterShare". The lookup result is dereferenced unchecked: the
// "ShareComboMaster" row has to stay in the table under that name.
ShareModel::RenderedShare ShareModel::ComboMasterShare(const std::string& resFolder) {
  RenderedShare share = *FindRenderedShare("ShareComboMaster");
  share.layout = "UI/" + resFolder + "/ComboMasterShare";
  return share;
}

std::string ShareModel::APP_NAME() const { return L(APP_NAME_KEY); }

// Texts without the token return early and cost no lookup of the game name. The two passes do not
// disturb each other, since the bytes of the full-width sign contain no ASCII "%". With the name
// "Diner", "Play %NAME!" becomes "Play Diner!".
std::string ShareModel::ReplaceAppName(std::string text) const {
  if (text.find("%NAME") == std::string::npos && text.find(std::string(kFullWidthPercent) + "NAME") == std::string::npos)
    return text;
  const std::string name = APP_NAME();
  ReplaceAll(text, "%NAME", name);
  ReplaceAll(text, std::string(kFullWidthPercent) + "NAME", name);
  return text;
}

// Callers append the file name directly, so the trailing slash is part of the contract.
std::string ShareModel::GetLocalShareImageSavePath() const {
  // The app's cache folder on this platform: "Cache" in its data folder.
  const std::filesystem::path folder = engine::Application::PersistentDataPath() / "Cache" / "ShareImages";
  std::error_code ec;
  // The error_code form reports failure without throwing, and a folder that already exists is no
  // error. After a failure the path is still returned, and the trouble surfaces when a picture is
  // written there.
  std::filesystem::create_directories(folder, ec);
  if (ec) engine::Debug::LogError("ShareModel: cannot create " + folder.string() + ": " + ec.message());
  return folder.string() + "/";
}

// Copies a picture from the resources to the share folder byte for byte. It is loaded as a
// TextAsset because that exposes the raw file content; nothing is decoded or re-encoded. The
// target is always the share folder plus imageName plus ".jpg".
bool ShareModel::LoadImageToLocalPath(const std::string& imageAssetPath, const std::string& imageName) const {
  engine::Debug::Log("LoadImageToLocalPath---------->imageAssetPath=" + imageAssetPath + imageName);
  auto asset = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::TextAsset>(
      imageAssetPath + imageName);
  // A missing asset, one without content and one of zero length are treated alike, so no empty
  // picture file is created that a later existence check would accept.
  if (!asset || !asset->text || asset->text->empty()) {
    engine::Debug::LogError("Load share image fail : " + imageName);
    return false;
  }
  const std::filesystem::path target = GetLocalShareImageSavePath() + imageName + ".jpg";
  if (!WriteWholeFile(target, *asset->text)) {
    engine::Debug::LogError("ShareModel: cannot write " + target.string());
    return false;
  }
  return true;
}

// imagePath has to be the very path LoadImageToLocalPath writes to, that is
// GetLocalShareImageSavePath() + imageName + ".jpg". With another path the existence test would
// look at one file and the copy would create a different one.
bool ShareModel::CheckLoadImageToLocalPath(const std::string& imageAssetPath, const std::string& imagePath,
                                           const std::string& imageName) const {
  std::error_code ec;
  // Existence alone decides; the content is not compared with the resource. A picture that changes
  // in the resources therefore needs a new name to reach devices that already hold a copy. An
  // error while testing counts as missing and leads to a new copy.
  if (std::filesystem::is_regular_file(imagePath, ec)) return true;
  return LoadImageToLocalPath(imageAssetPath, imageName);
}

// The suffix is appended as it stands, so its values must already be encoded. "share" with
// "map=map7" and the locale "en" gives "/landing_page/share?locale=en&map=map7" behind the API
// server address.
std::string ShareModel::CombineUrl(const std::string& urlName, const std::string& suffixName) const {
  return ConfigurationController::Instance().APIServerURL() + "/landing_page/" + urlName +
         "?locale=" + LocalizationManager::Instance().GetCurrentLocale() + "&" + suffixName;
}

// No slash is put before "share/", so the resource server address has to end in one, unlike the
// API address in CombineUrl. "map7" with "share_level_7" gives "share/map7/share_level_7.jpg"
// behind it.
std::string ShareModel::CombineImageUrl(const std::string& urlName, const std::string& suffixName) const {
  return ConfigurationController::Instance().ResServerURL() + "share/" + urlName + "/" + suffixName + ".jpg";
}

// Encodes a single value, not a whole query: "&" and "=" are escaped too, so a title containing
// them cannot start a new parameter. It works on bytes, which turns a multi-byte UTF-8 character
// into several escapes: "é" is C3 A9 and becomes "%C3%A9".
std::string ShareModel::EncodeQueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The worst case is three output characters for each input byte, so the string does not have to
  // grow during the loop.
  out.reserve(text.size() * 3);
  // The loop variable is unsigned on purpose. With a signed char, bytes from 0x80 up would be
  // negative and the shift below would index outside kHex.
  for (unsigned char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '.' || c == '!' || c == '*' || c == '(' || c == ')';
    if (plain) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // The high half of the byte comes first: "&" is 0x26, which gives 2, then 6, so "%26".
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

// The settings are loaded on each call, not cached. A missing file, a document that is not an
// object, an absent key and a value of another type all end at the same warning, and the share
// goes on without a page id.
std::string ShareModel::SocialPageId() const {
  auto settings = engine::Resources::LoadJson(kSettingsPath);
  if (settings && settings->is_object()) {
    auto it = settings->find("socialPageId");
    // The type is tested before get(), which would throw on a number or an object.
    if (it != settings->end() && it->is_string()) return it->get<std::string>();
  }
  engine::Debug::LogWarning("ShareModel: no socialPageId in " + std::string(kSettingsPath) + "; shared without one");
  return {};
}

bool ShareModel::Share(const std::string& imageAssetPath, const std::string& imageName, const std::string& imagePath,
                       const std::string& title, const std::string& des, const std::string& buttonText,
                       const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId,
                       bool fixedImage) {
  // The sheet needs a file on disk, so a fixed picture is secured before anything else. With
  // fixedImage false, imagePath is passed on unchecked and imageAssetPath matters just for the
  // log. Stopping here leaves the ad rules untouched.
  if (fixedImage && !CheckLoadImageToLocalPath(imageAssetPath, imagePath, imageName)) return false;
  engine::Debug::Log("Share :  \n" + imageAssetPath + "\n" + imageName + "\n" + imagePath + "\n" + title + "\n" + des +
                     "\n" + buttonText + "\n" + linkUrl + "\n" + imageUrl + "\n" + pageId + "\n" +
                     (fixedImage ? "True" : "False"));
  // The player leaves for another app; coming back shows no interstitial.
  ShareServices::AdRules().SetSpecialOrder();
  IShareFacebook& facebook = ShareServices::Facebook();
  // The first channel that returns true ends the chain. Messenger gets the picture by its web
  // address, while the sheet at the end gets the local file.
  if (facebook.MessangerShare(linkUrl, imageUrl, pageId, title, des, buttonText)) return true;
  // The feed dialog receives the link alone; title, message and picture are left empty. Without
  // the Facebook app this step is skipped.
  if (CorvaneKit::CorvaneNativeBridge::IsFacebookInstalled() && facebook.FeedShare(linkUrl, "", "", "", "", "")) return true;
  // The sheet has no link field here, so the link travels as the last line of the message.
  return CorvaneKit::Share::ShareSheet::Share({title, title, des + "\r\n" + linkUrl, imagePath});
}

// Starts the upload and returns without waiting for a result; the share itself happens in the
// success callback. The bytes are copied into the request, so the caller's buffer need not outlive
// this call.
void ShareModel::UploadImageAndShare(const std::vector<uint8_t>* data, const std::string& imageName,
                                     const std::string& imagePath, const std::string& linkUrlName,
                                     const std::string& titleName, const std::string& title, const std::string& msg) {
  if (!data || data->empty()) {
    engine::Debug::LogError(imagePath + " data cannot be null");
    return;
  }
  // Opened after the check for empty data, so the early return leaves no window behind. From here
  // on both callbacks have to close it, whatever the outcome.
  WaitingManager::Instance()->OpenWindow(30, 0);
  P::CUploadFile request;
  request.mutable_file()->set_file_type("jpg");
  request.mutable_file()->set_file_data(std::string(data->begin(), data->end()));
  engine::Ref<ShareModel> self(this);
  APIManager::Instance()->Send<P::CUploadFile, P::SUploadFile>(
      request,
      [self, imageName, imagePath, linkUrlName, titleName, title, msg](const P::SUploadFile& reply) {
        WaitingManager::Instance()->CloseWindow();
        engine::Debug::Log("Upload image success : " + imagePath + ", imageUrl : " + reply.file_rul());
        if (self) self->OnUploadImageSuccess(reply, imageName, imagePath, linkUrlName, titleName, title, msg);
      },
      [imagePath](ErrorCode code, const std::string& text, const P::SUploadFile*) {
        WaitingManager::Instance()->CloseWindow();
        engine::Debug::LogError("Upload image failed " + imagePath + " " + P::EnumValueText(code) + " " + text);
      });
}

void ShareModel::OnUploadImageSuccess(const P::SUploadFile& reply, const std::string& imageName,
                                      const std::string& imagePath, const std::string& linkUrlName,
                                      const std::string& titleName, const std::string& title, const std::string& msg) {
  const std::string& imageUrl = reply.file_rul();
  // The link goes out to other players: only a secure address is shared.
  if (!imageUrl.starts_with("https://")) {
    engine::Debug::LogError("Upload image " + imagePath + ": the server answered no https address; nothing is shared");
    return;
  }
  std::string suffix = "name=" + EncodeQueryValue(titleName) + "&imgUrl=" + EncodeQueryValue(imageUrl);
  // An empty title or message is left out of the link altogether, though Share() below still
  // receives both.
  if (!title.empty()) suffix += "&title=" + EncodeQueryValue(title);
  if (!msg.empty()) suffix += "&msg=" + EncodeQueryValue(msg);
  // The asset path is empty and fixedImage is false because a rendered picture has no counterpart
  // in the resources to copy from.
  Share("", imageName, imagePath, title, msg, L(kButtonTextKey), CombineUrl(linkUrlName, suffix), imageUrl,
        SocialPageId(), false);
}

// Turns the table's keys into texts in the current language at the time of sharing. The title
// alone has the game name filled in; a "%NAME" in a message or in the name text would go out
// literally.
void ShareModel::UploadRenderedPicture(const RenderedShare& share, const std::string& imagePath,
                                       const std::vector<uint8_t>& bytes) {
  UploadImageAndShare(&bytes, share.pictureName, imagePath, share.urlName, L(share.titleNameKey),
                      ReplaceAppName(L(share.titleKey)), L(share.messageKey));
}

// The map id shapes every part of the share. For index 7 in world 2 the picture is
// "Share/World2/share_level_7", the local copy is "share_level_7.jpg", the link carries "map=map7"
// and the web picture lies in the "map7" folder. Both the resource and the server have to follow
// this naming.
bool ShareModel::ShareRestaurant(int index) {
  const std::string id = std::to_string(index);
  const std::string folder = "Share/World" + std::to_string(CommonUtils::GetWorldIdByMapId(index)) + "/";
  const std::string name = "share_level_" + id;
  return Share(folder, name, GetLocalShareImageSavePath() + name + ".jpg",
               ReplaceAppName(L("&key.UI_share_unlock_restaurant_title")), L("&key.UI_share_unlock_restaurant_msg"),
               L(kButtonTextKey), CombineUrl("share", "map=map" + id), CombineImageUrl("map" + id, name),
               SocialPageId(), true);
}

// Every card shares the same picture, so a single local copy serves them all; the card id appears
// in the link alone.
bool ShareModel::ShareGalleryCard(int cardId) {
  const std::string name = "share_Gallery_1";
  return Share(kCommonFolder, name, GetLocalShareImageSavePath() + name + ".jpg",
               ReplaceAppName(L("&key.UI_social_share_gallery_title")), L("&key.UI_social_share_gallery_msg"),
               L(kButtonTextKey), CombineUrl("gallery_share", "id=" + std::to_string(cardId)),
               CombineImageUrl("gallery_share", name), SocialPageId(), true);
}

// The reward is formatted into the text first and the game name is filled in afterwards. Without a
// global configuration the title is still built, with the number 0.
std::string ShareModel::InviteTitle() const {
  int reward = 0;
  if (const auto& global = GameConfigManager::Instance()->GlobalConfig) reward = global->InviteRewardDiamond();
  else engine::Debug::LogWarning("ShareModel: no global configuration; the invitation names no reward");
  return ReplaceAppName(
      LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_social_invite_share_title",
                                                                   std::to_string(reward)));
}

// The invite code is the player id in decimal: id 42 gives "invite_code=42". Before a save is
// loaded the link is still made, with the code 0.
std::string ShareModel::InviteLink() const {
  using CorvaneKit::Storage::StorageCommon;
  using CorvaneKit::Storage::StorageManager;
  const StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>();
  if (!common) engine::Debug::LogWarning("ShareModel: no save loaded; the invitation carries player id 0");
  return CombineUrl("invite", "invite_code=" + std::to_string(common ? common->PlayerId() : 0));
}

// Follows the order of Share(): secure the picture, set the ad rule, then open the sheet. A
// picture that cannot be provided ends the invitation before the ad rule is set.
bool ShareModel::SystemInvite() {
  const std::string imagePath = GetLocalShareImageSavePath() + kInvitePicture + ".jpg";
  if (!CheckLoadImageToLocalPath(kCommonFolder, imagePath, kInvitePicture)) return false;
  ShareServices::AdRules().SetSpecialOrder();
  const std::string title = InviteTitle();
  return CorvaneKit::Share::ShareSheet::Share(
      {title, title, L("&key.UI_social_invite_share_msg") + "\r\n" + InviteLink(), imagePath});
}

// Messenger takes the picture by its web address, so no local copy is needed for this attempt.
// When Messenger declines, SystemInvite() makes the copy and builds the title and link again.
bool ShareModel::MessagerInvite() {
  if (ShareServices::Facebook().MessangerShare(InviteLink(), CombineImageUrl("invite", kInvitePicture),
                                               SocialPageId(), InviteTitle(), L("&key.UI_social_invite_share_msg"),
                                               L(kButtonTextKey)))
    return true;
  return SystemInvite();
}

// The adapters are handed over by address, so they are static and live until the program ends.
// Calling this again passes the same two objects.
void ShareModel::Install() {
  static RestaurantShare restaurant;
  NewRestaurantServices::SetShare(&restaurant);
  // A share or an invite leaves for another app: the ad rules skip the next interstitial.
  static GameAdRules adRules;
  ShareServices::SetAdRules(&adRules);
}

}  // namespace Corvane
