#include "form1.h"

#include "program_settings.h"

#include <QApplication>
#include <QLayout>

namespace {

// The form's font family, then what stands in for it where it is missing.
void substituteFormFont()
{
    static const QString family = QStringLiteral("MS Sans Serif");
    if (QFont::substitutes(family).isEmpty())
        QFont::insertSubstitutions(family, {QStringLiteral("Microsoft Sans Serif"),
                                            QStringLiteral("Liberation Sans"),
                                            QStringLiteral("DejaVu Sans")});
}

// Designer stores whole points only: the boxes use 13.5 and BASE 9.75.
QFont formFont(qreal points, QFont::Weight weight = QFont::Normal)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

} // namespace

Form1::Form1(QWidget *parent) : QMainWindow(parent)
{
    substituteFormFont();
    setFont(formFont(8.0)); // before the controls exist, so they start in it
    ui.setupUi(this);
    setControlFonts();
    setPointerRules();

    ui.copy->setText(QString::fromUtf8(ProgramSettings::creditsCaption));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui.Command1->setFocus();
}

// The menu bar keeps the desktop's menu font, as menus do everywhere.
void Form1::setControlFonts()
{
    QFont menuFont = QApplication::font(menuBar());
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menuFont);
    for (QLineEdit *box : {ui.Text1, ui.Text2, ui.Text3, ui.Text4})
        box->setFont(formFont(13.5, QFont::Bold));
    ui.List2->setFont(formFont(9.75));
}

// Every control but the shape takes the pointer: its mouse events stay with
// it and never reach the form. The pointer over the shape is over the form.
// The form and Label3 hear moves without a button held.
void Form1::setPointerRules()
{
    const QList<QWidget *> takeThePointer = {ui.Text1,
                                             ui.Text2,
                                             ui.Text3,
                                             ui.Text4,
                                             ui.Command1,
                                             ui.Command2,
                                             ui.List1,
                                             ui.List2,
                                             ui.Label1,
                                             ui.Label2,
                                             ui.Label3,
                                             ui.Label4,
                                             ui.Frame1,
                                             ui.Frame2,
                                             ui.List1->viewport(),
                                             ui.List2->viewport()};
    for (QWidget *control : takeThePointer)
        control->setAttribute(Qt::WA_NoMousePropagation);
    ui.Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui.surface->setMouseTracking(true);
    ui.Label3->setMouseTracking(true);
}
