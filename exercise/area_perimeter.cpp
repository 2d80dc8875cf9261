// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "area_perimeter.h"

#include "form1.h"
#include "numbers.h"
#include "rectangle.h"
#include "text_box.h"

#include <QLabel>
#include <QLineEdit>

namespace {

double numberIn(const QString &text, const QLineEdit *box)
{
    return logic::numberFromText(text, box->accessibleName());
}

} // namespace

void Command1_Click(Form1 &form)
{
    form.Label4()->setVisible(false);

    const QString heightText = form.Text2()->text();
    const QString baseText = form.Text1()->text();
    const double height = numberIn(heightText, form.Text2());
    const double base = numberIn(baseText, form.Text1());
    runtime::setText(*form.Text3(), logic::textFromNumber(rectangleArea(base, height)));

    // Both boxes are read a second time for the perimeter, as the program
    // always did; the area's reading is not reused on purpose.
    const double baseAgain = numberIn(form.Text1()->text(), form.Text1());
    const double heightAgain = numberIn(form.Text2()->text(), form.Text2());
    runtime::setText(*form.Text4(),
                     logic::textFromNumber(rectanglePerimeter(baseAgain, heightAgain)));
}
