#include "platform/rtl/FormatSettings.h"

namespace rtl {

TFormatSettings FormatSettings;

} // namespace rtl
