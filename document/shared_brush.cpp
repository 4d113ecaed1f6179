// The shared brush.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/shared_brush.h"

namespace opaltint {

void SharedBrush::change(const std::function<void(Brush&)>& edit)
{
    const Brush before = brush_;
    edit(brush_);
    if (!(brush_ == before)) emit changed();
}

}  // namespace opaltint
