// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_style.h"
#include "program_settings.h"
#include "project_record.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStyle>
#include <QTest>

class TestProjectRecord : public QObject
{
    Q_OBJECT

private slots:
    void italianProgram();
};

void TestProjectRecord::italianProgram()
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    // The checks below expect building this record to have made the program Italian, given it the
    // application id as its desktop name, and set a window icon and the form's style.
    const ProjectRecord record(*application);

    QCOMPARE(QLocale().language(), QLocale::Italian);
    QCOMPARE(QLocale().territory(), QLocale::Italy);
    QCOMPARE(QGuiApplication::desktopFileName(),
             QString::fromLatin1(ProgramSettings::applicationId));
    // An icon with no images reports no sizes, so this checks that the window icon carries at
    // least one.
    QVERIFY(!QApplication::windowIcon().availableSizes().isEmpty());

    // The style draws the menu bar's overflow chevron itself.
    QVERIFY(qobject_cast<FormStyle *>(QApplication::style()));
    const QIcon chevron =
        QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QImage drawn = chevron.pixmap(16, 16).toImage();
    QCOMPARE(drawn.size(), QSize(16, 16));
    // Counts pixels more than half opaque: a blank 16×16 image gives 0, so a count above 5 means
    // the style really drew a chevron.
    int inked = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            inked += drawn.pixelColor(x, y).alpha() > 128;
    QVERIFY(inked > 5);

    const QString toolkitTexts =
        QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_it.qm");
    // Without the toolkit's Italian catalogue, bundled in the resources or installed, translate()
    // would return the English text and the comparisons below could not pass.
    if (!QFileInfo::exists(QStringLiteral(":/translations/qtbase_it.qm")) &&
        !QFileInfo::exists(toolkitTexts))
        QSKIP("the program carries no Italian texts of the toolkit and none are installed");
    // The text boxes' context menu and the message box buttons speak Italian.
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Paste"),
             QStringLiteral("&Incolla"));
    QCOMPARE(QCoreApplication::translate("QLineEdit", "&Copy"), QStringLiteral("&Copia"));
}

QTEST_MAIN(TestProjectRecord)
#include "tst_project_record.moc"
