// The server profiles kept in the settings, and the one chosen, which Copy to Clip, Copy in Parts
// and the problems list go by. A first start has one, "Default", for a stock server.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

#include "io/server_profile.h"

namespace opaltint {

struct ServerProfiles {
    std::vector<opaltint::ServerProfile> profiles;  // never empty, each without a fault
    std::size_t chosen = 0;

    const opaltint::ServerProfile& current() const { return profiles[chosen]; }
    opaltint::ServerProfile& current() { return profiles[chosen]; }
};

// What the settings hold; profiles with a fault, which another program may have written, are left out.
ServerProfiles loadServerProfiles();
void saveServerProfiles(const ServerProfiles& profiles);

}  // namespace opaltint
