#pragma once
// One side (golden or free) of a reward-track row as its event's model
// decodes it, once: what the claim gives and what the track cell draws.

namespace Corvane {

struct TrackRewardSide {
  // A token is only booked when claimed; nothing is an unknown reward.
  enum Kind { kNone, kCard, kItem, kChest, kToken } kind = kNone;
  int id = 0;     // the reward id as the row writes it
  int count = 0;  // the row's count
  int chest = 0;  // a chest's id; 0 for the other kinds
};

}  // namespace Corvane
