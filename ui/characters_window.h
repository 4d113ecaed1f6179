// Edit > Characters: all 256 bytes in the drawing font, 16 by 16, a click making one the brush
// character; bytes that the export or a receiver's connection will not show as they are carry a mark.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QRgb>
#include <QWidget>
#include <optional>

#include "io/character_caveats.h"
#include "render/cell_renderer.h"

class QLabel;

namespace opaltint {

class KeptCharacterSets;
class SharedBrush;
class SharedLook;

// The table itself: each byte in a box of its own, the brush character's box shown inverted.
class CharacterTable : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSide = 16;  // 16 by 16 bytes
    static constexpr QRgb kBlankMark = 0xffe04040;  // the export sends a blank
    static constexpr QRgb kLatin1Mark = 0xffe8a020;  // a Latin-1 connection drops it or shows another
    static constexpr QRgb kUtf8Mark = 0xff40a0f0;  // a UTF-8 connection drops it

    CharacterTable(SharedBrush& brush, const SharedLook& look, KeptCharacterSets& sets, QWidget* parent = nullptr);

    // The box of a byte, and the byte of a point.
    QRect boxOf(unsigned char byte) const;
    std::optional<unsigned char> byteAt(QPoint at) const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Puts the byte in a slot of the character set on the drawing window's bar.
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void prepareGlyphs();
    void showDrawingFont();
    void pick(int byte);

    SharedBrush& brush_;
    const SharedLook& look_;
    KeptCharacterSets& sets_;
    CellRenderer renderer_;
    QImage glyphs_;  // the 256 bytes as cells, 16 by 16, with no room between them
    QImage pickedGlyph_;  // the brush character, colours swapped
    std::optional<unsigned char> pickedGlyphByte_;
    QSize box_;
};

// One line on a byte: its number, its character, and the caveat's reason when it has one.
QString describeByte(unsigned char byte);

class CharactersWindow : public QWidget {
    Q_OBJECT
public:
    CharactersWindow(SharedBrush& brush, const SharedLook& look, KeptCharacterSets& sets, QWidget* parent = nullptr);

    CharacterTable* table() const { return table_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;  // Escape and Enter close the window

private:
    void showBrushCharacter();

    SharedBrush& brush_;
    CharacterTable* table_;
    QLabel* brushCharacter_;
};

}  // namespace opaltint
