#pragma once

#include "message_box.h"

class Form1;

// The menu item's greeting: four boxes in a row telling who made the program,
// each opened once the one before it is dismissed.
runtime::Steps copy_Click(Form1 &form);
