// The brush in both its views, the options window and the palette bar: marks, names, the keys that
// step and swap its colours, the keys staying with the picture after a click, and what assistive
// tools read of every control.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QAccessible>
#include <QFontInfo>
#include <QToolBar>
#include <QToolButton>

class BrushViews : public EditorTest {
protected:
    Swatch* barForeground(int n) { return child<Swatch>(QStringLiteral("paletteForeground%1").arg(n)); }
    Swatch* barBackground(int n) { return child<Swatch>(QStringLiteral("paletteBackground%1").arg(n)); }
    QToolButton* barInverse() { return child<QToolButton>(QStringLiteral("paletteInverseButton")); }
    void showPaletteBar()
    {
        if (!action("paletteBarAction")->isChecked()) action("paletteBarAction")->trigger();
        ASSERT_TRUE(child<QToolBar>("paletteBar")->isVisible());
    }
    // Lets queued activations through until the window is active.
    static bool becomesActive(QWidget* window)
    {
        const QDeadlineTimer deadline(2000);
        while (QApplication::activeWindow() != window && !deadline.hasExpired()) QCoreApplication::processEvents();
        return QApplication::activeWindow() == window;
    }
    void key(QKeyCombination combination)
    {
        QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
    }
};

// A click on a swatch or Inverse that activates the options window, as a window manager does before
// the press arrives, on it, or after the release, leaves the keys with the picture: the next key is the
// brush character, and Ctrl+Z undoes the picture rather than the character box.
TEST_F(BrushViews, AClickOnASwatchOrInverseLeavesTheKeysWithThePicture)
{
    enum class Activation { BeforePress, BetweenPressAndRelease, AfterRelease };
    const std::pair<const char*, Activation> cases[] = {
        {"foregroundSwatch3", Activation::BeforePress},  {"backgroundSwatch2", Activation::BetweenPressAndRelease},
        {"inverseButton", Activation::AfterRelease},     {"inverseButton", Activation::BeforePress},
        {"foregroundSwatch5", Activation::AfterRelease},
    };
    for (const auto& [name, activation] : cases) {
        SCOPED_TRACE(name);
        SCOPED_TRACE(int(activation));
        draw()->activateWindow();
        ASSERT_TRUE(becomesActive(draw()));
        canvas()->setFocus();
        clickCell(2, 2);
        const opaltint::Grid painted = grid();
        setCharacter('#');
        clickCell(4, 4);
        ASSERT_NE(grid(), painted);

        QWidget* control = child(name);
        const QPoint at(4, 4);
        if (activation == Activation::BeforePress) QApplication::setActiveWindow(options());
        QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, at);
        if (activation == Activation::BetweenPressAndRelease) QApplication::setActiveWindow(options());
        QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, at);
        if (activation == Activation::AfterRelease) QApplication::setActiveWindow(options());
        EXPECT_TRUE(becomesActive(draw()));
        EXPECT_EQ(QApplication::focusWidget(), canvas());

        key(QKeyCombination(Qt::Key_Q));
        EXPECT_EQ(brush().character(), 'q');
        key(Qt::CTRL | Qt::Key_Z);
        EXPECT_EQ(grid(), painted);
    }
}

// The bar and the options window show one brush: a pick in either is marked in both.
TEST_F(BrushViews, APickInEitherViewShowsInBoth)
{
    EXPECT_FALSE(child<QToolBar>("paletteBar")->isVisible());
    showPaletteBar();
    EXPECT_TRUE(barForeground(8)->isMarked());
    EXPECT_TRUE(barBackground(1)->isMarked());

    clickWidget(barForeground(3));
    EXPECT_EQ(brush().foreground(), 3);
    EXPECT_TRUE(foregroundSwatch(3)->isMarked());
    EXPECT_FALSE(foregroundSwatch(8)->isMarked());
    EXPECT_FALSE(barForeground(8)->isMarked());
    EXPECT_EQ(child<Swatch>("brushForegroundSwatch")->color(), QColor(0, 255, 0));

    clickWidget(backgroundSwatch(2));
    EXPECT_TRUE(barBackground(2)->isMarked());
    EXPECT_FALSE(barBackground(1)->isMarked());

    // Inverse from the bar: both views offer the inverse mode's rows.
    clickWidget(barInverse());
    EXPECT_TRUE(brush().inverse());
    EXPECT_EQ(button("inverseButton")->text(), "Inverse (on)");
    EXPECT_EQ(brush().foreground(), 11);
    EXPECT_TRUE(foregroundSwatch(11)->isMarked());
    for (int n = 1; n <= 16; ++n) {
        EXPECT_EQ(barForeground(n)->isVisible(), n > 8) << n;
        EXPECT_TRUE(barBackground(n)->isVisible()) << n;
    }
    clickWidget(backgroundSwatch(14));
    EXPECT_TRUE(barBackground(14)->isMarked());
    clickWidget(button("inverseButton"));
    EXPECT_FALSE(barInverse()->isChecked());
    EXPECT_TRUE(barBackground(6)->isMarked());
    EXPECT_FALSE(barBackground(14)->isVisible());

    // Kept for the next start.
    action("paletteBarAction")->trigger();
    EXPECT_FALSE(child<QToolBar>("paletteBar")->isVisible());
    EXPECT_FALSE(QSettings().value("view/paletteBar").toBool());
}

