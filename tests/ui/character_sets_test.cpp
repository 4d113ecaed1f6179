// The character sets on keys: Alt+1..Alt+0 type the current set's slots as typing their characters
// does, Alt+Left and Alt+Right switch sets, the bar shows the set and grows the window by its row,
// the Characters window puts a byte in a slot, and the settings keep the sets over a restart.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/tool_test.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QToolButton>

#include "ui/character_sets_bar.h"
#include "ui/characters_window.h"
#include "ui/kept_character_sets.h"

class CharacterSetsTest : public ToolTest {
protected:
    void SetUp() override
    {
        ToolTest::SetUp();
        canvas()->setFocus();
    }
    void chord(Qt::Key k) { QTest::keyClick(canvas(), k, Qt::AltModifier); }
    opaltint::CharacterSetsBar* bar() { return child<opaltint::CharacterSetsBar>("characterSetsBar"); }
    QString setName() { return child<QLabel>("characterSetName")->text(); }
    QImage slotImage(int slot) { return bar()->slotButton(slot)->icon().pixmap(bar()->iconSize()).toImage(); }
    // Chooses the entry of the next popup menu whose text starts so.
    std::shared_ptr<bool> chooseInNextMenu(const QString& start)
    {
        auto chosen = std::make_shared<bool>(false);
        QTimer::singleShot(0, [chosen, start] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* entry : menu->actions())
                if (entry->text().startsWith(start)) {
                    *chosen = true;
                    entry->trigger();
                }
            menu->close();
        });
        return chosen;
    }
    // Chooses "Put in Slot N" from the Characters window's menu on a byte.
    void putInSlot(unsigned char byte, int keyDigit)
    {
        action("charactersAction")->trigger();
        auto* table = child<opaltint::CharacterTable>("characterTable");
        const auto chosen = chooseInNextMenu(QStringLiteral("Put in Slot &%1 ").arg(keyDigit));
        const QPoint at = table->boxOf(byte).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->mapToGlobal(at));
        QApplication::sendEvent(table, &event);
        EXPECT_TRUE(*chosen);
    }
};

TEST_F(CharacterSetsTest, AltAndADigitTypesTheSlotAsTypingItsCharacterDoes)
{
    // With Paint, the slot's character becomes the brush character; Alt+0 is the tenth slot.
    for (const auto& [k, ch] : {std::pair{Qt::Key_3, ':'}, {Qt::Key_0, '@'}, {Qt::Key_1, ' '}}) {
        chord(k);
        EXPECT_EQ(brush().character(), ch);
    }
    EXPECT_EQ(undoSteps(), 0);
    // With Text, it is written at the caret: the run of typing, chords and keys alike, is one step.
    useTool("textToolAction");
    clickCell(4, 2);
    chord(Qt::Key_8);
    type("x");
    chord(Qt::Key_9);
    action("characterSetsBarAction")->trigger();
    QTest::mouseClick(bar()->slotButton(6), Qt::LeftButton);  // the bar's slot 7 does the same
    EXPECT_EQ(grid().at(4, 2).ch, '#');
    EXPECT_EQ(grid().at(5, 2).ch, 'x');
    EXPECT_EQ(grid().at(6, 2).ch, '%');
    EXPECT_EQ(grid().at(7, 2).ch, '*');
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_TRUE(canvas()->hasFocus());  // the click left the keys with the picture
}

TEST_F(CharacterSetsTest, AltAndTheArrowsSwitchSetsAndTheBarAndMenuShowTheSet)
{
    EXPECT_TRUE(bar()->isHidden());  // until View > Character Sets Bar shows it
    action("characterSetsBarAction")->trigger();
    EXPECT_FALSE(bar()->isHidden());
    EXPECT_EQ(setName(), "Set 1: Shading");
    EXPECT_EQ(bar()->slotButton(0)->text(), "1");
    EXPECT_EQ(bar()->slotButton(9)->text(), "0");
    EXPECT_EQ(bar()->slotButton(7)->toolTip(), "Alt+8 types Byte 35 (0x23): #, U+0023");
    const QImage shadingSlot8 = slotImage(7);

    chord(Qt::Key_Right);
    EXPECT_EQ(setName(), "Set 2: Lines");
    EXPECT_NE(slotImage(7), shadingSlot8);
    EXPECT_EQ(action("typeSlot2Action")->text(), "Type Slot &2: '|'");
    chord(Qt::Key_2);
    EXPECT_EQ(brush().character(), '|');
    // Round from the first set to the last.
    chord(Qt::Key_Left);
    chord(Qt::Key_Left);
    EXPECT_EQ(setName(), "Set 10: User 3");
    chord(Qt::Key_Right);
    chord(Qt::Key_Right);
    EXPECT_EQ(setName(), "Set 2: Lines");
    EXPECT_EQ(slotImage(7), [&] {
        chord(Qt::Key_Left);
        chord(Qt::Key_Right);
        return slotImage(7);
    }());

    // A slot's menu on the bar puts the brush character in it.
    setCharacter('Z');
    const auto chosen = chooseInNextMenu(QStringLiteral("Put the Brush Character 'Z' Here"));
    emit bar()->slotButton(4)->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(*chosen);
    // The offscreen platform leaves the activation with the closed menu.
    draw()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(draw()));
    setCharacter('#');
    chord(Qt::Key_5);
    EXPECT_EQ(brush().character(), 'Z');
    EXPECT_EQ(action("typeSlot5Action")->text(), "Type Slot &5: 'Z'");
}

