// The demo scene. Named objects: demoPicture, demoTitle, demoSubtitle, demoSprite,
// demoButton, demoCounter, and the borders topBorder, downBorder, leftBorder, rightBorder.
#include "game/app/demoScene.hpp"

#include <memory>
#include <string>

#include "engine/button.hpp"

namespace game {

namespace {

// The demo's own texts: it is shown before the string tables exist, and only in English.
constexpr const char* kDemoTitle = "Wyldmere";
constexpr const char* kDemoSubtitle = "The engine runs: pictures, texts, a sprite and a button.";
constexpr const char* kDemoButtonLabel = "Tap me";
std::string demoCounterText(int taps) { return "Taps: " + std::to_string(taps); }

// Font names of the game, which the content's font map resolves.
constexpr const char* kTitleFont = "BernardMT-Condensed";
constexpr const char* kBodyFont = "RoundStyleBasic";

constexpr float kBorderThickness = 64;     // top and bottom border pictures
constexpr float kSideBorderWidth = 100;    // left and right border pictures
constexpr int kSheetFrameSide = 128;
constexpr int kSheetFrames = 4;
constexpr double kSpriteLoopMs = 2000;

// Builds its whole view in create() and uses enter() and exit() only to run and pause the sprite.
// It keeps a Ref to the sprite rather than a shared pointer, so each use has to lock it and do
// nothing if the sprite is gone.
class DemoScene : public engine::Scene {
public:
    explicit DemoScene(engine::Engine& engine) : m_engine(engine) {}

    void create(const std::any&) override {
        engine::Display& display = m_engine.display();
        // The `this->` is required: the local variable hides the method of the same name, so a
        // plain view() would name the pointer being declared.
        engine::Group* view = &this->view();
        const float w = m_engine.contentWidth();
        const float h = m_engine.contentHeight();

        // Created first so that it lies beneath everything else in the view.
        auto background = display.newImageRect(view, "images/demo/background.png", w, h);
        background->x = w / 2;
        background->y = h / 2;

        auto picture = display.newImageRect(view, "images/demo/picture.png", 256, 256);
        picture->name = "demoPicture";
        picture->x = w * 0.25f;
        picture->y = h * 0.55f;

        addText("demoTitle", kDemoTitle, kTitleFont, 72, w / 2, h * 0.14f);
        addText("demoSubtitle", kDemoSubtitle, kBodyFont, 28, w / 2, h * 0.24f);

        // The last argument comes to 128 * 4 = 512, the width of four frames side by side.
        auto sheet = engine::ImageSheet::grid("images/demo/sheet.png", kSheetFrameSide, kSheetFrameSide, kSheetFrames,
                                              kSheetFrameSide * kSheetFrames);
        engine::SequenceDef turn;
        turn.name = "turn";
        // Frames are numbered from 1, so start 1 with count 4 covers the whole sheet.
        turn.start = 1;
        turn.count = kSheetFrames;
        turn.time = kSpriteLoopMs;
        auto sprite = display.newSprite(view, sheet, {turn});
        sprite->name = "demoSprite";
        sprite->x = w * 0.75f;
        sprite->y = h * 0.55f;
        sprite->xScale = sprite->yScale = 2;
        // Kept for enter() and exit(); the sprite is not started here.
        m_sprite = sprite;

        // Made before the button because the release callback below captures a reference to this
        // text.
        auto counter = addText("demoCounter", demoCounterText(0), kBodyFont, 32, w / 2, h * 0.9f);
        engine::ButtonDef button;
        button.id = "demoButton";
        button.defaultFile = "images/demo/button.png";
        button.overFile = "images/demo/buttonOver.png";
        button.label = kDemoButtonLabel;
        button.font = kBodyFont;
        button.fontSize = 32;
        button.width = 240;
        button.height = 80;
        button.x = w / 2;
        button.y = h * 0.78f;
        // The callback holds the scene by raw pointer, so it must not run once the scene is
        // destroyed. The counter is held as a Ref, which does not keep the text alive.
        button.onRelease = [this, counter = counter->ref()](const engine::ButtonEvent&) {
            ++m_taps;
            // The downcast holds because addText() made this object as a Text. If the text is
            // gone, the tap is still counted and only the redraw is skipped.
            if (auto text = std::static_pointer_cast<engine::Text>(counter.lock())) text->setText(demoCounterText(m_taps));
        };
        engine::newButton(display, m_engine.touch(), view, button);

        // Comes last so that the borders lie above all that was added before them.
        addBorders(w, h);
    }

    void enter() override {
        if (auto sprite = m_sprite.lock()) sprite->play();
    }

    void exit() override {
        if (auto sprite = m_sprite.lock()) sprite->pause();
    }

private:
    // Adds a centred white text to the scene's view and names it, so that it can be found by that
    // name. The returned pointer matters only to a caller that changes the text later, as the
    // counter does.
    std::shared_ptr<engine::Text> addText(const char* name, const std::string& text, const char* font, float size,
                                          float x, float y) {
        engine::TextDef def;
        def.text = text;
        def.font = font;
        def.fontSize = size;
        def.align = engine::TextAlign::center;
        def.color = {1, 1, 1, 1};
        def.x = x;
        def.y = y;
        auto object = m_engine.display().newText(&view(), def);
        object->name = name;
        return object;
    }

    // The pictures that fill the letterbox bars, drawn over anything that strays out of the
    // content area.
    void addBorders(float w, float h) {
        engine::Display& display = m_engine.display();
        // The side borders take their height from the screen, not from the content area, and are
        // centred on h / 2, so they reach past the content's top and bottom when the screen height
        // is the larger.
        const float screenHeight = float(m_engine.device().screenHeightPx);
        struct Border {
            const char* name;
            const char* path;
            float width, height, x, y;
        };
        // Positions are centres, so each border is pushed out by half its thickness and its inner
        // edge meets the content edge: the top one is centred at y = -32 and spans -64 to 0, the
        // left one is centred at x = -50 and spans -100 to 0.
        const Border borders[] = {
            {"topBorder", "images/common/topBorder.jpg", w, kBorderThickness, w / 2, -kBorderThickness / 2},
            {"downBorder", "images/common/downBorder.jpg", w, kBorderThickness, w / 2, h + kBorderThickness / 2},
            {"leftBorder", "images/common/leftBorder.jpg", kSideBorderWidth, screenHeight, -kSideBorderWidth / 2, h / 2},
            {"rightBorder", "images/common/rightBorder.jpg", kSideBorderWidth, screenHeight, w + kSideBorderWidth / 2,
             h / 2},
        };
        for (const Border& b : borders) {
            auto image = display.newImageRect(&view(), b.path, b.width, b.height);
            image->name = b.name;
            image->x = b.x;
            image->y = b.y;
        }
    }

    engine::Engine& m_engine;
    engine::Ref<engine::Sprite> m_sprite;
    // Starts at 0 to agree with the demoCounterText(0) that create() puts on screen.
    int m_taps = 0;
};

}  // namespace

void registerDemo(engine::Engine& engine) {
    // The factory makes a separate scene, with its own tap count, on each call. It captures the
    // engine by reference, so the engine must outlive the registration.
    engine.scenes().registerScene(kDemoSceneKey, [&engine] { return std::make_unique<DemoScene>(engine); });
}

}  // namespace game
