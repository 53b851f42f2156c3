#pragma once
// The desk's four seats: seat node name -> (node, occupied), kept in seat
// order (seat 1 to seat 4). Customers take a seat when they sit down and free
// it when they leave. Main thread only.
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace Corvane {

class DeskSeats {
 public:
  struct Seat {
    std::string name;
    engine::Transform* node = nullptr;
    bool occupied = false;
  };

  void Clear() { seats_.clear(); }
  // Appends a free seat; a name already listed is ignored.
  void Add(const std::string& name, engine::Transform* node);

  // Picks and occupies a seat. With `fixedIndex` > 0 only that 1-based seat
  // is tried. Otherwise r is drawn with 0 <= r < n - 1 over the n free seats
  // (0 when n = 1): the last free seat is taken only when it is the only one.
  // Null when no seat fits.
  engine::Transform* GetEmptySeat(std::mt19937& random, int fixedIndex);
  // Free seats; 0 while a fixed seat is set and any seat is occupied.
  int GetEmptySeatCount(int fixedIndex) const;
  // Frees the seat of that name; an unknown name does nothing.
  void ResetSeatByName(const std::string& name);
  void FreeAll();

  const std::vector<Seat>& Seats() const { return seats_; }
  const Seat* Find(const std::string& name) const;

 private:
  std::vector<Seat> seats_;
};

}  // namespace Corvane
