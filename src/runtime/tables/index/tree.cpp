/*
 * Searches and changes a B+ tree whose pages are read afresh for each call. Descend collects
 * copies of the pages from the root to a leaf; Insert and Erase change the leaf's copy and pass
 * the path to Store, which writes it and carries the effect upwards until a parent stays the same
 * or the root is reached. Since a branch entry repeats the last entry below its child, a change at
 * the end of a page also changes its parent. Build instead lays out a whole tree, leaves first, at
 * the end of the file.
 */
#include "runtime/tables/index/tree.h"

#include <algorithm>
#include <utility>

namespace runtime {
namespace {

// Far beyond any real tree; it ends the descent into one whose pages form a circle.
constexpr std::size_t kMaxDepth = 200;

using Entries = std::span<const IndexEntry>;

// `index` may equal the size, which gives the end iterator.
template <typename Vector>
auto At(Vector& entries, std::size_t index) {
  return entries.begin() + static_cast<std::ptrdiff_t>(index);
}

// Cuts entries into pages that are as full as can be, but for a first one of at most `first`.
std::vector<Entries> CutIntoPages(Entries entries, std::size_t first, bool leaf, KeyShape shape) {
  // The loop runs at least once, so no entries still give one empty piece. Build needs that to
  // make a root for an empty tree.
  std::vector<Entries> pieces;
  do {
    const std::size_t count = EntriesThatFit(pieces.empty() ? entries.first(first) : entries,  //
                                             leaf, shape);
    pieces.push_back(entries.first(count));
    entries = entries.subspan(count);
  } while (!entries.empty());
  return pieces;
}

// Copies the piece's last entry, by which Descend picks the child. Only an empty tree's single
// leaf gets a blank key, and there just the offset is used.
IndexEntry PointerTo(Entries piece, std::uint32_t offset) {
  IndexEntry pointer = piece.empty() ? IndexEntry{} : piece.back();
  pointer.child = offset;
  return pointer;
}

}  // namespace

std::optional<IndexEntry> IndexTree::FirstNotBefore(const IndexEntry& bound) const {
  const std::vector<Step> path = Descend(bound);
  const Step& leaf = path.back();
  if (leaf.index < leaf.page.entries.size()) return leaf.page.entries[leaf.index];
  // The bound can lie past the leaf's last entry, either at the end of the tree or where a branch
  // entry is higher than what its leaf still holds. The answer is then the first entry of the
  // right neighbour.
  if (leaf.page.right == kNoPage) return std::nullopt;
  const IndexPage next = pages_.Read(leaf.page.right, shape_);
  if (next.entries.empty() || next.entries.front() < bound) pages_.file().ThrowDamaged();
  return next.entries.front();
}

std::optional<IndexEntry> IndexTree::LastBefore(const IndexEntry& bound) const {
  const std::vector<Step> path = Descend(bound);
  const Step& leaf = path.back();
  if (leaf.index > 0) return leaf.page.entries[leaf.index - 1];
  // All entries of this leaf are at or after the bound, so the one before it can only end the left
  // neighbour.
  if (leaf.page.left == kNoPage) return std::nullopt;
  const IndexPage next = pages_.Read(leaf.page.left, shape_);
  if (next.entries.empty() || !(next.entries.back() < bound)) pages_.file().ThrowDamaged();
  return next.entries.back();
}

void IndexTree::Insert(const IndexEntry& entry) {
  std::vector<Step> path = Descend(entry);
  std::vector<IndexEntry>& entries = path.back().page.entries;
  const auto place = At(entries, path.back().index);
  // Key and record number together occur once in a tree, so finding the same entry already there
  // means the file is wrong.
  if (place != entries.end() && *place == entry) pages_.file().ThrowDamaged();
  // The page may now hold one entry too many for its 512 bytes; Store splits it before anything is
  // written.
  entries.insert(place, entry);
  Store(std::move(path));
}

bool IndexTree::Erase(const IndexEntry& entry) {
  std::vector<Step> path = Descend(entry);
  std::vector<IndexEntry>& entries = path.back().page.entries;
  const auto place = At(entries, path.back().index);
  if (place == entries.end() || *place != entry) return false;
  entries.erase(place);
  Store(std::move(path));
  return true;
}

void IndexTree::Build(std::vector<IndexEntry> entries) {
  entries = BuildLevel(entries, true);
  while (entries.size() > 1) entries = BuildLevel(entries, false);
  // The header is switched last, when all the levels below the new root are in the file.
  pages_.WritePointer(header_, entries.front().child);
}

std::vector<IndexTree::Step> IndexTree::Descend(const IndexEntry& target) const {
  std::vector<Step> path;
  std::uint32_t offset = pages_.ReadPointer(header_);
  while (path.size() < kMaxDepth) {
    Step& step = path.emplace_back(Step{offset, pages_.Read(offset, shape_), 0});
    const std::vector<IndexEntry>& entries = step.page.entries;
    // The first entry not before the target. In a branch that is the first child whose last entry
    // reaches the target.
    step.index = static_cast<std::size_t>(std::lower_bound(entries.begin(), entries.end(), target) -
                                          entries.begin());
    if (step.page.leaf) return path;
    // A target beyond all entries goes to the last child, which is where Insert has to add it.
    step.index = std::min(step.index, entries.size() - 1);
    offset = entries[step.index].child;
  }
  pages_.file().ThrowDamaged();
}

// Writes the changed last page of the path, and then each parent that this changes in turn.
void IndexTree::Store(std::vector<Step> path) {
  while (path.size() > 1) {
    const Step step = std::move(path.back());
    path.pop_back();
    std::vector<IndexEntry> pointers;
    // An emptied page leaves the tree, and with no pointers to put in its place the parent just
    // loses its entry.
    if (step.page.entries.empty()) {
      Unlink(step);
    } else {
      pointers = StoreSplit(step);
    }
    std::vector<IndexEntry>& parent = path.back().page.entries;
    const auto place = At(parent, path.back().index);
    // The parent already says exactly this, so neither it nor the pages above need writing.
    if (pointers.size() == 1 && pointers.front() == *place) return;
    // Replaces the one entry by none, one or several. The parent may become overfull or empty by
    // this, which the next round or StoreRoot handles.
    parent.insert(parent.erase(place), pointers.begin(), pointers.end());
  }
  StoreRoot(std::move(path.front()));
}

void IndexTree::StoreRoot(Step root) {
  // The root is never freed: when the last entry goes, its page becomes an empty leaf. A branch
  // root with a single child stays a branch.
  if (root.page.entries.empty()) root.page.leaf = true;
  while (EntriesThatFit(root.page.entries, root.page.leaf, shape_) < root.page.entries.size()) {
    // The old root's page keeps the first piece and loses its root mark, and a new page above it
    // takes the pointers. Only here does the tree grow in height.
    IndexPage above{.root = true, .leaf = false, .entries = StoreSplit(root)};
    root = {pages_.Allocate(), std::move(above), 0};
    pages_.WritePointer(header_, root.offset);
  }
  pages_.Write(root.offset, root.page, shape_);
}

// Writes the entries over as many pages as they need, and answers their parent's entries for them.
std::vector<IndexEntry> IndexTree::StoreSplit(const Step& step) {
  const IndexPage& page = step.page;
  const std::size_t count = page.entries.size();
  // Keys that come in ascending order leave full pages behind. Otherwise an overfull page is
  // halved, with the odd entry going to the side away from the change.
  const bool grows_at_end = page.right == kNoPage && step.index + (page.leaf ? 1 : 2) >= count;
  const bool halve = !grows_at_end && EntriesThatFit(page.entries, page.leaf, shape_) < count;
  // Of 11 entries, a change at index 0 leaves 5 on the left and 6 on the right; any other change
  // leaves 6 and 5.
  const std::size_t half = step.index == 0 ? count / 2 : (count + 1) / 2;
  const std::vector<Entries> pieces =
      CutIntoPages(page.entries, halve ? half : count, page.leaf, shape_);

  std::vector<IndexEntry> pointers;
  std::uint32_t left = page.left;
  std::uint32_t offset = step.offset;
  for (const Entries& piece : pieces) {
    // The first piece keeps the page's offset, so links from the left stay valid. If page A before
    // R is cut in two, with N as the new page, the chain becomes A, N, R.
    const std::uint32_t right = &piece == &pieces.back() ? page.right : pages_.Allocate();
    pages_.Write(offset, {false, page.leaf, left, right, {piece.begin(), piece.end()}}, shape_);
    pointers.push_back(PointerTo(piece, offset));
    left = std::exchange(offset, right);
  }
  // After the loop `left` is the last piece's offset. If that is a new page, the right neighbour
  // must point back to it.
  if (left != step.offset) Relink(page.right, &IndexPage::left, step.offset, left);
  return pointers;
}

void IndexTree::Unlink(const Step& step) {
  // Both neighbours are joined to each other before the page is freed.
  Relink(step.page.left, &IndexPage::right, step.offset, step.page.right);
  Relink(step.page.right, &IndexPage::left, step.offset, step.page.left);
  pages_.Free(step.offset);
}

void IndexTree::Relink(std::uint32_t neighbour, std::uint32_t IndexPage::* link, std::uint32_t from,
                       std::uint32_t to) {
  if (neighbour == kNoPage) return;
  // A neighbour that does not point back to `from` is not overwritten.
  if (pages_.Read(neighbour, shape_).*link != from) pages_.file().ThrowDamaged();
  // Only the link is written: another program may have packed the page tighter than we would.
  pages_.WritePointer(neighbour + (link == &IndexPage::left ? kLeftLinkAt : kRightLinkAt), to);
}

std::vector<IndexEntry> IndexTree::BuildLevel(const std::vector<IndexEntry>& entries, bool leaf) {
  const std::vector<Entries> pieces = CutIntoPages(entries, entries.size(), leaf, shape_);
  // Reserving room for the whole level first makes an oversized one throw before any of it is
  // written. It also allows links by arithmetic: three pages from 2048 lie at 2048, 2560 and 3072,
  // and the middle one links to the other two.
  const std::uint32_t start = pages_.EndWithRoomFor(std::uint64_t{pieces.size()} * kIndexPageSize);
  std::vector<IndexEntry> pointers;
  std::string bytes;
  for (const Entries& piece : pieces) {
    const auto offset = static_cast<std::uint32_t>(start + bytes.size());
    IndexPage page{.root = pieces.size() == 1, .leaf = leaf};
    if (&piece != &pieces.front()) page.left = offset - kIndexPageSize;
    if (&piece != &pieces.back()) page.right = offset + kIndexPageSize;
    page.entries.assign(piece.begin(), piece.end());
    bytes += EncodePage(page, shape_);
    pointers.push_back(PointerTo(piece, offset));
  }
  pages_.file().Write(start, bytes);
  return pointers;
}

}  // namespace runtime
