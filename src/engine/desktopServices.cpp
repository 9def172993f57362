// Desktop stand-ins for the outside services, drawn by the engine in its overlay with
// rectangles, texts and plain buttons only, so they work without any content:
//   socialDialog (socialSend, socialCancel)     the compose dialog of a social network, with
//                                               the post's text and picture (socialPicture)
//   storePage (storeOpen, storeClose)           what the store would show, and the way to it
//   webView (webViewOpen, webViewClose)         a web address, with a way to the browser
//   achievementBanner                           shows each new achievement's title for 3 s
//   achievementsView (achievementsClose)        every achievement unlocked, in this run or
//                                               an earlier one, on an opaque panel
// As a real network does, the stand-in remembers what was unlocked from one run to the next,
// in a file of the documents folder. A panel goes with its service: a replaced or destroyed
// service takes its panels away, and what it left in the runtime finds it gone and does nothing.
#include <algorithm>
#include <utility>

#include "engine/boundedJson.hpp"
#include "engine/button.hpp"
#include "engine/engine.hpp"
#include "engine/services.hpp"

namespace engine {

namespace {

constexpr Color kShadeColor{0, 0, 0, 0.55f};
constexpr Color kPanelColor{0.13f, 0.14f, 0.18f, 0.96f};
// The achievements view hides whatever moves below it (the credits scroll on).
constexpr Color kOpaquePanelColor{0.13f, 0.14f, 0.18f, 1};
constexpr const char* kUnlockedKey = "unlocked";
// Twelve identifiers take a few hundred bytes; a larger file is no file of the stand-in's.
constexpr size_t kMaxUnlockedFileBytes = size_t(64) << 10;
constexpr Color kTitleColor{1, 1, 1, 1};
constexpr Color kTextColor{0.85f, 0.87f, 0.9f, 1};
constexpr Color kButtonColor{0.3f, 0.45f, 0.75f, 1};
constexpr Color kButtonOverColor{0.2f, 0.3f, 0.55f, 1};
constexpr float kTitleSize = 30;
constexpr float kTextSize = 22;
constexpr float kPadding = 30;
constexpr float kButtonWidth = 220;
constexpr float kButtonHeight = 56;
constexpr double kBannerFadeMs = 300;
constexpr double kBannerShownMs = 3000;
constexpr float kPostPictureWidth = 400;  // the share picture, 600 by 315, at two thirds
constexpr float kPostPictureHeight = 210;
constexpr float kBannerWidth = 520;
constexpr float kBannerHeight = 84;
// The banner's centre, as a share of the content height: in the lower middle of the screen,
// where no screen of the game has a title or a button (titles, the inventory and the
// signpost lie above and below it).
constexpr float kBannerAt = 0.62f;

bool swallow(const TouchEvent&) { return true; }

// Panels of the overlay and their parts. Every panel is a group centred at its place; a
// modal one lies on a shade that keeps every touch from the game below.
class Overlay {
public:
    explicit Overlay(Engine& engine) : m_engine(engine) {}

    std::shared_ptr<Group> panel(const std::string& name, Rect frame, bool modal, Color fill = kPanelColor) {
        Display& display = m_engine.display();
        auto group = display.newGroup(&m_engine.overlay());
        group->name = name;
        group->x = frame.x + frame.width / 2;
        group->y = frame.y + frame.height / 2;
        if (modal) {
            // Large enough to cover the letterbox bars as well.
            float w = m_engine.contentWidth() * 3, h = m_engine.contentHeight() * 3;
            display.newRect(group.get(), {0, 0, w, h, kShadeColor, {}})->addTouchListener(swallow);
        }
        display.newRect(group.get(), {0, 0, frame.width, frame.height, fill, {}})->addTouchListener(swallow);
        return group;
    }

    // A modal panel with a title and one text line per entry, room for a row of buttons
    // below; returns the panel and the y of that row.
    std::pair<std::shared_ptr<Group>, float> listPanel(const std::string& name, const std::string& title,
                                                       const std::vector<std::string>& lines, float lineHeight,
                                                       Color fill = kPanelColor) {
        const float w = 640, h = 2 * kPadding + kTitleSize * 2 + float(lines.size()) * lineHeight + kButtonHeight;
        auto group = panel(name, centred(w, h), true, fill);
        float y = -h / 2 + kPadding + kTitleSize / 2;
        text(*group, title, kTitleSize, y, kTitleColor);
        y += kTitleSize * 1.5f;
        for (const std::string& line : lines) {
            text(*group, line, kTextSize, y, kTextColor);
            y += lineHeight;
        }
        return {group, h / 2 - kPadding - kButtonHeight / 2};
    }

    Rect centred(float width, float height) const {
        return {(m_engine.contentWidth() - width) / 2, (m_engine.contentHeight() - height) / 2, width, height};
    }

