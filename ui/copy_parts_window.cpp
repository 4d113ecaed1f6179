// The Copy in Parts window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/copy_parts_window.h"

#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "document/document.h"
#include "document/shared_brush.h"
#include "io/export_text.h"
#include "messages/io_messages.h"
#include "model/charset.h"
#include "ui/byte_text.h"

namespace opaltint {
namespace {

// Splits the picture into command lines that fit a server's line limit, lists them and puts one on
// the clipboard at a press. profiles_ holds the kept servers and the chosen one; an edit in a box
// is checked, saved and followed by refresh. That rebuilds parts_ from the grid, the brush's back
// colour and the chosen profile, and showParts then fills the table. Picture and brush changes
// reach refresh through refreshSoon, which gathers them into one run. copyPart reads parts_ by
// index, so the table and parts_ have to change together.
constexpr QSize kStartSize{480, 440};

// The order is the order on screen and has to match the header labels set in the constructor;
// ColumnCount stays last because its value is the number of columns.
enum Column { PartColumn, RowsColumn, BytesColumn, CopyColumn, ColumnCount };

QString grouped(std::size_t n) { return QLocale().toString(qulonglong(n)); }

// The row numbers are shown as the part gives them: 3 to 3 reads "3", and 3 to 5 reads "3–5".
QString rowsText(const opaltint::ExportPart& part)
{
    if (part.firstRow == part.lastRow) return QString::number(part.firstRow);
    return QStringLiteral("%1\u2013%2").arg(part.firstRow).arg(part.lastRow);
}

QTableWidgetItem* fixedItem(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    // Enabled alone keeps the text from being greyed while the cell can be neither selected nor
    // edited.
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

// Loads the kept profiles afresh instead of using profiles_, so it sees what was saved last, by
// whichever window.
std::size_t CopyPartsWindow::lineLimit() { return loadServerProfiles().current().lineLimit; }

// Builds the boxes, then connects them, then fills them through showProfiles. The document and the
// brush are held by reference and must outlive the window.
CopyPartsWindow::CopyPartsWindow(const opaltint::Document& document, const opaltint::SharedBrush& brush,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document), brush_(brush), profiles_(loadServerProfiles())
{
    setObjectName(QStringLiteral("copyPartsWindow"));
    setWindowTitle(tr("Copy in Parts"));
    resize(kStartSize);

    serverBox_ = new QComboBox(this);
    serverBox_->setObjectName(QStringLiteral("serverBox"));
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName(QStringLiteral("serverNameEdit"));
    nameEdit_->setPlaceholderText(tr("Name of a new server"));
    addButton_ = new QPushButton(tr("&Add"), this);
    addButton_->setObjectName(QStringLiteral("addServerButton"));
    addButton_->setToolTip(tr("Keeps a new server by that name, with the settings shown below"));
    removeButton_ = new QPushButton(tr("&Remove"), this);
    removeButton_->setObjectName(QStringLiteral("removeServerButton"));

    lineLimitBox_ = new QSpinBox(this);
    lineLimitBox_->setObjectName(QStringLiteral("lineLimitBox"));
    lineLimitBox_->setGroupSeparatorShown(true);
    // Set before any value, as a spin box starts with a range of 0 to 99 and would cut a larger
    // limit down to that.
    lineLimitBox_->setRange(kSmallestLineLimit, kLargestLineLimit);
    lineLimitBox_->setSuffix(tr(" bytes"));
    lineLimitBox_->setKeyboardTracking(false);  // a limit typed digit by digit counts once it is entered
    lineLimitBox_->setToolTip(
        tr("How much of a typed line the server keeps, counted as UTF-8, the command included. "
           "A stock server keeps 7,990 bytes."));
    connectionBox_ = new QComboBox(this);
    connectionBox_->setObjectName(QStringLiteral("connectionBox"));
    // The position carries the meaning: 0 is Latin-1 and 1 is UTF-8, both where the box is read
    // and where showProfiles sets it.
    connectionBox_->addItem(tr("Latin-1 (the server's default)"));
    connectionBox_->addItem(tr("UTF-8"));
    commandEdit_ = new QLineEdit(this);
    commandEdit_->setObjectName(QStringLiteral("commandEdit"));
    commandEdit_->setToolTip(
        tr("What each part is sent in, such as \"&PICTURE{n} me={text}\" or \"think {text}\": "
           "{n} is the part's number, {text} its percent code"));
    profileFault_ = new QLabel(this);
    profileFault_->setObjectName(QStringLiteral("serverFault"));
    profileFault_->setWordWrap(true);
    profileFault_->hide();

    auto* serverRow = new QHBoxLayout;
    serverRow->addWidget(serverBox_, 1);
    serverRow->addWidget(removeButton_);
    auto* newRow = new QHBoxLayout;
    newRow->addWidget(nameEdit_, 1);
    newRow->addWidget(addButton_);
    auto* form = new QFormLayout;
    form->addRow(tr("&Server:"), serverRow);
    form->addRow(QString(), newRow);
    form->addRow(tr("&Line limit:"), lineLimitBox_);
    form->addRow(tr("C&onnection:"), connectionBox_);
    form->addRow(tr("Co&mmand:"), commandEdit_);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("partsSummary"));
    summary_->setWordWrap(true);

    partsTable_ = new QTableWidget(0, ColumnCount, this);
    partsTable_->setObjectName(QStringLiteral("partsTable"));
    partsTable_->setHorizontalHeaderLabels({tr("Part"), tr("Rows"), tr("Bytes"), QString()});
    partsTable_->verticalHeader()->hide();
    partsTable_->setSelectionMode(QAbstractItemView::NoSelection);
    partsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    partsTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    partsTable_->horizontalHeader()->setSectionResizeMode(RowsColumn, QHeaderView::Stretch);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(profileFault_);
    layout->addWidget(summary_);
    layout->addWidget(partsTable_);

    // Connected only now because the first item added to a combo box becomes current and signals;
    // connected earlier, connectionBox_ would have edited a profile while the window was being
    // built. An index of -1 means no item and must not become a std::size_t.
    connect(serverBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0) return;
        profiles_.chosen = std::size_t(index);
        saveServerProfiles(profiles_);
        showProfiles();
    });
    connect(lineLimitBox_, &QSpinBox::valueChanged, this, [this](int limit) {
        changeProfile([limit](opaltint::ServerProfile& p) { p.lineLimit = std::size_t(limit); });
    });
    connect(connectionBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        changeProfile([index](opaltint::ServerProfile& p) {
            p.connection = index == 1 ? opaltint::Connection::Utf8 : opaltint::Connection::Latin1;
        });
    });
    // This signal comes on Enter and also when the box loses the focus, so a half-typed command is
    // not checked at every letter.
    connect(commandEdit_, &QLineEdit::editingFinished, this, &CopyPartsWindow::takeCommand);
    connect(addButton_, &QPushButton::clicked, this, &CopyPartsWindow::addProfile);
    connect(nameEdit_, &QLineEdit::returnPressed, this, &CopyPartsWindow::addProfile);
    connect(removeButton_, &QPushButton::clicked, this, &CopyPartsWindow::removeProfile);
    connect(&document_, &opaltint::Document::cellsChanged, this, &CopyPartsWindow::refreshSoon);
    connect(&document_, &opaltint::Document::pictureReplaced, this, &CopyPartsWindow::refreshSoon);
    connect(&brush_, &opaltint::SharedBrush::changed, this, &CopyPartsWindow::refreshSoon);
    showProfiles();
}

