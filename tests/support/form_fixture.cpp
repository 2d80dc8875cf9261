// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_fixture.h"

#include "beep.h"
#include "project_record.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

FormFixture::ProjectRecordOnce::ProjectRecordOnce()
{
    static const ProjectRecord record(*qobject_cast<QApplication *>(QCoreApplication::instance()));
}

FormFixture::FormFixture(const EventTable::Handlers &handlers) : events(form, handlers)
{
    form.show();
    form.activateWindow();
    // A constructor cannot return a failure: it is recorded against the
    // test that made the fixture, which goes on but fails.
    if (!QTest::qWaitForWindowActive(&form))
        QTest::qFail("the form did not become active", __FILE__, __LINE__);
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