// F11 and F12 step the foreground and the background through what the mode offers, Shift back;
// Alt+X swaps them, or says in the status bar why the mode does not allow it.
TEST_F(BrushViews, KeysStepAndSwapTheColours)
{
    canvas()->setFocus();
    struct Case {
        QKeyCombination keys;
        int fg, bg;
        const char* status;
    };
    const Case cases[] = {
        {Qt::Key_F11, 9, 1, "Foreground 9: black"},
        {Qt::SHIFT | Qt::Key_F11, 8, 1, "Foreground 8: white"},
        {Qt::Key_F12, 8, 2, "Background 2: navy"},
        {Qt::SHIFT | Qt::Key_F12, 8, 1, "Background 1: black"},
        {Qt::SHIFT | Qt::Key_F12, 8, 8, "Background 8: silver"},
        {Qt::ALT | Qt::Key_X, 8, 8,
         "No swap: in the normal mode a background cannot be bright, as Foreground 8: white is; switch Inverse on "
         "first."},
        {Qt::Key_F11, 9, 8, "Foreground 9: black"},
        {Qt::ALT | Qt::Key_X, 16, 1, "Swapped: Foreground 16: silver on Background 1: black"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.keys).toString().toStdString());
        key(c.keys);
        EXPECT_EQ(brush().foreground(), c.fg);
        EXPECT_EQ(brush().background(), c.bg);
        EXPECT_EQ(statusBarText(), c.status);
        EXPECT_EQ(QApplication::focusWidget(), canvas());
    }
    clickWidget(button("inverseButton"));
    setBrush(12, 13);
    canvas()->setFocus();
    key(Qt::ALT | Qt::Key_X);
    EXPECT_EQ(brush().foreground(), 12);
    EXPECT_EQ(statusBarText(),
              "No swap: in the inverse mode a foreground cannot be bright, as Background 13: red is; "
              "switch Inverse off first.");
    EXPECT_EQ(brush().character(), '#');
    // Words about the brush go once it changes in another way; painting leaves them.
    key(Qt::Key_F12);
    clickCell(3, 3);
    ASSERT_EQ(statusBarText(), "Background 14: fuchsia");
    clickWidget(child("backgroundSwatch2"));
    EXPECT_EQ(statusBarText(), "");
}

// The arrows walk the shown swatches of a window, Space and Enter pick the one with the focus.
TEST_F(BrushViews, ArrowKeysWalkTheSwatchesOfEachView)
{
    showPaletteBar();
    struct Walk {
        QWidget* window;
        Swatch* from;
        std::vector<std::pair<Qt::Key, Swatch*>> steps;
    };
    const Walk walks[] = {
        {options(),
         foregroundSwatch(1),
         {{Qt::Key_Right, foregroundSwatch(2)},
          {Qt::Key_Down, foregroundSwatch(10)},
          {Qt::Key_Down, backgroundSwatch(2)},  // the hidden bright row is passed over
          {Qt::Key_Down, backgroundSwatch(2)},  // nothing below
          {Qt::Key_Left, backgroundSwatch(1)},
          {Qt::Key_Left, backgroundSwatch(1)},
          {Qt::Key_Up, foregroundSwatch(9)}}},
        {draw(),
         barForeground(7),
         {{Qt::Key_Right, barForeground(8)},
          {Qt::Key_Right, barBackground(1)},  // on into the background palette
          {Qt::Key_Down, barBackground(1)},  // the hidden bright row is nothing to go to
          {Qt::Key_Left, barForeground(8)},
          {Qt::Key_Down, barForeground(16)}}},
    };
    for (const Walk& walk : walks) {
        QApplication::setActiveWindow(walk.window);
        walk.from->setFocus();
        for (const auto& [arrow, to] : walk.steps) {
            key(QKeyCombination(arrow));
            EXPECT_EQ(QApplication::focusWidget(), to)
                << to->objectName().toStdString() << " got "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        }
    }
    EXPECT_EQ(brush().foreground(), 8);  // walking picks nothing
    key(QKeyCombination(Qt::Key_Space));
    EXPECT_EQ(brush().foreground(), 16);
    QApplication::setActiveWindow(options());
    backgroundSwatch(5)->setFocus();
    key(QKeyCombination(Qt::Key_Return));
    EXPECT_EQ(brush().background(), 5);
}

