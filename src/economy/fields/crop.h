// What a field grows.
#pragma once

namespace motti {

enum class Crop { kNone = 0, kCotton = 1, kTobacco = 2, kSugar = 3, kYams = 4 };

}  // namespace motti