    // A line (or a wrapped box, when width > 0) of text centred at y in the group.
    std::shared_ptr<Text> text(Group& group, const std::string& s, float size, float y, Color color, float width = 0) {
        TextDef def;
        def.text = s;
        def.fontSize = size;
        def.width = width;
        def.align = TextAlign::center;
        def.color = color;
        def.y = y;
        return m_engine.display().newText(&group, def);
    }

    std::shared_ptr<Button> button(Group& group, const std::string& id, const std::string& label, Vec2 at,
                                   std::function<void()> action) {
        ButtonDef def;
        def.id = id;
        def.label = label;
        def.fontSize = kTextSize;
        def.labelColorDefault = kTitleColor;
        def.labelColorOver = kTitleColor;
        def.width = kButtonWidth;
        def.height = kButtonHeight;
        def.x = at.x;
        def.y = at.y;
        def.fillColorDefault = kButtonColor;
        def.fillColorOver = kButtonOverColor;
        def.onRelease = [action = std::move(action)](const ButtonEvent&) { action(); };
        return newButton(m_engine.display(), m_engine.touch(), &group, def);
    }

    Engine& engine() { return m_engine; }

private:
    Engine& m_engine;
};

void removePanel(Ref<Group>& panel) {
    if (auto p = panel.lock()) p->removeSelf();
    panel.reset();
}

std::string serviceName(const std::string& service) {
    if (service == "facebook") return "Facebook";
    if (service == "twitter") return "Twitter";
    return service;
}

// The store as a player knows it.
std::string storeName(const std::string& store) {
    if (store == "apple") return "the App Store";
    if (store == "google") return "Google Play";
    if (store == "amazon") return "the Amazon Appstore";
    return "the " + store + " store";
}

class DesktopSocialDialog : public SocialDialog {
public:
    DesktopSocialDialog(Engine& engine, ServiceLog& log) : m_overlay(engine), m_log(log) {}
    ~DesktopSocialDialog() override { removePanel(m_panel); }

    void show(const SocialPost& post, SocialResult onResult) override {
        m_log.posts.push_back(post);
        if (!m_panel.expired()) finish("cancelled");  // one dialog at a time
        m_onResult = std::move(onResult);
        const float w = 760, h = 560;
        auto panel = m_overlay.panel("socialDialog", m_overlay.centred(w, h), true);
        const std::string service = serviceName(post.service);
        m_overlay.text(*panel, "Share on " + service, kTitleSize, -h / 2 + kPadding + kTitleSize / 2, kTitleColor);
        m_overlay.text(*panel, post.message, kTextSize, -h / 2 + kPadding + kTitleSize * 2, kTextColor,
                       w - 2 * kPadding);
        if (!post.images.empty()) {  // the picture the post carries, as the post would show it
            auto picture = m_overlay.engine().display().newImageRect(panel.get(), post.images.front(),
                                                                     kPostPictureWidth, kPostPictureHeight);
            picture->name = "socialPicture";
            picture->y = 10;
        }
        m_overlay.text(*panel,
                       "This desktop build posts nothing: Send only counts as shared, as " + service + " would answer.",
                       kTextSize * 0.7f, h / 2 - kPadding - kButtonHeight - 24, kTextColor, w - 2 * kPadding);
        const float buttonsY = h / 2 - kPadding - kButtonHeight / 2;
        m_overlay.button(*panel, "socialSend", "Send", {-kButtonWidth / 2 - 20, buttonsY}, [this] { finish("sent"); });
        m_overlay.button(*panel, "socialCancel", "Cancel", {kButtonWidth / 2 + 20, buttonsY},
                         [this] { finish("cancelled"); });
        m_panel = panel;
    }

private:
    void finish(const std::string& result) {
        removePanel(m_panel);
        m_log.socialResults.push_back(result);
        // The game may open the next dialog from its callback.
        if (auto onResult = std::exchange(m_onResult, nullptr)) onResult(result);
    }

    Overlay m_overlay;
    ServiceLog& m_log;
    Ref<Group> m_panel;
    SocialResult m_onResult;
};

class DesktopStorePage : public StorePage {
public:
    DesktopStorePage(Engine& engine, ServiceLog& log, Browser& browser)
        : m_overlay(engine), m_log(log), m_browser(browser) {}
    ~DesktopStorePage() override { removePanel(m_panel); }

