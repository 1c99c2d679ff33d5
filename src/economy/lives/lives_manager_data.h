#pragma once

#include <string_view>

#include "profile/date_time.h"

namespace lark::Brisolt::Common::Quillmoor::DataPersistance {

/// The times are those of the device's local clock.
struct LivesManagerData {
    int MaxLives = 0;
    /// May be above the maximum: lives that were given at full lives are kept, and spent first.
    int Lives = 0;
    /// The moment from which the next life is counted.
    DateTime RecoveryStartTime;
    /// None while no period runs.
    DateTime InfiniteLivesStartTime;
    /// The whole length of the present period of unlimited lives.
    int InfiniteLivesMinutes = 0;
};

/// `id` keeps the states of several lives components apart.
class ILivesManagerDataRepository {
public:
    virtual ~ILivesManagerDataRepository() = default;

    virtual LivesManagerData Retrieve(std::string_view id) = 0;
    virtual void Save(std::string_view id, const LivesManagerData& data) = 0;
    virtual void Reset(std::string_view id) = 0;
};

/// Keeps the lives in the settings store, and copies the count and the maximum into the profile, from which a new
/// player's first ones come.
class LivesManagerDataSettingsRepository final : public ILivesManagerDataRepository {
public:
    static constexpr std::string_view MAX_LIVES_SAVEKEY = "Brisolt.Common.MaxLives";
    static constexpr std::string_view LIVES_SAVEKEY = "Brisolt.Common.Lives";
    static constexpr std::string_view RECOVERY_TIME_SAVEKEY = "Brisolt.Common.LivesRecoveryTime";
    static constexpr std::string_view INFINITE_LIVES_TIME_SAVEKEY = "Brisolt.Common.InfiniteLivesStartTime";
    static constexpr std::string_view INFINITE_LIVES_MINUTES_SAVEKEY = "Brisolt.Common.InfiniteLivesMinutes";

    LivesManagerData Retrieve(std::string_view id) override;
    /// A negative count or maximum is logged, and nothing is stored.
    void Save(std::string_view id, const LivesManagerData& data) override;
    void Reset(std::string_view id) override;
};

}  // namespace lark::Brisolt::Common::Quillmoor::DataPersistance
