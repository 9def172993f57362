// The main menu, the hub of the game: it starts, continues or restarts the chain of levels,
// opens the lost levels, the how-to-play and credits screens and the walkthrough page,
// switches the game's sound, rates the game and shows the maker's other game and pages.
// Named objects: background, pole; the push buttons play, howToPlay, credits, exit (not on
// iPhone or iPad), walkthrough, facebook, twitter, buttonQuessa, gameCenter (iPhone and iPad
// only); the sprites soundButton and rateButton; once "play" opens it, the sub-menu
// playMenu with subMenuShade, newGame, continue and lostLevels; once "newGame" asks, the
// confirmation with textAreYouSure, buttonYes and buttonNo; the borders topBorder,
// downBorder, leftBorder, rightBorder.
#include <cmath>
#include <numbers>

#include "game/chain/chain.hpp"
#include "game/chain/sceneKeys.hpp"
#include "game/content/contentFiles.hpp"
#include "game/content/contentViews.hpp"
#include "game/context/runParts.hpp"
#include "game/screens/borders.hpp"
#include "game/screens/menuParts.hpp"
#include "game/screens/menuScreens.hpp"
#include "game/state/layout.hpp"

namespace game {

namespace {

constexpr float kPoleX = 180;           // times imageMultiplier
// Measured from the bottom edge to the pole's lower end, and not multiplied by imageMultiplier,
// unlike kPoleX.
constexpr float kPoleFootOverrun = 50;  // past the bottom edge
constexpr float kApplePoleFootOverrun = 150;
constexpr float kHangingShift = 10;  // the buttons under "play" sit this much further right

// The sprite's frame doubles as the switch's position: onSoundSwitch() reads it to decide which
// way to turn, so these numbers must match the order of the frames in the sheet.
constexpr int kSoundOnFrame = 1;
constexpr int kSoundOffFrame = 2;
constexpr float kRateGap = 10;           // between the rate and the sound sprites
constexpr float kQuessaOverhang = 20;    // past the right edge
constexpr float kWalkthroughTurn = -28;  // degrees, the whole button
// An index into kButtons in laySignpost(). Reordering that table means changing this number too,
// or the walkthrough sign takes on another button's look.
constexpr size_t kHowToPlayRow = 1;      // of the signpost: the walkthrough sign looks like it

constexpr float kSubMenuFontSize = 30;
constexpr float kSubMenuLabelDrop = 4;
constexpr float kShadeAlpha = 0.8f;
constexpr float kQuestionWidth = 500;
constexpr float kQuestionHeight = 200;
constexpr float kQuestionFontSize = 30;

constexpr double kScreenFadeMs = 2500;  // "howToPlay", "credits"
constexpr double kLostLevelsFadeMs = 2000;
constexpr const char* kAllowedAndroidStore = "google";

// Declared ahead of the class so that the button tables can hold pointers to its member functions.
class MainMenu;
using Handler = void (MainMenu::*)();

// The signpost's buttons, top to bottom; the first one sits on the signpost's top, each
// other one hangs from the lower edge of the one above it, lowered further by `drop`.
struct SignpostButton {
    const char* id;
    content::Picture picture;
    // Offsets and turn of the label, handed unchanged to addMenuButton().
    float labelX, labelY, labelRotation;
    // The two drops are added together, so a row may use either or both: "credits" is lowered by
    // 50 times the multiplier, "exit" by a plain 38.
    float dropScaled;  // times imageMultiplier
    float dropUnscaled;
    bool scaled;        // by imageMultiplier
    bool onlyFullSize;  // shown only where the exit button is (showsExitButton)
    Handler onRelease;
};

// The buttons of the play sub-menu and of its confirmation, in rows of one button height
// from the centre of the screen down.
struct SubMenuButton {
    const char* id;
    // Kept apart from the id because the two can differ: the button "buttonYes" shows the string
    // "yes".
    const char* labelKey;
    bool scaled;
    Handler onRelease;
};

class MainMenu : public engine::Scene {
public:
    explicit MainMenu(const RunParts& parts) : m_parts(parts), m_music(parts.engine.audio()) {}

    void create(const std::any&) override {
        // Marks the menu as the current scene for as long as it is up; exit() clears the mark
        // again.
        m_parts.state.currentScene = kBackToMenuSignal;
        layBackground();
        laySignpost();
        layCornerControls();
        addBorders(m_parts, view());
    }

    // Music starts only with the sound switched on. If it is off, onSoundSwitch() starts the music
    // later, when the player turns the sound on.
    void enter() override {
        if (m_parts.state.isSoundOn) m_music.start(owner());
    }

