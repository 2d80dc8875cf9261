// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_data.h"

#include "form1.h"
#include "numbers.h"
#include "random_exercise.h"
#include "text_box.h"

#include <QLabel>
#include <QLineEdit>

void Command2_Click(Form1 &form)
{
    form.Label4()->setVisible(false);
    // Both boxes are blanked before they are filled again, as the program
    // always did.
    runtime::setText(*form.Text1(), QString());
    runtime::setText(*form.Text2(), QString());
    const RandomExercise exercise = drawRandomExercise();
    runtime::setText(*form.Text1(), logic::textFromInteger(exercise.base));
    runtime::setText(*form.Text2(), logic::textFromInteger(exercise.height));
}
