#pragma once

#include <memory>

#include "util/net/network.h"

namespace util {

// Starts Winsock 2.2. Throws `runtime::Error` when it does not start.
std::unique_ptr<Network> StartWinsock();

}  // namespace util