    void show(const StoreIds& ids) override {
        m_log.storePages.push_back(ids);
        removePanel(m_panel);
        const std::string store = m_overlay.engine().device().store;
        std::string address = storeAddress(ids, store);
        if (address.empty()) address = storeAddress(ids, "apple");
        const std::vector<std::string> lines = address.empty()
                                                   ? std::vector<std::string>{"This build names no store page to open."}
                                                   : std::vector<std::string>{
                                                       "This would open the game's page in " + storeName(store) + ".",
                                                       "On the desktop, the page opens in your browser."};
        auto [panel, buttonsY] = m_overlay.listPanel("storePage", "Store page", lines, kTextSize * 1.5f);
        if (!address.empty()) {
            m_overlay.button(*panel, "storeOpen", "Open in browser", {-kButtonWidth / 2 - 20, buttonsY},
                             [this, address] {
                                 m_log.openedUrls.push_back(address);
                                 m_browser.openUrl(address);
                             });
        }
        const float closeX = address.empty() ? 0 : kButtonWidth / 2 + 20;
        m_overlay.button(*panel, "storeClose", "Close", {closeX, buttonsY}, [this] { removePanel(m_panel); });
        m_panel = panel;
    }

private:
    Overlay m_overlay;
    ServiceLog& m_log;
    Browser& m_browser;
    Ref<Group> m_panel;
};

class DesktopWebView : public WebView {
public:
    DesktopWebView(Engine& engine, ServiceLog& log, Browser& browser)
        : m_overlay(engine), m_log(log), m_browser(browser) {}
    ~DesktopWebView() override { removePanel(m_panel); }

    void show(const std::string& url, Rect frame) override {
        m_log.webViews.push_back(url);
        removePanel(m_panel);
        if (frame.isEmpty()) frame = m_overlay.centred(640, 480);
        // The view takes the touches on it; the game keeps the rest of the screen.
        auto panel = m_overlay.panel("webView", frame, false);
        const float h = frame.height;
        m_overlay.text(*panel, "Web page", kTitleSize, -h / 2 + kPadding + kTitleSize / 2, kTitleColor);
        m_overlay.text(*panel, url, kTextSize, -h / 2 + kPadding + kTitleSize * 2.5f, kTextColor,
                       frame.width - 2 * kPadding);
        const float closeY = h / 2 - kPadding - kButtonHeight / 2;
        m_overlay.button(*panel, "webViewOpen", "Open in browser", {0, closeY - kButtonHeight - 20}, [this, url] {
            m_log.openedUrls.push_back(url);
            m_browser.openUrl(url);
        });
        m_overlay.button(*panel, "webViewClose", "Close", {0, closeY}, [this] { removePanel(m_panel); });
        m_panel = panel;
    }

    void close() override {
        ++m_log.webViewCloses;
        removePanel(m_panel);
    }

    bool isOpen() const override { return !m_panel.expired(); }

private:
    Overlay m_overlay;
    ServiceLog& m_log;
    Browser& m_browser;
    Ref<Group> m_panel;
};

// The network as a player sees it: a banner the first time an achievement is unlocked (the
// network keeps it from then on, across runs), one banner at a time, and a view listing them.
class DesktopGameNetwork : public GameNetwork {
public:
    DesktopGameNetwork(Engine& engine, ServiceLog& log)
        : m_overlay(engine),
          m_log(log),
          m_files(engine.platform().files),
          m_path(m_files.documentsPath(kDesktopAchievementsFile)) {
        loadUnlocked();
    }
    ~DesktopGameNetwork() override {
        removePanel(m_banner);
        removePanel(m_view);
    }

    void init(const std::string& provider, std::function<void(bool ok)> onReady) override {
        m_log.networkInits.push_back(provider);
        if (onReady) onReady(true);
    }

    void login() override { ++m_log.logins; }

    void describeAchievements(std::vector<AchievementText> texts) override {
        m_log.achievementTexts = texts;
        m_texts = std::move(texts);
    }

    void unlockAchievement(const std::string& identifier) override {
        m_log.achievements.push_back(identifier);
        if (std::find(m_unlocked.begin(), m_unlocked.end(), identifier) != m_unlocked.end()) return;
        m_unlocked.push_back(identifier);
        saveUnlocked();
        // An open view lists it at once, as a network's own view does.
        if (!m_view.expired()) showView();
        m_waiting.push_back(identifier);
        if (m_banner.expired()) showNextBanner();
    }

    void showAchievements() override {
        ++m_log.achievementViews;
        showView();
    }

private:
    void showView() {
        removePanel(m_view);
        std::vector<std::string> lines;
        for (const std::string& identifier : m_unlocked) {
            const AchievementText text = textOf(identifier);
            lines.push_back(text.description.empty() ? text.title : text.title + ": " + text.description);
        }
        if (lines.empty()) lines.push_back("No achievement unlocked yet");
        auto [panel, buttonsY] = m_overlay.listPanel("achievementsView", "Achievements", lines, kTextSize * 1.4f,
                                                     kOpaquePanelColor);
        m_overlay.button(*panel, "achievementsClose", "Close", {0, buttonsY}, [this] { removePanel(m_view); });
        m_view = panel;
    }

