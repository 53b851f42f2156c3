/*
 * Keeps the built-in opponent names as a constant table and hands callers a separate, changeable
 * copy of it by reference. Callers may erase from the copy while the constant table stays intact,
 * which is what makes a refill possible. The first Players() call registers the refill hook before
 * it returns the list, so no caller can have changed the list before the hook exists.
 * DisplayName() works on one entry alone and touches neither list.
 */
#include "config/OpponentNames.h"

#include "engine/EveryReset.h"

namespace Corvane {

namespace {

// Built on the first call and const from then on, because each refill copies from it. An entry
// must have no spaces around its separator: DisplayName() cuts right behind it and trims nothing.
const std::vector<std::string>& Table() {
  static const std::vector<std::string> table{
      "female,Ada Ashford",     "female,Bella Holt",    "female,Clara Orwin",   "female,Daisy van Vance",
      "female,Edith Ellery",    "female,Fiona Lowry",   "female,Greta Stroud",  "female,Hazel Brook",
      "female,Iris van Ingram", "female,Jade Pryce",    "female,Kira Whitlow",  "female,Lena Fenwick",
      "female,Mira Marsh",      "female,Nora Thorne",   "female,Olive Carver",  "female,Pia Jasper",
      "female,Rosa Quill",      "female,Sara Yardley",  "female,Tessa Garland", "female,Una Norcott",
      "female,Vera Upton",      "female,Wendy Dunmore", "female,Yara Kestrel",  "female,Zoe Redfern",
      "female,Alma Ashford",    "female,Bea Holt",      "female,Cora Orwin",    "female,Dora Vance",
      "female,Elsa Ellery",     "female,Faye Lowry",    "female,Gina Stroud",   "female,Holly Brook",
      "female,Ines Ingram",     "female,Joy Pryce",     "female,Lara Whitlow",  "female,Maya Fenwick",
      "female,Ada Norcott",     "female,Bella Upton",   "female,Clara Dunmore", "female,Daisy Kestrel",
      "female,Edith Redfern",   "female,Fiona Ashford", "female,Greta Holt",    "female,Hazel Orwin",
      "female,Iris Vance",      "female,Jade Ellery",   "female,Kira Lowry",    "female,Lena Stroud",
      "female,Mira Brook",      "female,Nora Ingram",   "female,Olive Pryce",   "female,Pia Whitlow",
      "female,Rosa Fenwick",    "female,Sara Marsh",    "female,Tessa Thorne",  "female,Una Carver",
      "female,Vera Jasper",     "female,Wendy Quill",   "female,Yara Yardley",  "female,Zoe Garland",
      "female,Alma Norcott",    "female,Bea Upton",     "female,Cora Dunmore",  "female,Dora Kestrel",
      "female,Elsa Redfern",    "female,Faye Ashford",  "female,Gina Holt",     "female,Holly Orwin",
      "female,Ines Vance",      "female,Joy Ellery",    "female,Lara Lowry",    "female,Maya Stroud",
      "male,Aaron Ashford",     "male,Basil Holt",      "male,Carl Orwin",      "male,Dario van Vance",
      "male,Evan Ellery",       "male,Felix Lowry",     "male,Gus Stroud",      "male,Hugo Brook",
      "male,Ivan van Ingram",   "male,Jonas Pryce",     "male,Kurt Whitlow",    "male,Leo Fenwick",
      "male,Milo Marsh",        "male,Nils van Thorne", "male,Oscar Carver",    "male,Paul Jasper",
      "male,Quinn Quill",       "male,Rafe Yardley",    "male,Sam Garland",     "male,Theo Norcott",
      "male,Umar Upton",        "male,Victor Dunmore",  "male,Wes Kestrel",     "male,Xavier Redfern",
      "male,Yuri Ashford",      "male,Zack Holt",       "male,Abel Orwin",      "male,Bruno Vance",
      "male,Cyrus Ellery",      "male,Dean Lowry",      "male,Emil Stroud",     "male,Frank Brook",
      "male,Glen Ingram",       "male,Hank Pryce",      "male,Igor Whitlow",    "male,Jack Fenwick",
      "male,Karl Marsh",        "male,Lars Thorne",     "male,Mats Carver",     "male,Ned Jasper",
      "male,Otto Quill",        "male,Pete Yardley",    "male,Aaron Holt",      "male,Basil Orwin",
      "male,Carl Vance",        "male,Dario Ellery",    "male,Evan Lowry",      "male,Felix Stroud",
      "male,Gus Brook",         "male,Hugo Ingram",     "male,Ivan Pryce",      "male,Jonas Whitlow",
      "male,Kurt Fenwick",      "male,Leo Marsh",       "male,Milo Thorne",     "male,Nils Carver",
      "male,Oscar Jasper",      "male,Paul Quill",      "male,Quinn Yardley",   "male,Rafe Garland",
      "male,Sam Norcott",       "male,Theo Upton",      "male,Umar Dunmore",    "male,Victor Kestrel",
      "male,Wes Redfern",       "male,Xavier Ashford",  "male,Yuri Holt",       "male,Zack Orwin",
      "male,Abel Vance",        "male,Bruno Ellery",    "male,Cyrus Lowry",     "male,Dean Stroud",
      "male,Emil Brook",        "male,Frank Ingram",    "male,Glen Pryce",      "male,Hank Whitlow",
      "male,Igor Fenwick",      "male,Jack Marsh",      "male,Karl Thorne",     "male,Lars Carver",
      "male,Mats Jasper",       "male,Ned Quill",       "male,Otto Yardley",    "male,Pete Garland",
      "male,Aaron Orwin",
  };
  return table;
}

// The working copy, filled from Table() on first use. A refill assigns into this same vector, so a
// reference to the list stays valid across a reset, while iterators and references to its elements
// do not.
std::vector<std::string>& Shared() {
  static std::vector<std::string> players = Table();
  return players;
}

}  // namespace

// The static initialiser runs once per process however often this is called, so the hook is
// registered a single time. The comma expression discards the result of the registration and gives
// the bool its value.
std::vector<std::string>& OpponentNames::Players() {
  // A fresh world starts from the whole table.
  static const bool hooked [[maybe_unused]] = (engine::AddEveryResetHook([] { Shared() = Table(); }), true);
  return Shared();
}

// Returns an owned string, so the result may outlive the text that `entry` views. An entry that
// ends in its separator gives an empty name, because substr may start exactly at the end.
std::string OpponentNames::DisplayName(std::string_view entry) {
  const std::size_t split = entry.find(playerSplit);
  if (split == std::string_view::npos) return std::string(entry);
  // A second separator would end the name: "a,b,c" has split 1 and next 3, so substr(2, 1) gives
  // "b". In "male,Dario van Vance" split is 4 and there is no second one, so everything from
  // position 5 is taken.
  const std::size_t next = entry.find(playerSplit, split + 1);
  return std::string(
      entry.substr(split + 1, next == std::string_view::npos ? std::string_view::npos : next - split - 1));
}

}  // namespace Corvane
