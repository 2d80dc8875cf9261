#pragma once

// The rectangle's arithmetic, apart from any window. Each raises
// RuntimeError::FloatingPoint when the result is beyond the double range.

double rectangleArea(double base, double height);

// Twice the base, checked; then twice the height plus it, checked once.
double rectanglePerimeter(double base, double height);
