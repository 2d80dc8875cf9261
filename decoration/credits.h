#pragma once

class Form1;

// The menu item's greeting: four boxes in a row telling who made the program.
void copy_Click(Form1 &form);