// Shown, the bar takes no row from the picture where the screen has room, and hidden it gives the
// row back; where the grown window would leave the screen, the window stays as it is.
TEST_F(CharacterSetsTest, TheBarGrowsTheWindowByItsRowWhereTheScreenHasRoom)
{
    const auto toggleBar = [this] {
        action("characterSetsBarAction")->trigger();
        QCoreApplication::processEvents();
    };
    const QRect room = draw()->screen()->availableGeometry();
    const auto frameAt = [this](int top) {
        draw()->move(draw()->x(), top);
        QCoreApplication::processEvents();
    };
    frameAt(room.top());
    const QSize window = draw()->size();
    const QSize area = draw()->pictureArea()->size();
    toggleBar();
    EXPECT_EQ(draw()->pictureArea()->size(), area);
    EXPECT_EQ(draw()->height(), window.height() + bar()->height());
    toggleBar();
    EXPECT_EQ(draw()->size(), window);
    EXPECT_EQ(draw()->pictureArea()->size(), area);

    frameAt(room.bottom() + 1 - draw()->frameGeometry().height());
    toggleBar();
    EXPECT_EQ(draw()->size(), window);
    EXPECT_EQ(draw()->pictureArea()->height(), area.height() - bar()->height());
    toggleBar();
    EXPECT_EQ(draw()->size(), window);
}

TEST_F(CharacterSetsTest, ASlotPutFromTheCharactersWindowIsKeptOverARestart)
{
    chord(Qt::Key_Left);  // Set 10, blanks at first
    action("characterSetsBarAction")->trigger();
    const QImage blank = slotImage(2);
    putInSlot(0xB1, 3);  // ±
    putInSlot(0x80, 0);  // the euro sign, in the tenth slot
    EXPECT_NE(slotImage(2), blank);
    EXPECT_EQ(bar()->slotButton(2)->toolTip(), QString::fromUtf8("Alt+3 types Byte 177 (0xB1): \u00B1, U+00B1"));
    // The keys work in the Characters window too.
    child("charactersWindow")->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(child("charactersWindow")));
    QTest::keyClick(child("characterTable"), Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(brush().character(), 0xB1);

    editor_.reset();
    editor_ = makeEditor();
    canvas()->setFocus();
    EXPECT_EQ(setName(), "Set 10: User 3");
    EXPECT_FALSE(bar()->isHidden());
    for (const auto& [k, ch] : {std::pair{Qt::Key_3, 0xB1}, {Qt::Key_0, 0x80}, {Qt::Key_1, int(' ')}}) {
        chord(k);
        EXPECT_EQ(brush().character(), ch);
    }
    // The other sets kept their defaults; a set the settings hold damaged is the default one.
    chord(Qt::Key_Right);
    chord(Qt::Key_3);
    EXPECT_EQ(brush().character(), ':');
    QSettings().setValue("characterSets/set10", "B1B1");
    editor_.reset();
    editor_ = makeEditor();
    canvas()->setFocus();
    chord(Qt::Key_Left);
    chord(Qt::Key_3);
    EXPECT_EQ(brush().character(), ' ');
}

// The names the translations are made from are the model's, set for set.
TEST(CharacterSetNames, TheNamesToTranslateAreTheModelsOwn)
{
    for (int set = 0; set < opaltint::kSetCount; ++set)
        EXPECT_EQ(std::string_view(opaltint::kSetNamesToTranslate[std::size_t(set)]), opaltint::characterSetName(set))
            << set;
}

TEST_F(CharacterSetsTest, EscapeAndEnterCloseTheCharactersWindow)
{
    for (const Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        action("charactersAction")->trigger();
        QWidget* window = child("charactersWindow");
        ASSERT_TRUE(window->isVisible());
        QTest::keyClick(child("characterTable"), k);
        EXPECT_FALSE(window->isVisible()) << k;
        EXPECT_EQ(brush().character(), '#');
    }
}
