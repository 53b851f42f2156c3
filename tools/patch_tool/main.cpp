// patch_tool genkey --public FILE --private FILE
// patch_tool sign --key PRIVATE_FILE --in PAYLOAD_JSON --out PATCH_FILE
// patch_tool verify --public PUBLIC_FILE --in PATCH_FILE
//
// Keys are written as Base64 of their 32 raw bytes; the public key's text is
// what the game's setting "Patch_Public_Key" (Settings/PatchSettings) holds.
// The private key file is created readable by its owner only and never printed.
#include <sys/stat.h>

#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "assets/PatchSignature.h"

namespace {

using CorvaneKit::Asset::PatchSignature;

// Binary mode keeps the bytes as they are, which matters because a signature covers exact bytes.
// An empty file gives an empty string; no value means that it could not be opened.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool WriteFile(const std::string& path, const std::string& data, bool ownerOnly) {
  if (ownerOnly) {
    // A file's mode is set when it is created; one that already exists would keep its old, perhaps
    // wider, permissions when opened again.
    std::remove(path.c_str());
    // The stream asks for mode 0666, and masking out 077 leaves 0600. The mask belongs to the
    // whole process, so it is put back as soon as the file is open.
    const mode_t old = umask(077);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    umask(old);
    out << data;
    return static_cast<bool>(out);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << data;
  return static_cast<bool>(out);
}

// genkey ends its key files with a newline, which is not part of the Base64 text. Only the end is
// trimmed; leading spaces stay.
std::string Trim(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

// Returns the exit status, so main can end with "return Usage()".
int Usage() {
  std::cerr << "usage: patch_tool genkey --public FILE --private FILE\n"
               "       patch_tool sign --key PRIVATE_FILE --in PAYLOAD_JSON --out PATCH_FILE\n"
               "       patch_tool verify --public PUBLIC_FILE --in PATCH_FILE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The program name, the command and pairs of option and value always make an even count: a full
  // "sign" line has 8.
  if (argc < 2 || argc % 2 != 0) return Usage();
  const std::string command = argv[1];
  std::map<std::string, std::string> args;
  // Names are not checked here: an unknown option is ignored, and a repeated one keeps its last
  // value.
  for (int i = 2; i + 1 < argc; i += 2) args[argv[i]] = argv[i + 1];
  // A missing option reads as empty, so the commands test for both at once.
  auto arg = [&args](const std::string& name) { return args.contains(name) ? args[name] : std::string(); };

  if (command == "genkey") {
    if (arg("--public").empty() || arg("--private").empty()) return Usage();
    auto pair = PatchSignature::GenerateKeyPair();
    if (!pair) {
      std::cerr << "patch_tool: key generation failed\n";
      return 1;
    }
    // The private key goes first; if that fails, || skips the public file and leaves it untouched.
    if (!WriteFile(arg("--private"), pair->privateKeyBase64 + "\n", true) ||
        !WriteFile(arg("--public"), pair->publicKeyBase64 + "\n", false)) {
      std::cerr << "patch_tool: cannot write the key files\n";
      return 1;
    }
    std::cout << "patch_tool: public key " << pair->publicKeyBase64 << "\n";
    return 0;
  }
  if (command == "sign") {
    if (arg("--key").empty() || arg("--in").empty() || arg("--out").empty()) return Usage();
    auto key = ReadFile(arg("--key"));
    auto payload = ReadFile(arg("--in"));
    if (!key || !payload) {
      std::cerr << "patch_tool: cannot read the key or the payload\n";
      return 1;
    }
    // With exceptions off, bad JSON comes back as a discarded value, tested first below.
    nlohmann::json json = nlohmann::json::parse(*payload, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("changes") || !json["changes"].is_array()) {
      std::cerr << "patch_tool: the payload must be a JSON object with a \"changes\" array\n";
      return 1;
    }
    // The parsed document only serves the check; the bytes as read are what gets signed, so
    // spacing and key order stay the author's.
    auto signedFile = PatchSignature::Sign(*payload, Trim(*key));
    if (!signedFile) {
      std::cerr << "patch_tool: the key is not a valid private key\n";
      return 1;
    }
    if (!WriteFile(arg("--out"), *signedFile, false)) {
      std::cerr << "patch_tool: cannot write " << arg("--out") << "\n";
      return 1;
    }
    std::cout << "patch_tool: signed " << arg("--out") << "\n";
    return 0;
  }
  if (command == "verify") {
    if (arg("--public").empty() || arg("--in").empty()) return Usage();
    auto key = ReadFile(arg("--public"));
    auto file = ReadFile(arg("--in"));
    if (!key || !file) {
      std::cerr << "patch_tool: cannot read the key or the patch\n";
      return 1;
    }
    const bool ok = PatchSignature::Verify(*file, Trim(*key));
    std::cout << "patch_tool: " << (ok ? "verified" : "does not verify") << "\n";
    // Scripts can go by the status: 0 verified, 1 not verified or unreadable, 2 wrong usage.
    return ok ? 0 : 1;
  }
  // Reached only by an unknown command, since each branch above returns.
  return Usage();
}
