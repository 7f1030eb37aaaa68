/*
 * Removal keeps the ordered list and the per-item counts in step.
 */
#include "support/pending.h"

namespace qon {

// A reverse iterator's base() lies one past its element, so std::next(it).base() points at the
// match.
void Pending::remove(const void* item) {
    auto count = counts_.find(item);
    if (count == counts_.end()) return;
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        if (*it == item) {
            order_.erase(std::next(it).base());
            break;
        }
    }
    // An item added twice drops to 1 here, so has() still finds it.
    if (--count->second == 0) counts_.erase(count);
}

Pending& pending_builds() {
    static Pending list;
    return list;
}

Pending& pending_arrays() {
    static Pending list;
    return list;
}

void pending_reset() {
    pending_builds().clear();
    pending_arrays().clear();
}

}  // namespace qon
