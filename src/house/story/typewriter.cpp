/*
 * Reveals the text by real time: typed_ keeps the fractional count of letters, and its whole part
 * goes into the text's reveal, where a negative value means that typing is over.
 */
#include "house/story/typewriter.h"

#include "app/sound/audio_assistant.h"
#include "engine/scene/description.h"
#include "engine/sequence/time.h"
#include "engine/ui/text.h"

namespace lark {
namespace {

constexpr int kLettersPerBlip = 6;

}  // namespace

void Typewriter::Describe(Description<Typewriter>& type) {
    type.Field("lettersPerSecond", &Typewriter::lettersPerSecond);
}

void Typewriter::Restart() {
    typed_ = 0;
    Require<Text>().reveal = 0;
}

void Typewriter::Finish() {
    Require<Text>().reveal = -1;
}

bool Typewriter::IsTyping() const {
    return Require<Text>().reveal >= 0;
}

void Typewriter::OnFrame() {
    if (!IsTyping()) return;
    Text& text = Require<Text>();
    typed_ += lettersPerSecond * Time::MotionDelta(Timebase::Real);
    const int letters = static_cast<int>(typed_);
    // The murmur sounds when the count enters another group of six, as from 5 to 6. A slow frame
    // that jumps from 5 to 13 still plays it once.
    if (letters / kLettersPerBlip != text.reveal / kLettersPerBlip) AudioAssistant::Shot("DialogueBlip");
    text.reveal = letters;
    if (letters >= text.LetterCount()) Finish();
}

}  // namespace lark
