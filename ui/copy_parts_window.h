// File > Copy in Parts: the export text in parts of whole rows that each fit a line of the chosen
// server, each in the server's command, one Copy button a part; and the server profiles, their
// line limit, their players' connection and their command.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <vector>

#include "io/export_parts.h"
#include "ui/server_profiles.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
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

    // The chosen server's line limit, kept in the settings; the default leaves room for the
    // command typed before the picture. Copy to Clip measures against it too.
    static std::size_t lineLimit();

    CopyPartsWindow(const opaltint::Document& document, const opaltint::SharedBrush& brush, QWidget* parent = nullptr);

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
    void showProfiles();
    void changeProfile(const std::function<void(opaltint::ServerProfile&)>& edit);
    void takeCommand();
    void addProfile();
    void removeProfile();

    const opaltint::Document& document_;
    const opaltint::SharedBrush& brush_;
    ServerProfiles profiles_;
    QComboBox* serverBox_;
    QLineEdit* nameEdit_;
    QPushButton* addButton_;
    QPushButton* removeButton_;
    QComboBox* connectionBox_;
    QLineEdit* commandEdit_;
    QLabel* profileFault_;
    QSpinBox* lineLimitBox_;
    QLabel* summary_;
    QTableWidget* partsTable_;
    std::vector<opaltint::ExportPart> parts_;
    bool refreshPending_ = false;
};

}  // namespace opaltint
