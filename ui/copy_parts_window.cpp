// The Copy in Parts window.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/copy_parts_window.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "document/document.h"
#include "document/shared_brush.h"
#include "io/export_text.h"
#include "io/grouped_number.h"
#include "ui/byte_text.h"

namespace opaltint {

namespace {

const QString kLineLimitKey = QStringLiteral("copyInParts/lineLimit");
constexpr QSize kStartSize{400, 360};

enum Column { PartColumn, RowsColumn, BytesColumn, CopyColumn, ColumnCount };

QString grouped(std::size_t n) { return QString::fromStdString(groupedNumber(n)); }

QString rowsText(const ExportPart& part)
{
    if (part.firstRow == part.lastRow) return QString::number(part.firstRow);
    return QStringLiteral("%1\u2013%2").arg(part.firstRow).arg(part.lastRow);
}

QTableWidgetItem* fixedItem(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

}  // namespace

std::size_t CopyPartsWindow::lineLimit()
{
    bool valid = false;
    const int limit = QSettings().value(kLineLimitKey).toInt(&valid);
    if (!valid || limit < kSmallestLineLimit || limit > kLargestLineLimit) return kDefaultLineLimit;
    return std::size_t(limit);
}

void CopyPartsWindow::rememberLineLimit(std::size_t limit) { QSettings().setValue(kLineLimitKey, qulonglong(limit)); }

CopyPartsWindow::CopyPartsWindow(const Document& document, const SharedBrush& brush, QWidget* parent)
    : QWidget(parent, Qt::Window), document_(document), brush_(brush)
{
    setObjectName(QStringLiteral("copyPartsWindow"));
    setWindowTitle(tr("Copy in Parts"));
    resize(kStartSize);

    auto* limitLabel = new QLabel(tr("&Line limit:"), this);
    limitLabel->setObjectName(QStringLiteral("lineLimitLabel"));
    lineLimitBox_ = new QSpinBox(this);
    lineLimitBox_->setObjectName(QStringLiteral("lineLimitBox"));
    lineLimitBox_->setLocale(QLocale(QLocale::English));
    lineLimitBox_->setGroupSeparatorShown(true);
    lineLimitBox_->setRange(kSmallestLineLimit, kLargestLineLimit);
    lineLimitBox_->setSuffix(tr(" bytes"));
    lineLimitBox_->setValue(int(lineLimit()));
    lineLimitBox_->setKeyboardTracking(false);  // a limit typed digit by digit counts once it is entered
    lineLimitBox_->setToolTip(
        tr("How much of a typed line the receiver keeps, counted as UTF-8. "
           "A stock receiver keeps 7,990 bytes; the rest of the line goes to the command "
           "typed before the picture."));
    limitLabel->setBuddy(lineLimitBox_);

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

    auto* limitRow = new QHBoxLayout;
    limitRow->addWidget(limitLabel);
    limitRow->addWidget(lineLimitBox_);
    limitRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(limitRow);
    layout->addWidget(summary_);
    layout->addWidget(partsTable_);

    connect(lineLimitBox_, &QSpinBox::valueChanged, this, [this](int limit) {
        rememberLineLimit(std::size_t(limit));
        refresh();
    });
    connect(&document_, &Document::cellsChanged, this, &CopyPartsWindow::refreshSoon);
    connect(&document_, &Document::pictureReplaced, this, &CopyPartsWindow::refreshSoon);
    connect(&brush_, &SharedBrush::changed, this, &CopyPartsWindow::refreshSoon);
}

void CopyPartsWindow::showEvent(QShowEvent* event)
{
    // Another window may have changed the limit (a second editor); the settings hold the last word.
    // Taken without the box's signal, which would write it back and work the parts out twice.
    {
        const QSignalBlocker quiet(lineLimitBox_);
        lineLimitBox_->setValue(int(lineLimit()));
    }
    refresh();
    QWidget::showEvent(event);
}

// A stroke changes the picture cell by cell; the parts are worked out once it rests.
void CopyPartsWindow::refreshSoon()
{
    if (refreshPending_ || !isVisible()) return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, &CopyPartsWindow::refresh);
}

void CopyPartsWindow::refresh()
{
    refreshPending_ = false;
    parts_.clear();
    const std::size_t limit = std::size_t(lineLimitBox_->value());
    try {
        auto parts = exportParts(document_.grid(), brush_.get().backIndex(), limit);
        if (!parts) {
            summary_->setText(QString::fromUtf8(kSanityCheckFailed));
        } else {
            parts_ = std::move(*parts);
            summary_->setText(parts_.size() == 1
                                  ? tr("The whole picture fits one line: %1 of %2 bytes.")
                                        .arg(grouped(parts_.front().size), grouped(limit))
                                  : tr("%1 parts of whole rows, each at most %2 bytes: send them one after another.")
                                        .arg(parts_.size())
                                        .arg(grouped(limit)));
        }
    } catch (const LineLimitError& tooSmall) {
        summary_->setText(QString::fromUtf8(tooSmall.what()) + QLatin1Char('.'));
    }
    showParts();
}

void CopyPartsWindow::showParts()
{
    partsTable_->setRowCount(int(parts_.size()));
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const int row = int(i);
        partsTable_->setItem(row, PartColumn, fixedItem(QString::number(i + 1), Qt::AlignRight));
        partsTable_->setItem(row, RowsColumn, fixedItem(rowsText(parts_[i]), Qt::AlignLeft));
        partsTable_->setItem(row, BytesColumn, fixedItem(grouped(parts_[i].size), Qt::AlignRight));
        auto* copy = new QPushButton(tr("Copy"));
        copy->setObjectName(QStringLiteral("copyPartButton%1").arg(i + 1));
        copy->setToolTip(tr("Puts part %1 on the clipboard").arg(i + 1));
        connect(copy, &QPushButton::clicked, this, [this, i] { copyPart(i); });
        partsTable_->setCellWidget(row, CopyColumn, copy);
    }
}

void CopyPartsWindow::copyPart(std::size_t index)
{
    if (index >= parts_.size()) return;
    const ExportPart& part = parts_[index];
    QGuiApplication::clipboard()->setText(textOfBytes(part.text));
    const QString rows =
        part.firstRow == part.lastRow ? tr("row %1").arg(part.firstRow) : tr("rows %1").arg(rowsText(part));
    emit partCopied(tr("Copied part %1 of %2, %3: %4 characters")
                        .arg(index + 1)
                        .arg(parts_.size())
                        .arg(rows, grouped(part.text.size())));
}

}  // namespace opaltint
