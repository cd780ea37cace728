/*
 * A name is swapped for its table partner only when it matches a listed face that QFontDatabase
 * reports as not installed; any other name comes back unchanged.
 */
#include "platform/gui/FontSubstitution.h"

#include <QFontDatabase>

namespace gui {

namespace {
struct Substitute {
    const char* face;
    const char* nearest;
};

constexpr Substitute substitutes[] = {
    {"MS Sans Serif", "Arial"},
};
} // namespace

QString InstalledFamily(const QString& name) {
    for (const Substitute& substitute : substitutes)
        if (name == QLatin1String(substitute.face) && !QFontDatabase::hasFamily(name))
            return QString::fromLatin1(substitute.nearest);
    return name;
}

} // namespace gui
