// Everything a component needs of the engine's core.
#pragma once

#include "platform/core/colour.h"
#include "platform/core/component.h"
#include "platform/core/list.h"
#include "platform/core/log.h"
#include "platform/core/maths.h"
#include "platform/core/numbers.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/core/template.h"
#include "platform/core/world.h"
#include "platform/parts.h"
