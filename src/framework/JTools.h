#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/Color.h"
#include "platform/HostTransform.h"
#include "platform/Vector2.h"

// The framework's static toolbox: the run's random generator, min/max/clamp/wrap, direction and
// angle conversions, interpolation curves, per-frame approaches, colours, the log and the scratch
// transform. Only the generator and the scratch transform are state; Initialize makes both.
class JTools {
public:
    JTools() = delete;

    static constexpr float PI_DIV_4 = 0.7853982f;
    static constexpr float PI_DIV_2 = 1.5707964f;
    static constexpr float PI = 3.1415927f;
    static constexpr float PI_3_DIV_2 = 4.712389f;
    static constexpr float PI_2 = 6.2831855f;
    static constexpr float INV_PI = 0.31830987f;

    // Thrown by Assert; it carries no message.
    class AssertException : public std::exception {
    public:
        const char* what() const noexcept override { return ""; }
    };

    // ---- Set-up and services ----

    // Seeds the generator from the millisecond tick count (unless SetSeed fixed a seed earlier)
    // and makes the scratch transform. A second call reseeds but keeps the same scratch transform,
    // so references to it stay valid.
    static void Initialize();
    static HostTransform& GetTransform();

    // Writes "[VORLU] " + text to the host log while JGlobal::ENABLE_LOG is on.
    static void Log(std::string_view text);

    // Test seam: sees every text handed to Log, whatever the log switch says. Returns the
    // previous observer; an empty one removes it.
    using LogObserver = std::function<void(std::string_view text)>;
    static LogObserver SetLogObserver(LogObserver observer);

    static void Assert(bool bCondition);

    // ---- Random numbers ----

    // Restarts the generator from seed. A run given a seed (tests, --seed) keeps it: Initialize
    // then no longer reads the tick count.
    static void SetSeed(std::uint64_t seed);
    // The whole generator state, for tests that need to replay or force a draw.
    static std::uint64_t GetRandomState();
    static void SetRandomState(std::uint64_t state);

    static float UnitRand();                 // [0, 1)
    static float RandomF(float min, float max);  // [min, max)
    static int RandomI(int min, int max);    // min .. max - 1; min when max - min is 0 or 1
    static bool RandomB();

    // ---- Minimum, maximum, clamp and wrap ----

    static int MinI(int amount0, int amount1) { return amount0 < amount1 ? amount0 : amount1; }
    static int MaxI(int amount0, int amount1) { return amount0 > amount1 ? amount0 : amount1; }
    static std::int64_t MinI64(std::int64_t amount0, std::int64_t amount1) {
        return amount0 < amount1 ? amount0 : amount1;
    }
    static std::int64_t MaxI64(std::int64_t amount0, std::int64_t amount1) {
        return amount0 > amount1 ? amount0 : amount1;
    }
    static float MinF(float amount0, float amount1) { return amount0 < amount1 ? amount0 : amount1; }
    static float MaxF(float amount0, float amount1) { return amount0 > amount1 ? amount0 : amount1; }
    static double MinD(double amount0, double amount1) { return amount0 < amount1 ? amount0 : amount1; }
    static double MaxD(double amount0, double amount1) { return amount0 > amount1 ? amount0 : amount1; }

    // The lower bound is tested first, so with min above max an amount below min gives min.
    static int ClampI(int amount, int min, int max) { return amount < min ? min : (amount > max ? max : amount); }
    static std::int64_t ClampI64(std::int64_t amount, std::int64_t min, std::int64_t max) {
        return amount < min ? min : (amount > max ? max : amount);
    }
    static float ClampF(float amount, float min, float max) {
        return amount < min ? min : (amount > max ? max : amount);
    }
    static double ClampD(double amount, double min, double max) {
        return amount < min ? min : (amount > max ? max : amount);
    }

    // Brings amount into [min, max) by whole periods max - min. A period that is not positive,
    // or an amount that is not finite, logs and gives min.
    static int NormalizeI(int amount, int min, int max);
    static std::int64_t NormalizeI64(std::int64_t amount, std::int64_t min, std::int64_t max);
    static float NormalizeF(float amount, float min, float max);
    static double NormalizeD(double amount, double min, double max);

