#pragma once
// What the two phases of the Christmas event report: event operations (type
// 16 for snow, 17 for bell; the phase model's id; round = the Christmas
// records in the save), card item changes and the reasons the models pass
// with their own snowflake and bell changes. Main thread only.
#include <string>

#include "activity/seasonal/SeasonalFunnelBI.h"

namespace Corvane {

// The event's own type (22), which the album funnel events name.
inline constexpr int kXmasActivityType = 22;
inline constexpr const char* kXmasActivityTypeName = "OPS_EVENT_TYPE_XMAS";

class XmasSnowActivityModel;
class XmasBellActivityModel;
class XmasSnowActivityBI;

// What both phases report, each under its own event type and its own model's
// id, card count and album, with the round of the Christmas records; the
// funnel steps come from SeasonalFunnelBI, a phase adds only its own events.
template <class Model, int EventType>
class XmasPhaseActivityBI : public SeasonalFunnelBI<XmasSnowActivityBI, Model, EventType> {
 public:
  // The album funnel events: the event's type name, and "own"/"miss" of the
  // phase's own album (empty without it).
  static void OpenGallery();
  static void ViewCards();
  static void ShareGallery();
  static void GalleryCards(int gameEventType);

  static void SaveCard(int cardId, bool isReward);
};

class XmasSnowActivityBI : public XmasPhaseActivityBI<XmasSnowActivityModel, 16> {
 public:
  static int RoundCount();
  static void Completed();
  static void ClickPlay(const std::string& data2);
};

class XmasBellActivityBI : public XmasPhaseActivityBI<XmasBellActivityModel, 17> {
 public:
  static void PopLevelEntry(const std::string& data1, bool isAuto);
  static void ClickPlay(const std::string& data1);
  static void ClickNoticePlay();
  static void PopFinalReward();
};

// The album's card router: reports a new card of the Xmas key through the
// phase whose album has its puzzle type (none: nothing is sent); false for
// other keys.
bool RouteXmasCard(const std::string& cardActivityType, int puzzleType, int cardId, bool isReward);

}  // namespace Corvane
