#pragma once
#include <memory>

#include "database/XEpisodeInfo.h"
#include "database/XStageInfo.h"

// Episode 5 of the campaign: its settings, eleven wave stages and the boss stage.
class XDatabaseEp5 {
public:
    XDatabaseEp5() = delete;

    // Entry speeds of the fly-away formations (px/s) in a wave of one, two and four.
    static constexpr float SPEED_S = 340.0f;
    static constexpr float SPEED_D = 300.0f;
    static constexpr float SPEED_Q = 280.0f;

    static std::unique_ptr<XEpisodeInfo> ContructEpisodeInfo();

    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_1();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_2();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_3();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_4();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_5();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_6();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_7();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_8();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_9();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_10();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_11();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_5_12();
};
