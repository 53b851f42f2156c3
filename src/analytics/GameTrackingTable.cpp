#include "analytics/GameTrackingTable.h"

#include <string>
#include <utility>

#include "analytics/BIManager.h"
#include "protocol/Protocol.h"

namespace CorvaneKit {
namespace {

struct Row {
  const char* name;
  const char* adjustEventToken;  // issued by the attribution service for this event
};

// In registration order: 26 game event types by their schema names, then
// four names that the heartbeat, social logins and the purchase flow send to
// the attribution service directly.
constexpr Row kRows[kGameTrackingRowCount] = {
    {"GAME_EVENT_FTE_CARD_PACK_HIGHLIGHT_BUY", "k3m9qa"},
    {"GAME_EVENT_FTE_CARD_MAIN_HIGHLIGHT_MAP", "p2x7vd"},
    {"GAME_EVENT_FTE_TAP_SHOP_TAB_BOOST", "t8c4nb"},
    {"GAME_EVENT_FTE_POP_BUY_BOOST_TUTORIAL", "w1h6ze"},
    {"GAME_EVENT_FTE_TAP_USE_CAKE", "r5j2mf"},
    {"GAME_EVENT_FTE_UNLOCK_MAP_START", "b9s3ug"},
    {"GAME_EVENT_FTE_UNLOCK_MAP_TAP_BOX", "e4l8yh"},
    {"GAME_EVENT_FTE_UNLOCK_MAP_HIGHLIGHT_BUILDING", "n7d1ci"},
    {"GAME_EVENT_FTE_UNLOCK_MAP_TAP_BUILDING", "g2q5oj"},
    {"GAME_EVENT_COMPLETE_TUTORIAL_16_1", "z6v9ak"},
    {"GAME_EVENT_POP_DOUBLE_PRICE_TUTORIAL", "c3f7tl"},
    {"GAME_EVENT_POP_INSTANT_COOK_TUTORIAL", "m8w2rm"},
    {"GAME_EVENT_COMPLETE_TUTORIAL_5_1", "h1y4pn"},
    {"GAME_EVENT_FTE_CARD_PACK_TAP_BUY", "u5b8eo"},
    {"GAME_EVENT_FTE_COMBO_END_8_1", "a9k3wp"},
    {"GAME_EVENT_FTE_POP_AUTO_USE_CANDY", "s4n6xq"},
    {"GAME_EVENT_FTE_TAP_OPEN_SHOP", "d7g1hr"},
    {"GAME_EVENT_FTE_TAP_TIER2_11_2", "j2t5bs"},
    {"GAME_EVENT_FTE_COMPLETE_LEVEL_20_1", "q6m9ct"},
    {"GAME_EVENT_FTE_COMPLETE_LEVEL_50_1", "x3r2du"},
    {"GAME_EVENT_FTE_COMPLETE_LEVEL_90_1", "f8z4gv"},
    {"GAME_EVENT_FTE_COMPLETE_LEVEL_120_1", "l1p7kw"},
    {"GAME_EVENT_FTE_COMPLETE_LEVEL_150_1", "o5e3nx"},
    {"GAME_EVENT_FTE_COMPLETE_LEVEL_200_1", "v9a6sy"},
    {"GAME_EVENT_FTE_COMPLETE_LEVEL_30_1", "y2u8fz"},
    {"GAME_EVENT_FTE_COMPLETE_LEVEL_40_1", "i7c1j0"},
    {"heart_beat", "hb4t7e"},
    {"social_login", "so9l2n"},
    {"purchase", "pu3c8h"},
    {"marketing_purchase_probability_most_likely", "mk5p1y"},
};

}  // namespace

void RegisterGameTrackingTable(BIManager& manager) {
  // The table belongs to the game-event schema: it is there once the schema is.
  Network::API::Protocol::BiEventRM9::descriptor();
  for (const Row& row : kRows) {
    ThirdPartyTrackingConfig config;
    config.eventName = row.name;
    config.enableAdjust = true;
    config.enableFirebase = true;
    config.enableFacebook = false;
    config.adjustEventToken = row.adjustEventToken;
    manager.AddThirdPartyTrackingConfig(row.name, std::move(config));
  }
}

}  // namespace CorvaneKit
