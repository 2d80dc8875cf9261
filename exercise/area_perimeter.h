#pragma once

class Form1;

// "Calcolo l'area e il perimetro": reads the base and the height and writes
// the rectangle's area and perimeter.
void Command1_Click(Form1 &form);
