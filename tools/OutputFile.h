#pragma once
#include <string>

// Writes generated files only when their bytes change, so that an unchanged picture or header
// keeps its time stamp and nothing that depends on it is rebuilt.
class OutputFile {
public:
    // Creates the folders on the way. False with an error text when the file cannot be written.
    static bool WriteIfChanged(const std::string& path, const std::string& bytes, std::string& error);
};
