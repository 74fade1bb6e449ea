// Scratch folders, and damaged copies of files.
#pragma once

#include "object/System.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

/// A folder that is removed with all that it holds.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sweep-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X, so it needs a writable string, which
        // then holds the real path.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make " + pattern);
        _path = pattern;
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code remove_all does not throw for a file that it cannot remove; an
        // exception out of a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& GetPath() const { return _path; }
    void CopyFromBuild(const char* name) const {
        // The recursive option lets one method copy both a single file and a folder such as
        // resources.
        std::filesystem::copy(VEKGetProgramFolder() / name, _path / name, std::filesystem::copy_options::recursive);
    }
    // An absolute name replaces the folder in the / of two paths, so a path from a directory
    // iterator works as well as a bare name.
    void Write(const std::filesystem::path& name, std::string_view bytes) const {
        std::ofstream(_path / name, std::ios::binary) << bytes;
    }
    std::string Read(const std::filesystem::path& name) const {
        std::ostringstream bytes;
        // A file that cannot be opened reads as an empty string.
        bytes << std::ifstream(_path / name, std::ios::binary).rdbuf();
        return bytes.str();
    }

private:
    std::filesystem::path _path;
};

/// Cut short for an even seed; with a few bytes overwritten for an odd one.
inline std::string Damage(std::string bytes, unsigned seed) {
    std::mt19937 random(seed);
    // The remainder is below the size, so at least one byte is lost. The bytes must not be empty,
    // as their size is the divisor.
    if (seed % 2 == 0)
        return bytes.substr(0, random() % bytes.size());
    for (auto count = 1 + random() % 3; count > 0; --count) {
        char& byte = bytes[random() % bytes.size()];
        // Half of the overwrites copy a byte from the text itself, which keeps it readable and
        // lets the damage get past the check for text.
        byte = random() % 2 ? static_cast<char>(random()) : bytes[random() % bytes.size()];
    }
    return bytes;
}

// Ring has a radius of 10 and Path a length of 100, so the pipe's area is 2 * pi * 10 * 100 =
// 6283.2. The try line and the show line are the only ones that print, giving ok and Path.
inline constexpr std::string_view PipeScenario = R"(arc Ring 0 0 0  1 0 0  0 10 0  360 # the profile
line Path 0 0 0  100 0 0
start surface
pick Ring
pick "Path" at 0.25
try click OK
expect area Sweep.1 = 6283.2 within 30
show sweep Sweep.1 guide1
)";
