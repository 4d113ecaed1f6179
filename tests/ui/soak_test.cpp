// Many random user actions on the real windows, with the brush checked after every one.
#include "tests/ui/gui_test.h"

#include <QKeyEvent>
#include <random>

#include "model/brush.h"

namespace {

unsigned soakSeed()
{
    const QByteArray fromEnv = qgetenv("OPALTINT_SOAK_SEED");
    return fromEnv.isEmpty() ? 20261222u : fromEnv.toUInt();
}

}  // namespace

class Soak : public EditorTest {};

TEST_F(Soak, TwentyThousandRandomActionsKeepTheBrushSound)
{
    const unsigned seed = soakSeed();
    std::mt19937 random(seed);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QSize full = draw->size();

    for (int step = 0; step < 20000; ++step) {
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
            clickAt(QPoint(pick(draw->width()), pick(draw->height())), pick(2) ? Qt::LeftButton : Qt::RightButton);
            break;
        case 3:
        case 4: {
            Swatch* s = options->Label(1 + pick(16));
            if (s->isVisible()) clickWidget(s);
            break;
        }
        case 5:
        case 6: {
            Swatch* s = options->back(1 + pick(16));
            if (s->isVisible()) clickWidget(s);
            break;
        }
        case 7:
            clickWidget(pick(30) ? options->inversebtn : options->Button4);
            break;
        case 8: {
            const char32_t c = pick(4) ? char32_t(32 + pick(95)) : char32_t(pick(0x2200));
            QTest::sendKeyEvent(QTest::Click, draw, Qt::Key_A, QString::fromUcs4(&c, 1), Qt::NoModifier);
            break;
        }
        default:
            if (pick(20) == 0) {
                draw->resize(full.width() - pick(full.width() - 50), full.height() - pick(full.height() - 50));
                QCoreApplication::processEvents();
            } else {
                clickWidget(options->setback);
            }
        }
        const bool inverse = options->inversebtn->text() == "Inverse (on)";
        ASSERT_TRUE(opaltint::brushInvariantHolds(options->FGIndex, options->BGIndex))
            << "seed " << seed << " step " << step << ": FG " << options->FGIndex << " BG " << options->BGIndex;
        ASSERT_TRUE(inverse ? options->FGIndex > 8 : options->BGIndex <= 8) << "seed " << seed << " step " << step;
        ASSERT_EQ(options->charbox->text().size(), 1) << "seed " << seed << " step " << step;
        ASSERT_EQ(options->brushf->color(), options->FGColor(options->FGIndex));
        ASSERT_EQ(options->brush->color(), options->BGColor(options->BGIndex));
    }
    // Every cell painted from the brush is exportable.
    for (int row = 1; row <= opaltint::kRows; ++row)
        for (int column = 1; column <= opaltint::kColumns; ++column)
            ASSERT_TRUE(opaltint::brushInvariantHolds(draw->Grid.at(column, row).fg, draw->Grid.at(column, row).bg));
}
