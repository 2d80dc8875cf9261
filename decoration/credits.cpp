#include "credits.h"

#include "form1.h"
#include "program_settings.h"
#include "runtime/message_box.h"

void copy_Click(Form1 &form)
{
    runtime::showMessage(&form, QStringLiteral(" Ciao da"));
    runtime::showMessage(&form, QString::fromUtf8(ProgramSettings::creditsNames));
    runtime::showMessage(&form, QString::fromUtf8(ProgramSettings::creditsStreet));
    runtime::showMessage(&form, QString::fromUtf8(ProgramSettings::creditsTown));
}
