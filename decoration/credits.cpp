// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "credits.h"

#include "form1.h"
#include "program_settings.h"

runtime::Steps copy_Click(Form1 &form)
{
    // Each co_await waits for its box to be dismissed, so the four boxes come one after another;
    // the first text keeps its leading space.
    co_await runtime::messageBox(&form, QStringLiteral(" Ciao da"));
    co_await runtime::messageBox(&form, QString::fromUtf8(ProgramSettings::creditsNames));
    co_await runtime::messageBox(&form, QString::fromUtf8(ProgramSettings::creditsStreet));
    co_await runtime::messageBox(&form, QString::fromUtf8(ProgramSettings::creditsTown));
}