void CopyPartsWindow::showEvent(QShowEvent* event)
{
    // Another window may have changed the profiles (a second editor); the settings hold the last word.
    profiles_ = loadServerProfiles();
    // Works out the parts again as well, which is needed because refreshSoon ignores changes made
    // while the window is hidden.
    showProfiles();
    QWidget::showEvent(event);
}

// The chosen profile in the boxes, taken without their signals, which would write it back.
void CopyPartsWindow::showProfiles()
{
    {
        // The blockers last to the end of this inner block. commandEdit_ needs none, as setText
        // does not emit editingFinished.
        const QSignalBlocker quietServer(serverBox_);
        const QSignalBlocker quietLimit(lineLimitBox_);
        const QSignalBlocker quietConnection(connectionBox_);
        serverBox_->clear();
        for (const opaltint::ServerProfile& profile : profiles_.profiles)
            serverBox_->addItem(QString::fromStdString(profile.name));
        serverBox_->setCurrentIndex(int(profiles_.chosen));
        const opaltint::ServerProfile& profile = profiles_.current();
        // The limit is cut down while it is still a std::size_t, since a value too large for int
        // would not survive the conversion. Only the box shows the smaller number; the profile
        // keeps its own.
        lineLimitBox_->setValue(int(std::min<std::size_t>(profile.lineLimit, kLargestLineLimit)));
        connectionBox_->setCurrentIndex(profile.connection == opaltint::Connection::Utf8 ? 1 : 0);
        commandEdit_->setText(QString::fromStdString(profile.commandTemplate));
    }
    // Same rule as in removeProfile: the last server stays.
    removeButton_->setEnabled(profiles_.profiles.size() > 1);
    refresh();
}

