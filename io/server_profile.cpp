// Checking a server profile before it is kept or used.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "io/server_profile.h"

#include "io/grouped_number.h"

namespace opaltint {

// Reports the first fault of a profile in the order name, template, room, so the command is
// measured only once its template has passed. profileFault puts the same finding into English.
std::optional<ProfileFault> findProfileFault(const ServerProfile& profile)
{
    if (profile.name.empty()) return ProfileFault{ProfileFault::Kind::NoName};
    if (auto fault = findTemplateFault(profile.commandTemplate))
        return ProfileFault{ProfileFault::Kind::Template, *fault};
    const std::size_t command = commandSize(profile.commandTemplate, 1);
    // Equality is a fault too: a limit of 20 bytes with a command of 20 leaves none for the text.
    // The NoText value only fills the template field, which has no meaning for this kind.
    if (profile.lineLimit <= command)
        return ProfileFault{ProfileFault::Kind::NoRoom, {TemplateFault::Kind::NoText}, profile.lineLimit, command};
    return std::nullopt;
}

std::optional<std::string> profileFault(const ServerProfile& profile)
{
    const std::optional<ProfileFault> fault = findProfileFault(profile);
    if (!fault) return std::nullopt;
    switch (fault->kind) {
    case ProfileFault::Kind::NoName:
        return "A server profile needs a name";
    case ProfileFault::Kind::Template:
        return englishText(fault->templateFault);
    case ProfileFault::Kind::NoRoom:
        break;
    }
    return "A line of " + groupedNumber(fault->lineLimit) + " bytes leaves no room beside the command's " +
        groupedNumber(fault->commandSize);
}

}  // namespace opaltint
