#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"

namespace gq {

// One frame of the animation: a coloured name (caret-code normal form) shown for Delay ms.
// The value form of a single frame (the frame clipboard, Add, taking a frame back); the list
// itself keeps its names packed (TFrameList).
struct TCfg {
  std::int32_t Delay = 0;
  std::string Name;

  friend bool operator==(const TCfg&, const TCfg&) = default;
};

// Smallest delay given to a frame: one wait unit of the script (500 / animFps ms), truncated,
// then raised to the next multiple of 10 unless it already is one. 20 for 30 frames a second.
int ComputeMinDelay(int animFps);

// A growable array of trivially copyable values on malloc/realloc: a large array grows by
// remapping its pages rather than copying them, so growing never holds two copies at once.
template <typename T>
class TRawArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  TRawArray() = default;
  TRawArray(const TRawArray& other);
  TRawArray& operator=(const TRawArray& other);
  TRawArray(TRawArray&& other) noexcept { Swap(other); }
  TRawArray& operator=(TRawArray&& other) noexcept;
  ~TRawArray();

  std::size_t Size() const { return FSize; }
  std::size_t Room() const { return FRoom; }
  T* Data() { return FData; }
  const T* Data() const { return FData; }
  T& operator[](std::size_t i) { return FData[i]; }
  const T& operator[](std::size_t i) const { return FData[i]; }

  // Makes room for `room` values in all. Throws std::bad_alloc.
  void Reserve(std::size_t room);
  // Room for `more` values after the last, growing geometrically.
  void MakeRoom(std::size_t more);
  // Values past Size() up to Room() are uninitialised.
  void SetSize(std::size_t size) { FSize = size; }
  void PushBack(const T& value) {
    MakeRoom(1);
    FData[FSize++] = value;
  }
  // Opens `count` uninitialised values at `at`.
  void Open(std::size_t at, std::size_t count);
  void Erase(std::size_t at, std::size_t count);
  void Swap(TRawArray& other) noexcept;

 private:
  T* FData = nullptr;
  std::size_t FSize = 0, FRoom = 0;
};

template <typename T>
inline TRawArray<T>::TRawArray(const TRawArray& other) {
  Reserve(other.FSize);
  if (other.FSize > 0) std::memcpy(FData, other.FData, other.FSize * sizeof(T));
  FSize = other.FSize;
}

template <typename T>
inline TRawArray<T>& TRawArray<T>::operator=(const TRawArray& other) {
  if (this != &other) {
    TRawArray copy(other);
    Swap(copy);
  }
  return *this;
}

template <typename T>
inline TRawArray<T>& TRawArray<T>::operator=(TRawArray&& other) noexcept {
  TRawArray moved(std::move(other));
  Swap(moved);
  return *this;
}

template <typename T>
inline TRawArray<T>::~TRawArray() {
  std::free(FData);
}

