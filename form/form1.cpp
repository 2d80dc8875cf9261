// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "message_box.h"
#include "program_settings.h"
#include "ui_form1.h"
#include "word_list.h"

#include <cstring>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLayout>

namespace {

// The form's font family where it is installed, else the nearest that is:
// choosing here spares the toolkit a slow search for a missing family.
// Windows has the form's design in two forms: "MS Sans Serif", a bitmap font
// made in a few sizes for 96 dpi only, and "Microsoft Sans Serif", its
// outline twin with the same metrics, which also draws 9.75 and 13.5 points
// and stays sharp at any display scale. The outline one comes first.
QString formFamily()
{
    const QStringList installed = QFontDatabase::families();
    for (const char *family :
         {"Microsoft Sans Serif", "MS Sans Serif", "Liberation Sans", "DejaVu Sans"}) {
        if (installed.contains(QLatin1String(family)))
            return QLatin1String(family);
    }
    return QApplication::font().family();
}

// Designer stores whole points only: the boxes use 13.5 and BASE 9.75.
QFont formFont(const QString &family, qreal points, QFont::Weight weight = QFont::Normal)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

// The form's own font, and the bold one of its four boxes.
QFont formTextFont(const QString &family)
{
    return formFont(family, 8.0);
}

QFont boxFont(const QString &family)
{
    return formFont(family, 13.5, QFont::Bold);
}

} // namespace

// On X another client can destroy the form's window (xdotool windowclose,
// xkill's gentler cousins); the toolkit is not told. The form then closes as
// if the pupil had closed it, so the program ends once its last message box
// is dismissed instead of running on without a window. (Elsewhere no other
// program can destroy the window.)
class Form1::OutsideDestruction : public QAbstractNativeEventFilter
{
public:
    explicit OutsideDestruction(Form1 &form) : m_form(form)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~OutsideDestruction() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    OutsideDestruction(const OutsideDestruction &) = delete;
    OutsideDestruction &operator=(const OutsideDestruction &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        constexpr quint8 destroyNotify = 17; // the X protocol's DestroyNotify
        if (eventType != "xcb_generic_event_t" || !m_form.isVisible())
            return false;
        const auto *event = static_cast<const unsigned char *>(message);
        if ((event[0] & 0x7f) != destroyNotify)
            return false;
        quint32 window = 0; // after type, detail, sequence and the event window
        std::memcpy(&window, event + 8, sizeof window);
        if (window == m_form.internalWinId())
            QMetaObject::invokeMethod(&m_form, &Form1::closeAfterOutsideDestruction,
                                      Qt::QueuedConnection);
        return false;
    }

private:
    Form1 &m_form;
};

Form1::Form1(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::Form1>())
{
    const QString family = formFamily();
    setFont(formTextFont(family)); // before the controls exist, so they start in it
    ui->setupUi(this);
    setControlFonts(family);
    setPointerRules();
    readAsOneWord(ui->List1);
    readAsOneWord(ui->List2);

    ui->copy->setText(QString::fromUtf8(ProgramSettings::creditsCaption));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui->Command1->setFocus();
    m_outsideDestruction = std::make_unique<OutsideDestruction>(*this);
}

// The native window is gone: let go of it without asking the window system
// to destroy it again, and close as usual. The toolkit ends the program when
// its last window closes, but not when a message box that was open then
// closes after it: the program ends once no box is left. (Ends, rather than
// quits: quitting would first ask the windows to close, and this one is gone.)
void Form1::closeAfterOutsideDestruction()
{
    destroy(false, false);
    close();
    runtime::whenNoMessageBoxIsOpen([] { QCoreApplication::exit(0); });
}

Form1::~Form1() = default;

void Form1::prepareFonts()
{
    const QString family = formFamily();
    for (const QFont &font :
         {formTextFont(family), boxFont(family), QApplication::font("QMenuBar")})
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("Area"));
}

FormSurface *Form1::surface() const
{
    return ui->surface;
}

QLineEdit *Form1::Text1() const
{
    return ui->Text1;
}

QLineEdit *Form1::Text2() const
{
    return ui->Text2;
}

QLineEdit *Form1::Text3() const
{
    return ui->Text3;
}

QLineEdit *Form1::Text4() const
{
    return ui->Text4;
}

GraphicalButton *Form1::Command1() const
{
    return ui->Command1;
}

GraphicalButton *Form1::Command2() const
{
    return ui->Command2;
}

QListWidget *Form1::List1() const
{
    return ui->List1;
}

QListWidget *Form1::List2() const
{
    return ui->List2;
}

QLabel *Form1::Label1() const
{
    return ui->Label1;
}

QLabel *Form1::Label2() const
{
    return ui->Label2;
}

QLabel *Form1::Label3() const
{
    return ui->Label3;
}

QLabel *Form1::Label4() const
{
    return ui->Label4;
}

QGroupBox *Form1::Frame1() const
{
    return ui->Frame1;
}

QGroupBox *Form1::Frame2() const
{
    return ui->Frame2;
}

QFrame *Form1::Shape1() const
{
    return ui->Shape1;
}

QAction *Form1::copy() const
{
    return ui->copy;
}

void Form1::preparePictures()
{
    ui->surface->preparePicture();
    ui->Command1->preparePicture();
    ui->Command2->preparePicture();
}

// The menu bar keeps the desktop's menu font, as menus do everywhere.
void Form1::setControlFonts(const QString &family)
{
    QFont menuFont = QApplication::font(menuBar());
    menuFont.setResolveMask(QFont::AllPropertiesResolved);
    menuBar()->setFont(menuFont);
    for (QLineEdit *box : {ui->Text1, ui->Text2, ui->Text3, ui->Text4})
        box->setFont(boxFont(family));
    ui->List2->setFont(formFont(family, 9.75));
}

// Every control but the shape takes the pointer: its mouse events stay with
// it and never reach the form. The pointer over the shape is over the form.
// The form and Label3 hear moves without a button held.
void Form1::setPointerRules()
{
    const QList<QWidget *> takeThePointer = {ui->Text1,
                                             ui->Text2,
                                             ui->Text3,
                                             ui->Text4,
                                             ui->Command1,
                                             ui->Command2,
                                             ui->List1,
                                             ui->List2,
                                             ui->Label1,
                                             ui->Label2,
                                             ui->Label3,
                                             ui->Label4,
                                             ui->Frame1,
                                             ui->Frame2,
                                             ui->List1->viewport(),
                                             ui->List2->viewport()};
    for (QWidget *control : takeThePointer)
        control->setAttribute(Qt::WA_NoMousePropagation);
    ui->Shape1->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->surface->setMouseTracking(true);
    ui->Label3->setMouseTracking(true);
}
