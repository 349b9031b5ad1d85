#pragma once
#include <sys/types.h>

#include <cstdint>
#include <fstream>
#include <string>

// What a process of this machine holds in memory, from /proc, in bytes; 0 when it cannot be read.
namespace ProcessMemory {
inline int64_t Field(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name + ":", 0) == 0) return std::stoll(line.substr(name.size() + 1)) * 1024;
    return 0;
}

// Resident now.
inline int64_t Resident(pid_t pid) {
    return Field(pid, "VmRSS");
}

// The most it was resident since its start or the last ResetPeak.
inline int64_t Peak(pid_t pid) {
    return Field(pid, "VmHWM");
}

inline void ResetPeak(pid_t pid) {
    std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";
}
}  // namespace ProcessMemory
