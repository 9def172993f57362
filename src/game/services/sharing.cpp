// The two sharing buttons of the in-level menus.
#include "game/services/sharing.hpp"

#include <string>

#include "engine/services.hpp"
#include "game/content/contentFiles.hpp"
#include "game/state/gameContext.hpp"

namespace game {

namespace {

constexpr const char* kSent = "sent";

// The message is looked up at each press, so a post always carries the current language.
void share(GameContext& context, const char* service, const char* messageKey, Achievement onSent) {
    engine::SocialPost post;
    post.service = service;
    post.message = context.strings.lookUp(messageKey);
    post.images = {content::kSharePicture.path};
    post.url = context.config.storePageUrl;
    context.engine.services().social().show(post, [&context, onSent](const std::string& action) {
        if (action == kSent) unlockAchievement(context, onSent);
    });
}

}  // namespace

void showDialog_onRelease(GameContext& context, const engine::ButtonEvent&) {
    share(context, "facebook", "textFacebook", Achievement::sharedOnFacebookIAP);
}

void showTwitter_onRelease(GameContext& context, const engine::ButtonEvent&) {
    share(context, "twitter", "textTwitter", Achievement::sharedOnTwitterIAP);
}

}  // namespace game