    // Undoes what the menu leaves running outside its own view. The walkthrough page belongs to
    // the engine's services and not to view(), so it has to be closed here explicitly.
    void exit() override {
        m_parts.state.currentScene = "";
        closeWalkthrough();
        m_parts.engine.audio().stop();
        m_music.stop();
    }

private:
    // Sharing its name with the namespace is harmless: a name before `::` is looked up among
    // namespaces and types only, so engine::Engine still resolves inside the class.
    engine::Engine& engine() { return m_parts.engine; }
    float w() { return engine().contentWidth(); }
    float h() { return engine().contentHeight(); }
    Layout layout() const { return Layout(m_parts.state); }
    bool isApple() const { return m_parts.state.isiPhone || m_parts.state.isiPad; }

    void layBackground() {
        auto background = engine().display().newImageRect(&view(), content::kMainMenuBackground.path, w(), h());
        background->name = "background";
        background->x = w() / 2;
        background->y = h() / 2;
        // A touch on the bare background dismisses the walkthrough page. The page covers only the
        // middle half of the width, so the outer quarters of the menu stay within reach.
        background->addTouchListener([this](const engine::TouchEvent& event) {
            if (engine::ends(event)) closeWalkthrough();
            return true;
        });
    }

    void laySignpost() {
        static constexpr SignpostButton kButtons[] = {
            {"play", content::kPlayButton, 0, -6, -5, 0, 0, true, false, &MainMenu::onPlay},
            {"howToPlay", content::kHowToPlayButton, -6, -6, 14, 0, 0, true, false, &MainMenu::onHowToPlay},
            {"credits", content::kCreditsButton, 0, -6, 0, 50, 0, true, false, &MainMenu::onCredits},
            {"exit", content::kExitButton, 0, -6, 0, 0, 38, false, true, &MainMenu::onExit},
        };
        const float footOverrun = isApple() ? kApplePoleFootOverrun : kPoleFootOverrun;
        auto pole = content::newPicture(engine().display(), &view(), content::kMainMenuPole, layout().scale());
        pole->name = "pole";
        pole->x = layout().x(kPoleX);
        // Places the centre so that the foot ends footOverrun past the bottom edge. With h = 768,
        // an overrun of 50 and a pole 600 high, y is 518, the foot is at 818 and the top at 218.
        pole->y = h() + footOverrun - pole->height / 2;

        // Running edge for the loop below. If it starts at 218 and a first button is 100 high at
        // scale 1, that button's centre is at 268 and the edge moves to 318. A next button without
        // a drop has its centre exactly on 318, so its upper half overlaps the one above.
        float above = pole->y - pole->height / 2;  // the top of the signpost, then the lower edge of the last button
        bool first = true;
        for (const SignpostButton& b : kButtons) {
            // Skipping happens before `above` and `first` are touched, so a button left out leaves
            // no gap in the column.
            if (b.onlyFullSize && !showsExitButton(m_parts.state, engine().device().canEnd)) continue;
            const float scale = b.scaled ? layout().scale() : 1;
            const float height = float(b.picture.height);
            // The id serves as object name and as string key at once, so renaming a button here
            // also changes the text that is looked up.
            MenuButtonDef def{.id = b.id,
                              .picture = b.picture.path,
                              .labelKey = b.id,
                              .width = float(b.picture.width),
                              .height = height,
                              .labelX = b.labelX,
                              .labelY = b.labelY,
                              .labelRotation = b.labelRotation,
                              .scale = scale};
            if (first) {
                def.x = pole->x;
                def.y = above + height * scale / 2;
            } else {
                def.x = pole->x + kHangingShift;
                def.y = above + layout().size(b.dropScaled) + b.dropUnscaled;
            }
            // Copies the member pointer into the closure and calls it on this scene, which lets
            // one table of plain constants drive all the signpost's buttons.
            def.onRelease = [this, fn = b.onRelease] { (this->*fn)(); };
            addMenuButton(m_parts, view(), def);
            above = def.y + height * scale / 2;
            first = false;
        }
        // Must follow the loop, since it looks up a button the loop has laid. The result is
        // dereferenced directly, so the how-to-play row has to be shown on every device.
        layWalkthroughButton(kButtons[kHowToPlayRow], view().findByName("howToPlay")->y);
    }

