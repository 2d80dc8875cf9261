#include "application_start.h"
#include "event_table.h"
#include "form1.h"
#include "project_record.h"
#ifdef Q_OS_WASM
#include "page_bridge.h"
#endif

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> application = startApplication(argc, argv);
    const ProjectRecord record(*application);
    Form1 form;
    EventTable events(form);
#ifdef Q_OS_WASM
    PageBridge page(form);
#endif
    showMainWindow(form);
    return QApplication::exec();
}
