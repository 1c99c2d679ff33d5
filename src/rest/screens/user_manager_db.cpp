#include "rest/screens/user_manager_db.h"

#include "engine/scene/description.h"
#include "engine/scene/scenes.h"

/// A vector of flags has no elements to point at, so it cannot be read like other lists.
template <>
struct lark::Codec<std::vector<bool>> {
    static void ReadText(std::vector<bool>& flags, std::string_view text, Where where, Loading& loading) {
        flags.clear();
        for (const std::string_view item : SplitList(text)) {
            bool flag = false;
            detail::ReadText(flag, item, where, loading);
            flags.push_back(flag);
        }
    }
    static void Copy(std::vector<bool>& to, const std::vector<bool>& from, const Remap&) { to = from; }
};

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
    if (Scenes::FindTagged("USERDB").size() > 1) return object().Destroy();
    object().KeepAcrossScenes();
}

}  // namespace lark::Pelmo
