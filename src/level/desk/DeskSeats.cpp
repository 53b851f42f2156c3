/*
 * Keeps the desk's seats in the order they were added and marks each as free or occupied. Picking
 * a seat marks it occupied in the same step, so two picks cannot return the same seat until it is
 * freed by name or by freeing them all.
 */
#include "level/desk/DeskSeats.h"

#include <algorithm>

namespace Corvane {

void DeskSeats::Add(const std::string& name, engine::Transform* node) {
  if (Find(name)) return;
  seats_.push_back({name, node, false});
}

// The result points into the seat list, so it holds only until the next Add or Clear.
const DeskSeats::Seat* DeskSeats::Find(const std::string& name) const {
  auto it = std::find_if(seats_.begin(), seats_.end(), [&](const Seat& s) { return s.name == name; });
  return it == seats_.end() ? nullptr : &*it;
}

engine::Transform* DeskSeats::GetEmptySeat(std::mt19937& random, int fixedIndex) {
  if (fixedIndex > 0) {
    if (fixedIndex > static_cast<int>(seats_.size())) return nullptr;
    Seat& seat = seats_[static_cast<size_t>(fixedIndex - 1)];
    if (seat.occupied) return nullptr;
    seat.occupied = true;
    return seat.node;
  }
  std::vector<Seat*> free;
  for (Seat& seat : seats_)
    if (!seat.occupied) free.push_back(&seat);
  if (free.empty()) return nullptr;
  // The upper bound is n - 1 (exclusive), not n: the last free seat in seat
  // order is picked only when it is the only one left. This is intended.
  const int n = static_cast<int>(free.size());
  int r = 0;
  // Both bounds of the distribution are inclusive: with 4 free seats r is 0, 1 or 2. With one or
  // two free seats r stays 0 and the generator does not advance.
  if (n > 2) r = std::uniform_int_distribution<int>(0, n - 2)(random);
  free[static_cast<size_t>(r)]->occupied = true;
  return free[static_cast<size_t>(r)]->node;
}

int DeskSeats::GetEmptySeatCount(int fixedIndex) const {
  const int free = static_cast<int>(std::count_if(seats_.begin(), seats_.end(), [](const Seat& s) { return !s.occupied; }));
  if (fixedIndex > 0 && free < static_cast<int>(seats_.size())) return 0;
  return free;
}

void DeskSeats::ResetSeatByName(const std::string& name) {
  for (Seat& seat : seats_)
    if (seat.name == name) seat.occupied = false;
}

void DeskSeats::FreeAll() {
  for (Seat& seat : seats_) seat.occupied = false;
}

}  // namespace Corvane
