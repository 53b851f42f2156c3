#pragma once
// Sharing the game with friends: a newly opened restaurant, a gallery card,
// pictures rendered from share layouts (albums, the puzzle, the combo-master
// reward) and invitations. Every share is a link to the game's landing page
// on the API server with a title, a message, a button text and a picture.
// A fixed picture comes from the resources and is copied once into the local
// share folder; a rendered picture is drawn off screen (UISnapShotModel),
// uploaded to the game server and its address goes into the link. The share
// goes out through Messenger when it can take it, else the Facebook dialog
// when the Facebook app is installed, else the platform's share sheet.
// Sharing grants nothing. Main thread only; no frame step.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "account/share/UISnapShotModel.h"
#include "engine/Singleton.h"

// Protocol messages, declared at the top level (no schema package).
class SUploadFile;
namespace CorvaneKit::Network::API::Protocol {
using ::SUploadFile;
}  // namespace CorvaneKit::Network::API::Protocol

namespace Corvane {

class ShareModel : public Manager<ShareModel> {
 public:
  static constexpr std::string_view APP_NAME_KEY = "&key.NAME";
  static constexpr std::string_view kButtonTextKey = "&key.UI_button_playnow";
  // The setting that holds the social page id passed with Messenger shares.
  static constexpr std::string_view kSettingsPath = "Settings/ShareSettings";

  // A picture rendered from a share layout.
  struct RenderedShare {
    std::string layout;
    std::string pictureName;
    std::string urlName;       // "gallery_share" or "activity_share"
    std::string titleNameKey;
    std::string titleKey;      // localized, then ReplaceAppName
    std::string messageKey;
  };
  // The album shares, the puzzle and the combo master, by operation name
  // ("SharePuzzleWholeImage", "ShareThanksgiving", ...); null when unknown.
  static const RenderedShare* FindRenderedShare(std::string_view operation);
  // The combo-master share of the event resource folder `resFolder`.
  static RenderedShare ComboMasterShare(const std::string& resFolder);

  // The localized game name.
  std::string APP_NAME() const;
  // The lobby shows the invite button instead of the Facebook one while set.
  bool MainUIShowInvite = false;

  std::string ReplaceAppName(std::string text) const;
  // The local share picture folder (ends in "/"), created when missing.
  std::string GetLocalShareImageSavePath() const;
  bool LoadImageToLocalPath(const std::string& imageAssetPath, const std::string& imageName) const;
  bool CheckLoadImageToLocalPath(const std::string& imageAssetPath, const std::string& imagePath,
                                 const std::string& imageName) const;
  std::string CombineUrl(const std::string& urlName, const std::string& suffixName) const;
  std::string CombineImageUrl(const std::string& urlName, const std::string& suffixName) const;
  // Form-style URL encoding (a space becomes "+").
  static std::string EncodeQueryValue(std::string_view text);
  // The social page id setting (empty, logged, when it is missing).
  std::string SocialPageId() const;

  // Shares through the first channel that takes it; false when nothing went
  // out (a fixed picture that cannot be copied, or no share sheet).
  bool Share(const std::string& imageAssetPath, const std::string& imageName, const std::string& imagePath,
             const std::string& title, const std::string& des, const std::string& buttonText,
             const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId, bool fixedImage);
  // Uploads a rendered picture, then shares its link. Absent or empty bytes
  // stop with an error; nothing is sent.
  void UploadImageAndShare(const std::vector<uint8_t>* data, const std::string& imageName,
                           const std::string& imagePath, const std::string& linkUrlName,
                           const std::string& titleName, const std::string& title, const std::string& msg);
  void OnUploadImageSuccess(const CorvaneKit::Network::API::Protocol::SUploadFile& reply, const std::string& imageName,
                            const std::string& imagePath, const std::string& linkUrlName,
                            const std::string& titleName, const std::string& title, const std::string& msg);

  bool ShareRestaurant(int index);
  bool ShareGalleryCard(int cardId);
  bool SystemInvite();
  bool MessagerInvite();
  void ShareAchievement(const std::string&) {}

  // Renders `share` with its picture component T, filled by `fill` (absent:
  // the layout as designed), uploads it and shares it. False when no picture
  // came out of the snapshot.
  template <class T>
  bool ShareRenderedPicture(const RenderedShare& share, const std::function<void(T*)>& fill) {
    const std::string imagePath = GetLocalShareImageSavePath() + share.pictureName + ".jpg";
    engine::Ref<ShareModel> self(this);
    return UISnapShotModel::Instance()->SnapShot<T>(
        share.layout, imagePath, fill, [self, share, imagePath](const std::vector<uint8_t>& bytes) {
          if (self) self->UploadRenderedPicture(share, imagePath, bytes);
        });
  }

  // The rendered share of that name, drawn by T; false when it is unknown or no picture came out.
  template <class T>
  bool ShareNamedPicture(std::string_view name, const std::function<void(T*)>& fill) {
    const RenderedShare* share = FindRenderedShare(name);
    return share && ShareRenderedPicture<T>(*share, fill);
  }

  // The Halloween 2020 album picture, drawn by T and filled by `fill`; false
  // when no picture came out.
  template <class T>
  bool ShareHalloween2020(const std::function<void(T*)>& fill) {
    return ShareNamedPicture<T>("ShareHalloween2020", fill);
  }

  // The Easter 2020 album picture, drawn by T and filled by `fill` (absent:
  // the layout as designed); false when no picture came out.
  template <class T>
  bool ShareEaster2020(const std::function<void(T*)>& fill) {
    return ShareNamedPicture<T>("ShareEaster2020", fill);
  }

  // The Christmas 2020 album picture, drawn by T and filled by `fill`; false
  // when no picture came out.
  template <class T>
  bool ShareChristmas2020(const std::function<void(T*)>& fill) {
    return ShareNamedPicture<T>("ShareChristmas2020", fill);
  }

  // Installs this model where the new-restaurant window asks for its share.
  static void Install();

 private:
  void UploadRenderedPicture(const RenderedShare& share, const std::string& imagePath,
                             const std::vector<uint8_t>& bytes);
  std::string InviteTitle() const;
  std::string InviteLink() const;
};

}  // namespace Corvane
