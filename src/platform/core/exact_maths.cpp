// The maths library's float functions are quick but not always correctly rounded: on this machine sinf and cosf miss
// the nearest float for about one argument in a hundred, atanf, asinf and acosf for up to one in fifteen. The compiler
// works out a call whose argument it can see, and its answer is always the nearest. So one line could give two results
// by whether inlining let the compiler see its argument, and one unit in the last place is enough to send a seed's
// battle another way. These take the place of the library's within the program (not within the physics library, which
// keeps its own): each works in double precision, near enough to the true value to round to the float that the
// compiler gives for all but about one argument in 10^8.
//
// The file includes no header, whose declarations would make the library's functions the visible ones.

#define MOTTI_OWN_MATHS extern "C" __attribute__((visibility("hidden")))

namespace {

float Rounded(double value) { return static_cast<float>(value); }

}  // namespace

// A turn about one axis asks for the sine and cosine of nothing about the other two, and so do most of the figures'
// joints: the answers at zero, of either sign, are exact, and are given without the double-precision work.
MOTTI_OWN_MATHS float sinf(float x) { return x == 0 ? x : Rounded(__builtin_sin(x)); }
MOTTI_OWN_MATHS float cosf(float x) { return x == 0 ? 1 : Rounded(__builtin_cos(x)); }
MOTTI_OWN_MATHS void sincosf(float x, float* sine, float* cosine) {
  if (x == 0) {
    *sine = x;
    *cosine = 1;
    return;
  }
  *sine = Rounded(__builtin_sin(x));
  *cosine = Rounded(__builtin_cos(x));
}
MOTTI_OWN_MATHS float tanf(float x) { return Rounded(__builtin_tan(x)); }
MOTTI_OWN_MATHS float asinf(float x) { return Rounded(__builtin_asin(x)); }
MOTTI_OWN_MATHS float acosf(float x) { return Rounded(__builtin_acos(x)); }
MOTTI_OWN_MATHS float atanf(float x) { return Rounded(__builtin_atan(x)); }
MOTTI_OWN_MATHS float atan2f(float y, float x) { return Rounded(__builtin_atan2(y, x)); }
MOTTI_OWN_MATHS float expf(float x) { return Rounded(__builtin_exp(x)); }
MOTTI_OWN_MATHS float exp2f(float x) { return Rounded(__builtin_exp2(x)); }
MOTTI_OWN_MATHS float logf(float x) { return Rounded(__builtin_log(x)); }
MOTTI_OWN_MATHS float log2f(float x) { return Rounded(__builtin_log2(x)); }
MOTTI_OWN_MATHS float log10f(float x) { return Rounded(__builtin_log10(x)); }
MOTTI_OWN_MATHS float powf(float x, float y) { return Rounded(__builtin_pow(x, y)); }
