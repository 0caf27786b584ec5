#pragma once
#include <memory>

#include "database/XEpisodeInfo.h"
#include "database/XStageInfo.h"

// The test episode: built and kept like the others, never played (the title keeps the chosen
// episode within 0..4).
class XDatabaseEp6 {
public:
    XDatabaseEp6() = delete;

    // Entry speeds in a wave of one and of two (px/s); no stage here has a fly wave.
    static constexpr float SPEED_S = 340.0f;
    static constexpr float SPEED_D = 320.0f;

    static std::unique_ptr<XEpisodeInfo> ContructEpisodeInfo();

    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_1();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_2();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_3();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_4();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_5();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_6();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_7();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_8();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_9();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_10();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_11();
    static std::unique_ptr<XStageInfo> ConstructStageInfo_6_12();
};
