/*
 * Moves the settings between ConfigPop::config and a JSON file. Load reads the file directly and
 * applies the volumes, while Save hands the text to a LatestFileWriter that is made at the first
 * save and kept for later ones. Flush waits on that writer.
 */
#include "social/Config.h"

#include <memory>
#include <optional>

#include "engine/audio/AudioService.h"
#include "engine/core/Debug.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataPath.h"
#include "engine/io/LatestFileWriter.h"
#include "engine/json/Json.h"
#include "social/ConfigPop.h"
#include "ui/SoundManager.h"

namespace {
std::unique_ptr<LatestFileWriter>& Writer() {
    static std::unique_ptr<LatestFileWriter> writer;
    return writer;
}

// The file the writer was made for; a new data folder gets a new writer.
std::string& WriterPath() {
    static std::string path;
    return path;
}
}  // namespace

std::string Config::Path() {
    return DataPath::Get() + "/config";
}

void Config::Load() {
    // Parsed into a local, so a file that fails halfway leaves no mix of read and default settings
    // behind.
    Config loaded;
    const std::optional<std::string> text = AtomicFile::ReadAll(Path());
    std::string error;
    if (!text || !FromJson(*text, loaded, &error)) {
        if (text) Debug::LogWarning("the settings file cannot be read, defaults stand: " + error);
        ConfigPop::config = Config{};
        return;
    }
    ConfigPop::config = loaded;
    // The music and effect channels outlive the sound manager; its skill source comes with it.
    AudioService::Music().SetVolume(loaded.bgmVolume);
    AudioService::Effects().SetVolume(loaded.sfxVolume);
    if (SoundManager* sound = SoundManager::instance.Get()) sound->skillSFXSound.SetVolume(loaded.sfxVolume);
}

void Config::Save() {
    std::unique_ptr<LatestFileWriter>& writer = Writer();
    const std::string path = Path();
    if (!writer || WriterPath() != path) {
        writer = std::make_unique<LatestFileWriter>(path);
        WriterPath() = path;
    }
    // The text is made here, so later changes to the config do not reach a write already handed
    // over.
    writer->Put(ToJson(ConfigPop::config));
}

bool Config::Flush() {
    std::unique_ptr<LatestFileWriter>& writer = Writer();
    // Without a writer nothing is pending, which counts as success.
    return !writer || writer->Flush();
}

void Config::ResetForTests() {
    // WriterPath keeps its value; the missing writer alone makes the next Save build a new one.
    Writer().reset();
}
