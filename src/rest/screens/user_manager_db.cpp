/*
 * Keeps one object with the player's data alive across scenes. The first one made stays; one that
 * is created while another exists destroys itself.
 */
#include "rest/screens/user_manager_db.h"

#include "engine/scene/description.h"
#include "engine/scene/scenes.h"

namespace lark::Pelmo {

void userManagerDB::Describe(Description<userManagerDB>& type) {
    type.Field("Nombre", &userManagerDB::Nombre)
        .Field("ID", &userManagerDB::ID)
        .Field("Email", &userManagerDB::Email)
        .Field("AvatarURL", &userManagerDB::AvatarURL)
        .Field("PaisID", &userManagerDB::PaisID)
        .Field("NumDrovvas", &userManagerDB::NumDrovvas)
        .Field("objectScore", &userManagerDB::objectScore)
        .Field("questionScore", &userManagerDB::questionScore)
        .Field("sideQuestScore", &userManagerDB::sideQuestScore)
        .Field("LandMarksPhotosA", &userManagerDB::LandMarksPhotosA)
        .Field("LandMarksInfoB", &userManagerDB::LandMarksInfoB)
        .Field("Characters3D", &userManagerDB::Characters3D)
        .Field("Coupons", &userManagerDB::Coupons)
        .Field("Puzzles", &userManagerDB::Puzzles)
        .Field("Preguntas", &userManagerDB::Preguntas)
        .Field("iconos", &userManagerDB::iconos)
        .Field("Vendors", &userManagerDB::Vendors);
}

void userManagerDB::OnCreate() {
    // The search counts this object too, so a result of 1 means that it is alone and 2 that an
    // earlier one is already there. The early return keeps a surplus object from being marked to
    // outlive the scene.
    if (Scenes::FindTagged("USERDB").size() > 1) return object().Destroy();
    object().KeepAcrossScenes();
}

}  // namespace lark::Pelmo
