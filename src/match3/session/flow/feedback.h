#pragma once

#include "core/main_instance.h"
#include "engine/sequence/sequence.h"

namespace lark {

class ClipPlayer;
class Text;
struct ScoreBonus;

/// The banner that praises a notable play.
class Feedback final : public MainInstance<Feedback> {
public:
    static void Describe(Description<Feedback>& type);

    /// Gives the points of the running rule's `scoreBonus` of that name, if it has one. A banner that is showing
    /// already stays.
    static void Play(std::string_view name);

    /// Plays the banner. Found on the same object.
    Handle<ClipPlayer> animation;
    Handle<Text> text;

private:
    void OnCreate() override;

    /// Gives the points, and shows the banner unless one is showing.
    Sequence Playing(ScoreBonus bonus);
};

}  // namespace lark
