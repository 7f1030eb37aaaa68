// Work under way in this request, for cycle checks.
//
// A walk that may meet what it is already working on (a class whose
// dependencies are being autowired, a container being turned into an array)
// records each item while it works on it, so that meeting it again ends the
// walk instead of recursing for ever.  Items are identities only (class
// entries, objects): nothing is held.  A fatal error unwinds without running
// destructors, so request start-up and shutdown empty every list.
#pragma once

#include <unordered_map>
#include <vector>

namespace qon {

class Pending {
  public:
    bool has(const void* item) const { return counts_.find(item) != counts_.end(); }
    // Items in the order their work began (repeats included).
    const std::vector<const void*>& order() const { return order_; }

    void add(const void* item) {
        order_.push_back(item);
        ++counts_[item];
    }
    // Removes the latest entry of item (work ends in reverse order).
    void remove(const void* item);
    void clear() {
        order_.clear();
        counts_.clear();
    }

  private:
    std::vector<const void*> order_;
    std::unordered_map<const void*, unsigned> counts_;
};

// Records an item for the lifetime of the scope, exceptions included.
class PendingScope {
  public:
    PendingScope(Pending& list, const void* item) : list_(list), item_(item) { list_.add(item_); }
    ~PendingScope() { list_.remove(item_); }
    PendingScope(const PendingScope&) = delete;
    PendingScope& operator=(const PendingScope&) = delete;

  private:
    Pending& list_;
    const void* item_;
};

// The classes whose constructor dependencies are being autowired.
Pending& pending_builds();
// The objects whose data is being turned into arrays by toArray.
Pending& pending_arrays();

// Empties every list; part of request start-up and shutdown.
void pending_reset();

}  // namespace qon
