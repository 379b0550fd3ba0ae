/*
 * Keeps each frame as a small entry pointing into one shared name buffer, so reordering moves
 * entries and not text. A new frame's name goes at the end of the buffer; bytes that an edit
 * orphans are counted in Dead until a compaction drops them. Bytes.Size() has to equal Dead plus
 * the lengths of the entries, so an edit settles both before compaction can run.
 */
#include "model/FrameList.h"

#include <cassert>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace gq {

int ComputeMinDelay(int animFps) {
  // At 40 frames a second 12.5 is cut to 12 and raised to 20; at 50 the wait is exactly 10 and
  // stays.
  int v = static_cast<int>(1.0 / animFps * 500.0);
  if (v % 10 != 0) v = (v / 10 + 1) * 10;
  return v;
}

// --- TFrameList ---

std::vector<TCfg> TFrameList::CopyFrames(int first, int count) const {
  assert(first >= 0 && count >= 0 && first + count <= CfgCount());
  std::vector<TCfg> out;
  out.reserve(static_cast<std::size_t>(count));
  for (int i = first; i < first + count; ++i) out.push_back(Cfg(i));
  return out;
}

std::uint64_t TFrameList::Store(std::string_view name) {
  if (name.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("A frame name is too long");
  // The name may be a view of this very buffer, which growing can move.
  const char* base = Bytes.Data();
  const bool inside = base && name.data() >= base && name.data() < base + Bytes.Size();
  const std::size_t from = inside ? static_cast<std::size_t>(name.data() - base) : 0;
  Bytes.MakeRoom(name.size());
  const char* source = inside ? Bytes.Data() + from : name.data();
  const std::uint64_t offset = Bytes.Size();
  if (!name.empty()) std::memmove(Bytes.Data() + offset, source, name.size());
  Bytes.SetSize(Bytes.Size() + name.size());
  return offset;
}

void TFrameList::GrowForOne() {
  // Runs before the new frame is counted: 50 frames at capacity 50 make it 100.
  if (FCapacity == CfgCount()) FCapacity += GrowBy;
}

void TFrameList::SetName(int index, std::string_view name) {
  TEntry& e = At(index);
  if (name.size() <= e.Length) {
    // Fits where the old name was: the tail of the old one dies.
    if (!name.empty()) std::memmove(Bytes.Data() + e.Offset, name.data(), name.size());
    Dead += e.Length - name.size();
  } else {
    const std::uint64_t offset = Store(name);
    TEntry& grown = At(index);
    Dead += grown.Length;
    grown.Offset = offset;
  }
  // The length has to be right before compaction, which copies that many bytes for each entry into
  // a buffer sized from Dead.
  At(index).Length = static_cast<std::uint32_t>(name.size());
  CompactIfMostlyDead();
}

void TFrameList::Insert(int index, std::int32_t delay, std::string_view name) {
  assert(index >= 0 && index <= CfgCount());
  // Room for the entry first, so that nothing can fail once the name is stored.
  Entries.MakeRoom(1);
  const std::uint64_t offset = Store(name);
  GrowForOne();
  Entries.Open(static_cast<std::size_t>(index), 1);
  At(index) = {offset, static_cast<std::uint32_t>(name.size()), delay};
}

void TFrameList::InsertFrames(int index, const std::vector<TCfg>& frames) {
  assert(index >= 0 && index <= CfgCount());
  const int n = static_cast<int>(frames.size());
  // 48 frames and 5 pasted ones exceed 50, so the capacity becomes 48 + 5 + 50 = 103.
  if (CfgCount() + n > FCapacity) FCapacity = CfgCount() + n + GrowBy;
  std::size_t bytes = 0;
  // Lengths are checked up front because a throw from Store inside the last loop would leave
  // opened slots unfilled.
  for (const TCfg& f : frames) {
    if (f.Name.size() > std::numeric_limits<std::uint32_t>::max())
      throw std::length_error("A frame name is too long");
    bytes += f.Name.size();
  }
  // Both arrays grow before anything moves, so a failure leaves the list as it was.
  Bytes.MakeRoom(bytes);
  Entries.MakeRoom(frames.size());
  Entries.Open(static_cast<std::size_t>(index), frames.size());
  for (int i = 0; i < n; ++i) {
    const TCfg& f = frames[static_cast<std::size_t>(i)];
    At(index + i) = {Store(f.Name), static_cast<std::uint32_t>(f.Name.size()), f.Delay};
  }
}

void TFrameList::Remove(int index, int count) {
  assert(index >= 0 && count >= 0 && index + count <= CfgCount());
  // The lengths must be added up while the entries still exist. Removing every frame makes all
  // bytes dead, which compacts to an empty buffer.
  for (int i = index; i < index + count; ++i) Dead += At(i).Length;
  Entries.Erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  CompactIfMostlyDead();
}

TFrameList TFrameList::TakeFrames(int index, int count) {
  assert(index >= 0 && count >= 0 && index + count <= CfgCount());
  TFrameList taken;
  // The whole list changes hands by swapping buffers, dead bytes and their count included;
  // FCapacity stays with each list.
  if (count == CfgCount()) {
    taken.Entries.Swap(Entries);
    taken.Bytes.Swap(Bytes);
    std::swap(taken.Dead, Dead);
    return taken;
  }
  std::size_t bytes = 0;
  for (int i = index; i < index + count; ++i) bytes += At(i).Length;
  // With the exact room reserved first, the loop can write past Size() without growing. If this
  // allocation fails, the source list is still untouched.
  taken.Reserve(static_cast<std::size_t>(count), bytes);
  for (int i = index; i < index + count; ++i) {
    const TEntry& e = At(i);
    const std::uint64_t offset = taken.Bytes.Size();
    if (e.Length > 0) std::memcpy(taken.Bytes.Data() + offset, Bytes.Data() + e.Offset, e.Length);
    taken.Bytes.SetSize(offset + e.Length);
    taken.Entries.PushBack({offset, e.Length, e.Delay});
  }
  for (int i = index; i < index + count; ++i) Dead += At(i).Length;
  // In a 100-byte buffer 26 dead bytes are enough to compact here, where CompactIfMostlyDead waits
  // for 51.
  Entries.Erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  // The names taken out live on in the taken list, which an undo step keeps: their dead copies
  // here go sooner than other dead bytes, so that the two lists never hold much twice over.
  if (Dead * 4 > Bytes.Size()) Compact();
  return taken;
}

// `frames` has to be another list, since its entries are read after this one's have shifted.
// Copied names go to the end of the buffer whatever the index, so buffer order and frame order can
// differ until a compaction.
void TFrameList::PutFrames(int index, TFrameList&& frames, bool asOne) {
  assert(index >= 0 && index <= CfgCount());
  const int n = frames.CfgCount();
  if (n == 0) return;
  if (asOne && n == 1)
    GrowForOne();
  else if (CfgCount() + n > FCapacity)
    FCapacity = CfgCount() + n + GrowBy;
  if (Empty()) {
    Entries.Swap(frames.Entries);
    Bytes.Swap(frames.Bytes);
    std::swap(Dead, frames.Dead);
    frames.Clear();
    return;
  }
  // Both arrays grow before anything moves, so a failure leaves the list as it was.
  const std::size_t live = frames.Bytes.Size() - frames.Dead;
  Bytes.MakeRoom(live);
  Entries.MakeRoom(static_cast<std::size_t>(n));
  Entries.Open(static_cast<std::size_t>(index), static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const TEntry& e = frames.At(i);
    const std::uint64_t offset = Bytes.Size();
    if (e.Length > 0) std::memcpy(Bytes.Data() + offset, frames.Bytes.Data() + e.Offset, e.Length);
    Bytes.SetSize(offset + e.Length);
    At(index + i) = {offset, e.Length, e.Delay};
  }
  frames.Clear();
}

void TFrameList::Clear() {
  Entries.SetSize(0);
  Bytes.SetSize(0);
  // Dead goes to zero with the buffer, or Size() - Dead in Compact would wrap around.
  Dead = 0;
}

// Size() does not move here, so the bytes written belong to no frame until CommitName counts them,
// and dropping them takes no work.
char* TFrameList::BeginName(std::size_t room) {
  Bytes.MakeRoom(room);
  return Bytes.Data() + Bytes.Size();
}

void TFrameList::CommitName(std::size_t length, std::int32_t delay) {
  assert(length <= Bytes.Room() - Bytes.Size());
  if (length > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("A frame name is too long");
  Entries.MakeRoom(1);
  GrowForOne();
  // The entry takes the old Size() as its offset, so it has to come before SetSize.
  Entries.PushBack({Bytes.Size(), static_cast<std::uint32_t>(length), delay});
  Bytes.SetSize(Bytes.Size() + length);
}

void TFrameList::Reserve(std::size_t frames, std::size_t nameBytes) {
  Entries.Reserve(frames);
  Bytes.Reserve(nameBytes);
}

void TFrameList::CompactIfMostlyDead() {
  if (Dead * 2 > Bytes.Size()) Compact();
}

void TFrameList::Compact() {
  TRawArray<char> packed;
  // Allocating is the one step that can fail, and it comes before any offset changes.
  packed.Reserve(Bytes.Size() - Dead);
  std::uint64_t offset = 0;
  for (std::size_t i = 0; i < Entries.Size(); ++i) {
    TEntry& e = Entries[i];
    if (e.Length > 0) std::memcpy(packed.Data() + offset, Bytes.Data() + e.Offset, e.Length);
    e.Offset = offset;
    offset += e.Length;
  }
  packed.SetSize(offset);
  Bytes.Swap(packed);
  Dead = 0;
}

std::int64_t TFrameList::TotalDuration() const {
  std::int64_t sum = 0;
  for (std::size_t i = 0; i < Entries.Size(); ++i) sum += Entries[i].Delay;
  return sum;
}

// Compares the text of the names and not where it lies, so lists with different offsets, dead
// bytes or capacities can be equal.
bool operator==(const TFrameList& a, const TFrameList& b) {
  if (a.CfgCount() != b.CfgCount()) return false;
  for (int i = 0; i < a.CfgCount(); ++i)
    if (a.Delay(i) != b.Delay(i) || a.Name(i) != b.Name(i)) return false;
  return true;
}

}  // namespace gq
