#include "form_fixture.h"

#include "runtime/beep.h"

#include <QTest>
#include <QWindow>

FormFixture::FormFixture()
{
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        qWarning("the form did not become active");
}

QWindow *FormFixture::window() const
{
    return form.windowHandle();
}

QPoint FormFixture::at(const QWidget *control, QPoint local) const
{
    if (local == QPoint(-1, -1))
        local = control->rect().center();
    return control->mapTo(&form, local);
}

BeepCounter::BeepCounter()
{
    runtime::setBeepSound([this] { ++m_count; });
}

BeepCounter::~BeepCounter()
{
    runtime::setBeepSound({});
}
