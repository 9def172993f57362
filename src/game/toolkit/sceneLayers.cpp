// The toolkit's scene parts and audio: the layer stack, the two captions, the level music
// and the sound switch, the border pictures, the small utilities of the level menu, and
// the tween and sound helpers that every operation of the toolkit uses.
#include <algorithm>
#include <utility>

#include "game/context/runParts.hpp"
#include "game/screens/borders.hpp"
#include "game/services/sharing.hpp"
#include "game/state/layout.hpp"
#include "game/toolkit/actions.hpp"
#include "game/toolkit/toolkitState.hpp"

namespace game {

namespace {

constexpr float kCaptionSize = 23;            // times imageMultiplier
constexpr float kTextCaptionGap = 5;          // below the top of the inventory bar
constexpr float kInteractionCaptionTop = 90;  // below the top of the content area

}  // namespace

// All four edges count as inside, so a point on the border shared by two rectangles lies in both.
bool pointInRect(float x, float y, float left, float top, float width, float height) {
    return x >= left && x <= left + width && y >= top && y <= top + height;
}

// The state is held by pointer, so the copies of Actions kept in listeners and tween callbacks all
// work on the same toolkit state.
Actions::Actions(const LevelParts& parts, engine::OwnerId levelOwner, int level, LevelRules rules)
    : m_parts(parts), m_state(&toolkitState(parts)), m_owner(levelOwner), m_level(level), m_rules(std::move(rules)) {}

// Kept from the moment it starts, so that cleanUp can cancel the ones still running when
// the level is left; finished ones are let go as new ones come.
engine::TweenHandle Actions::tween(const engine::Ref<engine::DisplayObject>& target, engine::TweenDef def) const {
    engine::Runtime& runtime = m_parts.engine.runtime();
    auto& list = m_state->tweenList;
    // Finished handles are removed before the new one is added, which keeps the list from growing
    // through a long level.
    std::erase_if(list, [&](engine::TweenHandle h) { return !runtime.isRunning(h); });
    engine::TweenHandle handle = runtime.tweenTo(m_owner, target, std::move(def));
    list.push_back(handle);
    return handle;
}

void Actions::playEffect(engine::SoundHandle sound, int& channel) const {
    if (!m_parts.state.isSoundOn) return;
    // The caller's channel changes only when the sound really starts. After a failed play it keeps
    // the previous number, which the volume and pause calls go on using.
    if (int used = m_parts.engine.audio().play(sound)) channel = used;
}

// Later siblings are drawn over earlier ones, so the order of creation is the stacking order:
// room, close-up, interface, borders, menu. Inside the room group the hint layer lies above the
// room.
Layers Actions::createLayers(engine::Group& view) const {
    engine::Display& display = m_parts.engine.display();
    Layers layers;
    layers.roomGroup = display.newGroup(&view);
    layers.roomLayer = display.newGroup(layers.roomGroup.get());
    layers.hintLayer = display.newGroup(layers.roomGroup.get());
    layers.popupLayer = display.newGroup(&view);
    layers.interfaceLayer = display.newGroup(&view);
    layers.borderLayer = display.newGroup(&view);
    layers.menuLayer = display.newGroup(&view);
    // Close-up and menu start transparent. openPopup fades its layer to 1 and closePopup back to
    // 0, without touching the layer's own isVisible.
    layers.popupLayer->alpha = 0;
    layers.menuLayer->alpha = 0;
    layers.roomGroup->name = "roomGroup";
    layers.roomLayer->name = "roomLayer";
    layers.hintLayer->name = "hintLayer";
    layers.popupLayer->name = "popupLayer";
    layers.interfaceLayer->name = "interfaceLayer";
    layers.borderLayer->name = "borderLayer";
    layers.menuLayer->name = "menuLayer";
    const float contentHeight = m_parts.engine.contentHeight();
    // Moves the room down by the growth of the content height since it was first recorded: 1100
    // now against 1000 then gives y = 100, and an unchanged height gives 0.
    layers.roomGroup->y = contentHeight - m_state->initialContentHeight;

    // Only the layers that later operations look up are stored. The border and menu layers reach
    // the caller through the return value alone.
    ToolkitState& s = *m_state;
    s.roomGroup = layers.roomGroup;
    s.roomLayer = layers.roomLayer;
    s.hintLayer = layers.hintLayer;
    s.popupLayer = layers.popupLayer;
    s.interfaceLayer = layers.interfaceLayer;
    // A door opened in an earlier visit (or level) must not stay open in this one.
    s.doorUnlocked = false;

    // The qualifier is needed because the member function of the same name would hide the free
    // one. No picture is named yet, as the room layer is still empty; the member function supplies
    // it later.
    game::initPinchModule(s.pinch, m_parts.engine.touch(),
                          {layers.roomLayer, layers.hintLayer,
                           adventureRoomBounds(m_parts.engine.contentWidth(), contentHeight, s.initialContentHeight)});
    return layers;
}

void Actions::createTextDisplaysAndSound(engine::Group& interfaceLayer,
                                         const engine::DisplayObject& inventoryBar) const {
    engine::Engine& e = m_parts.engine;
    engine::TextDef def;
    def.font = m_parts.state.font_2;
    def.fontSize = Layout(m_parts.state).size(kCaptionSize);
    def.align = engine::TextAlign::center;
    def.color = {1, 1, 1, 1};
    // The captions start empty; they are placed by the height of one line of their font.
    engine::TextStyle style{def.font, def.fontSize, 0, def.align};
    // "Ag" has both a tall letter and one that reaches below the baseline, so it stands for the
    // full height of a line.
    const float lineHeight = e.display().renderer().measureText("Ag", style).y;
    // The bar's y is its centre, so half its scaled height is taken off. With y 700, height 100
    // and scale 1 the top is 650; a line of 30 then puts the text caption's centre at 650 + 15 + 5
    // = 670.
    const float barTop = inventoryBar.y - inventoryBar.height * inventoryBar.yScale / 2;

    auto textCaption = e.display().newText(&interfaceLayer, def);
    textCaption->name = "textCaption";
    textCaption->x = e.contentWidth() / 2;
    textCaption->y = barTop + lineHeight / 2 + kTextCaptionGap;
    // Transparent until showCaption fills in a text and sets alpha to 1.
    textCaption->alpha = 0;

    auto interactionCaption = e.display().newText(&interfaceLayer, def);
    interactionCaption->name = "interactionCaption";
    interactionCaption->x = e.contentWidth() / 2;
    interactionCaption->y = kInteractionCaptionTop + lineHeight / 2;
    interactionCaption->alpha = 0;

    m_state->textCaption = textCaption;
    m_state->interactionCaption = interactionCaption;
}

// Starts the level's music if sound is on. The file name and the sounds are stored in either case,
// because setSound needs the name to start the music later and playObjectSound looks sounds up by
// object id.
void Actions::playMusic(const std::string& file, const std::map<std::string, engine::SoundHandle>& sounds) const {
    engine::Audio& audio = m_parts.engine.audio();
    ToolkitState& s = *m_state;
    if (m_parts.state.isSoundOn) {
        // A stream left by a level that skipped its clean-up would otherwise play on forever.
        if (s.musicStream) {
            audio.dispose(s.musicStream);
            s.musicStream = {};
        }
        audio.setVolume(engine::kFullVolume, s.musicChannel);
        s.musicStream = audio.loadStream(file);
        if (int channel = audio.play(s.musicStream, {.loops = engine::kLoopForever})) s.musicChannel = channel;
    }
    s.levelMusicFile = file;
    s.levelSounds = sounds;
}

// Reaches only the last channel remembered for each of the four kinds of sound.
void Actions::setToolkitVolume(float volume) const {
    engine::Audio& audio = m_parts.engine.audio();
    const ToolkitState& s = *m_state;
    for (int channel : {s.musicChannel, s.objSoundChannel, s.inventorySoundChannel, s.popupSoundChannel})
        audio.setVolume(volume, channel);
}

// Switching off silences and pauses the channels instead of stopping them, so switching on again
// continues the music where it was.
void Actions::setSound(engine::Button& button) const {
    engine::Audio& audio = m_parts.engine.audio();
    ToolkitState& s = *m_state;
    GameState& game = m_parts.state;
    const int channels[] = {s.musicChannel, s.objSoundChannel, s.inventorySoundChannel, s.popupSoundChannel};
    if (game.isSoundOn) {
        game.isSoundOn = false;
        button.setLabel(m_parts.strings.lookUp("soundOff"));
        // The flag has to be changed before this call, since the settings are saved from the game
        // state.
        saveSettings(m_parts.preferences, m_parts.state);
        setToolkitVolume(engine::kSilence);
        for (int channel : channels) audio.pause(channel);
        return;
    }
    game.isSoundOn = true;
    button.setLabel(m_parts.strings.lookUp("soundOn"));
    saveSettings(m_parts.preferences, m_parts.state);
    // A loaded stream was merely paused and is resumed below. A file name without a stream means
    // that playMusic ran while sound was off.
    if (!s.musicStream && !s.levelMusicFile.empty()) {
        // The level was entered with sound off: its music starts now, from the beginning.
        audio.setVolume(engine::kFullVolume, s.musicChannel);
        s.musicStream = audio.loadStream(s.levelMusicFile);
        if (int channel = audio.play(s.musicStream, {.loops = engine::kLoopForever})) s.musicChannel = channel;
    }
    // The volume is raised before the channels resume, so they do not start again in silence.
    setToolkitVolume(engine::kFullVolume);
    // The channels are read from the state again because starting the music above may have changed
    // musicChannel, which the array at the top would miss.
    for (int channel : {s.musicChannel, s.objSoundChannel, s.inventorySoundChannel, s.popupSoundChannel})
        audio.resume(channel);
}

// Changes a button's text while holding the label at the height it had on the first call here.
// That height is remembered per button and put back after every change. The button must be owned
// by a shared_ptr, or shared_from_this throws.
void Actions::setLabel(engine::Button& button, const std::string& text) const {
    auto& memo = m_state->origLabelY;
    // Entries of destroyed buttons are dropped first, so the memo does not outgrow the buttons
    // that still exist.
    std::erase_if(memo, [](const auto& entry) { return entry.first.expired(); });
    auto self = std::static_pointer_cast<engine::Button>(button.shared_from_this());
    auto it = std::find_if(memo.begin(), memo.end(), [&](const auto& entry) { return entry.first.lock() == self; });
    // The height must be recorded before setLabel runs, as the new text may move the label.
    if (it == memo.end()) it = memo.insert(memo.end(), {self, button.labelText().y});
    button.setLabel(text);
    button.labelText().y = it->second;
}

void Actions::setButtonHintXY(float x, float y, float width, float height) const {
    m_state->hintButton = {x, y, width, height};
}

// The second step after createLayers, for when the room picture exists. From then on its edges
// limit panning, not the extent of everything in the layer. A gesture in progress is left alone.
void Actions::initPinchModule(const engine::Ref<engine::DisplayObject>& roomPicture) const {
    engine::Engine& e = m_parts.engine;
    setBounds(m_state->pinch, adventureRoomBounds(e.contentWidth(), e.contentHeight(), m_state->initialContentHeight));
    setPanPicture(m_state->pinch, roomPicture);
}

void Actions::createBorders(engine::Group& layer) const { addBorders(m_parts, layer); }

void Actions::showDialog_onRelease(const engine::ButtonEvent& event) const {
    // Qualified to reach the free function; the bare name would find this member instead.
    game::showDialog_onRelease(sharingParts(m_parts), event);
}

void Actions::showTwitter_onRelease(const engine::ButtonEvent& event) const {
    game::showTwitter_onRelease(sharingParts(m_parts), event);
}

}  // namespace game
