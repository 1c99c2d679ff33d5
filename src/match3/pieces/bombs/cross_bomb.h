#pragma once

#include "core/side.h"
#include "match3/pieces/bombs/bomb.h"
#include "match3/pieces/bombs/line_directions.h"
#include "match3/pieces/bombs/tap_levels_only.h"
#include "match3/pieces/content/colored.h"

namespace lark {

/// Clears the lines that run from it along its sides.
class LineBomb : public Bomb, public LineDirections {
public:
    static void Describe(Description<LineBomb>& type);

    Sequence Destroying() override;

    int offset = 0;  ///< Cells added on either side of each line.
    /// The clip "Destroying" sets this to hold the blast back.
    bool animating = false;

protected:
    /// As the lines set off.
    virtual void OnFire() {}

private:
    void OnCreateDestroyingEffect(IEffect& effect) override;
};

/// The coloured line bomb. With the "CrissCross" booster a row or a column bomb clears both.
class CrossBomb final : public Colored<LineBomb> {
public:
    static void Describe(Description<CrossBomb>& type);

    void OnSetupByContentInfo(Slot& into, SlotContent& info) override;
    void OnSetup(Slot& into) override;
    /// Follows the stored switch, either way.
    void CrissCrossCheck();

private:
    void OnFire() override;
    /// Its first child is its look as a row or a column bomb, its second the crossed look, which goes out as the lines
    /// set off.
    Object* Look(int index) const;
};

/// The line bomb of tap levels, which has no colour.
class CrossGrayBomb final : public LineBomb, public TapLevelsOnly {};

}  // namespace lark
