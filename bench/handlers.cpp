// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The handlers on the real window, offscreen: how long one event takes from
// the event table to the controls.

#include "area_perimeter.h"
#include "beep.h"
#include "event_table.h"
#include "form1.h"
#include "generator.h"
#include "graphical_button.h"
#include "random_data.h"
#include "random_exercise.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

struct Window
{
    Window()
    {
        form.show();
        runtime::setBeepSound([] {}); // measure the handler, not the sound card
        logic::setGeneratorClock([] { return std::uint64_t{1'700'000'000}; });
    }
    Form1 form;
    EventTable events{form};
};

Window &window()
{
    static Window shared;
    return shared;
}

// The first seed whose first base draw satisfies `wanted`, with the clock
// frozen; so the benchmark can start every click from the same state.
std::uint64_t seedGivingBase(bool (*wanted)(int))
{
    for (std::uint64_t seed = 1;; ++seed) {
        logic::seedGenerator(seed);
        logic::randomize();
        if (wanted(wholeFromDraw(logic::nextRandom(), 1000.0f)))
            return seed;
    }
}

void typeInto(QLineEdit *box, QChar character)
{
    box->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(box, &press);
}

// Baselines from the same build: a plain line edit with no event table, to
// read each handler as a ratio of what the toolkit itself costs.
void baselineSetText(benchmark::State &state)
{
    QLineEdit box;
    box.show();
    int n = 0;
    for (auto _ : state)
        box.setText((++n & 1) ? QStringLiteral("375") : QStringLiteral("80"));
}

void baselineKey(benchmark::State &state)
{
    QLineEdit box;
    box.show();
    for (auto _ : state)
        typeInto(&box, u'7');
}

void computeClick(benchmark::State &state)
{
    Form1 &form = window().form;
    form.Text1()->setText("25");
    form.Text2()->setText("15");
    for (auto _ : state)
        form.Command1()->click();
}

void digitKey(benchmark::State &state)
{
    QLineEdit *box = window().form.Text1();
    for (auto _ : state)
        typeInto(box, u'7');
    if (box->text() != QStringLiteral("7"))
        state.SkipWithError("the digit did not go in");
}

void refusedKey(benchmark::State &state)
{
    QLineEdit *box = window().form.Text1();
    box->setText("25");
    for (auto _ : state)
        typeInto(box, u'x');
    if (box->text() != QStringLiteral("25"))
        state.SkipWithError("the letter went in");
}

void randomClick(benchmark::State &state, bool (*wanted)(int))
{
    Form1 &form = window().form;
    const std::uint64_t seed = seedGivingBase(wanted);
    for (auto _ : state) {
        logic::seedGenerator(seed);
        form.Command2()->click();
    }
    if (!wanted(form.Text1()->text().toInt()))
        state.SkipWithError("the seed did not give the wanted base");
}

bool largeBase(int base)
{
    return base >= 500;
}

bool zeroBase(int base)
{
    return base == 0;
}

} // namespace

BENCHMARK(baselineSetText);
BENCHMARK(baselineKey);
BENCHMARK(computeClick);
BENCHMARK(digitKey);
BENCHMARK(refusedKey);
BENCHMARK_CAPTURE(randomClick, large_base, largeBase);
BENCHMARK_CAPTURE(randomClick, base_0, zeroBase);

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
