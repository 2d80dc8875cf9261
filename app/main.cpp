// SPDX-FileCopyrightText: 2026 La squadra di Rettangolo
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_start.h"
#include "event_table.h"
#include "form1.h"
#include "project_record.h"
#ifdef Q_OS_WASM
#include "page_bridge.h"
#endif

#include <optional>

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> application = startApplication(argc, argv);
    // Empty until their step builds them. Declared in this order so they are destroyed in reverse,
    // with the event table going before the form it holds a reference to.
    std::optional<ProjectRecord> record;
    std::optional<Form1> form;
    std::optional<EventTable> events;
#ifdef Q_OS_WASM
    std::optional<PageBridge> page;
#endif
    // Each step uses what an earlier step built: the event table and the page bridge both need the
    // form.
    startInSteps({
        [&] { record.emplace(*application); },
        [] { Form1::prepareFonts(); },
        [&] { form.emplace(); },
        [&] { events.emplace(*form); },
#ifdef Q_OS_WASM
        [&] { page.emplace(*form); },
#endif
        [&] { form->preparePictures(); },
        [&] { showMainWindow(*form); },
    });
    // In a browser the steps are only queued, and they run once this event loop starts.
    return QApplication::exec();
}
