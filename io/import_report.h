// What an importer had to change to make cells of a picture from what it was given, in words.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace opaltint {

struct ImportReport {
    int lookAlikes = 0;  // characters the 8-bit set lacks, replaced by look-alikes
    int colorPairsChanged = 0;  // cells whose colours could not be kept as given
    int rowsCut = 0;  // rows beyond the picture's 40, left out
    int columnsCut = 0;  // columns beyond the picture's 80, left out
    int codesIgnored = 0;  // control codes that mean nothing to a picture

    friend bool operator==(const ImportReport&, const ImportReport&) = default;
};

// "312 characters replaced by look-alikes, 14 colour pairs changed, 6 rows beyond 40 left out",
// each part only when it counts something; empty when nothing changed.
std::string describeImport(const ImportReport& report);

// Input that gives no picture at all, with the reason in words.
class ImportRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace opaltint
