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

// Why the profile cannot carry a picture: no name, a template with a fault, or a line limit with no
// room for a part's text beside its command.
struct ProfileFault {
    enum class Kind { NoName, Template, NoRoom };
    Kind kind;
    TemplateFault templateFault{TemplateFault::Kind::NoText};  // Template: the template's fault
    std::size_t lineLimit = 0;  // NoRoom: the limit, and the bytes of the command alone
    std::size_t commandSize = 0;
};

// The profile's fault, or nothing when it can carry a picture.
std::optional<ProfileFault> findProfileFault(const ServerProfile& profile);

// The same in English ("A server profile needs a name"), as the windows say it under the C locale.
std::optional<std::string> profileFault(const ServerProfile& profile);

}  // namespace opaltint
