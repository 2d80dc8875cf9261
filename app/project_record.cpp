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
    if (m_toolkitTexts.load(italian, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&m_toolkitTexts);
}
