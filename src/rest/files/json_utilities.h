/*
 * Gives each kind of stored data a fixed name and a pair of static methods to write and read it.
 * The copies of replies pass through `WriteText` and `ReadText` as plain text, which neither
 * checks nor parses, so a caller gets back what was stored and has to parse it. Answers, bubbles
 * and minigames are instead typed tables, where a write changes one entry and saves the whole
 * table again. The class holds no data of its own: what its methods share is the stores behind the
 * names.
 */
#pragma once

#include <optional>

#include "rest/records/achievement_records.h"

namespace lark::Pelmo {

/// The client's files in the data directory. A write replaces its file whole or not at all, and says which.
class JsonUtilities {
public:
    using Json = std::string_view;
    /// Empty when the file is missing.
    using Stored = std::optional<std::string>;

    /// `UserKeyChainFile` holds the tokens, so it is an entry of the credential store and never a real file.
    static constexpr const char* UserKeyChainFile = "UserKeyChain.txt";
    static constexpr const char* UserCredentialsFile = "UserCredentials.txt";
    // Written by `WriteUserInfo`. `WriteUserData`, despite its name, goes to `UserKeyChainFile`.
    static constexpr const char* UserDataFile = "UserData.txt";
    static constexpr const char* UserAnswersFile = "UserAnswers.txt";
    static constexpr const char* BurstedBubblesFile = "UserBubbles.txt";
    static constexpr const char* WinMinigameFile = "UserMinigames.txt";
    // The three local tables have the same layout as the three above, but names of their own, so
    // an entry written to one kind does not appear in the other.
    static constexpr const char* LocalUserAnswersFile = "LocalUserAnswers.txt";
    static constexpr const char* LocalBurstedBubblesFile = "LocalUserBubbles.txt";
    static constexpr const char* LocalWinMinigameFile = "LocalUserMinigames.txt";
    static constexpr const char* UserCatalogOfDynamicMinigamesFile = "CatalogOfDynamicMinigames.txt";
    // Distinct from `UserDynamicMiniGameByIDFile`: this one belongs to the catalogue methods.
    static constexpr const char* UserMiniGameByIDFile = "MinigameByID.txt";
    static constexpr const char* UserDynamicMiniGamesFile = "UserDynamicMinigames.txt";
    static constexpr const char* UserDynamicMiniGameByIDFile = "UserDynamicMinigameByID.txt";
    static constexpr const char* TargetDynamicMiniGameFile = "TargetDynamicMinigame.txt";
    // Neither delete method lists this name, so the blog copy outlasts both.
    static constexpr const char* BlogFile = "Blog.txt";
    static constexpr const char* VideosFile = "Videos.txt";
    static constexpr const char* VideoFile = "Video.txt";
    static constexpr const char* NotificationFile = "Notification.txt";
    static constexpr const char* VendorsFile = "Vendors.txt";
    static constexpr const char* LocationsFile = "Locations.txt";
    static constexpr const char* ToursFile = "Tours.txt";
    static constexpr const char* TourLocationsFile = "TourLocations.txt";
    // Landmarks and tour locations share one file, so a write of either replaces the text that
    // both readers return.
    static constexpr const char* LandmarksFile = TourLocationsFile;

    // Slots in a new answers table, one for each id from "1" to "40". A stored table of another
    // size keeps its own size.
    static constexpr int MAX_QUESTIONS = 40;
    // Slots in a new bubbles table. They are not tied to ids beforehand: an id takes the first
    // free one.
    static constexpr int MAX_BUBBLES = 40;
    // Works like the bubbles' limit: a new table has room for eight different ids, and a ninth is
    // refused.
    static constexpr int MAX_MINIGAMES = 8;

    // Copies of the last good reply of each kind.

