#include "platform/rtl/NumberParse.h"
