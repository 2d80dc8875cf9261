#include "random_data.h"

#include "form1.h"
#include "logic/numbers.h"
#include "logic/random_exercise.h"

#include <QLabel>
#include <QLineEdit>

void Command2_Click(Form1 &form)
{
    form.Label4()->setVisible(false);
    // Both boxes are blanked before they are filled again, as the program
    // always did.
    form.Text1()->setText(QString());
    form.Text2()->setText(QString());
    const RandomExercise exercise = drawRandomExercise();
    form.Text1()->setText(runtime::textFromInteger(exercise.base));
    form.Text2()->setText(runtime::textFromInteger(exercise.height));
}
