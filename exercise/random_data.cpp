#include "random_data.h"

#include "form1.h"
#include "numbers.h"
#include "random_exercise.h"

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
    form.Text1()->setText(logic::textFromInteger(exercise.base));
    form.Text2()->setText(logic::textFromInteger(exercise.height));
}
