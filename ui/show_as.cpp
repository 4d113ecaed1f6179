// The Show As commands and their note in the status bar.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/show_as.h"

#include <QLabel>
#include <QStatusBar>

#include "ui/canvas.h"
#include "ui/commands.h"

namespace opaltint {

// Offers four exclusive views of the canvas and keeps a label in the status bar in step with the
// one that shows. Each row runs show(), which changes the canvas, then the label, then refreshes
// the command table. The check marks ask the canvas, so no second copy of the choice is kept here.
// The rows capture this object, which must live as long as they can be run or refreshed.
ShowAs::ShowAs(Canvas& canvas, QStatusBar& statusBar, CommandTable& commands, QObject* parent)
    : QObject(parent), canvas_(canvas), commands_(commands)
{
    note_ = new QLabel(&statusBar);
    note_->setObjectName(QStringLiteral("showAsLabel"));
    note_->hide();
    statusBar.addPermanentWidget(note_);

    struct View {
        const char* name;
        QString text;
        std::optional<opaltint::PlayerView> view;
    };
    const View views[] = {
        {"showAsDrawnAction", tr("As &Drawn"), std::nullopt},
        {"showAsLatin1PlayerAction", tr("As a &Latin-1 Player Sees It"), opaltint::kLatin1Player},
        {"showAsUtf8PlayerAction", tr("As a &UTF-8 Player Sees It"), opaltint::kUtf8Player},
        {"showWithoutColoursAction", tr("Wi&thout Colours"), opaltint::kPlainPlayer},
    };
    for (const View& entry : views) {
        commands.add({.name = entry.name,
                      .text = entry.text,
                      .part = MenuPart::ViewShowAs,
                      .run = [this, view = entry.view] { show(view); },
                      .checkedWhen = [this, view = entry.view] { return canvas_.shownAs() == view; },
                      .exclusive = true});
    }
}

void ShowAs::show(std::optional<opaltint::PlayerView> view)
{
    canvas_.showAs(view);
    note_->setText(noteFor(view));
    note_->setVisible(view.has_value());
    // Comes last: the check marks compare with canvas_.shownAs(), which must hold the new view by
    // then.
    commands_.refresh();
}

QString ShowAs::noteFor(std::optional<opaltint::PlayerView> view)
{
    if (!view) return {};
    // Colours are asked about first, so a view without them says so whatever its connection.
    const QString shown = !view->colours                   ? tr("Without colours")
        : view->connection == opaltint::Connection::Latin1 ? tr("As a Latin-1 player sees it")
                                                           : tr("As a UTF-8 player sees it");
    return tr("%1; the tools draw nothing. View > As Drawn to draw again").arg(shown);
}

}  // namespace opaltint
