/*
 * Rounds the value to a whole count of the pattern's last decimal place, pads that with zeros,
 * then splits off the fraction and trims it.
 */
#include "platform/core/numbers.h"

#include <algorithm>
#include <cmath>

namespace motti {

std::string FormatNumber(float value, std::string_view pattern) {
  if (!std::isfinite(value)) return fmt::format("{}", value);

  const std::size_t point = std::min(pattern.find('.'), pattern.size());
  const std::string_view decimals = pattern.substr(std::min(point + 1, pattern.size()));
  const std::size_t least_whole = std::ranges::count(pattern.substr(0, point), '0');
  const std::size_t least_decimals = std::ranges::count(decimals, '0');

  // Going through the shortest text rounds 0.35f as the 0.35 that it stands for.
  const double scale = std::pow(10.0, decimals.size());
  // The tiny addition lifts halves that the product leaves just short: 1.005 * 100 comes to
  // 100.49999999999999, yet gives 101.
  const double scaled = std::round(std::abs(std::stod(fmt::format("{}", value))) * scale + 1e-9);
  std::string digits = scaled > 0 ? fmt::format("{:.0f}", scaled) : "";
  const std::size_t least_digits = least_whole + decimals.size();
  // Under "0.00", 0.05 is "5" here and becomes "005", which splits into "0" and "05".
  if (digits.size() < least_digits) digits.insert(0, least_digits - digits.size(), '0');

  std::string fraction = digits.substr(digits.size() - decimals.size());
  digits.resize(digits.size() - decimals.size());
  while (fraction.size() > least_decimals && fraction.back() == '0') fraction.pop_back();
  // What rounds to zero loses its sign: -0.04 under "0.0" gives "0.0".
  return fmt::format("{}{}{}{}", value < 0 && scaled > 0 ? "-" : "", digits, fraction.empty() ? "" : ".", fraction);
}

}  // namespace motti