    static bool WriteUserData(Json json) { return WriteText(UserKeyChainFile, json); }
    // This and the writes below replace the whole file, so nothing of the previous reply is left.
    // False means that the replacement failed.
    static bool WriteLoginData(Json json) { return WriteText(UserCredentialsFile, json); }
    static bool WriteUserInfo(Json json) { return WriteText(UserDataFile, json); }
    static bool WriteUserMinigamesCatalogue(Json json) { return WriteText(UserCatalogOfDynamicMinigamesFile, json); }
    static bool WriteUserMinigamesCatalogueByID(Json json) { return WriteText(UserMiniGameByIDFile, json); }
    static bool WriteUserDynamicMinigames(Json json) { return WriteText(UserDynamicMiniGamesFile, json); }
    static bool WriteUserDynamicMiniGameByID(Json json) { return WriteText(UserDynamicMiniGameByIDFile, json); }
    static bool WriteTargetDynamicMinigame(Json json) { return WriteText(TargetDynamicMiniGameFile, json); }
    static bool WriteBlog(Json json) { return WriteText(BlogFile, json); }
    static bool WriteVideos(Json json) { return WriteText(VideosFile, json); }
    static bool WriteVideo(Json json) { return WriteText(VideoFile, json); }
    static bool WriteNotification(Json json) { return WriteText(NotificationFile, json); }
    static bool WriteVendors(Json json) { return WriteText(VendorsFile, json); }
    static bool WriteLocations(Json json) { return WriteText(LocationsFile, json); }
    static bool WriteTours(Json json) { return WriteText(ToursFile, json); }
    static bool WriteTourLocations(Json json) { return WriteText(TourLocationsFile, json); }
    static bool WriteLandmakrs(Json json) { return WriteText(LandmarksFile, json); }

    // Returns the credential store's entry, the counterpart of `WriteUserData`. The other text
    // readers below go to the data directory.
    static Stored ReadUserData() { return ReadText(UserKeyChainFile); }
    static Stored ReadLoginData() { return ReadText(UserCredentialsFile); }
    static Stored ReadUserInfo() { return ReadText(UserDataFile); }
    static Stored ReadUserMinigamesCatalogue() { return ReadText(UserCatalogOfDynamicMinigamesFile); }
    static Stored ReadUserMinigamesCatalogueByID() { return ReadText(UserMiniGameByIDFile); }
    static Stored ReadUserDynamicMinigames() { return ReadText(UserDynamicMiniGamesFile); }
    static Stored ReadUserDynamicMiniGameByID() { return ReadText(UserDynamicMiniGameByIDFile); }
    static Stored ReadTargetDynamicMinigames() { return ReadText(TargetDynamicMiniGameFile); }
    static Stored ReadBlog() { return ReadText(BlogFile); }
    static Stored ReadVideos() { return ReadText(VideosFile); }
    static Stored ReadVideo() { return ReadText(VideoFile); }
    static Stored ReadNotification() { return ReadText(NotificationFile); }
    static Stored ReadVendors() { return ReadText(VendorsFile); }
    static Stored ReadLocations() { return ReadText(LocationsFile); }
    static Stored ReadTours() { return ReadText(ToursFile); }
    static Stored ReadTourLocations() { return ReadText(TourLocationsFile); }
    static Stored ReadTourLandmakrs() { return ReadText(LandmarksFile); }

    // Tables of a fixed size: mirrors of what the back end has recorded, and "local" queues of what it has yet to get.
    // A write also fails when there is no slot for the entry. A damaged table is set aside, and reads as a new one.

    static bool HasLocalAnswers();
    // Tests only that the file is there, not that it holds an entry. A local write makes the file
    // before it looks for a slot, so this can be true even after a refused write.
    static bool HasLocalBubbles();
    static bool HasLocalMinigames();

    // The tables are returned by value: a change to the result reaches the disk only through the
    // write methods.
    static JsonFormat_SaveAnswers ReadAnswers();
    static JsonFormat_SaveAnswers ReadLocalAnswers();
    static JsonFormat_BurstedBubble ReadBubbles();
    static JsonFormat_BurstedBubble ReadLocalBubbles();
    static JsonFormat_WonMinigame ReadMinigames();
    static JsonFormat_WonMinigame ReadLocalMinigames();

    // Changes the answer of the slot with the same question id. An id that the table does not list
    // gives false, as no slot is added.
    static bool WriteAnswers(const JsonFormat_Answer& answer);
    static bool WriteLocalAnswers(const JsonFormat_Answer& answer);
    // Writing an id that is already there reuses its slot, so a repeat takes no further room.
    static bool WriteBurstBubbles(const JsonFormat_Bubble& bubble);
    static bool WriteLocalBurstBubbles(const JsonFormat_Bubble& bubble);
    static bool WriteWonMinigame(const JsonFormat_Minigame& minigame);
    static bool WriteLocalWinMinigame(const JsonFormat_Minigame& minigame);

    /// Deletes the player's account and progress.
    static void DeleteUserData();
    /// Deletes everything but the news.
    static void DeleteUserSessionFiles();

private:
    // Sends the text to the credential store or to a file, depending on `name`.
    static bool WriteText(const std::string& name, Json json);
    static Stored ReadText(const std::string& name);
    // The names are made into strings, so they are compared by their text and not by pointer.
    static void Delete(std::initializer_list<std::string> names);
};

}  // namespace lark::Pelmo
