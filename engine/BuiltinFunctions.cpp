#include "engine/InToPostfix.h"
