#pragma once
// The server's announcements: at every loading run the list is fetched, the
// first announcement whose targeting rules match this player becomes the
// current one and its picture is downloaded. The lobby's pop-up checks open
// "Common/NewEvent" when GetOpenState() is true and the picture is held.
// After a pop the picture is dropped; the cool-down counts from the moment
// the window closed. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace engine {
class Texture;
}
// Protocol messages, declared at the top level (no schema package).
class Announcement;
class SListAnnouncements;
namespace CorvaneKit::Network::API::Protocol {
using ::Announcement;
using ::SListAnnouncements;
}  // namespace CorvaneKit::Network::API::Protocol

class NewEventModel : public Manager<NewEventModel> {
 public:
  using Announcement = CorvaneKit::Network::API::Protocol::Announcement;

  NewEventModel();
  ~NewEventModel() override;

  // The current announcement, or none.
  std::shared_ptr<Announcement> Data;
  // Its downloaded picture, or none.
  std::shared_ptr<engine::Texture> wwwImage;
  // Server time (Unix ms) when the window last closed; 0 at start. The
  // cool-down compares it with server time, so both sides use one clock.
  int64_t LastPopWindowTime = 0;
  // A picture download is running.
  bool OmLoadImage = false;

  // Sends CListAnnouncements and picks the first announcement that may pop.
  void GetUpdateInfo();
  // Whether the current announcement may pop now.
  bool GetOpenState();
  // Downloads the current announcement's picture (does nothing while one is
  // held or a download runs).
  engine::Routine LoadImage();
  // The free text in the current language.
  std::string GetCustomizeMsg() const;

  // The reply to CListAnnouncements (also the tests' way in).
  void OnAnnouncements(const CorvaneKit::Network::API::Protocol::SListAnnouncements& reply);
  // The window went: remembers the time and drops the picture.
  void OnWindowClosed();

  // Whether `condition` (the player_condition JSON text) matches this player;
  // an empty text matches everybody. Text that cannot be evaluated does not
  // match (logged).
  static bool MatchesPlayer(const std::string& condition);
};
