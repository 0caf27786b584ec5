/*
 * Writes samples of the running game's state as lines of text, so that two runs can be compared
 * line by line. Open makes the file and its heading, WriteSample adds one line, and Finish writes
 * the closing line and reports whether the file was written whole. Large state such as quads,
 * texts and cameras is boiled down to 64-bit hashes, while score, position and the like are
 * written as numbers. The sound hash is the exception among the hashes: it runs on from sample to
 * sample, where the others start afresh.
 */
#include "app/StateTrace.h"

#include <cerrno>
#include <cinttypes>
#include <cstring>
#include <string_view>

#include "framework/JSceneManager.h"
#include "framework/JTools.h"
#include "game/XMainChara.h"
#include "global/XGlobal.h"
#include "hud/XGameHUDManager.h"
#include "hud/XGameHUDScore.h"
#include "hud/XGameHUDTime.h"
#include "platform/Host.h"
#include "platform/HostCamera.h"
#include "platform/HostSpriteLayer.h"
#include "platform/HostText.h"
#include "platform/NullAudioDevice.h"
#include "play/XGameManager.h"

namespace {

// FNV-1a, 64 bits.
class Fnv {
public:
    static constexpr uint64_t kOffset = 0xcbf29ce484222325ull;

    // A start value other than the offset lets a caller go on from an earlier hash, as FollowSound
    // does.
    explicit Fnv(uint64_t start = kOffset) : m_hash(start) {}
    uint64_t value() const { return m_hash; }

    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) m_hash = (m_hash ^ p[i]) * 0x100000001b3ull;
    }
    // Numbers are hashed as they lie in memory, so hashes can be compared only between machines
    // with the same byte order.
    void U32(uint32_t v) { Bytes(&v, sizeof v); }
    void I32(int32_t v) { Bytes(&v, sizeof v); }
    void U64(uint64_t v) { Bytes(&v, sizeof v); }
    void Bool(bool b) { U32(b ? 1u : 0u); }
    // The bit pattern: -0 and 0 differ, as do two NaNs.
    void F32(float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        U32(bits);
    }
    // Length first, so that "ab" + "c" and "a" + "bc" differ.
    void Text(std::string_view s) {
        U64(s.size());
        Bytes(s.data(), s.size());
    }
    void Vec3(Vector3 v) {
        F32(v.x);
        F32(v.y);
        F32(v.z);
    }

private:
    uint64_t m_hash;
};

// Both the layer's settings and its quads go in. The order of the calls is part of the hash:
// changing it, or adding a field, makes new traces differ from old ones.
void HashLayer(Fnv& h, const HostObject& object) {
    const HostSpriteLayer& layer = *object.spriteLayer;
    const HostMaterial& material = layer.material();
    h.Text(object.name());
    h.Bool(object.rendererEnabled);
    h.I32(layer.layerOrder());
    h.Text(material.name);
    h.I32(static_cast<int32_t>(material.blend));
    h.I32(static_cast<int32_t>(material.shader));
    h.U64(layer.QuadCount());
    const std::vector<HostSpriteLayer::Vertex>& vertices = layer.Vertices();
    // Quads are visited in drawing order, not by index, so two quads that swap places change the
    // hash even if their vertices stay the same.
    for (const HostSpriteLayer::QuadId id : layer.DrawOrder()) {
        const bool hidden = layer.IsHidden(id);
        h.Bool(hidden);
        h.I32(layer.GetDrawLayer(id));
        // A hidden quad leaves no mark; what it would look like is the game's business until it
        // is shown again.
        if (hidden) continue;
        // Each quad owns four vertices in a row, from index * 4: quad 3 has vertices 12 to 15.
        for (size_t i = static_cast<size_t>(id.index) * 4, end = i + 4; i < end; ++i) {
            const HostSpriteLayer::Vertex& v = vertices[i];
            h.F32(v.x);
            h.F32(v.y);
            h.F32(v.u);
            h.F32(v.v);
            const uint8_t rgba[4] = {v.r, v.g, v.b, v.a};
            h.Bytes(rgba, sizeof rgba);
        }
    }
}

// Objects without a text are passed over. Unlike a hidden quad, a disabled text still has its
// content hashed.
uint64_t HashTexts(const HostScene& scene) {
    Fnv h;
    scene.ForEach([&h](const HostObject& object) {
        if (!object.text) return;
        h.Text(object.name());
        h.Bool(object.text->enabled);
        h.Text(object.text->text);
    });
    return h.value();
}

uint64_t HashCameras(const HostScene& scene) {
    Fnv h;
    scene.ForEachCamera([&h](const HostObject& object) {
        const HostCamera& camera = *object.camera;
        h.Text(object.name());
        h.Vec3(object.transform.position);
        h.F32(object.transform.rotationZ());
        h.Vec3(object.transform.localScale);
        h.F32(camera.orthographicSize);
        h.F32(camera.rect.x);
        h.F32(camera.rect.y);
        h.F32(camera.rect.width);
        h.F32(camera.rect.height);
        h.F32(camera.depth);
    });
    return h.value();
}

void HashEvent(Fnv& h, const NullAudioDevice::Event& e) {
    h.I32(static_cast<int32_t>(e.kind));
    h.Text(e.path);
    h.F32(e.volume);
    h.F32(e.pitch);
    h.Bool(e.loop);
}

// The cast gives null when the current manager is not a JSceneManager. Callers must test the
// result; without a game they write dashes.
XGameManager* GameOf(Host& host) {
    return XGameManager::Of(dynamic_cast<JSceneManager*>(host.currentManager()));
}

}  // namespace

