#include "platform/rtl/CodePage1252.h"
