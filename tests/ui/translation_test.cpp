// The editor in another language (German), and in English with its plurals under the C locale.
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMenuBar>

#include "messages/translation.h"
#include "tests/ui/gui_test.h"
#include "tools/tool_box.h"

namespace {

// The editor in a language for the life of a test, and under the C locale again after it.
class InLanguage : public EditorTest {
protected:
    void speak(const QLocale& locale) { EXPECT_TRUE(opaltint::installTranslations(*qApp, locale)); }
    void TearDown() override
    {
        EditorTest::TearDown();
        opaltint::installTranslations(*qApp, QLocale::c());
    }
    QStringList menuTitles()
    {
        QStringList titles;
        for (QAction* menu : draw()->menuBar()->actions()) titles << menu->text();
        return titles;
    }
    // Paints cell 1, 1, which has a bright foreground, with a bright background: the cell stays.
    QString keptMessage()
    {
        opaltint::Grid picture;
        picture.at(1, 1).fg = 3;  // lime, bright
        setPicture(picture);
        setBrush(9, 12);  // on aqua, bright
        editor().tools().setChannels({false, false, true});
        clickCell(1, 1);
        return statusBarText();
    }
};

TEST_F(InLanguage, GermanNamesTheMenusAndSaysThePluralsAndTheFailuresInGerman)
{
    speak(QLocale(QLocale::German, QLocale::Germany));
    editor_ = makeEditor();
    EXPECT_EQ(menuTitles(), QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "&Werkzeuge", "&Hilfe"}));
    EXPECT_EQ(keptMessage(), "1 Zelle blieb, wie sie war: hell auf hell lässt sich nicht senden");
    EXPECT_EQ(child<QLabel>("characterSetName")->text(), "Satz 1: Schattierung");  // a name from the model
    EXPECT_EQ(child<QLabel>("zoomLabel")->text(), "100 %");
    editor().document().undoStack()->setClean();  // no question before the open
    const QTemporaryDir folder;
    const auto seen = answerNextMessageBox();
    editor().fileCommands().openFile(folder.filePath("missing.drw"));
    EXPECT_EQ(seen->text, "Datei nicht gefunden.");
}

TEST_F(InLanguage, TheCLocaleSpeaksEnglishWithItsPlurals)
{
    EXPECT_FALSE(opaltint::installTranslations(*qApp, QLocale(QLocale::Esperanto)));  // English stands in
    opaltint::installTranslations(*qApp, QLocale::c());
    editor_ = makeEditor();
    EXPECT_EQ(menuTitles(), QStringList({"&File", "&Edit", "&View", "&Tools", "&Help"}));
    EXPECT_EQ(keptMessage(), "Kept 1 cell as it was: bright on bright cannot be sent");
}

}  // namespace
