// File > Copy in Parts: the export text in parts of whole rows that each fit a receiver's line,
// one Copy button a part, and the line limit that decides the parts.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstddef>
#include <vector>

#include "io/export_parts.h"

class QLabel;
class QSpinBox;
class QTableWidget;

namespace opaltint {

class Document;
class SharedBrush;

class CopyPartsWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSmallestLineLimit = 1;
    static constexpr int kLargestLineLimit = 1'000'000;

    // The line limit the user last chose, kept in the settings; the default leaves room for the
    // command typed before the picture. Copy to Clip measures against it too.
    static std::size_t lineLimit();
    static void rememberLineLimit(std::size_t limit);

    CopyPartsWindow(const Document& document, const SharedBrush& brush, QWidget* parent = nullptr);

signals:
    // A sentence for the status bar once a part is on the clipboard.
    void partCopied(const QString& report);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshSoon();
    void refresh();
    void showParts();
    void copyPart(std::size_t index);

    const Document& document_;
    const SharedBrush& brush_;
    QSpinBox* lineLimitBox_;
    QLabel* summary_;
    QTableWidget* partsTable_;
    std::vector<ExportPart> parts_;
    bool refreshPending_ = false;
};

}  // namespace opaltint
