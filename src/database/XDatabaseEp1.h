/*
 * Declares the builders of the first episode, with ContructEpisodeInfo as the way in and the stage
 * builders as the parts it lists. The members are static and the constructor is deleted, so the
 * class is used like a namespace.
 */
#pragma once
#include <memory>

#include "database/XEpisodeInfo.h"
#include "database/XStageInfo.h"

// Episode 1 of the campaign: its settings, eleven wave stages and the boss stage.
class XDatabaseEp1 {
public:
    XDatabaseEp1() = delete;

    // Entry speed of every fly-away formation (px/s).
    static constexpr float SPEED = 300.0f;

    static std::unique_ptr<XEpisodeInfo> ContructEpisodeInfo();

    // Takes no arguments and returns a stage owned by the caller; the other builders share this
    // signature, which lets them stand in one list.
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_1();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_2();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_3();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_4();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_5();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_6();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_7();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_8();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_9();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_10();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_11();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_1_12();
};
