#pragma once

#include "engine/scene/component.h"

namespace lark {

/// A plain sign-in, for a scene that has a `SignInSheet` and no account layer. It asks for no friends and loads no
/// profile; the next scene's account layer goes on from its token.
class FacebookManager final : public Component {
public:
    static void Describe(Description<FacebookManager>& type);

    void CallFBLogin();
    void OnCreate() override;

private:
    /// The network has started, or failed to.
    static void InitCallback();
    static Sequence LogIn();
};

}  // namespace lark
