#pragma once

namespace fundrel {

// Holds, for its lifetime, the recursive lock tied to an object's address. The lock exists only
// while some thread holds or waits for it, so any number of objects may be locked over time.
class ObjectLock {
public:
    explicit ObjectLock(const void* object);
    ~ObjectLock();
    ObjectLock(const ObjectLock&) = delete;
    ObjectLock& operator=(const ObjectLock&) = delete;

private:
    const void* object_;
    void* entry_;
};

}  // namespace fundrel
