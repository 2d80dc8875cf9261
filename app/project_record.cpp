#include "project_record.h"

#include "form_style.h"
#include "picture.h"
#include "program_settings.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>

ProjectRecord::ProjectRecord(QApplication &application)
{
    QApplication::setApplicationName(QStringLiteral("rettangolo"));
    QApplication::setApplicationVersion(QString::fromLatin1(ProgramSettings::version));
    QApplication::setDesktopFileName(QString::fromLatin1(ProgramSettings::applicationId));
    QApplication::setWindowIcon(programIcon());
    QApplication::setStyle(new FormStyle); // the application takes it over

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
