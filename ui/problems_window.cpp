// The problems window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/problems_window.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "document/document.h"
#include "document/shared_brush.h"
#include "messages/io_messages.h"
#include "tools/select_tool.h"
#include "tools/tool_box.h"
#include "ui/server_profiles.h"

namespace opaltint {

namespace {

// Lists the problems that findProblems reports for the picture, the brush's back colour and the
// current server profile, and turns a click on an entry into a selection of its cells. Changes of
// the picture or the brush reach refreshSoon, which gathers them into one refresh from the event
// loop; showing the window refreshes at once. List rows and problems_ share their order, so a row
// number is enough for selectCells to find the problem.
constexpr QSize kStartSize{560, 320};

}  // namespace

ProblemsWindow::ProblemsWindow(const opaltint::Document& document, const opaltint::SharedBrush& brush,
                               opaltint::ToolBox& tools, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document), brush_(brush), tools_(tools)
{
    setObjectName(QStringLiteral("problemsWindow"));
    setWindowTitle(tr("Problems"));
    resize(kStartSize);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("problemsSummary"));
    summary_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("problemsList"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_);

    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { selectCells(list_->row(item)); });
    // Activation also covers the keyboard, such as Enter on an entry. Where a click activates too,
    // the same row is handled twice.
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { selectCells(list_->row(item)); });
    connect(&document_, &opaltint::Document::cellsChanged, this, &ProblemsWindow::refreshSoon);
    connect(&document_, &opaltint::Document::pictureReplaced, this, &ProblemsWindow::refreshSoon);
    connect(&brush_, &opaltint::SharedBrush::changed, this, &ProblemsWindow::refreshSoon);
}

void ProblemsWindow::showEvent(QShowEvent* event)
{
    refresh();  // the chosen server may have changed meanwhile
    QWidget::showEvent(event);
}

// A stroke changes the picture cell by cell; the list is worked out once it rests.
void ProblemsWindow::refreshSoon()
{
    // Hidden, the window does no work, as showEvent catches up. The flag keeps a burst of signals
    // to a single queued refresh.
    if (refreshPending_ || !isVisible()) return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, &ProblemsWindow::refresh);
}

void ProblemsWindow::refresh()
{
    // Cleared first, so a change signalled from here on can queue the next refresh.
    refreshPending_ = false;
    const ServerProfiles profiles = loadServerProfiles();
    // The list texts below must use the same grid, back colour and profile as this search, and the
    // rows must be added in the order of problems_.
    problems_ = opaltint::findProblems(document_.grid(), brush_.get().backIndex(), profiles.current());
    list_->clear();
    for (const opaltint::Problem& problem : problems_)
        list_->addItem(problemText(problem, document_.grid(), brush_.get().backIndex(), profiles.current()));
    const QString server = QString::fromStdString(profiles.current().name);
    if (problems_.empty()) {
        summary_->setText(tr("None: a player sees the picture as drawn, and it fits the lines of %1.").arg(server));
    } else {
        const QString count = tr("%n problems", nullptr, int(problems_.size()));
        summary_->setText(tr("%1 for %2. A click selects the cells.").arg(count, server));
    }
}

void ProblemsWindow::selectCells(int entry)
{
    // Also turns away -1, which QListWidget::row gives for an item that is not in the list.
    if (entry < 0 || std::size_t(entry) >= problems_.size()) return;
    const opaltint::Problem& problem = problems_[std::size_t(entry)];
    tools_.choose(&tools_.selectTool());
    // A problem lies within one row, so top and bottom are equal: columns 5 to 9 of row 3 give {5,
    // 3, 9, 3}.
    tools_.selectTool().select({problem.firstColumn, problem.row, problem.lastColumn, problem.row});
}

}  // namespace opaltint
