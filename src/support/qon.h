// The support layer in one include, for class sources.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/engine.h"
#include "support/value.h"
#include "support/errors.h"
#include "support/exception.h"
#include "support/call.h"
#include "support/own.h"
#include "support/names.h"
#include "support/props.h"
#include "support/array.h"
#include "support/text.h"
#include "support/register.h"
#include "support/superglobal.h"
#include "support/params.h"
#include "support/persistent.h"
#include "support/store.h"
#include "support/globals.h"
#include "classes.h"
