#pragma once

#include "engine/scene/component.h"

namespace lark::Pelmo {

/// Data about the player that outlives scenes. Its object is tagged "USERDB", and a second one removes itself.
class userManagerDB final : public Component {
public:
    static void Describe(Description<userManagerDB>& type);

    void OnCreate() override;

    std::string Nombre, ID, Email, AvatarURL, PaisID;
    int NumDrovvas = 0, objectScore = 0, questionScore = 0, sideQuestScore = 0;
    std::vector<bool> LandMarksPhotosA, LandMarksInfoB, Characters3D, Coupons, Puzzles, Preguntas, iconos;
    std::vector<std::string> Vendors;
};

}  // namespace lark::Pelmo
