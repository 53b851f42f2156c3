#pragma once
// The mail the server keeps for players (CListMail, CClaimMail), as a person
// or a test writes it in the mail file:
//
//   {"mails": [
//     {"mailId": "welcome-1", "playerId": "0", "mailType": "NORMAL",
//      "mailInfo": {"title": "Welcome", "message": "A gift for you"},
//      "rewards": [{"rewardType": "Diamond", "rewardValue": 50}],
//      "expire": "1900000000000", "isPop": false, "link": "https://example.org/survey"}
//   ]}
//
// Each entry is a Mail in the protocol's JSON form. "playerId" names the
// player it is for; "0" (or none) sends it to every player. The file is
// re-read on every mail request and replaces the stored list; claims stay
// recorded, so each player claims a mail once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game_server/Store.h"

namespace Loopback {

// The file's mails in order; no value with the reason in `error` when the
// text is not such a list (an unknown key, a wrong type, an entry without id,
// an id listed twice).
std::optional<std::vector<Store::MailEntry>> ParseMails(std::string_view jsonText, std::string& error);
std::optional<std::vector<Store::MailEntry>> LoadMails(const std::string& path, std::string& error);

}  // namespace Loopback
