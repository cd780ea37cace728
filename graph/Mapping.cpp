// World to pixels. Every operation is one that raises the platform's errors,
// as the programs' unmasked floating-point exceptions would: a range of zero
// width divides by zero (or 0 / 0), a huge value overflows.
#include "graph/Drawing.h"
#include "graph/PlotParameters.h"
#include "platform/rtl/CheckedMath.h"

using rtl::CheckedAdd;
using rtl::CheckedDiv;
using rtl::CheckedMul;
using rtl::CheckedSub;

double CalcX(double x) {
    const double share = CheckedDiv(CheckedSub(x, minX), CheckedSub(maxX, minX));
    return CheckedAdd(CheckedMul(share, imWidthMar), borderSize_2);
}

double CalcY(double y) {
    const double share = CheckedDiv(CheckedSub(y, minY), CheckedSub(maxY, minY));
    return CheckedAdd(borderSize_2, CheckedSub(imHeightMar, CheckedMul(share, imHeightMar)));
}
