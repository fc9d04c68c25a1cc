/*
 * Reachability reduced to two states, the status network monitors publish.
 */
#pragma once

namespace vistrel {

enum class ReachabilityStatus { reachable, unreachable };

}  // namespace vistrel