// The marks: a white ring between black ones inside the marked swatch, none in the others.
TEST_F(BrushViews, TheBrushColoursAreMarked)
{
    const QImage shown = options()->grab().toImage();
    const QPoint ring = foregroundSwatch(8)->geometry().topLeft() + QPoint(4, 12);
    EXPECT_EQ(shown.pixelColor(ring), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(ring - QPoint(1, 0)), QColor(Qt::black));
    const QPoint unmarked = foregroundSwatch(7)->geometry().topLeft() + QPoint(4, 12);
    EXPECT_EQ(shown.pixelColor(unmarked), foregroundSwatch(7)->color());
    const QPoint background = backgroundSwatch(1)->geometry().topLeft() + QPoint(4, 12);
    EXPECT_EQ(shown.pixelColor(background), QColor(Qt::white));

    // The brush character large enough to read, and a blank by its name.
    EXPECT_GE(QFontInfo(characterBox()->font()).pixelSize(), 18);
    setCharacter(' ');
    EXPECT_EQ(child<QLabel>("characterName")->text(), "blank");
    setCharacter('A');
    EXPECT_EQ(child<QLabel>("characterName")->text(), "");
    setCharacter(9);
    EXPECT_EQ(child<QLabel>("characterName")->text(), "char 9");
}

namespace {

// Every widget's interface below the window's, depth first.
void collect(QAccessibleInterface* at, std::vector<QAccessibleInterface*>& into)
{
    for (int i = 0; i < at->childCount(); ++i) {
        QAccessibleInterface* c = at->child(i);
        if (c == nullptr) continue;
        into.push_back(c);
        collect(c, into);
    }
}

}  // namespace

// What assistive tools read: every control of both windows has a name, the swatches take the focus,
// and some names as they are.
TEST_F(BrushViews, EveryControlHasAnAccessibleName)
{
    showPaletteBar();
    const QAccessible::Role controls[] = {
        QAccessible::Button,    QAccessible::PushButton,   QAccessible::CheckBox,   QAccessible::RadioButton,
        QAccessible::ComboBox,  QAccessible::EditableText, QAccessible::StaticText, QAccessible::ScrollBar,
        QAccessible::Slider,    QAccessible::Canvas,       QAccessible::MenuItem,   QAccessible::ToolBar,
        QAccessible::StatusBar, QAccessible::MenuBar,
    };
    for (QWidget* window : {static_cast<QWidget*>(options()), static_cast<QWidget*>(draw())}) {
        std::vector<QAccessibleInterface*> all;
        collect(QAccessible::queryAccessibleInterface(window), all);
        ASSERT_GT(all.size(), 10u);
        for (QAccessibleInterface* a : all) {
            if (a->state().invisible ||
                std::find(std::begin(controls), std::end(controls), a->role()) == std::end(controls))
                continue;
            const QObject* o = a->object();
            EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
                << (o ? o->objectName().toStdString() + " " + o->metaObject()->className() : "?") << " role "
                << a->role();
        }
    }

    struct Named {
        QWidget* widget;
        const char* name;
        bool focusable;
    };
    const Named named[] = {
        {foregroundSwatch(3), "Foreground 3: lime", true},
        {backgroundSwatch(3), "Background 3: green", true},
        {foregroundSwatch(16), "Foreground 16: silver", true},
        {barForeground(3), "Foreground 3: lime", true},
        {barBackground(12), "Background 12: aqua", true},
        {child("brushForegroundSwatch"), "Brush foreground: Foreground 8: white", false},
        {child("brushBackgroundSwatch"), "Brush background: Background 1: black", false},
        {characterBox(), "Brush character", true},
        {button("inverseButton"), "Inverse (off)", true},
        {barInverse(), "Inverse", true},
        {child("paletteBrush"), "Brush: '#', Foreground 8: white on Background 1: black", false},
        {canvas(), "Picture", true},
        {statusLine(), "Status", false},
    };
    for (const Named& n : named) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(n.widget);
        ASSERT_NE(a, nullptr) << n.name;
        EXPECT_EQ(a->text(QAccessible::Name), n.name);
        EXPECT_EQ(bool(a->state().focusable), n.focusable) << n.name;
    }
    EXPECT_EQ(foregroundSwatch(3)->toolTip(), "Foreground 3: lime");
    // The marked swatch is checked for assistive tools too.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(foregroundSwatch(8))->state().checked);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(foregroundSwatch(3))->state().checked);
}