    // The walkthrough sign wears the picture and label of `like`, turned as a whole; its
    // turned outline touches the right edge.
    void layWalkthroughButton(const SignpostButton& like, float likeY) {
        // The trigonometric functions take radians, while the button's rotation further down is
        // set in degrees.
        const double turn = kWalkthroughTurn * std::numbers::pi / 180;
        const float width = float(like.picture.width);
        const float height = float(like.picture.height);
        // Half the width of the box around the turned picture. For 200 by 100 at -28 degrees it is
        // 100 * 0.883 + 50 * 0.469, about 112. The absolute values matter because the sine of a
        // negative turn is negative and would shrink the sum.
        const float halfExtent = float(width / 2 * std::fabs(std::cos(turn)) + height / 2 * std::fabs(std::sin(turn)));
        auto button = addMenuButton(m_parts, view(),
                                    {.id = "walkthrough",
                                     .picture = like.picture.path,
                                     .labelKey = "walkthrough",
                                     .width = width,
                                     .height = height,
                                     .labelX = like.labelX,
                                     .labelY = like.labelY,
                                     .labelRotation = like.labelRotation,
                                     .scale = layout().scale(),
                                     .x = w() - layout().size(halfExtent),
                                     .y = layout().size(likeY),
                                     .onRelease = [this] { onWalkthrough(); }});
        button->rotation = kWalkthroughTurn;
    }

    void layCornerControls() {
        const content::Picture& facebook = content::kFacebookButton;
        const content::Picture& twitter = content::kTwitterButton;
        // The facebook button fills the top right corner and twitter stands directly to its left,
        // so this scaled width sets the position of both.
        const float facebookWidth = layout().size(float(facebook.width));
        addPictureButton("facebook", facebook, w() - facebookWidth / 2, layout().size(float(facebook.height)) / 2,
                         [this] { engine().services().openUrl(m_parts.config.facebookPageUrl); });
        addPictureButton("twitter", twitter, w() - facebookWidth - layout().size(float(twitter.width)) / 2,
                         layout().size(float(twitter.height)) / 2,
                         [this] { engine().services().openUrl(m_parts.config.twitterPageUrl); });

        const content::Picture& quessa = content::kQuessaButton;
        const float quessaWidth = layout().size(float(quessa.width));
        // The picture runs past the right edge by a fixed 20. With w = 1000 and a scaled width of
        // 200, its left edge is at 820, its centre at 920 and its right edge at 1020.
        const float quessaLeft = w() + kQuessaOverhang - quessaWidth;
        addPictureButton("buttonQuessa", quessa, quessaLeft + quessaWidth / 2,
                         h() - layout().size(float(quessa.height)) / 2, [this] { onQuessa(); });
        // The left edge of whatever stands furthest left in the bottom row so far. The sound
        // switch is placed from it, so the row closes up where there is no gameCenter button.
        float neighbourLeft = quessaLeft;
        if (isApple()) {
            const content::Picture& gameCenter = content::kGameCenterButton;
            const float width = layout().size(float(gameCenter.width));
            addPictureButton("gameCenter", gameCenter, quessaLeft - width / 2,
                             h() - layout().size(float(gameCenter.height)) / 2,
                             [this] { showAchievements(m_parts.gameNetwork); });
            neighbourLeft = quessaLeft - width;
        }

        const float soundWidth = layout().size(float(content::kSoundSwitch.frameWidth));
        auto sound = addSwitch("soundButton", content::kSoundSwitch, neighbourLeft - soundWidth / 4,
                               [this] { onSoundSwitch(); });
        // The frame has to agree with the state from the start, because later presses go by the
        // frame and not by isSoundOn.
        sound->setFrame(m_parts.state.isSoundOn ? kSoundOnFrame : kSoundOffFrame);
        m_sound = sound;
        const float rateWidth = layout().size(float(content::kRateSwitch.frameWidth));
        // Half of each width plus the gap separates the two centres. For sprites 80 and 60 wide
        // that is 70 + 10, so the rate sprite's centre lies 80 to the left of the sound sprite's.
        addSwitch("rateButton", content::kRateSwitch, sound->x - (soundWidth + rateWidth) / 2 - kRateGap,
                  [this] { onRate(); });
    }

    // Lays a button without a label. The position is expected already scaled, while the picture's
    // size is passed unscaled along with the scale.
    void addPictureButton(const char* id, const content::Picture& picture, float x, float y,
                          std::function<void()> onRelease) {
        addMenuButton(m_parts, view(),
                      {.id = id,
                       .picture = picture.path,
                       .width = float(picture.width),
                       .height = float(picture.height),
                       .scale = layout().scale(),
                       .x = x,
                       .y = y,
                       .onRelease = std::move(onRelease)});
    }

