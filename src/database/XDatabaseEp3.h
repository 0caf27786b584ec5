#pragma once
#include <memory>

#include "database/XEpisodeInfo.h"
#include "database/XStageInfo.h"

// Episode 3 of the campaign: its settings, eleven wave stages and the boss stage.
class XDatabaseEp3 {
public:
    XDatabaseEp3() = delete;

    // Entry speeds of the fly-away formations (px/s) in a wave of one and of two.
    static constexpr float SPEED_S = 340.0f;
    static constexpr float SPEED_D = 320.0f;

    static std::unique_ptr<XEpisodeInfo> ContructEpisodeInfo();

    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_1();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_2();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_3();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_4();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_5();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_6();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_7();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_8();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_9();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_10();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_11();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_3_12();
};