    // What earlier runs unlocked: a JSON object whose "unlocked" is an array of identifiers.
    // A file that is not one is told in one console line and nothing of it is remembered; the
    // next unlock replaces it.
    void loadUnlocked() {
        const FileRead read = m_files.read(m_path, kMaxUnlockedFileBytes);
        if (read.status == FileRead::Status::missing) return;
        std::string problem = read.ok() ? "" : fileReadProblem(read, kMaxUnlockedFileBytes);
        std::vector<std::string> unlocked;
        if (problem.empty()) {
            const BoundedJson parsed = parseBoundedJson(read.text);
            const nlohmann::json* list = nullptr;
            if (parsed.ok() && parsed.value.is_object() && parsed.value.contains(kUnlockedKey))
                list = &parsed.value[kUnlockedKey];
            if (!list || !list->is_array()) problem = "is not a list of unlocked achievements";
            for (size_t i = 0; problem.empty() && i < list->size(); ++i) {
                const nlohmann::json& item = (*list)[i];
                if (!item.is_string() || item.get_ref<const std::string&>().empty()) {
                    problem = "holds an entry that is no achievement identifier";
                } else if (std::find(unlocked.begin(), unlocked.end(), item.get<std::string>()) == unlocked.end()) {
                    unlocked.push_back(item.get<std::string>());
                }
            }
        }
        if (!problem.empty()) {
            m_overlay.engine().log().line("game network: " + m_path + " " + problem
                                          + "; no achievement is remembered from earlier runs");
            return;
        }
        m_unlocked = std::move(unlocked);
    }

    void saveUnlocked() {
        const nlohmann::json file = {{kUnlockedKey, m_unlocked}};
        const std::string text = file.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
        if (!m_files.writeFileAtomic(m_path, text))
            m_overlay.engine().log().line("game network: could not write " + m_path
                                          + "; this run's achievements are not remembered");
    }

    AchievementText textOf(const std::string& identifier) const {
        auto it = std::find_if(m_texts.begin(), m_texts.end(),
                               [&](const AchievementText& t) { return t.identifier == identifier; });
        return it == m_texts.end() ? AchievementText{identifier, identifier, ""} : *it;
    }

    void showNextBanner() {
        if (m_waiting.empty()) return;
        const std::string identifier = m_waiting.front();
        m_waiting.pop_front();
        Engine& engine = m_overlay.engine();
        const AchievementText text = textOf(identifier);
        auto banner = engine.display().newGroup(&engine.overlay());
        banner->name = "achievementBanner";
        banner->x = engine.contentWidth() / 2;
        banner->y = engine.contentHeight() * kBannerAt;
        banner->alpha = 0;
        banner->toBack();  // under any dialog of the overlay, whose buttons it must not cover
        engine.display().newRect(banner.get(), {0, 0, kBannerWidth, kBannerHeight, kPanelColor, {}});
        m_overlay.text(*banner, "Achievement unlocked", kTextSize * 0.75f, -kBannerHeight / 3, kTextColor);
        m_overlay.text(*banner, text.title, kTextSize, -2, kTitleColor);
        m_overlay.text(*banner, text.description, kTextSize * 0.7f, kBannerHeight / 3, kTextColor, kBannerWidth - 20);
        m_banner = banner;

        TweenDef in;
        in.time = kBannerFadeMs;
        in.alpha = 1;
        engine.runtime().tweenTo(kRunOwner, banner->ref(), in);
        TweenDef out;
        out.delay = kBannerFadeMs + kBannerShownMs;
        out.time = kBannerFadeMs;
        out.alpha = 0;
        // The banner may outlive this service for a moment (someone may hold it).
        out.onComplete = [alive = std::weak_ptr<int>(m_alive), this] {
            if (alive.expired()) return;
            removePanel(m_banner);
            showNextBanner();
        };
        engine.runtime().tweenTo(kRunOwner, banner->ref(), out);
    }

    Overlay m_overlay;
    ServiceLog& m_log;
    FileSystem& m_files;
    std::string m_path;
    std::vector<AchievementText> m_texts;
    std::vector<std::string> m_unlocked;  // in the order of their first unlock, earlier runs first
    std::deque<std::string> m_waiting;    // banners still to show
    Ref<Group> m_banner;
    Ref<Group> m_view;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace

std::unique_ptr<Services> makeDesktopServices(Engine& engine) {
    Browser& browser = engine.platform().browser;
    return std::make_unique<Services>(browser, [&engine](ServiceLog& log, Browser& b) {
        return ServiceParts{std::make_unique<DesktopSocialDialog>(engine, log),
                            std::make_unique<DesktopStorePage>(engine, log, b),
                            std::make_unique<DesktopWebView>(engine, log, b),
                            std::make_unique<DesktopGameNetwork>(engine, log)};
    });
}

}  // namespace engine
