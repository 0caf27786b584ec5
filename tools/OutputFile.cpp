/*
 * Replaces a file only if its bytes differ, by comparing with the old content and then writing a
 * sibling file that is renamed over the target.
 */
#include "OutputFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

bool OutputFile::WriteIfChanged(const std::string& path, const std::string& bytes, std::string& error) {
    namespace fs = std::filesystem;
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream old;
            old << in.rdbuf();
            // Returns before anything is touched, which keeps the old time stamp.
            if (old.str() == bytes) return true;
        }
    }
    std::error_code ec;
    const fs::path target(path);
    // An error here is not reported by itself; opening the file below then fails instead.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    // Written beside and renamed, so that a build stopped half-way leaves no half file.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = path + ": cannot be written";
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        error = path + ": " + ec.message();
        return false;
    }
    return true;
}
