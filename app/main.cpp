#include "event_table.h"
#include "form1.h"
#include "project_record.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const ProjectRecord record(application);
    Form1 form;
    EventTable events(form);
    form.show();
    return QApplication::exec();
}
