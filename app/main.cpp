#include "application_start.h"
#include "event_table.h"
#include "form1.h"
#include "project_record.h"

int main(int argc, char *argv[])
{
    const std::unique_ptr<QApplication> application = startApplication(argc, argv);
    const ProjectRecord record(*application);
    Form1 form;
    EventTable events(form);
    showMainWindow(form);
    return QApplication::exec();
}
