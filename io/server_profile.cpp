// Checking a server profile before it is kept or used.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/server_profile.h"

#include "io/grouped_number.h"

namespace opaltint {

std::optional<std::string> profileFault(const ServerProfile& profile)
{
    if (profile.name.empty()) return "A server profile needs a name";
    if (auto fault = templateFault(profile.commandTemplate)) return fault;
    const std::size_t command = commandSize(profile.commandTemplate, 1);
    if (profile.lineLimit <= command)
        return "A line of " + groupedNumber(profile.lineLimit) + " bytes leaves no room beside the command's " +
            groupedNumber(command);
    return std::nullopt;
}

}  // namespace opaltint
