/*
 * Declares the second episode with the same shape as the first: one function for the episode, and
 * one for each stage that it lists. Nothing here holds state that changes, so no set-up call has
 * to come before ContructEpisodeInfo.
 */
#pragma once
#include <memory>

#include "database/XEpisodeInfo.h"
#include "database/XStageInfo.h"

// Episode 2 of the campaign: its settings, eleven wave stages and the boss stage.
class XDatabaseEp2 {
public:
    // Deleted because the members are static; an object would have nothing to hold.
    XDatabaseEp2() = delete;

    // Entry speed of every fly-away formation (px/s).
    static constexpr float SPEED = 320.0f;

    // Keep this spelling when calling it: the other episode classes use the same one.
    static std::unique_ptr<XEpisodeInfo> ContructEpisodeInfo();

    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_1();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_2();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_3();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_4();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_5();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_6();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_7();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_8();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_9();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_10();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_11();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_2_12();
};
