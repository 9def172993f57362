// Outside services the game calls on: the social networks' compose dialog, the app-store
// page, an in-app web view, the game network (achievements) and the browser. Each comes in
// two kinds: desktop ones that the engine draws in its overlay, above the scenes, and
// recording ones for tests that only keep what was asked. Whatever the kind, every request
// is kept in the bundle's ServiceLog, so tests, scenario scripts and dumps can read it.
// Failures of the services never reach the player.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/platform.hpp"

namespace engine {

class Engine;

struct SocialPost {
    std::string service;  // "facebook" or "twitter"
    std::string message;
    std::string url;                  // may be empty
    std::vector<std::string> images;  // content-relative picture files; may be empty
};

// Receives "sent", "cancelled" or "failed".
using SocialResult = std::function<void(const std::string& action)>;

class SocialDialog {
public:
    virtual ~SocialDialog() = default;
    // Shows the service's compose dialog filled with the post; the outcome goes to onResult.
    virtual void show(const SocialPost& post, SocialResult onResult) = 0;
};

struct AndroidStoreId {
    std::string store;  // "google", "amazon", ...
    std::string appId;  // may be empty: the store is allowed, no application is named
};

struct StoreIds {
    std::string appleId;  // the App Store's numeric id; may be empty
    std::vector<AndroidStoreId> androidStores;
};

class StorePage {
public:
    virtual ~StorePage() = default;
    // Shows the store page of the application the ids name.
    virtual void show(const StoreIds& ids) = 0;
};

class WebView {
public:
    virtual ~WebView() = default;
    // Shows the address in a view over the game at `frame` (content coordinates, top left
    // and size); one view at a time, so an open one is replaced.
    virtual void show(const std::string& url, Rect frame) = 0;
    // Closes the view; nothing happens when none is open.
    virtual void close() = 0;
    // Whether a view is open (the player may close it too).
    virtual bool isOpen() const = 0;
};

// What a game network shows for one achievement: the title and line of its store listing.
struct AchievementText {
    std::string identifier;
    std::string title;
    std::string description;
};

class GameNetwork {
public:
    virtual ~GameNetwork() = default;
    // The titles the network shows for the game's achievements. A real network has them from
    // the store's listing; a stand-in is told them, and shows an identifier it was not told.
    virtual void describeAchievements(std::vector<AchievementText> texts) { (void)texts; }
    // Starts the service of a provider ("gamecenter" or "google"); onReady tells whether it came up.
    virtual void init(const std::string& provider, std::function<void(bool ok)> onReady) = 0;
    // Asks the player to sign in (Google's sign-in request).
    virtual void login() = 0;
    // Marks the achievement complete; the network shows its own banner. No answer comes back.
    virtual void unlockAchievement(const std::string& identifier) = 0;
    // Opens the network's achievements view over the game; it closes by the player's hand.
    virtual void showAchievements() = 0;
};

// Every request made of the services, in order.
struct ServiceLog {
    std::vector<SocialPost> posts;
    std::vector<std::string> socialResults;  // outcomes delivered, in order
    std::vector<StoreIds> storePages;
    std::vector<std::string> webViews;      // addresses shown
    int webViewCloses = 0;                  // closes asked by the game
    std::vector<std::string> openedUrls;    // addresses handed to the browser
    std::vector<std::string> networkInits;  // provider names
    int logins = 0;
    std::vector<std::string> achievements;          // unlock requests, in order, repeats included
    std::vector<AchievementText> achievementTexts;  // what the network was last told of them
    int achievementViews = 0;

    // How many unlock requests were made for the identifier.
    int unlockCount(const std::string& identifier) const;
};

struct ServiceParts {
    std::unique_ptr<SocialDialog> social;
    std::unique_ptr<StorePage> store;
    std::unique_ptr<WebView> webView;
    std::unique_ptr<GameNetwork> gameNetwork;
};

// The bundle the engine holds. Its parts are made by `build` with the bundle's log, which
// they write to and which outlives them.
class Services {
public:
    using Build = std::function<ServiceParts(ServiceLog& log, Browser& browser)>;
    Services(Browser& browser, const Build& build);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The four services, each of the bundle's kind.
    SocialDialog& social() { return *m_parts.social; }
    StorePage& store() { return *m_parts.store; }
    WebView& webView() { return *m_parts.webView; }
    GameNetwork& gameNetwork() { return *m_parts.gameNetwork; }
    // Opens the address in the device's browser.
    void openUrl(const std::string& url);
    // Every request made of the bundle so far.
    const ServiceLog& log() const { return m_log; }

private:
    Browser& m_browser;
    ServiceLog m_log;
    ServiceParts m_parts;
};

// The web address of the store page that `store` ("apple", "google", "amazon") shows for
// the ids; empty when the ids name no application in that store.
std::string storeAddress(const StoreIds& ids, const std::string& store);

// Recording services: only the log, and results the test scripts. The social dialog
// answers at once, inside show().
std::unique_ptr<Services> makeRecordingServices(Browser& browser);
// The desktop game network's memory of unlocked achievements, in the documents folder.
inline constexpr const char* kDesktopAchievementsFile = "gameNetworkAchievements.json";

// Desktop services drawn in the engine's overlay; the browser is the platform's. The game
// network remembers unlocked achievements across runs in kDesktopAchievementsFile.
std::unique_ptr<Services> makeDesktopServices(Engine& engine);

// The recording parts, reachable from a recording bundle for scripting:
// static_cast<RecordingSocialDialog&>(services.social()).results.push_back("cancelled").
class RecordingSocialDialog : public SocialDialog {
public:
    explicit RecordingSocialDialog(ServiceLog& log) : m_log(log) {}
    void show(const SocialPost& post, SocialResult onResult) override;
    std::deque<std::string> results;  // the next outcomes, front first; "sent" once it is empty

private:
    ServiceLog& m_log;
};

class RecordingGameNetwork : public GameNetwork {
public:
    explicit RecordingGameNetwork(ServiceLog& log) : m_log(log) {}
    void init(const std::string& provider, std::function<void(bool ok)> onReady) override;
    void login() override;
    void unlockAchievement(const std::string& identifier) override;
    void showAchievements() override;
    void describeAchievements(std::vector<AchievementText> texts) override;
    bool initSucceeds = true;  // what init reports, at once

private:
    ServiceLog& m_log;
};

}  // namespace engine
