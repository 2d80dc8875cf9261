#include "rectangle.h"

#include "logic/numbers.h"

double rectangleArea(double base, double height)
{
    return runtime::checked(base * height);
}

double rectanglePerimeter(double base, double height)
{
    const double doubledBase = runtime::checked(base + base);
    return runtime::checked(height + height + doubledBase);
}
