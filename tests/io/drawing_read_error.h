// The failure a drawing file's bytes are refused with, for tests of the reader and of its words.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "io/drawing_file.h"

namespace opaltint {

inline DrawingReadError readError(const std::string& bytes)
{
    try {
        readDrawing(bytes);
    } catch (const DrawingReadError& e) {
        return e;
    }
    ADD_FAILURE() << "the file loaded";
    return DrawingReadError(DrawingReadError::Cause::WrongHeader, 0, 0);
}

}  // namespace opaltint