// A period of 0 becomes 1. The sound hash starts at the FNV offset, so a trace with no sound
// events yet shows cbf29ce484222325.
StateTrace::StateTrace(std::FILE* file, uint64_t period, const NullAudioDevice* audio)
    : m_file(file), m_period(period == 0 ? 1 : period), m_audio(audio), m_soundHash(Fnv::kOffset) {}

// m_file is null after Finish, so the file is not closed twice.
StateTrace::~StateTrace() {
    if (m_file) std::fclose(m_file);
}

std::unique_ptr<StateTrace> StateTrace::Open(const std::string& path, uint64_t period, const NullAudioDevice* audio,
                                             std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        // errno is read straight after fopen, before another call can change it.
        error = std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<StateTrace> trace(new StateTrace(file, period, audio));
    // Prints the stored period, so a caller that asked for 0 sees "every 1 frames".
    std::fprintf(file, "%s, every %" PRIu64 " frames\n# %s\n", HEADER, trace->m_period, COLUMNS);
    return trace;
}

uint64_t StateTrace::HashQuads(const HostScene& scene) {
    Fnv h;
    scene.ForEachSpriteLayer([&h](const HostObject& object) { HashLayer(h, object); });
    return h.value();
}

// Hashes only the events added since the last call. With 5 seen and 8 in the list, events 5, 6 and
// 7 are added, and the result is the same as hashing all 8 in one go.
void StateTrace::FollowSound() {
    if (!m_audio) return;
    const std::vector<NullAudioDevice::Event>& events = m_audio->Events();
    // A list shorter than the count seen must have been emptied in between, so its events are
    // taken as new from the first on. The hash itself is kept and goes on.
    if (events.size() < m_soundEventsSeen) m_soundEventsSeen = 0;
    Fnv h(m_soundHash);
    for (size_t i = m_soundEventsSeen; i < events.size(); ++i) HashEvent(h, events[i]);
    m_soundHash = h.value();
    m_soundEventsSeen = events.size();
}

// Needs an open file, so it must not be called after Finish. A value that does not exist is
// written as a dash, one for each missing field, which keeps the later columns in place.
void StateTrace::WriteSample(Host& host, uint64_t frame) {
    // Has to come before the line is printed, so that m_soundHash covers the sounds up to this
    // sample.
    FollowSound();
    const HostScene& scene = host.scene();
    const auto* manager = dynamic_cast<const JSceneManager*>(host.currentManager());
    const std::string& name = host.currentSceneName();
    // The hashes are padded with zeros to 16 hex digits. A state of -1 stands for a scene whose
    // manager is not a JSceneManager.
    std::fprintf(m_file, "%" PRIu64 " %s %d %016" PRIx64 " %016" PRIx64 " %016" PRIx64 " %016" PRIx64, frame,
                 name.empty() ? "-" : name.c_str(), manager ? manager->State() : -1, HashQuads(scene),
                 HashTexts(scene), HashCameras(scene), JTools::GetRandomState());
    if (m_audio) std::fprintf(m_file, " %016" PRIx64, m_soundHash);
    else std::fputs(" -", m_file);
    // Written with or without a game, unlike the stage and life below.
    std::fprintf(m_file, " %d", XGlobal::m_statusExp);

    const XGameManager* game = GameOf(host);
    const XGameHUDManager* hud = game ? game->GameHUDManager() : nullptr;
    if (hud && hud->HUDScore()) std::fprintf(m_file, " %d", hud->HUDScore()->GetScore());
    else std::fputs(" -", m_file);
    if (game && game->MainChara()) {
        const Vector2 pos = game->MainChara()->Pos();
        // Nine significant digits are enough to tell any two floats apart, and the 17 used for the
        // time do the same for doubles, so a difference in the last bit still shows.
        std::fprintf(m_file, " %.9g %.9g", static_cast<double>(pos.x), static_cast<double>(pos.y));
    } else {
        std::fputs(" - -", m_file);
    }
    if (game) std::fprintf(m_file, " %d %d", XGlobal::m_stage, XGlobal::m_life);
    else std::fputs(" - -", m_file);
    if (hud && hud->HUDTime()) std::fprintf(m_file, " %.17g\n", hud->HUDTime()->GetTime());
    else std::fputs(" -\n", m_file);
}

// The closing line names its values, as in "score=120", and uses a dash for a missing one. It ends
// the trace: the file is closed here, whatever the result.
bool StateTrace::Finish(Host& host, uint64_t frames) {
    std::fprintf(m_file, "end frames=%" PRIu64, frames);
    const XGameManager* game = GameOf(host);
    const XGameHUDManager* hud = game ? game->GameHUDManager() : nullptr;
    if (hud && hud->HUDScore()) std::fprintf(m_file, " score=%d", hud->HUDScore()->GetScore());
    else std::fputs(" score=-", m_file);
    if (game && game->MainChara()) {
        const Vector2 pos = game->MainChara()->Pos();
        std::fprintf(m_file, " heroX=%.9g heroY=%.9g", static_cast<double>(pos.x), static_cast<double>(pos.y));
    } else {
        std::fputs(" heroX=- heroY=-", m_file);
    }
    std::fprintf(m_file, " rng=%016" PRIx64 "\n", JTools::GetRandomState());
    // The error flag must be read before fclose, after which the stream is gone. fclose writes out
    // what is still buffered and can fail by itself, for instance on a full disk, so both results
    // count. Keeping them in two variables makes sure that the file is closed even if a write
    // failed.
    const bool written = std::ferror(m_file) == 0;
    const bool closed = std::fclose(m_file) == 0;
    m_file = nullptr;
    return written && closed;
}
