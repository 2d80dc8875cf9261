#include "text_box.h"

#include <QLineEdit>

namespace runtime {

void setText(QLineEdit &box, const QString &text)
{
    box.setText(text);
    box.setCursorPosition(0);
}

} // namespace runtime
