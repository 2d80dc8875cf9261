#pragma once

#include "ui_form1.h"

#include <QMainWindow>

// The program's one window. It owns every control, by the names the handlers
// use, from start-up to shutdown; it knows nothing of what the controls do.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // The client area not covered by controls that take the pointer.
    FormSurface *surface() const { return ui.surface; }

    QLineEdit *Text1() const { return ui.Text1; }
    QLineEdit *Text2() const { return ui.Text2; }
    QLineEdit *Text3() const { return ui.Text3; }
    QLineEdit *Text4() const { return ui.Text4; }
    GraphicalButton *Command1() const { return ui.Command1; }
    GraphicalButton *Command2() const { return ui.Command2; }
    QListWidget *List1() const { return ui.List1; }
    QListWidget *List2() const { return ui.List2; }
    QLabel *Label1() const { return ui.Label1; }
    QLabel *Label2() const { return ui.Label2; }
    QLabel *Label3() const { return ui.Label3; }
    QLabel *Label4() const { return ui.Label4; }
    QGroupBox *Frame1() const { return ui.Frame1; }
    QGroupBox *Frame2() const { return ui.Frame2; }
    QFrame *Shape1() const { return ui.Shape1; }
    QAction *copy() const { return ui.copy; }

private:
    void setControlFonts(const QString &family);
    void setPointerRules();

    Ui::Form1 ui;
};
