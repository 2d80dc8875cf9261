// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project_record.h"

#include "form_style.h"
#include "picture.h"
#include "program_settings.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// The form's fonts, where the program carries them (in the browser, which
// has no fonts of the system to offer).
void addCarriedFonts()
{
    const QDir carried(QStringLiteral(":/form_fonts"));
    for (const QString &file : carried.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(carried.filePath(file));
}

} // namespace

ProjectRecord::ProjectRecord(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("rettangolo"));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramSettings::version));
    QApplication::setDesktopFileName(QString::fromLatin1(ProgramSettings::applicationId));
    QApplication::setWindowIcon(programIcon());
    QApplication::setStyle(new FormStyle); // the application takes it over
    addCarriedFonts();
#ifdef Q_OS_WASM
    // In the browser the toolkit's own default is 12 points of Bitstream Vera
    // Sans; the menu and the message boxes take the Linux desktop's 9 points
    // of DejaVu Sans instead, which the toolkit carries there too.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
#endif

    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italian);
    // The program's own copy where it carries one (Windows has no shared
    // folder of Qt translations), else the system's.
    const QString prefix = QStringLiteral("qtbase");
    const QString separator = QStringLiteral("_");
    if (m_toolkitTexts.load(italian, prefix, separator, QStringLiteral(":/translations")) ||
        m_toolkitTexts.load(italian, prefix, separator,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&m_toolkitTexts);
}
