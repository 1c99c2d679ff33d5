#pragma once

#include "core/main_instance.h"

namespace lark {

class Button;
class ClipPlayer;
class IBooster;
class Image;
class Text;

/// Covers the tray while a booster runs: says what to do with it, and offers to put it back.
class BoosterUI final : public MainInstance<BoosterUI> {
public:
    static void Describe(Description<BoosterUI>& type);

    Sequence Show(Handle<IBooster> booster);
    Sequence Hide();
    void Say(std::string words);
    void Cancel();

    Handle<Button> cancel;
    /// On real time, with the clips "ScoreBonusShow" and "ScoreBonusHide".
    Handle<ClipPlayer> anim;
    Handle<Image> icon;
    Handle<Text> title;
    Handle<Text> message;

private:
    Sequence Play(std::string_view clip);
};

}  // namespace lark
