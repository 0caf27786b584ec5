/*
 * Shared helpers for logging, random numbers, wrapping into a range, directions, colours,
 * interpolation and frame-by-frame movement. The Interpolate functions compute a value from two
 * ends and a ratio, while the Translate functions take the current value and return the next one,
 * so the caller stores the result and passes it back. The log observer, the random generator and
 * one transform object are the state shared by all callers. Initialize should run before random
 * numbers are drawn or the transform is fetched; otherwise an error is logged and the missing
 * piece is set up on the spot.
 */
#include "framework/JTools.h"

#include <chrono>
#include <cmath>
#include <string>
#include <utility>

#include "framework/JGlobal.h"
#include "platform/Host.h"
#include "platform/HostLog.h"

namespace {
// A function-local static is built on first use, so logging also works while other static objects
// are still being constructed. The reference lets SetLogObserver replace the stored observer in
// place.
JTools::LogObserver& Observer() {
    static JTools::LogObserver observer;
    return observer;
}
}  // namespace

// The observer receives the text without the tag, and does so even when host logging is compiled
// out.
void JTools::Log(std::string_view text) {
    if (const LogObserver& observer = Observer()) observer(text);
    if constexpr (JGlobal::ENABLE_LOG) {
        std::string line = "[VORLU] ";
        line += text;
        HostLog::Write(line);
    }
}

// Hands back the previous observer so that a caller can restore it later.
JTools::LogObserver JTools::SetLogObserver(LogObserver observer) {
    return std::exchange(Observer(), std::move(observer));
}

JTools::Random JTools::m_random;
std::unique_ptr<HostTransform> JTools::m_gameObj;

