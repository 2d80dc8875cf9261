// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <QMainWindow>

class FormSurface;
class GraphicalButton;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace Ui {
class Form1;
}

// The program's one window. It owns every control, by the names the handlers
// use, from start-up to shutdown; it knows nothing of what the controls do.
//
//   Text1     the base box, in Frame1 ("Base del rettangolo"); starts "25"
//   Text2     the height box, in Frame2 ("Altezza del rettangolo"); starts "15"
//   Text3     the area box; starts "Area"
//   Text4     the perimeter box; starts "Perimetro"
//   Command1  "Calcolo l'area e il perimetro": computes
//   Command2  "Dati casuali": draws a random base and height
//   Label1    the "Area" label the area box sits on (its tooltip recalls the
//             rule)
//   Label2    the "Perimetro" label the perimeter box sits on
//   List1     ALTEZZA, one letter an item, right of the rectangle; turns red
//             when pressed
//   List2     BASE, under the rectangle
//   Label3    the introductory text, over the rectangle until the pointer
//             comes
//   Label4    the star's cover: a small caption-less label in the top left
//             corner that hides the star while it is shown
//   Shape1    the blue rectangle; takes no pointer
//   Frame1/2  the frames of the base and the height boxes
//   copy      the menu bar's one item, the credits
//   surface   the form's own client area, where no control takes the pointer
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

    // Opens the faces the form sets its text in and readies them for
    // shaping text, ahead of the form: the first text set in a face costs
    // most.
    static void prepareFonts();

    // The client area not covered by controls that take the pointer.
    FormSurface *surface() const;

    QLineEdit *Text1() const;
    QLineEdit *Text2() const;
    QLineEdit *Text3() const;
    QLineEdit *Text4() const;
    GraphicalButton *Command1() const;
    GraphicalButton *Command2() const;
    QListWidget *List1() const;
    QListWidget *List2() const;
    QLabel *Label1() const;
    QLabel *Label2() const;
    QLabel *Label3() const;
    QLabel *Label4() const;
    QGroupBox *Frame1() const;
    QGroupBox *Frame2() const;
    QFrame *Shape1() const;
    QAction *copy() const;

    // Draws the pictures of the form and of its buttons for the screen it
    // is about to show on, ahead of its first painting.
    void preparePictures();

private:
    class OutsideDestruction;

    void setControlFonts(const QString &family);
    void closeAfterOutsideDestruction();
    void setPointerRules();

    std::unique_ptr<Ui::Form1> ui;
    std::unique_ptr<OutsideDestruction> m_outsideDestruction;
};
