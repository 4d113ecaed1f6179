// Edit > Problems: what a player would not see as drawn, one entry a problem; a click on an entry
// selects its cells.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <vector>

#include "io/problems.h"

class QLabel;
class QListWidget;

namespace opaltint {

class Document;
class SharedBrush;
class ToolBox;

class ProblemsWindow : public QWidget {
    Q_OBJECT
public:
    ProblemsWindow(const opaltint::Document& document, const opaltint::SharedBrush& brush, opaltint::ToolBox& tools,
                   QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshSoon();
    void refresh();
    void selectCells(int entry);

    const opaltint::Document& document_;
    const opaltint::SharedBrush& brush_;
    opaltint::ToolBox& tools_;
    QLabel* summary_;
    QListWidget* list_;
    std::vector<Problem> problems_;
    bool refreshPending_ = false;
};

}  // namespace opaltint
