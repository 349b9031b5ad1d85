#pragma once
#include <stdio.h>
#include <sys/wait.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "data/LocalSave.h"
#include "engine/io/DataPath.h"
#include "guide/TutorialManager.h"

// The built game run as a separate process, and the saves it leaves in its data folder.
namespace GameRun {
struct Result {
    int exitCode = -1;
    std::string out;
};

// A shell command; its output and error together, and its exit code.
inline Result RunCommand(const std::string& command) {
    Result result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The game with args.
inline Result Run(const std::string& args) {
    return RunCommand(std::string(GAME_BINARY) + " " + args);
}

// Edits each saved player of the data folder (the public record's JSON), one save version ahead of the backend's
// copy so the next start takes it.
template <typename Edit>
bool EditSaves(const std::string& dir, Edit edit) {
    DataPath::Set(dir);
    LocalSave::Dic saves;
    const bool read = LocalSave::Read(LocalSave::publicFile, saves) == LocalSave::Outcome::Read && !saves.empty();
    for (auto& [uuid, text] : saves) {
        nlohmann::ordered_json save = nlohmann::ordered_json::parse(text);
        save["version"] = save["version"].get<int>() + 100;
        edit(save);
        text = save.dump();
    }
    const bool written = read && LocalSave::Write(LocalSave::publicFile, saves);
    DataPath::ResetForTests();
    return written;
}

// Every tutorial lesson learned: none of them pauses the run.
inline void LearnTutorial(nlohmann::ordered_json& save) {
    save["newUserInfo"]["tutorialClearList"] =
        std::vector<int>(std::begin(TutorialManager::Segments), std::end(TutorialManager::Segments));
}

// Moves the saved player to chapter - stage, as both its stage and its best one; a player moved on has learned
// the tutorial too.
inline void MoveTo(nlohmann::ordered_json& save, int chapter, int stage) {
    nlohmann::ordered_json& user = save["newUserInfo"];
    user["bestChapter"] = user["userChapter"] = chapter;
    user["bestStage"] = user["userStage"] = stage;
    LearnTutorial(save);
}

// How often part stands in text, overlaps counted.
inline std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Taps for the command line, each PATH@T.
inline std::string Taps(const std::vector<std::pair<std::string, double>>& taps) {
    std::string args;
    for (const auto& [path, at] : taps) args += " --tap " + path + "@" + std::to_string(at);
    return args;
}
}  // namespace GameRun
