// Fields, and the labourers and overseers who work them.
#pragma once

#include "platform/core/core.h"

namespace motti {

namespace templates {

extern const Template kCottonField, kTobaccoField, kSugarField, kYamsField;
extern const Template kLabourer, kOverseer;

}  // namespace templates

// Four corners, a field apart, that go wherever `carrier` goes.
void AddFieldLocationChecker(Object& carrier);

}  // namespace motti