template <typename T>
inline void TRawArray<T>::Reserve(std::size_t room) {
  if (room <= FRoom) return;
  if (room > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_alloc();
  void* grown = std::realloc(FData, room * sizeof(T));
  if (!grown) throw std::bad_alloc();
  FData = static_cast<T*>(grown);
  FRoom = room;
  // Only pages that are written become resident, large or small.
  platform::AdviseLargePages(FData, room * sizeof(T));
}

template <typename T>
inline void TRawArray<T>::MakeRoom(std::size_t more) {
  if (more <= FRoom - FSize) return;
  if (more > std::numeric_limits<std::size_t>::max() / 2 - FSize) throw std::bad_alloc();
  const std::size_t need = FSize + more;
  Reserve(need > FRoom * 2 ? need : FRoom * 2 > 16 ? FRoom * 2 : 16);
}

template <typename T>
inline void TRawArray<T>::Open(std::size_t at, std::size_t count) {
  assert(at <= FSize);
  MakeRoom(count);
  if (at < FSize) std::memmove(FData + at + count, FData + at, (FSize - at) * sizeof(T));
  FSize += count;
}

template <typename T>
inline void TRawArray<T>::Erase(std::size_t at, std::size_t count) {
  assert(at + count <= FSize);
  if (at + count < FSize)
    std::memmove(FData + at, FData + at + count, (FSize - at - count) * sizeof(T));
  FSize -= count;
}

template <typename T>
inline void TRawArray<T>::Swap(TRawArray& other) noexcept {
  std::swap(FData, other.FData);
  std::swap(FSize, other.FSize);
  std::swap(FRoom, other.FRoom);
}

// The ordered frames of the animation.
//
// The names live in one byte buffer owned by the list; each frame holds its delay and where its
// name lies in the buffer, so a list of a million frames is two allocations, not a million. A
// removed or renamed frame leaves its old bytes dead in the buffer; when more than half of the
// buffer's bytes are dead (a quarter, when the frames were taken out into a list of their own,
// which holds those bytes again) the live names are copied into a fresh buffer in frame order, so
// the dead bytes never outweigh the live ones and each byte is copied a bounded number of times.
//
// Capacity() follows the document's growth rules (room for 50 at first, +50 when an added frame
// finds it full, count + n + 50 when n pasted frames would not fit; it never shrinks). It is
// bookkeeping only: the storage itself grows geometrically so that a million appends stay linear.
class TFrameList {
 public:
  static constexpr int InitialCapacity = 50;
  static constexpr int GrowBy = 50;

  int CfgCount() const { return static_cast<int>(Entries.Size()); }
  int Capacity() const { return FCapacity; }
  bool Empty() const { return Entries.Size() == 0; }

  // The view is valid until the list next changes.
  std::string_view Name(int index) const {
    const TEntry& e = At(index);
    return {Bytes.Data() + e.Offset, e.Length};
  }
  std::int32_t Delay(int index) const { return At(index).Delay; }
  TCfg Cfg(int index) const { return {Delay(index), std::string(Name(index))}; }
  // Copies of `count` frames from `first` on.
  std::vector<TCfg> CopyFrames(int first, int count) const;
  // A copy of every frame; for small lists and tests.
  std::vector<TCfg> ToVector() const { return CopyFrames(0, CfgCount()); }

  void SetDelay(int index, std::int32_t delay) { At(index).Delay = delay; }
  void SetName(int index, std::string_view name);

  // Adds one frame before `index` (CfgCount() appends).
  void Insert(int index, const TCfg& frame) { Insert(index, frame.Delay, frame.Name); }
  void Insert(int index, std::int32_t delay, std::string_view name);
  void Append(const TCfg& frame) { Insert(CfgCount(), frame.Delay, frame.Name); }
  void Append(std::int32_t delay, std::string_view name) { Insert(CfgCount(), delay, name); }
  // Inserts several frames before `index`, as a paste does.
  void InsertFrames(int index, const std::vector<TCfg>& frames);
  // Removes `count` frames starting at `index`.
  void Remove(int index, int count);
  // Moves `count` frames from `index` on into a list of their own, as a step that can be taken
  // back keeps them. All of the frames move without a copy.
  TFrameList TakeFrames(int index, int count);
  // Moves every frame of `frames` in before `index`, leaving `frames` empty; into an empty list
  // they move without a copy. The capacity grows as for one added frame when `asOne`, else as
  // for a paste.
  void PutFrames(int index, TFrameList&& frames, bool asOne = false);
  // Empties the list; the room stays.
  void Clear();

  // Appending a frame whose name is written straight into the buffer, as the script reader does:
  // BeginName gives room for `room` bytes after the last name; CommitName appends a frame whose
  // name is the first `length` of them, RollBackName drops them. Nothing else may change the list
  // in between.
  char* BeginName(std::size_t room);
  void CommitName(std::size_t length, std::int32_t delay);
  void RollBackName() {}

  // Room for `frames` frames and `nameBytes` bytes of names before they come.
  void Reserve(std::size_t frames, std::size_t nameBytes);

  // Bytes of the name buffer in use, and how many of them belong to no frame.
  std::size_t BufferBytes() const { return Bytes.Size(); }
  std::size_t DeadBytes() const { return Dead; }

  // Sum of all delays, in 64 bits so that no list can overflow it.
  std::int64_t TotalDuration() const;

  // Equal frames in the same order.
  friend bool operator==(const TFrameList& a, const TFrameList& b);

 private:
  struct TEntry {
    std::uint64_t Offset;
    std::uint32_t Length;
    std::int32_t Delay;
  };

  TEntry& At(int index) { return Entries[static_cast<std::size_t>(index)]; }
  const TEntry& At(int index) const { return Entries[static_cast<std::size_t>(index)]; }
  // Copies `name` after the last name and returns its offset.
  std::uint64_t Store(std::string_view name);
  void GrowForOne();
  void CompactIfMostlyDead();
  // Copies the live names into a fresh buffer in frame order.
  void Compact();

  TRawArray<TEntry> Entries;
  TRawArray<char> Bytes;
  std::size_t Dead = 0;
  int FCapacity = InitialCapacity;
};

}  // namespace gq
