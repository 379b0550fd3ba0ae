#pragma once

#include <cstdint>
#include <functional>

namespace gq {

// Long work tells whoever started it, now and then, that `done` of its `total` steps are done,
// and goes on only while the answer is true. The work stays free of any window: the caller
// decides what a step shows and how it is stopped. An empty one is never asked.
using TProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

}  // namespace gq
