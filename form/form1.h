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
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);
    ~Form1() override;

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

private:
    class OutsideDestruction;

    void setControlFonts(const QString &family);
    void closeAfterOutsideDestruction();
    void setPointerRules();

    std::unique_ptr<Ui::Form1> ui;
    std::unique_ptr<OutsideDestruction> m_outsideDestruction;
};
