#include "random_data.h"

#include "form1.h"
#include "runtime/generator.h"
#include "runtime/numbers.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr float baseScale = 1000.0f;
constexpr float heightScale = 100.0f;

// Every draw comes after its own reseed from the clock.
std::int16_t freshWhole(float scale)
{
    randomize();
    return wholeFromDraw(nextRandom(), scale);
}

} // namespace

std::int16_t wholeFromDraw(float draw, float scale)
{
    const float product = draw * scale;
    return roundToInteger(checked(product));
}

void Command2_Click(Form1 &form)
{
    form.Label4()->setVisible(false);

    form.Text1()->setText(QString());
    const std::int16_t base = freshWhole(baseScale);
    form.Text1()->setText(textFromInteger(base));

    std::int16_t height = 0;
    do {
        form.Text2()->setText(QString());
        height = freshWhole(heightScale);
        form.Text2()->setText(textFromInteger(height));
    } while (height > base);
}