    // A two-frame sprite on the bottom edge that acts when a touch on it ends or is cancelled.
    std::shared_ptr<engine::Sprite> addSwitch(const char* name, const content::GridSheet& grid, float x,
                                              std::function<void()> act) {
        auto sheet = content::gridSheet(grid);
        auto sprite = engine().display().newSprite(&view(), sheet,
                                                   {{.name = "frames", .start = 1, .count = grid.frames}});
        sprite->name = name;
        sprite->xScale = sprite->yScale = layout().scale();
        sprite->x = x;
        // Uses the scaled frame height, matching the sprite's scale, so that its lower edge rests
        // on the bottom of the screen.
        sprite->y = h() - layout().size(float(grid.frameHeight)) / 2;
        sprite->addTouchListener([act = std::move(act)](const engine::TouchEvent& event) {
            if (engine::ends(event)) act();
            return true;
        });
        return sprite;
    }

    void go(const std::string& key, double fadeMs) { engine().scenes().gotoScene(key, {fadeMs, {}}); }
    void go(const Road& road) { go(road.scene, road.fadeMs); }

    void closeWalkthrough() {
        engine::WebView& web = engine().services().webView();
        if (web.isOpen()) web.close();
    }

    void showStorePage(const engine::StoreIds& configured) {
        engine().services().store().show({configured.appleId, {{kAllowedAndroidStore, ""}}});
    }

    // ---- The signpost and the corner controls -----------------------------------------

    void onPlay() {
        saveSettings(m_parts.preferences, m_parts.state);
        if (m_parts.state.currentLevel > kFirstLevel) {
            openPlayMenu();
            return;
        }
        go(playRoad(m_parts.textFiles.load(kIsDemoPassedFile)));
    }

    void onHowToPlay() { go(kHowToPlayScene, kScreenFadeMs); }
    void onCredits() { go(kCreditsScene, kScreenFadeMs); }
    void onExit() { engine().requestExit(); }

    // One view at most: while one is open, a second press leaves it as it is.
    void onWalkthrough() {
        engine::WebView& web = engine().services().webView();
        if (web.isOpen()) return;
        // The page takes the middle half of the width and the full height: with w = 1000 it runs
        // from 250 to 750.
        web.show(m_parts.config.walkthroughUrl, {w() / 4, 0, w() / 2, h()});
    }

    // The achievement is unlocked by the press itself; showStorePage() returns nothing that it
    // could depend on. onRate() works the same way.
    void onQuessa() {
        showStorePage(m_parts.config.otherGame);
        unlockAchievement(m_parts.gameNetwork, Achievement::checkedoutthegameIAP);
    }

    void onRate() {
        showStorePage(m_parts.config.thisGame);
        unlockAchievement(m_parts.gameNetwork, Achievement::rateappIAP);
    }

    // Flips the frame, isSoundOn and the playback together, then saves, so the choice is stored at
    // once and not only when the player presses "play".
    void onSoundSwitch() {
        auto sound = m_sound.lock();
        GameState& state = m_parts.state;
        if (sound->frame() == kSoundOnFrame) {
            sound->setFrame(kSoundOffFrame);
            state.isSoundOn = false;
            // Stops the engine's audio as well as the menu music, the same pair of calls that
            // exit() makes.
            engine().audio().stop();
            m_music.stop();
        } else {
            sound->setFrame(kSoundOnFrame);
            state.isSoundOn = true;
            m_music.start(owner());
        }
        saveSettings(m_parts.preferences, m_parts.state);
    }

    // ---- The play sub-menu and its confirmation -----------------------------------------

    void laySubMenuButtons(engine::Group& parent, const SubMenuButton* buttons, size_t count) {
        const content::Picture& button = content::kInactiveButton;
        // Row 0 is centred on the middle of the screen and each further row lies one scaled button
        // height lower. With a height of 80 at scale 1, three rows sit at h/2, h/2 + 80 and h/2 +
        // 160.
        for (size_t row = 0; row < count; ++row) {
            const SubMenuButton& b = buttons[row];
            const float scale = b.scaled ? layout().scale() : 1;
            addMenuButton(m_parts, parent,
                          {.id = b.id,
                           .picture = button.path,
                           .labelKey = b.labelKey,
                           .width = float(button.width),
                           .height = float(button.height),
                           .fontSize = kSubMenuFontSize,
                           .labelY = kSubMenuLabelDrop,
                           .scale = scale,
                           .x = w() / 2,
                           .y = h() / 2 + float(row) * float(button.height) * scale,
                           .onRelease = [this, fn = b.onRelease] { (this->*fn)(); }});
        }
    }

