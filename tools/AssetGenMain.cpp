// The stand-in asset generator: the atlas header for the code, the atlas pictures and the sound
// clips for the asset folder, all from the tables in assets/.
//
//   vorlu_assetgen header  --atlases LIST --layout LAYOUT --out FILE.h
//   vorlu_assetgen atlases --atlases LIST --layout LAYOUT --out ASSETDIR
//   vorlu_assetgen sounds  --sounds TABLE --out ASSETDIR [--espeak PROGRAM]
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <map>
#include <string>
#include <vector>

#include "AtlasPainter.h"
#include "LayoutTable.h"
#include "OutputFile.h"
#include "SoundSynth.h"
#include "SoundTable.h"

// Fontconfig keeps its configuration until the process ends; in sanitized builds that is not a
// leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {
int Fail(const std::string& message) {
    std::fprintf(stderr, "vorlu_assetgen: %s\n", message.c_str());
    return 1;
}

bool LoadLayout(std::map<std::string, std::string>& args, LayoutTable& table, std::string& error) {
    // The list may be absent while no scene names its atlases yet; the layout then declares them.
    if (!args["--atlases"].empty() && !table.LoadAtlasList(args["--atlases"], error)) return false;
    return table.LoadLayout(args["--layout"], error);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Fail("usage: vorlu_assetgen header|atlases|sounds --option value ...");
    const std::string command = argv[1];
    std::map<std::string, std::string> args;
    for (int i = 2; i < argc; ++i) {
        const std::string key = argv[i];
        if (!key.starts_with("--") || i + 1 >= argc) return Fail("options come as --name value: " + key);
        args[key] = argv[++i];
    }
    if (args["--out"].empty()) return Fail("--out is needed");
    std::string error;

    if (command == "header" || command == "atlases") {
        if (args["--layout"].empty()) return Fail("--layout is needed");
        LayoutTable table;
        if (!LoadLayout(args, table, error)) return Fail(error);
        if (command == "header") {
            if (!OutputFile::WriteIfChanged(args["--out"], table.HeaderText(), error)) return Fail(error);
            return 0;
        }
        for (const LayoutAtlas& atlas : table.atlases()) {
            const std::string png = AtlasPainter::Paint(atlas, error);
            if (png.empty()) return Fail(error);
            if (!OutputFile::WriteIfChanged(args["--out"] + "/Atlas/" + atlas.name + ".png", png, error))
                return Fail(error);
        }
        return 0;
    }
    if (command == "sounds") {
        if (args["--sounds"].empty()) return Fail("--sounds is needed");
        SoundTable table;
        if (!table.Load(args["--sounds"], error)) return Fail(error);
        std::error_code ec;
        std::filesystem::create_directories(args["--out"], ec);
        const std::string scratch = args["--out"] + "/.speech.wav";
        for (const SoundEntry& entry : table.entries()) {
            std::vector<int16_t> samples;
            if (!SoundSynth::Render(entry, args["--espeak"], scratch, samples, error)) return Fail(error);
            if (!OutputFile::WriteIfChanged(args["--out"] + "/" + entry.path + ".wav", SoundSynth::EncodeWav(samples),
                                            error))
                return Fail(error);
        }
        return 0;
    }
    return Fail("unknown command " + command);
}