namespace {

// The seed comes from the host's tick count, so that a scripted backend makes runs repeatable.
std::uint64_t MillisecondTicks() {
    if (Host::Exists()) return Host::Current().TickMilliseconds();
    using namespace std::chrono;
    // With no host the steady clock supplies the seed, so runs differ unless a seed is set.
    return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Wrap for the integer forms. W is wide enough that max - min and amount - min cannot overflow.
template <typename T, typename W>
T WrapInteger(T amount, T min, T max, std::string_view badPeriod) {
    const W p = static_cast<W>(max) - static_cast<W>(min);
    if (p <= 0) {
        JTools::Log(badPeriod);
        return min;
    }
    const W a = static_cast<W>(amount) - static_cast<W>(min);
    // For 370 in the range 0 to 360, a / p is 1 and the result is 10.
    if (a >= p) return static_cast<T>(a - p * (a / p) + static_cast<W>(min));
    if (a >= 0) return amount;
    // Division truncates toward zero, so one more period is taken off the quotient to lift a
    // negative offset. With a range of 0 to 360, -30 gives -30 - 360 * (0 - 1) = 330. An exact
    // multiple such as -360 comes out as 360, a whole period, and is mapped to min below.
    const W wrapped = a - p * (a / p - 1);
    return wrapped == p ? min : static_cast<T>(wrapped + static_cast<W>(min));
}

// Wrap for the float and double forms. The quotient is truncated as a float, never through an
// integer, so huge amounts cannot overflow a conversion.
template <typename F>
F WrapReal(F amount, F min, F max, std::string_view badPeriod, std::string_view badAmount) {
    const F p = max - min;
    // Written as a negated comparison so that a NaN period is rejected too.
    if (!(p > 0) || !std::isfinite(p)) {
        JTools::Log(badPeriod);
        return min;
    }
    if (!std::isfinite(amount)) {
        JTools::Log(badAmount);
        return min;
    }
    const F a = amount - min;
    // An amount already in range is returned untouched and picks up no rounding error.
    if (a >= 0 && a < p) return amount;
    F r = a >= p ? a - p * std::trunc(a / p) : a - p * std::trunc(a / p - 1);
    if (!(r >= 0 && r <= p)) {
        // Far from min the quotient no longer resolves one period; fmod is exact at any size.
        r = std::fmod(std::isfinite(a) ? a : std::fmod(amount, p) - std::fmod(min, p), p);
        // fmod keeps the sign of its first argument, so a negative remainder needs one period
        // added.
        if (r < 0) r += p;
    }
    // A remainder that rounds up to a whole period is the start of the next one.
    if (r >= p) return min;
    // Adding min can round up to max, which is outside the half-open range, so that case also
    // becomes min.
    const F result = r + min;
    return result < max ? result : min;
}

// One more squaring changes nothing after 64: every float is then 0, 1, infinity or NaN. The cap
// keeps a huge power from spinning for billions of rounds.
constexpr int MAX_SQUARINGS = 64;

// NaN fails both comparisons and passes through unchanged.
float Clamp01(float ratio) { return ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio); }

// At s = 1 the target itself, so a finished curve lands exactly on it.
float Blend(float source, float target, float s) { return s >= 1.0f ? target : source + (target - source) * s; }
// Only the end values have double precision; the blend factor remains a float.
double BlendD(double source, double target, float s) {
    return s >= 1.0f ? target : source + (target - source) * static_cast<double>(s);
}
Vector2 BlendV2(Vector2 source, Vector2 target, float s) {
    return {Blend(source.x, target.x, s), Blend(source.y, target.y, s)};
}

// The shape functions bend a ratio from 0 to 1 into another ratio from 0 to 1. This one follows a
// quarter sine wave, quick at first and slow at the end: 0.5 becomes about 0.707.
float ShapeSin(float t) { return std::sin(t * 1.5707964f); }
// The quarter sine turned round, slow at first and quick at the end: 0.5 becomes about 0.293.
float ShapeSinInv(float t) { return 1.0f - std::sin((1.0f - t) * 1.5707964f); }
// Half a cosine wave, slow at both ends and exactly halfway at 0.5; a ratio of 0.25 gives about
// 0.146.
float ShapeEaseInOut(float t) { return 0.5f - 0.5f * std::cos(t * 3.1415927f); }
float ShapePower(float t, int power) { return JTools::Power(t, power); }
// Mirrors ShapePower so that the slow part comes last: 0.5 with power 2 gives 1 - 0.25 = 0.75.
float ShapePowerInv(float t, int power) { return 1.0f - JTools::Power(1.0f - t, power); }

// Moves by step without overshooting: from 0 toward 10 a step of 3 gives 3, and from 9 it gives 10
// exactly. The step must not be negative, or the value moves away from the target.
template <typename T>
T StepToward(T current, T target, T step) {
    const T remaining = target > current ? target - current : current - target;
    if (remaining <= step) return target;
    return current < target ? current + step : current - step;
}

// The step is a share of the remaining distance but at least minDelta * deltaTime, because a pure
// share would shrink forever and creep up on the target. With speed 5, minDelta 2 and deltaTime
// 0.1, a distance of 10 gives a step of 5. A distance of 0.1 gives the minimum of 0.2, with which
// StepToward lands on the target.
template <typename T>
T SmoothStep(T current, T target, T speed, T minDelta, T deltaTime) {
    const T remaining = target > current ? target - current : current - target;
    const T proportional = remaining * speed * deltaTime;
    const T minimum = minDelta * deltaTime;
    return proportional < minimum ? minimum : proportional;
}

// Shifts rotCurrent by whole turns so that the approach takes the shorter way round.
float ShiftTurn(float rotCurrent, float rotTarget) {
    const float d = std::fabs(rotCurrent - rotTarget);
    if (!(d > 180.0f)) return rotCurrent;
    // Rounds the difference to the nearest number of whole turns. From 350 to 10 the difference is
    // 340, which makes one turn, so the start becomes -10 and only 20 degrees remain.
    const float turns = std::trunc((d + 180.0f) / 360.0f);
    return rotCurrent < rotTarget ? rotCurrent + 360.0f * turns : rotCurrent - 360.0f * turns;
}

}  // namespace

// ---- Set-up and services ----

void JTools::Initialize() {
    // A seed set beforehand survives Initialize; without one, each call reseeds from the clock.
    if (!m_random.bSeedFixed) m_random.state = MillisecondTicks();
    m_random.bReady = true;
    if (!m_gameObj) m_gameObj = std::make_unique<HostTransform>();
}

HostTransform& JTools::GetTransform() {
    if (!m_gameObj) {
        Log("[ERROR] JTools.GetTransform called before Initialize");
        m_gameObj = std::make_unique<HostTransform>();
    }
    return *m_gameObj;
}

// Throws in every build, unlike the standard assert macro, which NDEBUG removes.
void JTools::Assert(bool bCondition) {
    if (!bCondition) throw AssertException();
}

// ---- Random numbers ----

void JTools::SetSeed(std::uint64_t seed) { SetRandomState(seed); }

// The state is the generator's entire memory, so handing it to SetRandomState later repeats the
// same draws from that point.
std::uint64_t JTools::GetRandomState() { return m_random.state; }

