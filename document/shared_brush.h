// The brush that both windows show and paint with, and word of every change to it.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

#include "model/brush.h"

namespace opaltint {

class SharedBrush : public QObject {
    Q_OBJECT
public:
    const Brush& get() const { return brush_; }

    // Changes the brush through its own operations; views hear of it when something changed.
    void change(const std::function<void(Brush&)>& edit);

signals:
    void changed();

private:
    Brush brush_;
};

}  // namespace opaltint
