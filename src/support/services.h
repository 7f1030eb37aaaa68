// Moved to di.h beside the container; this forward goes once arr.cpp,
// di.cpp and di/access.cpp include "di.h" themselves.
#pragma once

#include "di.h"
