/*
 * Gives each address its own recursive mutex. The mutexes sit in a table guarded by one plain
 * mutex, and a count of users lets an entry be erased when its last holder or waiter leaves.
 */
#include "fundrel/ObjectLock.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace fundrel {
namespace {

struct Entry {
    std::recursive_mutex mutex;
    std::size_t users = 0;  // threads holding or waiting; guarded by the table's mutex
};

struct Table {
    std::mutex mutex;
    std::unordered_map<const void*, std::unique_ptr<Entry>> entries;
};

Table& table() {
    static Table instance;
    return instance;
}

}  // namespace

ObjectLock::ObjectLock(const void* object) : object_(object) {
    Entry* entry = nullptr;
    {
        auto& t = table();
        std::lock_guard lock(t.mutex);
        auto& slot = t.entries[object];
        if (!slot) slot = std::make_unique<Entry>();
        // The count rises before this thread locks, so the entry stays alive while it waits. The
        // table mutex is released first, so waiting here does not block other objects.
        ++slot->users;
        entry = slot.get();
    }
    entry->mutex.lock();
    entry_ = entry;
}

ObjectLock::~ObjectLock() {
    auto* entry = static_cast<Entry*>(entry_);
    // The unlock comes before the decrement because erase may free the entry, and this thread must
    // be done with its mutex first.
    entry->mutex.unlock();
    auto& t = table();
    std::lock_guard lock(t.mutex);
    if (--entry->users == 0) t.entries.erase(object_);
}

}  // namespace fundrel
