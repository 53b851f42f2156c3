/*
 * Turns the text of a mail file into store entries, all or nothing: the first bad entry ends the
 * parse with a reason and no list. LoadMails only reads the file and puts its path before that
 * reason.
 */
#include "game_server/Mails.h"

#include <google/protobuf/util/json_util.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

#include "protocol/mail.proto.h"

namespace Loopback {

namespace P = CorvaneKit::Network::API::Protocol;

std::optional<std::vector<Store::MailEntry>> ParseMails(std::string_view jsonText, std::string& error) {
  // With exceptions turned off, broken text gives a discarded value, which the next test catches
  // before it looks for the key.
  const auto root = nlohmann::json::parse(jsonText, nullptr, false);
  if (root.is_discarded() || !root.is_object() || !root.contains("mails") || !root["mails"].is_array()) {
    error = "the mail file is not an object with a \"mails\" list";
    return std::nullopt;
  }
  std::vector<Store::MailEntry> list;
  std::set<std::string> ids;
  int index = 0;
  for (const auto& item : root["mails"]) {
    // Positions in error texts count from 0, so the first entry is "mail 0".
    const std::string where = "mail " + std::to_string(index++);
    if (!item.is_object()) {
      error = where + " is not an object";
      return std::nullopt;
    }
    P::Mail mail;
    // Protobuf's own JSON reader checks names and types; with its default options an unknown field
    // is an error.
    const auto status = google::protobuf::util::JsonStringToMessage(item.dump(), &mail);
    if (!status.ok()) {
      error = where + ": " + std::string(status.message());
      return std::nullopt;
    }
    if (mail.mail_id().empty()) {
      error = where + ": \"mailId\" is missing";
      return std::nullopt;
    }
    if (!ids.insert(mail.mail_id()).second) {
      error = where + ": \"mailId\" " + mail.mail_id() + " is listed twice";
      return std::nullopt;
    }
    // The id, player and expiry are copied out beside the whole mail, which is kept in protobuf's
    // binary form.
    list.push_back({mail.mail_id(), mail.player_id(), mail.expire(), mail.SerializeAsString()});
  }
  return list;
}

std::optional<std::vector<Store::MailEntry>> LoadMails(const std::string& path, std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    error = "cannot read mail file " + path;
    return std::nullopt;
  }
  std::ostringstream text;
  text << file.rdbuf();
  auto list = ParseMails(text.str(), error);
  if (!list) error = path + ": " + error;
  return list;
}

}  // namespace Loopback
