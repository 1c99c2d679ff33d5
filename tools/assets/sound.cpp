#include "sound.h"

#include <stdexcept>

#include <fmt/format.h>

#include "audio.h"
#include "score.h"

namespace lark::assets {
namespace {

using Words = std::vector<std::string>;

/// Change this whenever the same score would give a different file.
constexpr std::string_view kSoundVersion = "sound 1";

// Levels are the RMS, in dBFS, of the loudest stretch of so many seconds.
constexpr float kMusicLevel = -15, kMusicStretch = 3;
constexpr float kEffectLevel = -17, kEffectStretch = 0.1f;
constexpr float kLongestEffect = 4;  ///< Seconds.

Words operator+(Words first, const Words& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// Renders one score in a scratch folder, which it removes afterwards.
class Studio {
public:
    Studio(const std::string& text, fs::path folder) : score_(Score::Parse(text)), folder_(std::move(folder)) {
        fs::create_directory(folder_);
        WriteFile(folder_ / "score.abc", text);
    }
    ~Studio() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void RecordMusic(const fs::path& ogg) const {
        Audio audio = Render();
        audio.FoldIntoLoop(MidiSeconds(ReadFile(folder_ / "score.mid")));
        audio.Level(score_.level.value_or(kMusicLevel), kMusicStretch);
        WriteWav(audio, folder_ / "loop.wav");
        Run({"oggenc", "--quiet", "--quality=4", "--serial=1", "--output", ogg, folder_ / "loop.wav"});
    }

    void RecordEffect(const fs::path& wav) const {
        Audio audio = Render();
        audio.Trim(score_.length.value_or(kLongestEffect));
        audio.Level(score_.level.value_or(kEffectLevel), kEffectStretch);
        WriteWav(audio, wav);
    }

private:
    /// -R makes its noise the same in every run. Its input, named next, is laid out as Audio is.
    static Words Sox() { return {"sox", "-R", "--no-dither", "-r", std::to_string(Audio::kRate), "-c", "2"}; }

    Audio Render() const {
        Audio audio;
        if (score_.hasNotes) audio.Mix(Process(PlayNotes(), score_.effects), 0);
        for (const Score::Layer& layer : score_.layers) audio.Mix(Process("--null", layer.effects), layer.peak);
        return audio;
    }

    fs::path PlayNotes() const {
        const fs::path midi = folder_ / "score.mid";
        // abc2midi reports success whatever it found, and a bar of the wrong length puts the voices out of step.
        const std::string report = Run({"abc2midi", folder_ / "score.abc", "-o", midi});
        if (report.find("Error") != report.npos || report.find("Warning") != report.npos) {
            throw std::runtime_error(report);
        }
        const fs::path notes = folder_ / "notes.f32";
        Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", std::to_string(Audio::kRate), "-T",
             "raw", "-O", "float", "-F", notes, LARKHOLLOW_SOUNDFONT, midi});
        return notes;
    }

    Audio Process(const std::string& input, const Words& effects) const {
        const fs::path output = folder_ / "processed.f32";
        Run(Sox() + Words{input, output} + effects);
        return Audio::FromRaw(ReadFile(output));
    }

    void WriteWav(const Audio& audio, const fs::path& wav) const {
        WriteFile(folder_ / "mix.f32", audio.Raw());
        Run(Sox() + Words{folder_ / "mix.f32", "-e", "signed", "-b", "16", wav});
    }

    Score score_;
    fs::path folder_;
};

void PlanScores(Build& build, const char* folder, const char* extension,
                void (Studio::*record)(const fs::path&) const) {
    for (const fs::path& score : FindFiles(build.sources() / folder, ".abc")) {
        build.Add(score, [=, &build] {
            const std::string text = ReadFile(score);
            const fs::path file = fs::path("sound").replace_extension(extension);
            const fs::path made = build.cache().Get(
                fmt::format("{} {}\n{}", kSoundVersion, extension, text),
                [&](const fs::path& entry) { (Studio(text, entry / "scratch").*record)(entry / file); });
            build.Publish(made / file, score.lexically_relative(build.sources()).replace_extension(extension));
        });
    }
}

}  // namespace

void PlanSound(Build& build) {
    PlanScores(build, "sound/music", ".ogg", &Studio::RecordMusic);
    PlanScores(build, "sound/effects", ".wav", &Studio::RecordEffect);
}

}  // namespace lark::assets
