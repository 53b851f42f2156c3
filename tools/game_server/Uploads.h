#pragma once
// Shared pictures (CUploadFile): the server keeps each upload as a new file
// in its own upload folder and answers the address it is published under.
//
// The stored name is always the server's own: 32 random hex digits plus the
// extension of the file's kind; nothing of the request goes into a path. Only
// the picture kinds in kUploadKinds are taken, and no more than
// kMaxUploadBytes each. The folder is the settings' "uploadFolder", else
// "uploads" beside the database file; an in-memory database keeps none. The
// address is the settings' "uploadBaseUrl" (https only) plus the stored name.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "game_server/Settings.h"

namespace Loopback {

inline constexpr std::size_t kMaxUploadBytes = 4u << 20;
// The kinds taken, as the client names them (the usual extension, no dot).
inline constexpr std::array<std::string_view, 3> kUploadKinds = {"jpg", "jpeg", "png"};

// The folder uploads go to; empty when the settings keep none.
std::string UploadFolder(const Settings& settings);

// Whether a file of that kind and size is taken; the reason in `error` when not.
bool IsUploadTaken(std::string_view fileType, std::size_t size, std::string& error);

// Stores `data` of the kind `fileType` as a new file in `folder` (made when
// missing); the stored name, or none with the reason in `error` for a file
// that is not taken, no folder or a failed write.
std::optional<std::string> StoreUpload(const std::string& folder, std::string_view fileType, std::string_view data,
                                       std::string& error);

}  // namespace Loopback
