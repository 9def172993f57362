// The services bundle, its log, store addresses and the recording services that tests use.
#include "engine/services.hpp"

#include <algorithm>
#include <utility>

namespace engine {

// Keeps the requests made of the services in one ServiceLog and supplies recording parts that
// answer without any real service. Services owns the log and passes it to the build function,
// whose parts hold references to it; openUrl logs the address itself before forwarding it to the
// browser. Recorded outcomes come from the results queue and initSucceeds, and their callbacks run
// inside show() and init(), before those calls return.
int ServiceLog::unlockCount(const std::string& identifier) const {
    return int(std::count(achievements.begin(), achievements.end(), identifier));
}

// The header declares m_log before m_parts, so the log exists when build runs and is destroyed
// after the parts that refer to it.
Services::Services(Browser& browser, const Build& build) : m_browser(browser), m_parts(build(m_log, browser)) {}

void Services::openUrl(const std::string& url) {
    m_log.openedUrls.push_back(url);
    m_browser.openUrl(url);
}

std::string storeAddress(const StoreIds& ids, const std::string& store) {
    if (store == "apple") return ids.appleId.empty() ? "" : "https://apps.apple.com/app/id" + ids.appleId;
    for (const AndroidStoreId& s : ids.androidStores) {
        // Entries without an appId are passed over, so a later entry for the same store can still
        // supply one.
        if (s.store != store || s.appId.empty()) continue;
        if (store == "google") return "https://play.google.com/store/apps/details?id=" + s.appId;
        if (store == "amazon") return "https://www.amazon.com/gp/mas/dl/android?p=" + s.appId;
    }
    return "";
}

void RecordingSocialDialog::show(const SocialPost& post, SocialResult onResult) {
    m_log.posts.push_back(post);
    std::string result = "sent";
    if (!results.empty()) {
        result = results.front();
        // Popped before the callback runs, so a show() made from inside it takes the next outcome:
        // with only "cancelled" queued, the first post gets that and the second gets "sent".
        results.pop_front();
    }
    m_log.socialResults.push_back(result);
    if (onResult) onResult(result);
}

void RecordingGameNetwork::init(const std::string& provider, std::function<void(bool ok)> onReady) {
    m_log.networkInits.push_back(provider);
    if (onReady) onReady(initSucceeds);
}

void RecordingGameNetwork::login() { ++m_log.logins; }

void RecordingGameNetwork::unlockAchievement(const std::string& identifier) {
    m_log.achievements.push_back(identifier);
}

void RecordingGameNetwork::showAchievements() { ++m_log.achievementViews; }

void RecordingGameNetwork::describeAchievements(std::vector<AchievementText> texts) {
    // Replaces the earlier texts as a whole; nothing is merged by identifier.
    m_log.achievementTexts = std::move(texts);
}

namespace {

class RecordingStorePage : public StorePage {
public:
    explicit RecordingStorePage(ServiceLog& log) : m_log(log) {}
    void show(const StoreIds& ids) override { m_log.storePages.push_back(ids); }

private:
    ServiceLog& m_log;
};

class RecordingWebView : public WebView {
public:
    explicit RecordingWebView(ServiceLog& log) : m_log(log) {}
    void show(const std::string& url, Rect) override {
        m_log.webViews.push_back(url);
        m_open = true;
    }
    void close() override {
        // Counted even when no view is open, since the log keeps requests rather than effects.
        ++m_log.webViewCloses;
        m_open = false;
    }
    bool isOpen() const override { return m_open; }

private:
    ServiceLog& m_log;
    bool m_open = false;
};

}  // namespace

std::unique_ptr<Services> makeRecordingServices(Browser& browser) {
    return std::make_unique<Services>(browser, [](ServiceLog& log, Browser&) {
        return ServiceParts{std::make_unique<RecordingSocialDialog>(log), std::make_unique<RecordingStorePage>(log),
                            std::make_unique<RecordingWebView>(log), std::make_unique<RecordingGameNetwork>(log)};
    });
}

}  // namespace engine
