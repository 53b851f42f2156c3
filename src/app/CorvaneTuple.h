#pragma once
// Small mutable records of two or three items, used as list and dictionary
// entries.
#include <utility>

namespace Corvane {

template <class... T>
class CorvaneTuple;

template <class T1, class T2>
class CorvaneTuple<T1, T2> {
 public:
  CorvaneTuple(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}
  T1 Item1;
  T2 Item2;
};

template <class T1, class T2, class T3>
class CorvaneTuple<T1, T2, T3> {
 public:
  CorvaneTuple(T1 item1, T2 item2, T3 item3) : Item1(std::move(item1)), Item2(std::move(item2)), Item3(std::move(item3)) {}
  T1 Item1;
  T2 Item2;
  T3 Item3;
};

}  // namespace Corvane
