#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace lark {

enum class Characters {
    Tilvane,
    Pobbin,
    Carpenter,
    Marrek,
    Mayor,
    Veskra,
    Kids,
    Ybren,
    Gorrant,
    Pethwin,
    Dog,
    Everyone
};
enum class CharacterPoses { Greeting, Laugh, Neutral, Crying, Thinking, Happy, Showing_Down, Showing, Working };
enum class CharacterPosition { Left, Right };

struct CharacterAssets {
    static void Describe(Description<CharacterAssets>& type);

    Characters characterName = Characters::Tilvane;
    /// The portrait, facing right.
    Handle<Object> characterPrefab;
};

class CharacterAssetsList final : public Component {
public:
    static void Describe(Description<CharacterAssetsList>& type);

    std::vector<CharacterAssets> charactersList;
};

/// Shows one of a portrait's poses.
class CharacterPoseUI final : public Component {
public:
    static void Describe(Description<CharacterPoseUI>& type);

    /// By the name of its object. A pose that the portrait lacks shows the first.
    void SetCharacterPose(std::string_view poseName);

    std::vector<Handle<Object>> characterPoses;
};

}  // namespace lark
