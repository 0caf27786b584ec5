#pragma once
#include <memory>

#include "database/XEpisodeInfo.h"
#include "database/XStageInfo.h"

// Episode 4 of the campaign: its settings, eleven wave stages and the boss stage.
class XDatabaseEp4 {
public:
    XDatabaseEp4() = delete;

    // Entry speeds of the fly-away formations (px/s) in a wave of one and of two.
    static constexpr float SPEED_S = 340.0f;
    static constexpr float SPEED_D = 310.0f;

    static std::unique_ptr<XEpisodeInfo> ContructEpisodeInfo();

    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_1();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_2();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_3();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_4();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_5();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_6();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_7();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_8();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_9();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_10();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_11();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_4_12();
};
