// Many random user actions on the real windows, with the brush checked after every one.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/ui/gui_test.h"

#include <QKeyEvent>
#include <random>

#include "model/brush.h"

namespace {

unsigned soakSeed()
{
    // An unset or empty variable gives the fixed seed, so ordinary runs repeat the same actions.
    // Text that is not a number gives seed 0, as toUInt returns 0 on failure.
    const QByteArray fromEnv = qgetenv("OPALTINT_SOAK_SEED");
    return fromEnv.isEmpty() ? 20261222u : fromEnv.toUInt();
}

}  // namespace

class Soak : public EditorTest {};

TEST_F(Soak, TwentyThousandRandomActionsKeepTheBrushSound)
{
    const unsigned seed = soakSeed();
    std::mt19937 random(seed);
    // Gives 0 to n - 1; n must be above zero, as it is the divisor.
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QSize full = draw()->size();

    for (int step = 0; step < 20000; ++step) {
        // Of the ten values, three click the canvas, two each click a foreground or a background
        // swatch, and one each goes to Inverse or Clear, a key, and Set Back or a resize.
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            clickAt(QPoint(pick(canvas()->width()), pick(canvas()->height())),
                    pick(2) ? Qt::LeftButton : Qt::RightButton);
            break;
        case 3:
        case 4: {
            Swatch* s = foregroundSwatch(1 + pick(16));
            if (s->isVisible()) clickWidget(s);
            break;
        }
        case 5:
        case 6: {
            Swatch* s = backgroundSwatch(1 + pick(16));
            if (s->isVisible()) clickWidget(s);
            break;
        }
        case 7:
            // pick(30) is 0 once in thirty, so Clear comes about once in 300 steps and pictures
            // have time to build up.
            clickWidget(pick(30) ? button("inverseButton") : button("clearButton"));
            break;
        case 8: {
            // Three times in four a printable ASCII character, 32 to 126; otherwise any code up to
            // 0x21FF, control characters included.
            const char32_t c = pick(4) ? char32_t(32 + pick(95)) : char32_t(pick(0x2200));
            QTest::sendKeyEvent(QTest::Click, canvas(), Qt::Key_A, QString::fromUcs4(&c, 1), Qt::NoModifier);
            break;
        }
        default:
            if (pick(20) == 0) {
                // With a full width of 800, pick(750) gives 0 to 749, so the new width lies
                // between 51 and 800.
                draw()->resize(full.width() - pick(full.width() - 50), full.height() - pick(full.height() - 50));
                QCoreApplication::processEvents();
            } else {
                clickWidget(button("setBackButton"));
            }
        }
        const opaltint::Brush& b = brush();
        const bool inverse = button("inverseButton")->text() == "Inverse (on)";
        // The first failure ends the run, and its message carries the seed to put in
        // OPALTINT_SOAK_SEED to replay it.
        ASSERT_EQ(inverse, b.inverse()) << "seed " << seed << " step " << step;
        ASSERT_TRUE(opaltint::brushInvariantHolds(b.foreground(), b.background()))
            << "seed " << seed << " step " << step << ": FG " << b.foreground() << " BG " << b.background();
        ASSERT_TRUE(inverse ? b.foreground() > 8 : b.background() <= 8) << "seed " << seed << " step " << step;
        for (const int index : {b.foreground(), b.background(), b.backIndex()})
            ASSERT_TRUE(index >= 1 && index <= 16) << "seed " << seed << " step " << step;
        ASSERT_EQ(characterBox()->text().size(), 1) << "seed " << seed << " step " << step;
        ASSERT_EQ(child<Swatch>("brushForegroundSwatch")->color(), foregroundSwatch(b.foreground())->color());
        ASSERT_EQ(child<Swatch>("brushBackgroundSwatch")->color(), backgroundSwatch(b.background())->color());
    }
    // Every cell painted from the brush is exportable.
    for (int row = 1; row <= opaltint::kRows; ++row)
        for (int column = 1; column <= opaltint::kColumns; ++column)
            ASSERT_TRUE(opaltint::brushInvariantHolds(grid().at(column, row).fg, grid().at(column, row).bg));
}
