#include "rectangle.h"

#include "logic/numbers.h"

double rectangleArea(double base, double height)
{
    return checked(base * height);
}

double rectanglePerimeter(double base, double height)
{
    const double doubledBase = checked(base + base);
    return checked(height + height + doubledBase);
}
