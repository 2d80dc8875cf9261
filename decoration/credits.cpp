#include "credits.h"

#include "form1.h"
#include "program_settings.h"
#include "runtime/message_box.h"

void copy_Click(Form1 &form)
{
    showMessage(&form, QStringLiteral(" Ciao da"));
    showMessage(&form, QString::fromUtf8(ProgramSettings::creditsNames));
    showMessage(&form, QString::fromUtf8(ProgramSettings::creditsStreet));
    showMessage(&form, QString::fromUtf8(ProgramSettings::creditsTown));
}
