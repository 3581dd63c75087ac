/*
 * Raises the lists' index fault here, so list.h needs no log.h.
 */
#include "platform/core/list.h"

#include "platform/core/log.h"

namespace motti {

void RaiseOutOfRange(int index, int count) { RaiseFault(fmt::format("used index {} of a list of {}", index, count)); }

}  // namespace motti