// A change of the chosen profile is kept at once, unless it leaves the profile with a fault.
void CopyPartsWindow::changeProfile(const std::function<void(opaltint::ServerProfile&)>& edit)
{
    // The edit works on a copy, so a refused change leaves profiles_ and the saved settings as
    // they were.
    opaltint::ServerProfile changed = profiles_.current();
    edit(changed);
    if (const auto fault = opaltint::findProfileFault(changed)) {
        profileFault_->setText(profileFaultText(*fault) + tr("; the server keeps its settings."));
        profileFault_->show();
        // Puts the kept values back in the boxes, so that what was refused does not stay there
        // looking accepted.
        showProfiles();
        return;
    }
    profileFault_->hide();
    profiles_.current() = std::move(changed);
    saveServerProfiles(profiles_);
    refresh();
}

void CopyPartsWindow::takeCommand()
{
    const std::string command = commandEdit_->text().toStdString();
    // Leaving the box without a change also ends up here; returning early saves a write and a new
    // export, and leaves a shown fault in place.
    if (command == profiles_.current().commandTemplate) return;
    changeProfile([&command](opaltint::ServerProfile& p) { p.commandTemplate = command; });
}

void CopyPartsWindow::addProfile()
{
    // The copy brings the line limit and the connection, which changeProfile has already stored;
    // the name and the command are read from their boxes.
    opaltint::ServerProfile added = profiles_.current();
    added.name = nameEdit_->text().trimmed().toStdString();
    added.commandTemplate = commandEdit_->text().toStdString();
    QString fault;
    if (const std::optional<opaltint::ProfileFault> found = opaltint::findProfileFault(added))
        fault = profileFaultText(*found);
    // A fault found earlier wins, as the test on fault keeps the first message. Names are compared
    // exactly, so two that differ only in case count as different servers.
    for (const opaltint::ServerProfile& kept : profiles_.profiles)
        if (fault.isEmpty() && kept.name == added.name) fault = tr("A server by that name is kept already");
    if (!fault.isEmpty()) {
        profileFault_->setText(fault + QLatin1Char('.'));
        profileFault_->show();
        return;
    }
    profileFault_->hide();
    profiles_.profiles.push_back(std::move(added));
    // The new server becomes the chosen one: with three kept before, the list now has four and
    // chosen is 3.
    profiles_.chosen = profiles_.profiles.size() - 1;
    saveServerProfiles(profiles_);
    // Cleared only on success; a refused name stays in the box to be corrected.
    nameEdit_->clear();
    showProfiles();
}

void CopyPartsWindow::removeProfile()
{
    // The list must never become empty here: current() needs an entry, and size() - 1 below would
    // wrap around at zero.
    if (profiles_.profiles.size() <= 1) return;
    profiles_.profiles.erase(profiles_.profiles.begin() + std::ptrdiff_t(profiles_.chosen));
    // The server after the removed one takes its place, or the new last one does: of three,
    // removing index 2 gives min(2, 1) = 1, while removing index 0 leaves chosen at 0.
    profiles_.chosen = std::min(profiles_.chosen, profiles_.profiles.size() - 1);
    saveServerProfiles(profiles_);
    showProfiles();
}

// A stroke changes the picture cell by cell; the parts are worked out once it rests.
void CopyPartsWindow::refreshSoon()
{
    // One waiting run covers every change that arrives before it. A hidden window schedules
    // nothing, as showEvent catches up.
    if (refreshPending_ || !isVisible()) return;
    refreshPending_ = true;
    // Runs once control is back in the event loop; with this window as the context, the call is
    // dropped if the window is gone by then.
    QTimer::singleShot(0, this, &CopyPartsWindow::refresh);
}

