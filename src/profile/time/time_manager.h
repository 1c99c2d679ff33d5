#pragma once

#include "engine/scene/component.h"
#include "profile/date_time.h"

namespace lark {

/// A reading of the device's clock that is kept until `getTime` runs again. It outlives scenes, and a later copy
/// destroys itself.
class TimeManager final : public Component {
public:
    static inline Handle<TimeManager> sharedInstance;

    /// Takes a frame.
    Sequence getTime();

    DateTime reading() const { return reading_; }
    /// Day, month and year run together: 1022026 for 1 February 2026. To order dates, compare `reading`.
    int getCurrentDateNow() const;
    /// "HH:mm:ss"
    std::string getCurrentTimeNow() const;
    const std::string& currentTime() const { return _currentTime; }

    void OnCreate() override;
    void OnStart() override;

private:
    DateTime reading_;
    std::string _timeData;  ///< "dd-MM-yyyy/HH:mm:ss"
    std::string _currentDate;
    std::string _currentTime;
};

}  // namespace lark
