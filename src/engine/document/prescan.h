#pragma once

#include <optional>

#include "engine/document/byte_reader.h"
#include "engine/document/page_setup.h"
#include "engine/host.h"

namespace engine {

// Reads as much of a document as can hold its page set-up. The gauge, which may be null, follows
// the bytes and ends full, with the number of lines as its maximum. A failure is shown through the
// host and gives nothing.
std::optional<PageSetup> Prescan(ByteReader& document, Host& host, TGauge* gauge);

}  // namespace engine
