#pragma once
#include <array>
#include <vector>

#include "framework/JSplineData.h"
#include "framework/JSplineResult.h"
#include "platform/Vector3.h"

// A smooth path through nodes: one cubic Hermite segment between each two successive nodes, with
// tangents derived as the nodes arrive. A ratio from 0 (first node) to 1 (last node) addresses the
// whole path as a fraction of the summed chord lengths. Enemy and boss paths lie in z = 0.
class JSpline {
public:
    // Rows by power of t (t^3, t^2, t, 1); columns weigh startVel, startPos, endPos, endVel.
    using Matrix4 = std::array<std::array<float, 4>, 4>;
    static constexpr Matrix4 POSITION_MIXER = {{
        {1.0f, 2.0f, -2.0f, 1.0f},
        {-2.0f, -3.0f, 3.0f, -1.0f},
        {1.0f, 0.0f, 0.0f, 0.0f},
        {0.0f, 1.0f, 0.0f, 0.0f},
    }};

    JSpline();

    // Appends maxNodes empty node records; nodes are never added beyond them.
    void Create(int maxNodes);
    // A node beyond the records made by Create is dropped and logged; one that repeats the last
    // node is dropped silently, so no segment has zero length.
    void AddNode(Vector3 pos);
    // Empties the path but keeps the records for the next one.
    void Reset();
    void Destroy();
    // Closes the path at its first node; AddNode is ignored from then until Reset.
    void MergeEnds();
    void CalculateAcculateDistance(int numSubSegments);

    Vector3 GetPosition(float ratio);
    JSplineResult GetStatus(float ratio);
    // One Hermite segment at the parameter ratio, not clamped.
    Vector3 GetSegmentPosition(Vector3 startPos, Vector3 startVel, Vector3 endPos, Vector3 endVel, float ratio);

    int GetNodeCount() const { return m_nodeCount; }
    float GetStraightDistance() const { return m_straightDist; }
    float GetAcculateDistance() const { return m_acculateDist; }
    Vector3 GetNodePos(int nodeIndex) const;

private:
    // The segment that the target distance of ratio falls in; i is the last node's index when
    // the walk runs off the end.
    struct Segment {
        int index;
        float t;
    };
    Segment FindSegment(float ratio) const;
    Vector3 EvaluateSegment(Segment segment);

    int m_nodeCount = 0;
    float m_straightDist = 0.0f;
    float m_acculateDist = 0.0f;
    bool m_endsMerged = false;
    std::vector<JSplineData> m_nodeList;
    // Inputs and coefficients of the last segment evaluated.
    Matrix4 m_matrix0;
    Matrix4 m_matrix1;
};
