#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include <unistd.h>

// The memory this process holds in RAM, read from /proc (Linux), for tests that show a step keeps
// its memory bounded: the resident size now, and the highest it reached since the last reset.
// Under AddressSanitizer the figures include its shadow and quarantine, so a bound checked with
// them leaves room for those.
namespace ResidentMemory {

// Bytes resident now.
inline std::int64_t Current()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * std::int64_t(sysconf(_SC_PAGESIZE));
}

// The highest resident size since the last ResetPeak (or the start), in bytes.
inline std::int64_t Peak()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

// The peak starts again from the resident size now; false when the system does not allow it.
inline bool ResetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return bool(clear);
}

} // namespace ResidentMemory
