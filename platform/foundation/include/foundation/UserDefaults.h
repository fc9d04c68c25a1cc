#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Data.h"
#include "foundation/Replaceable.h"
#include "reactive/AnyPublisher.h"

namespace foundation {

// A persistent store of small typed values under text keys (any text: spaces and "/" included),
// kept as one compact JSON object in a file. Every change rewrites the file atomically (temporary
// file, fsync, rename), so a crash leaves either the old or the new contents; a file reached
// through a symbolic link is replaced where the link leads. Safe to use from any thread.
//
// Other processes may share the file (a second instance, a settings-sync tool, a person editing
// it). Each write takes an advisory lock on "<name>.lock" beside the file, reads the file again if
// it changed since it was last read (its identity, size and modification time), merges and writes:
// this store's own changes since its last write win for their keys, every other key is taken from
// the file. A read looks at the file's identity (one stat) and reads it again when it changed, so
// another process's change is seen at the next read after it, and at the latest at the next write.
// The store also looks when the application becomes active. A change seen this way is announced
// on the main queue through outsideChanges().
//
// The file is outside input: a missing, empty, truncated or damaged file loads every member it
// can read and nothing else (a damaged key or value, or one nested deeper than the bounded JSON
// reader takes, costs its own member), and a value of another kind than the one asked for reads
// as absent. Members of kinds this store does not write (lists, objects, null) are kept as they
// are. A file that was not read whole (damaged, or past the store's 4 MiB bound), at start or at
// any later read, is kept beside the store as "<name>.damaged" (else "<name>.damaged-2", ...)
// before it is replaced; the members it was read for win over what the store knew, and a member
// it lost to the damage keeps the value known before. Where a directory, FIFO or device stands in
// place of the file at start, nothing is read or written there: the store lives in memory.
class UserDefaults {
public:
    explicit UserDefaults(std::filesystem::path file);
    ~UserDefaults();
    UserDefaults(const UserDefaults&) = delete;
    UserDefaults& operator=(const UserDefaults&) = delete;

    // The application's store: the one in slot(), else "user-defaults.json" in the user's data
    // folder ($XDG_DATA_HOME/vistrel, else ~/.local/share/vistrel), created on first use.
    static std::shared_ptr<UserDefaults> standard();
    // Tests put a store of their own here.
    static Replaceable<std::shared_ptr<UserDefaults>>& slot();
    static std::filesystem::path standardLocation();

    const std::filesystem::path& path() const;

    std::optional<bool> getBool(std::string_view key) const;
    // Whole numbers only; a number with a fraction, or one beyond 64 bits, reads as absent.
    std::optional<std::int64_t> getInteger(std::string_view key) const;
    // Any number, whole numbers included.
    std::optional<double> getDouble(std::string_view key) const;
    std::optional<std::string> getString(std::string_view key) const;
    // Bytes are kept as base64 text; text that is not valid base64 reads as absent.
    std::optional<Data> getData(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInteger(std::string_view key, std::int64_t value);
    // JSON has no infinities or NaN: such a value is kept as null and reads as absent.
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void setData(std::string_view key, const Data& value);

    void remove(std::string_view key);
    // Whether any value, of any kind, is kept under the key.
    bool contains(std::string_view key) const;

    // The keys whose values another process changed (added, replaced or removed), on the main
    // queue, each time this store sees such a change. Its own changes are not announced.
    reactive::AnyPublisher<std::vector<std::string>> outsideChanges() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace foundation
