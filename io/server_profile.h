// A server a picture goes to: its name, how long a line it keeps, its players' connection, and the
// command that carries each part of the picture, such as "&PICTURE{n} me={text}".
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "io/command_template.h"
#include "io/connection.h"
#include "io/export_parts.h"

namespace opaltint {

struct ServerProfile {
    std::string name;
    std::size_t lineLimit = kDefaultLineLimit;
    Connection connection = Connection::Latin1;
    std::string commandTemplate{kTextField};  // UTF-8

    friend bool operator==(const ServerProfile&, const ServerProfile&) = default;
};

// Why the profile cannot carry a picture (no name, a template with a fault, or a line limit with no
// room for a part's text beside its command), or nothing when it can.
std::optional<std::string> profileFault(const ServerProfile& profile);

}  // namespace opaltint