void JTools::SetRandomState(std::uint64_t state) {
    m_random.state = state;
    m_random.bReady = true;
    // Keeps a later Initialize from replacing this state with the tick count.
    m_random.bSeedFixed = true;
}

std::uint64_t JTools::NextBits() {
    if (!m_random.bReady) {
        Log("[ERROR] JTools random number drawn before Initialize");
        // The seed is not marked as fixed here, so a later Initialize still reseeds.
        m_random.state = MillisecondTicks();
        m_random.bReady = true;
    }
    // The stored state is a plain counter that advances by a fixed odd amount and wraps on
    // overflow, so it visits all 64-bit values before repeating. The scrambling below works on the
    // copy z and leaves the counter alone.
    std::uint64_t z = (m_random.state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float JTools::UnitRand() {
    // 24 bits fill a float's mantissa exactly, so the largest result is 1 - 2^-24, never 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

float JTools::RandomF(float min, float max) {
    // In double so that a range wider than the largest float cannot overflow.
    const double lo = static_cast<double>(min);
    const float result = static_cast<float>((static_cast<double>(max) - lo) * static_cast<double>(UnitRand()) + lo);
    // Rounding to float can reach max itself; the last float below it is the top of the range.
    if (min < max && result >= max) return std::nextafter(max, min);
    return result;
}

int JTools::RandomI(int min, int max) {
    // Drawn before the range is checked, so each call uses up exactly one number, even with a bad
    // or single-value range, and later draws stay in step. The shift leaves 53 bits, which a
    // double holds exactly.
    const double u = static_cast<double>(NextBits() >> 11) * 0x1p-53;
    const std::int64_t range = static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min);
    if (range < 0) {
        Log("[ERROR] JTools.RandomI: max is below min");
        return min;
    }
    // max is exclusive, so a range of 1 holds only min; equal bounds also give min and are not
    // reported.
    if (range <= 1) return min;
    // u is at most 1 - 2^-53 and the range below 2^32, so u * range misses range by at least half
    // a double step and rounds below it: the truncation never reaches max.
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(u * static_cast<double>(range)));
}

// The upper bound 2 is excluded, which leaves 0 and 1.
bool JTools::RandomB() { return RandomI(0, 2) == 1; }

// ---- Wrap ----

int JTools::NormalizeI(int amount, int min, int max) {
    return WrapInteger<int, std::int64_t>(amount, min, max, "[ERROR] JTools.NormalizeI: period is not positive");
}

std::int64_t JTools::NormalizeI64(std::int64_t amount, std::int64_t min, std::int64_t max) {
    // The difference of two 64-bit values can need 65 bits, hence the 128-bit type. The
    // __extension__ keyword keeps pedantic builds from warning about it.
    __extension__ using Wide = __int128;
    return WrapInteger<std::int64_t, Wide>(amount, min, max, "[ERROR] JTools.NormalizeI64: period is not positive");
}

float JTools::NormalizeF(float amount, float min, float max) {
    return WrapReal<float>(amount, min, max, "[ERROR] JTools.NormalizeF: period is not positive",
                           "[ERROR] JTools.NormalizeF: amount is not finite");
}

double JTools::NormalizeD(double amount, double min, double max) {
    return WrapReal<double>(amount, min, max, "[ERROR] JTools.NormalizeD: period is not positive",
                            "[ERROR] JTools.NormalizeD: amount is not finite");
}

// ---- Directions and angles ----

float JTools::ConvertDirToRot(Vector2 dir) {
    // The zero vector has no direction and counts as 0 degrees, the same as straight up.
    if (dir.x == 0.0f && dir.y == 0.0f) return 0.0f;
    // Angles are in degrees from the positive y axis, growing counter-clockwise with y pointing
    // up: (0, 1) gives 0, (-1, 0) gives 90 and (1, 0) gives -90.
    return std::atan2(-dir.x, dir.y) * 57.29578f;
}

Vector2 JTools::ConvertRotToDir(float rot) {
    // The inverse of ConvertDirToRot, except that the result has length 1 whatever the length of
    // the original direction.
    const float r = rot * 0.017453292f;
    return {-std::sin(r), std::cos(r)};
}

// Scales the angle, not the vector: (-1, 0) at 90 degrees with scale 0.5 becomes the unit vector
// at 45 degrees.
Vector2 JTools::ScaleDirRot(Vector2 sourceDir, float scale) {
    return ConvertRotToDir(ConvertDirToRot(sourceDir) * scale);
}

Vector2 JTools::CropDirRot(Vector2 sourceDir, float minRot, float maxRot) {
    // The measured angle lies between -180 and 180, so the limits must be given in that range as
    // well.
    return ConvertRotToDir(ClampF(ConvertDirToRot(sourceDir), minRot, maxRot));
}

Vector2 JTools::Perpendicular(Vector2 dir, bool bRightSide) {
    // For (0, 1) the right side is (1, 0) and the left side is (-1, 0); the length is kept.
    return bRightSide ? Vector2(dir.y, -dir.x) : Vector2(-dir.y, dir.x);
}

bool JTools::CheckCollisionCircle(Vector2 pos0, float radius0, Vector2 pos1, float radius1) {
    const float reach = radius0 + radius1;
    // Comparing squares avoids a square root. Circles that merely touch do not collide: radii 2
    // and 3 at distance 5 compare 25 < 25.
    return (pos1 - pos0).SqrMagnitude() < reach * reach;
}

// Power counts squarings and is not the exponent: the amount is squared power - 1 times, giving an
// exponent of 2^(power - 1). With power 3, 0.5 goes to 0.25 and then 0.0625, its fourth power. A
// power of 1 or less returns the amount unchanged.
float JTools::Power(float amount, int power) {
    const int squarings = power <= 1 ? 0 : (power - 1 < MAX_SQUARINGS ? power - 1 : MAX_SQUARINGS);
    for (int i = 0; i < squarings; ++i) amount *= amount;
    return amount;
}

// ---- Colours ----

Color JTools::ConvertToColor(int R, int G, int B) {
    // The channels are converted to float before dividing, as integer division would turn
    // everything below 255 into 0. Values outside 0 to 255 are clamped by the float form.
    return ConvertToColor(static_cast<float>(R) / 255.0f, static_cast<float>(G) / 255.0f,
                          static_cast<float>(B) / 255.0f);
}

Color JTools::ConvertToColor(float R, float G, float B) {
    return {ClampF(R, 0.0f, 1.0f), ClampF(G, 0.0f, 1.0f), ClampF(B, 0.0f, 1.0f), 1.0f};
}

Color JTools::InterpolateColor(Color sourceColor, Color targetColor, float ratio) {
    const float t = Clamp01(ratio);
    // The result is opaque; the alpha of both inputs is ignored.
    return {Blend(sourceColor.r, targetColor.r, t), Blend(sourceColor.g, targetColor.g, t),
            Blend(sourceColor.b, targetColor.b, t), 1.0f};
}

// ---- Interpolation curves ----

float JTools::InterpolateLinear(float source, float target, float ratio) {
    // The ratio is clamped first, here and in the other curves, so one below 0 holds the source
    // and one above 1 the target.
    return Blend(source, target, Clamp01(ratio));
}
double JTools::InterpolateLinearD(double source, double target, float ratio) {
    return BlendD(source, target, Clamp01(ratio));
}
Vector2 JTools::InterpolateLinearV2(Vector2 sourcePos, Vector2 targetPos, float ratio) {
    // Both axes share one blend factor, so the point travels along a straight line whichever curve
    // sets its pace.
    return BlendV2(sourcePos, targetPos, Clamp01(ratio));
}

float JTools::InterpolateSin(float source, float target, float ratio) {
    return Blend(source, target, ShapeSin(Clamp01(ratio)));
}
double JTools::InterpolateSinD(double source, double target, float ratio) {
    return BlendD(source, target, ShapeSin(Clamp01(ratio)));
}
Vector2 JTools::InterpolateSinV2(Vector2 sourcePos, Vector2 targetPos, float ratio) {
    return BlendV2(sourcePos, targetPos, ShapeSin(Clamp01(ratio)));
}

float JTools::InterpolateSinInv(float source, float target, float ratio) {
    return Blend(source, target, ShapeSinInv(Clamp01(ratio)));
}
double JTools::InterpolateSinInvD(double source, double target, float ratio) {
    return BlendD(source, target, ShapeSinInv(Clamp01(ratio)));
}
Vector2 JTools::InterpolateSinInvV2(Vector2 sourcePos, Vector2 targetPos, float ratio) {
    return BlendV2(sourcePos, targetPos, ShapeSinInv(Clamp01(ratio)));
}

float JTools::InterpolateEaseInOut(float source, float target, float ratio) {
    return Blend(source, target, ShapeEaseInOut(Clamp01(ratio)));
}
Vector2 JTools::InterpolateEaseInOutV2(Vector2 sourcePos, Vector2 targetPos, float ratio) {
    return BlendV2(sourcePos, targetPos, ShapeEaseInOut(Clamp01(ratio)));
}

float JTools::InterpolatePower(float source, float target, int power, float ratio) {
    // From 0 to 100 with power 3, a ratio of 0.5 gives 6.25; a power of 1 or less makes the curve
    // linear.
    return Blend(source, target, ShapePower(Clamp01(ratio), power));
}
double JTools::InterpolatePowerD(double source, double target, int power, float ratio) {
    return BlendD(source, target, ShapePower(Clamp01(ratio), power));
}
Vector2 JTools::InterpolatePowerV2(Vector2 sourcePos, Vector2 targetPos, int power, float ratio) {
    return BlendV2(sourcePos, targetPos, ShapePower(Clamp01(ratio), power));
}

float JTools::InterpolatePowerInv(float source, float target, int power, float ratio) {
    // The same move from 0 to 100 with power 3 has already reached 93.75 at a ratio of 0.5.
    return Blend(source, target, ShapePowerInv(Clamp01(ratio), power));
}
double JTools::InterpolatePowerInvD(double source, double target, int power, float ratio) {
    return BlendD(source, target, ShapePowerInv(Clamp01(ratio), power));
}
Vector2 JTools::InterpolatePowerInvV2(Vector2 sourcePos, Vector2 targetPos, int power, float ratio) {
    return BlendV2(sourcePos, targetPos, ShapePowerInv(Clamp01(ratio), power));
}

float JTools::InterpolateSinArc(float source, float target, float peak, float ratio) {
    const float t = Clamp01(ratio);
    // Adds a half sine wave to the straight line, so peak is the height above the line at the
    // midpoint: from 0 to 10 with peak 4, a ratio of 0.5 gives 5 + 4 = 9. A negative peak bends
    // the path the other way.
    return source + (target - source) * t + peak * std::sin(t * 3.1415927f);
}

// ---- Per-frame approaches ----

float JTools::TranslateLinear(float current, float target, float speed, float deltaTime) {
    return StepToward(current, target, speed * deltaTime);
}

double JTools::TranslateLinearD(double current, double target, double speed, float deltaTime) {
    return StepToward(current, target, static_cast<double>(deltaTime) * speed);
}

Vector2 JTools::TranslateLinearV2(Vector2 currentPos, Vector2 targetPos, float speed, float deltaTime) {
    const float step = speed * deltaTime;
    const Vector2 toTarget = targetPos - currentPos;
    // Also catches a position already on the target, so a zero vector is never normalized below.
    if (toTarget.SqrMagnitude() <= step * step) return targetPos;
    return currentPos + toTarget.Normalized() * step;
}

float JTools::TranslateLinearRot(float rotCurrent, float rotTarget, float speed, float deltaTime) {
    // The result may lie outside the caller's usual angle range: from 350 toward 10 with a step of
    // 5 it is -5. It still ends exactly on rotTarget.
    return TranslateLinear(ShiftTurn(rotCurrent, rotTarget), rotTarget, speed, deltaTime);
}

float JTools::TranslateSmooth(float current, float target, float speed, float minDelta, float deltaTime) {
    return StepToward(current, target, SmoothStep(current, target, speed, minDelta, deltaTime));
}

double JTools::TranslateSmoothD(double current, double target, double speed, double minDelta, double deltaTime) {
    return StepToward(current, target, SmoothStep(current, target, speed, minDelta, deltaTime));
}

Vector2 JTools::TranslateSmoothV2(Vector2 currentPos, Vector2 targetPos, float speed, float minDelta,
                                  float deltaTime) {
    // Each axis takes its own step and its own minimum, so one can arrive before the other and the
    // path may bend.
    return {TranslateSmooth(currentPos.x, targetPos.x, speed, minDelta, deltaTime),
            TranslateSmooth(currentPos.y, targetPos.y, speed, minDelta, deltaTime)};
}

float JTools::TranslateSmoothRot(float rotCurrent, float rotTarget, float speed, float minDelta, float deltaTime) {
    // Shifting first also makes the proportional step use the shorter distance: 20 degrees from
    // 350 to 10, not 340.
    return TranslateSmooth(ShiftTurn(rotCurrent, rotTarget), rotTarget, speed, minDelta, deltaTime);
}
