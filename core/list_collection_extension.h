// Copies, slices, random picks and shuffles of lists. Every draw comes from the engine's one random source.
// Bad ranges and picks from an empty list raise std::out_of_range.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <random>
#include <ranges>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/random.h"

namespace Korvex::Core {

namespace detail {
template <typename T>
inline constexpr bool IsVector = false;
template <typename T, typename A>
inline constexpr bool IsVector<std::vector<T, A>> = true;
}  // namespace detail

class ListCollectionExtension {
 public:
  static constexpr std::string_view Tag = "ListCollectionExtension";

  template <typename T>
  static std::vector<T> Clone(const std::vector<T>& list) {
    return list;
  }
  template <typename T, size_t N>
  static std::array<T, N> Clone(const std::array<T, N>& array) {
    return array;
  }
  template <typename T>
  static std::vector<T> GetClone(const std::vector<T>& list) {
    return Clone(list);
  }

  // `length` elements from `start`; empty for a length of 0 or less; nothing (and an error line) when the
  // list is too short. A negative start raises.
  template <typename T>
  static std::optional<std::vector<T>> Split(const std::vector<T>& list, int start, int length) {
    if (start < 0) throw std::out_of_range("Split: negative start");
    if (length <= 0) return std::vector<T>{};
    if (static_cast<int64_t>(list.size()) < int64_t{start} + length) {
      LogError("Chiều dài list không đủ");
      return std::nullopt;
    }
    return std::vector<T>(list.begin() + start, list.begin() + start + length);
  }

  // Removes and returns `count` elements from `offset`; a negative offset counts from the end.
  template <typename T>
  static std::vector<T> Splice(std::vector<T>& list, int offset, int count) {
    int64_t size = static_cast<int64_t>(list.size());
    int64_t from = offset < 0 ? offset + size : offset;
    if (from < 0 || count < 0 || from + count > size)
      throw std::out_of_range("Splice: range outside the list");
    auto first = list.begin() + from;
    std::vector<T> removed(std::make_move_iterator(first), std::make_move_iterator(first + count));
    list.erase(first, first + count);
    return removed;
  }

  // The last `count` elements in list order (the whole list when it is shorter); the list is unchanged.
  template <typename T>
  static std::vector<T> SpliceGetLast(const std::vector<T>& list, int count) {
    size_t n = count <= 0 ? 0 : std::min(list.size(), static_cast<size_t>(count));
    return std::vector<T>(list.end() - static_cast<std::ptrdiff_t>(n), list.end());
  }

  // Appends `count` copies of `value`, whatever the list already holds.
  template <typename T>
  static void SetCount(std::vector<T>& list, int count, const T& value) {
    if (count > 0) list.insert(list.end(), static_cast<size_t>(count), value);
  }

  // The sum of the first `index` elements, wrapping on overflow; 0 (and an error line) past the end.
  static int SumRange(const std::vector<int>& list, int index);

  // A list, in place: each position i, from the first, swaps with a position drawn from the engine's
  // random source in [i, count).
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      int k = engine::Random::Range(i, count);
      std::swap(list[i], list[k]);
    }
  }
  // Any other indexed collection (an array, a span), in place from the back, drawing from Rng: while
  // n > 1, k in [0, n), n goes down by one, and elements k and n change places.
  template <std::ranges::random_access_range R>
    requires(!detail::IsVector<std::remove_cvref_t<R>>)
  static void Shuffle(R&& items) {
    auto first = std::ranges::begin(items);
    int n = static_cast<int>(std::ranges::size(items));
    while (n > 1) {
      int k = std::uniform_int_distribution<int>(0, n - 1)(Rng());
      --n;
      std::ranges::iter_swap(first + k, first + n);
    }
  }
  // The standard generator of the indexed-collection shuffle, seeded from the clock on first use (so a
  // fixed clock gives the same order).
  static std::mt19937& Rng();

  template <std::ranges::random_access_range R>
  static auto& GetRandom(R&& items) {
    int count = static_cast<int>(std::ranges::size(items));
    if (count == 0) throw std::out_of_range("GetRandom: the list is empty");
    return *(std::ranges::begin(items) + engine::Random::Range(0, count));
  }

  // min(count, size) elements drawn without repeating a position, in random order; nothing for an empty
  // list.
  template <typename T>
  static std::optional<std::vector<T>> GetRandomListWithoutDuplicate(const std::vector<T>& list, int count) {
    if (list.empty()) return std::nullopt;
    return DrawUnique(list, count);
  }

  // `number` elements drawn without repeating a position; stops at the list's size.
  template <typename T>
  static std::vector<T> GetRandomUniqueElements(const std::vector<T>& list, int number) {
    return DrawUnique(list, number);
  }

 private:
  static void LogError(std::string_view message);

  template <typename T>
  static std::vector<T> DrawUnique(const std::vector<T>& list, int count) {
    std::vector<size_t> positions(list.size());
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    size_t n = count <= 0 ? 0 : std::min(list.size(), static_cast<size_t>(count));
    std::vector<T> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
      int k = engine::Random::Range(0, static_cast<int>(positions.size()));
      out.push_back(list[positions[k]]);
      positions.erase(positions.begin() + k);
    }
    return out;
  }
};

}  // namespace Korvex::Core