// Works out the parts anew and ends in one of three ways: a list of parts, an empty result
// reported as a failed check, or a LineLimitError whose text goes in the summary.
void CopyPartsWindow::refresh()
{
    // Reset before the work, so that a change arriving later can schedule the next run.
    refreshPending_ = false;
    // Emptied first, so that after a failure the table has no rows and no part of an older picture
    // can be copied.
    parts_.clear();
    const opaltint::ServerProfile& profile = profiles_.current();
    const std::size_t limit = profile.lineLimit;
    try {
        auto parts = opaltint::exportParts(document_.grid(), brush_.get().backIndex(), limit, profile.commandTemplate);
        if (!parts) {
            summary_->setText(sanityCheckFailedText());
        } else {
            parts_ = std::move(*parts);
            // For a single part the line's true size is shown, text plus command: 500 bytes of
            // text in a command of 15 would read 515. For several parts only the limit they all
            // keep to is given.
            summary_->setText(
                parts_.size() == 1
                    ? tr("The whole picture fits one line: %1 of %2 bytes.")
                          .arg(grouped(parts_.front().size + opaltint::commandSize(profile.commandTemplate, 1)),
                               grouped(limit))
                    : tr("%n parts of whole rows, each at most %1 bytes: send them one after another.", nullptr,
                         int(parts_.size()))
                          .arg(grouped(limit)));
        }
    } catch (const opaltint::LineLimitError& tooSmall) {
        summary_->setText(lineLimitErrorText(tooSmall) + QLatin1Char('.'));
    }
    // Reached after a failure too, which is what takes the old rows away.
    showParts();
}

void CopyPartsWindow::showParts()
{
    const std::string& command = profiles_.current().commandTemplate;
    // Rows beyond the new count are deleted with their items and buttons; in the rows that stay,
    // the calls below replace the old ones.
    partsTable_->setRowCount(int(parts_.size()));
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const int row = int(i);
        // The command counts towards the limit, and its size is asked for by part number because
        // {n} is written out in it: part 10 can need a digit more than part 9.
        const std::size_t lineSize = parts_[i].size + opaltint::commandSize(command, row + 1);
        partsTable_->setItem(row, PartColumn, fixedItem(QString::number(i + 1), Qt::AlignRight));
        partsTable_->setItem(row, RowsColumn, fixedItem(rowsText(parts_[i]), Qt::AlignLeft));
        partsTable_->setItem(row, BytesColumn, fixedItem(grouped(lineSize), Qt::AlignRight));
        auto* copy = new QPushButton(tr("Copy"));
        copy->setObjectName(QStringLiteral("copyPartButton%1").arg(i + 1));
        copy->setToolTip(tr("Puts part %1 on the clipboard, in the server's command").arg(i + 1));
        // The button remembers an index, not the part itself, so it copies whatever parts_ holds
        // at that place when pressed.
        connect(copy, &QPushButton::clicked, this, [this, i] { copyPart(i); });
        partsTable_->setCellWidget(row, CopyColumn, copy);
    }
}

void CopyPartsWindow::copyPart(std::size_t index)
{
    // Guards against an index from a row that parts_ no longer has.
    if (index >= parts_.size()) return;
    const opaltint::ExportPart& part = parts_[index];
    // Numbered from 1, like the table and the size worked out in showParts, so the line copied is
    // the one whose bytes were listed.
    const QString line =
        QString::fromStdString(opaltint::commandLine(profiles_.current().commandTemplate, int(index + 1), part.text));
    QGuiApplication::clipboard()->setText(line);
    const QString rows =
        part.firstRow == part.lastRow ? tr("row %1").arg(part.firstRow) : tr("rows %1").arg(rowsText(part));
    // The count is of the QString's UTF-16 units, so it can be lower than the Bytes column when
    // the line holds characters outside ASCII.
    emit partCopied(tr("Copied part %1 of %2, %3: %Ln characters", nullptr, int(line.size()))
                        .arg(index + 1)
                        .arg(parts_.size())
                        .arg(rows));
}

}  // namespace opaltint
