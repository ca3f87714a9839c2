/*
 * Gives each entry one number made of its group and its word class, then stably sorts indexes by
 * that number, leaving the entries themselves in place.
 */
#include "tools/import/lines/entry_order.h"

#include <algorithm>
#include <numeric>

namespace vorbix {

std::vector<std::size_t> EntryOrder(std::span<const EntryFacts> entries, ClassUses uses) {
  // Equal counts give both classes rank 1, so the stable sort leaves them mixed as they were.
  const int verb_rank = uses.verb > uses.other ? 1 : uses.verb < uses.other ? 2 : 1;
  const int other_rank = uses.verb < uses.other ? 1 : uses.verb > uses.other ? 2 : 1;
  auto rank = [&](const EntryFacts& facts) {
    const bool own = facts.kind == EntryKind::kOwn;
    const int group = own && !facts.other_head ? 0 : own ? 1 : 2;
    const int class_rank = facts.word_class == EntryClass::kFunctionWord ? 0
                           : facts.word_class == EntryClass::kVerb       ? verb_rank
                                                                         : other_rank;
    // Class ranks run from 0 to 2, so groups never overlap: a verb ranked 2 in group 0 still
    // precedes a function word in group 1, at 3.
    return group * 3 + class_rank;
  };
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return rank(entries[a]) < rank(entries[b]);
  });
  return order;
}

}  // namespace vorbix
