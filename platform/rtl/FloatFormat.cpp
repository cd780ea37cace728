#include "platform/rtl/FloatFormat.h"