    // ---- Directions and angles (degrees, 0 up, counter-clockwise positive) ----

    static float ConvertDirToRot(Vector2 dir);
    static Vector2 ConvertRotToDir(float rot);
    static Vector2 ScaleDirRot(Vector2 sourceDir, float scale);
    static Vector2 CropDirRot(Vector2 sourceDir, float minRot, float maxRot);
    static Vector2 Perpendicular(Vector2 dir, bool bRightSide);
    static float Cross(Vector2 v0, Vector2 v1) { return v0.x * v1.y - v0.y * v1.x; }
    // Strict: circles that only touch do not collide.
    static bool CheckCollisionCircle(Vector2 pos0, float radius0, Vector2 pos1, float radius1);
    // amount squared power - 1 times: power 3 is the fourth power.
    static float Power(float amount, int power);

    // ---- Colours ----

    static Color ConvertToColor(int R, int G, int B);
    static Color ConvertToColor(float R, float G, float B);
    static Color InterpolateColor(Color sourceColor, Color targetColor, float ratio);

    // ---- Interpolation curves (ratio clamped to [0, 1]) ----

    static float InterpolateLinear(float source, float target, float ratio);
    static double InterpolateLinearD(double source, double target, float ratio);
    static Vector2 InterpolateLinearV2(Vector2 sourcePos, Vector2 targetPos, float ratio);

    static float InterpolateSin(float source, float target, float ratio);
    static double InterpolateSinD(double source, double target, float ratio);
    static Vector2 InterpolateSinV2(Vector2 sourcePos, Vector2 targetPos, float ratio);

    static float InterpolateSinInv(float source, float target, float ratio);
    static double InterpolateSinInvD(double source, double target, float ratio);
    static Vector2 InterpolateSinInvV2(Vector2 sourcePos, Vector2 targetPos, float ratio);

    static float InterpolateEaseInOut(float source, float target, float ratio);
    static Vector2 InterpolateEaseInOutV2(Vector2 sourcePos, Vector2 targetPos, float ratio);

    static float InterpolatePower(float source, float target, int power, float ratio);
    static double InterpolatePowerD(double source, double target, int power, float ratio);
    static Vector2 InterpolatePowerV2(Vector2 sourcePos, Vector2 targetPos, int power, float ratio);

    static float InterpolatePowerInv(float source, float target, int power, float ratio);
    static double InterpolatePowerInvD(double source, double target, int power, float ratio);
    static Vector2 InterpolatePowerInvV2(Vector2 sourcePos, Vector2 targetPos, int power, float ratio);

    // A linear move plus a bump of height peak at the middle.
    static float InterpolateSinArc(float source, float target, float peak, float ratio);

    // ---- Per-frame approaches: one frame's step toward the target, never past it ----

    static float TranslateLinear(float current, float target, float speed, float deltaTime);
    static double TranslateLinearD(double current, double target, double speed, float deltaTime);
    static Vector2 TranslateLinearV2(Vector2 currentPos, Vector2 targetPos, float speed, float deltaTime);
    // Takes the shorter way round; the result is not wrapped into [0, 360).
    static float TranslateLinearRot(float rotCurrent, float rotTarget, float speed, float deltaTime);

    static float TranslateSmooth(float current, float target, float speed, float minDelta, float deltaTime);
    static double TranslateSmoothD(double current, double target, double speed, double minDelta, double deltaTime);
    static Vector2 TranslateSmoothV2(Vector2 currentPos, Vector2 targetPos, float speed, float minDelta,
                                     float deltaTime);
    static float TranslateSmoothRot(float rotCurrent, float rotTarget, float speed, float minDelta, float deltaTime);

private:
    // SplitMix64: one 64-bit word of state, which makes the state easy to save and set.
    struct Random {
        std::uint64_t state = 0;
        bool bReady = false;
        bool bSeedFixed = false;
    };
    static std::uint64_t NextBits();

    static Random m_random;
    static std::unique_ptr<HostTransform> m_gameObj;
};