    void openPlayMenu() {
        static constexpr SubMenuButton kButtons[] = {
            {"newGame", "newGame", true, &MainMenu::onNewGame},
            {"continue", "continue", true, &MainMenu::onContinue},
            {"lostLevels", "lostLevels", true, &MainMenu::onLostLevels},
        };
        // Everything in the sub-menu goes into one group, so closePlayMenu() can take it all away
        // with a single removal.
        auto menu = engine().display().newGroup(&view());
        menu->name = "playMenu";
        auto shade = engine().display().newRect(menu.get(), {.x = w() / 2,
                                                             .y = h() / 2,
                                                             .width = w(),
                                                             .height = h(),
                                                             .fillColor = {0, 0, 0, 1},
                                                             .name = "subMenuShade"});
        shade->alpha = kShadeAlpha;
        // Touching the shade outside the buttons closes the sub-menu. The shade is added before
        // the buttons so that they are drawn over it.
        shade->addTouchListener([this](const engine::TouchEvent& event) {
            if (engine::ends(event)) closePlayMenu();
            return true;
        });
        laySubMenuButtons(*menu, kButtons, std::size(kButtons));
        m_playMenu = menu;
    }

    // Does nothing when no sub-menu is open, since the reference then locks to null.
    void closePlayMenu() {
        if (auto menu = m_playMenu.lock()) menu->removeSelf();
    }

    void onNewGame() {
        static constexpr SubMenuButton kButtons[] = {
            {"buttonYes", "yes", false, &MainMenu::onYes},
            {"buttonNo", "no", false, &MainMenu::onNo},
        };
        auto menu = m_playMenu.lock();
        // Stops a repeated press on "newGame" from stacking a second confirmation on the first,
        // and ignores the press if the sub-menu has already gone.
        if (!menu || !m_confirmation.expired()) return;
        // The confirmation's two rows start from the centre like the sub-menu's and lie over its
        // upper part. The third button would still show beneath them, so it is hidden until onNo()
        // brings it back.
        if (auto lostLevels = menu->findByName("lostLevels")) lostLevels->isVisible = false;
        // Made a child of the sub-menu, so that closing the sub-menu also takes the question away.
        auto confirmation = engine().display().newGroup(menu.get());
        confirmation->name = "confirmation";
        // The text box is 200 high and centred 100 above the middle, so its lower edge lies on the
        // middle of the screen, where the row of "buttonYes" is centred.
        engine::TextDef question{.text = m_parts.strings.lookUp("textAreYouSure"),
                                 .font = m_parts.state.font_1,
                                 .fontSize = kQuestionFontSize,
                                 .width = kQuestionWidth,
                                 .height = kQuestionHeight,
                                 .align = engine::TextAlign::center,
                                 .color = {1, 1, 1, 1},
                                 .x = w() / 2,
                                 .y = h() / 2 - kQuestionHeight / 2};
        engine().display().newText(confirmation.get(), question)->name = "textAreYouSure";
        laySubMenuButtons(*confirmation, kButtons, std::size(kButtons));
        m_confirmation = confirmation;
    }

    // Puts progress back to the first level and removes the demo file before leaving, so a later
    // "play" on the first level no longer finds that file.
    void onYes() {
        m_parts.state.currentLevel = kFirstLevel;
        m_parts.textFiles.remove(kIsDemoPassedFile);
        go(newGameRoad());
    }

    // Reverses onNewGame(): once the confirmation is removed its reference expires, which lets
    // "newGame" ask again.
    void onNo() {
        if (auto confirmation = m_confirmation.lock()) confirmation->removeSelf();
        if (auto menu = m_playMenu.lock())
            if (auto lostLevels = menu->findByName("lostLevels")) lostLevels->isVisible = true;
    }

    // Reads the level at the moment of the press, so the road matches the current progress.
    void onContinue() { go(resumeRoad(m_parts.state.currentLevel)); }
    void onLostLevels() { go(kLostLevelSelectionScene, kLostLevelsFadeMs); }

    RunParts m_parts;
    MenuMusic m_music;
    // These references do not keep their objects alive; the display tree does. Each has to be
    // locked before use, and a null or expired result means that the object has been removed.
    engine::Ref<engine::Sprite> m_sound;
    engine::Ref<engine::Group> m_playMenu;
    engine::Ref<engine::Group> m_confirmation;
};

}  // namespace

std::unique_ptr<engine::Scene> makeMainMenu(const RunParts& parts) { return std::make_unique<MainMenu>(parts); }

}  // namespace game
