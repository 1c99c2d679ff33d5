#pragma once

#include "engine/scene/component.h"

namespace lark {

/// Lets the `Text` of its object appear letter by letter, with a murmur. While disabled, it holds the text back.
class Typewriter final : public Component {
public:
    static void Describe(Description<Typewriter>& type);

    void Restart();
    void Finish();
    bool IsTyping() const;

    void OnFrame() override;

    float lettersPerSecond = 60;

private:
    float typed_ = 0;
};

}  // namespace lark
