#pragma once

namespace services {

// Where a key's value comes from. Only the remote source holds keys here: this backend offers no
// in-app defaults.
enum class RemoteConfigSource : int {
    remote = 0,
    defaults = 1,
    staticValue = 2,
};

}  // namespace services
