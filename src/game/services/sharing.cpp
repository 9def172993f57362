// The two sharing buttons of the in-level menus.
#include "game/services/sharing.hpp"

#include <string>

#include "engine/services.hpp"
#include "game/content/contentFiles.hpp"

namespace game {

namespace {

// Lays the two share buttons of a menu and opens the social dialog when one is released. Each
// release handler only names its service, message key and achievement; share builds the post from
// them. The unlock happens later, in the callback that the social panel calls with the action
// taken.
constexpr const char* kSent = "sent";
constexpr float kShareSide = 70;   // times imageMultiplier
constexpr float kShareInset = 55;  // from the menu background's right and bottom edges
constexpr float kShareGap = 5;

// The message is looked up at each press, so a post always carries the current language.
void share(const SharingParts& parts, const char* service, const char* messageKey, Achievement onSent) {
    engine::SocialPost post;
    post.service = service;
    post.message = parts.strings.lookUp(messageKey);
    post.images = {content::kSharePicture.path};
    post.url = parts.config.storePageUrl;
    // The callback can outlive this call, so it takes the achievement by value and refers to the
    // network client directly, not through parts. The client must still exist when the answer
    // comes.
    parts.engine.services().social().show(post, [&network = parts.gameNetwork, onSent](const std::string& action) {
        if (action == kSent) unlockAchievement(network, onSent);
    });
}

}  // namespace

void addShareButtons(const SharingParts& parts, engine::Group& parent) {
    engine::Engine& e = parts.engine;
    const Layout& at = parts.layout;
    const float side = at.size(kShareSide);
    // The background is taken as centred on the content area: with a content width of 1000 and a
    // scaled background width of 800, its right edge is at 500 + 400 = 900.
    const float backgroundRight = e.contentWidth() / 2 + at.size(float(content::kMenuBackground.width)) / 2;
    const float backgroundBottom = e.contentHeight() / 2 + at.size(float(content::kMenuBackground.height)) / 2;
    const float twitterX = backgroundRight - side - kShareInset;
    const float y = backgroundBottom - side - kShareInset;
    // Both buttons share parent, side and y. Each closure keeps its own copy of parts, because the
    // caller's may be gone at the press; the copy still refers to the same engine, strings,
    // configuration and client.
    auto add = [&](const char* id, const content::Picture& picture, float x,
                   void (*onRelease)(const SharingParts&, const engine::ButtonEvent&)) {
        engine::newButton(e.display(), e.touch(), &parent,
                          {.id = id,
                           .defaultFile = picture.path,
                           .width = side,
                           .height = side,
                           .x = x,
                           .y = y,
                           .onRelease = [parts, onRelease](const engine::ButtonEvent& event) {
                               onRelease(parts, event);
                           }});
    };
    add("twitter", content::kTwitterButton, twitterX, showTwitter_onRelease);
    // The side is scaled, the inset and gap are not. With a right edge of 900 and a side of 70,
    // twitterX is 900 - 70 - 55 = 775 and this button's x is 775 - 70 - 5 = 700.
    add("facebook", content::kFacebookButton, twitterX - side - kShareGap, showDialog_onRelease);
}

void showDialog_onRelease(const SharingParts& parts, const engine::ButtonEvent&) {
    share(parts, "facebook", "textFacebook", Achievement::sharedOnFacebookIAP);
}

void showTwitter_onRelease(const SharingParts& parts, const engine::ButtonEvent&) {
    share(parts, "twitter", "textTwitter", Achievement::sharedOnTwitterIAP);
}

}  // namespace game
