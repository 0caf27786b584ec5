/*
 * Builds a curve node by node and answers where a given fraction of it lies. Create makes the
 * records, AddNode fills them and works out tangents and chord lengths, and MergeEnds can close
 * the loop. A query goes through FindSegment, which turns the ratio into a segment and a local
 * parameter by walking the chords, then EvaluateSegment, which scales the tangents for
 * GetSegmentPosition. The member matrices are scratch space for that last step, so position
 * queries change the object and must not run on one spline from two threads.
 */
#include "framework/JSpline.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "framework/JTools.h"

namespace {

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Shorter than 0.00001 is no direction at all: the zero vector, never a division by ~0.
Vector3 Unit(Vector3 v) {
    const float len = Length(v);
    return len < 0.00001f ? Vector3::zero() : v * (1.0f / len);
}

// The direction of a segment from its chord, or the plain difference when the chord is empty.
Vector3 SegmentDirection(Vector3 from, Vector3 to, float chord) {
    const Vector3 d = to - from;
    return chord > 0.0f ? d * (1.0f / chord) : d;
}

// Compares the squared distance: 1e-10 is 0.00001 squared, the length below which Unit gives up on
// a direction.
bool SamePosition(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

constexpr JSpline::Matrix4 Identity() {
    return {{{1.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}}};
}

}  // namespace

JSpline::JSpline() : m_matrix0(Identity()), m_matrix1(Identity()) {}

void JSpline::Create(int maxNodes) {
    if (maxNodes < 0) {
        JTools::Log("[ERROR] JSpline.Create: negative node count " + std::to_string(maxNodes));
        return;
    }
    // Adds to the records already there: Create(10) followed by Create(5) leaves 15, and existing
    // nodes keep their values.
    m_nodeList.resize(m_nodeList.size() + static_cast<std::size_t>(maxNodes));
}

void JSpline::AddNode(Vector3 pos) {
    if (m_endsMerged) return;
    const int n = m_nodeCount;
    if (n > 0 && SamePosition(pos, m_nodeList[n - 1].pos)) return;
    if (n >= static_cast<int>(m_nodeList.size())) {
        JTools::Log("[ERROR] JSpline.AddNode: all " + std::to_string(m_nodeList.size()) +
                    " node records in use, node dropped");
        return;
    }

    JSplineData& node = m_nodeList[n];
    node.pos = pos;
    if (n == 0) {
        node.velocity = Vector3::zero();
        node.distance = 1.0f;
        m_straightDist = 0.0f;
        m_acculateDist = 0.0f;
        m_nodeCount = 1;
        return;
    }

    JSplineData& prev = m_nodeList[n - 1];
    const Vector3 d = pos - prev.pos;
    const float chord = Length(d);
    const Vector3 u = Unit(d);
    node.velocity = u;
    node.distance = 0.0f;
    prev.distance = chord;
    m_straightDist += chord;
    // Until CalculateAcculateDistance runs, the chord sum stands in for the curve length. A node
    // added later discards a measured length again.
    m_acculateDist = m_straightDist;

    if (n == 1) {
        prev.velocity = u;
    } else {
        const JSplineData& before = m_nodeList[n - 2];
        const Vector3 w = SegmentDirection(before.pos, prev.pos, before.distance);
        // An inner node's tangent halves the corner between its two chords. For nodes (0,0),
        // (10,0), (10,10), w is (1,0) and u is (0,1), so the middle tangent is about (0.71,0.71).
        // If the path turns straight back, the sum is zero and so is the tangent.
        prev.velocity = Unit((u + w) * 0.5f);
        // The end tangent leans away from the previous one, so this must follow the line above. In
        // the same example it is (0,3) minus (0.71,0.71), about (-0.29,0.96) as a unit vector.
        node.velocity = Unit(u * 3.0f - prev.velocity);
        if (n == 2) {
            JSplineData& first = m_nodeList[0];
            // The first node gets the same treatment once a third node exists. Its velocity still
            // holds the plain direction of the first chord here, which the formula needs.
            first.velocity = Unit(first.velocity * 3.0f - prev.velocity);
        }
    }
    m_nodeCount = n + 1;
}

void JSpline::Reset() {
    // Records past m_nodeCount were not written since the last reset, so clearing the used ones is
    // enough.
    for (int i = 0; i < m_nodeCount; ++i) m_nodeList[i].Reset();
    m_nodeCount = 0;
    m_straightDist = 0.0f;
    m_acculateDist = 0.0f;
    m_endsMerged = false;
}

void JSpline::Destroy() {
    Reset();
    m_nodeList.clear();
    m_nodeList.shrink_to_fit();
}

void JSpline::MergeEnds() {
    if (m_nodeCount < 2) {
        JTools::Log("[ERROR] JSpline.MergeEnds: a path needs two nodes to close");
        return;
    }
    JSplineData& first = m_nodeList[0];
    JSplineData& last = m_nodeList[m_nodeCount - 1];
    const JSplineData& beforeLast = m_nodeList[m_nodeCount - 2];
    last.pos = first.pos;
    const Vector3 a = SegmentDirection(first.pos, m_nodeList[1].pos, first.distance);
    const Vector3 b = SegmentDirection(beforeLast.pos, last.pos, beforeLast.distance);
    // Both ends share one tangent, so the curve passes the seam without a kink.
    const Vector3 seam = Unit((a + b) * 0.5f);
    first.velocity = seam;
    last.velocity = seam;
    m_endsMerged = true;
}

void JSpline::CalculateAcculateDistance(int numSubSegments) {
    // Multiplied in 64 bits so that a large product can be checked before it is narrowed. The node
    // count is tested separately below because with no nodes the second factor is -1, and a
    // negative argument would give a positive product.
    const std::int64_t samples = static_cast<std::int64_t>(numSubSegments) * (m_nodeCount - 1);
    if (m_nodeCount < 2 || samples < 1) {
        m_acculateDist = 0.0f;
        return;
    }
    if (samples > INT_MAX) {
        JTools::Log("[ERROR] JSpline.CalculateAcculateDistance: " + std::to_string(samples) +
                    " samples are too many; the straight distance stands");
        m_acculateDist = m_straightDist;
        return;
    }
    const int n = static_cast<int>(samples);
    const float step = 1.0f / static_cast<float>(n);
    Vector2 prev = m_nodeList[0].pos.xy();
    float r = 0.0f;
    float sum = 0.0f;
    for (int k = 0; k < n; ++k) {
        // Samples are spread evenly over the whole path, not per segment, so a long segment
        // receives more of them. Should rounding push r past 1, FindSegment answers with the last
        // node.
        r += step;
        const Vector2 p = GetPosition(r).xy();
        sum += Vector2::Distance(prev, p);
        prev = p;
    }
    m_acculateDist = sum;
}

JSpline::Segment JSpline::FindSegment(float ratio) const {
    const int last = m_nodeCount - 1;
    // NaN counts as the start of the path.
    if (!(ratio > 0.0f)) return {0, 0.0f};
    if (ratio >= 1.0f) return {last, 0.0f};
    const float target = ratio * m_straightDist;
    float start = 0.0f;
    int i = 0;
    // With chords 10 and 30 and ratio 0.5 the target is 20: the walk passes the first chord and
    // stops in segment 1 at t = 10/30. A target exactly on a node stays in the earlier segment
    // with t = 1.
    while (target > start + m_nodeList[i].distance && i < last) {
        start += m_nodeList[i].distance;
        ++i;
    }
    if (i == last) return {last, 0.0f};
    const float chord = m_nodeList[i].distance;
    return {i, chord > 0.0f ? (target - start) / chord : 0.0f};
}

Vector3 JSpline::EvaluateSegment(Segment segment) {
    const int last = m_nodeCount - 1;
    if (segment.index == last) return m_nodeList[last].pos;
    const JSplineData& start = m_nodeList[segment.index];
    const JSplineData& end = m_nodeList[segment.index + 1];
    const float chord = start.distance;
    // The stored tangents are unit vectors, while t covers a whole chord in one unit, so both are
    // scaled by this segment's chord.
    return GetSegmentPosition(start.pos, start.velocity * chord, end.pos, end.velocity * chord, segment.t);
}

Vector3 JSpline::GetPosition(float ratio) {
    if (m_nodeCount == 0) {
        JTools::Log("[ERROR] JSpline.GetPosition: the path has no nodes");
        return Vector3::zero();
    }
    return EvaluateSegment(FindSegment(ratio));
}

JSplineResult JSpline::GetStatus(float ratio) {
    JSplineResult result;
    if (m_nodeCount == 0) {
        JTools::Log("[ERROR] JSpline.GetStatus: the path has no nodes");
        return result;
    }
    const Segment segment = FindSegment(ratio);
    result.pos = EvaluateSegment(segment);
    result.nodeIndex = segment.index;
    result.nodeRatio = segment.t;
    return result;
}

Vector3 JSpline::GetNodePos(int nodeIndex) const {
    // The bound is the number of records, not of nodes: an index of a record not yet filled is
    // accepted.
    if (nodeIndex < 0 || nodeIndex >= static_cast<int>(m_nodeList.size())) {
        JTools::Log("[ERROR] JSpline.GetNodePos: no node record " + std::to_string(nodeIndex));
        return Vector3::zero();
    }
    return m_nodeList[nodeIndex].pos;
}

Vector3 JSpline::GetSegmentPosition(Vector3 startPos, Vector3 startVel, Vector3 endPos, Vector3 endVel,
                                    float ratio) {
    const Vector3 inputs[4] = {startVel, startPos, endPos, endVel};
    for (int row = 0; row < 4; ++row) {
        m_matrix0[row] = {inputs[row].x, inputs[row].y, inputs[row].z, row == 3 ? 1.0f : 0.0f};
    }
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += POSITION_MIXER[row][k] * m_matrix0[k][col];
            // Row by row, these are the cubic's coefficients. At t = 0 only the last row counts,
            // which is startPos; at t = 1 the rows add up to endPos.
            m_matrix1[row][col] = sum;
        }
    }
    const float t = ratio;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const auto& m = m_matrix1;
    return {t3 * m[0][0] + t2 * m[1][0] + t * m[2][0] + m[3][0], t3 * m[0][1] + t2 * m[1][1] + t * m[2][1] + m[3][1],
            t3 * m[0][2] + t2 * m[1][2] + t * m[2][2] + m[3][2]};
}
