// Playing a story timetable: each step starts the next when it is over, the last one hands
// over to the successor; a skip cuts the timetable short as the cutscene's SkipDef says.
#include "game/screens/storyCutscene.hpp"

#include <algorithm>
#include <utility>

#include "game/context/runParts.hpp"

namespace game {

namespace {

class StoryCutscene : public CutsceneFrame {
public:
    StoryCutscene(const ScreenParts& parts, StoryDef def)
        : CutsceneFrame(parts), m_gameNetwork(parts.gameNetwork), m_def(std::move(def)) {}

    void create(const std::any&) override {
        if (m_def.unlockOnCreate) unlockAchievement(m_gameNetwork, *m_def.unlockOnCreate);
        if (m_def.laysOnEntry)
            // Laid in the frame the fade ends, which then only draws them: decoded meanwhile.
            for (const PictureDef& picture : m_def.pictures)
                parts().engine.display().renderer().prefetch(picture.path);
        else
            lay();
        if (m_def.effectStart == EffectStart::onCreate) startEffect();
    }

    void exit() override {
        if (m_def.showsAchievementsOnExit) showAchievements(m_gameNetwork);
        CutsceneFrame::exit();
    }

protected:
    void begin() override {
        if (m_def.laysOnEntry) lay();
        if (m_def.unlockOnEnter) unlockAchievement(m_gameNetwork, *m_def.unlockOnEnter);
        if (m_def.effectStart == EffectStart::onEnter) startEffect();
        switch (m_def.skip.by) {
            case SkipDef::By::nothing: break;
            case SkipDef::By::picture: onRelease(object(m_def.skip.picture), [this] { touched(); }); break;
            case SkipDef::By::anywhere: onRelease(nullptr, [this] { touched(); }); break;
        }
        m_enteredAtMs = parts().engine.timeMs();
        runFrom(0);
    }

private:
    void lay() {
        layPictures(m_def.pictures);
        if (m_def.effect) layEffect(*m_def.effect);
        if (m_def.caption) layCaption(*m_def.caption);
        if (m_def.closingLine) layLine(*m_def.closingLine);
        layBorders();
    }

    // Time left until a step that began at its planned moment and lasts `ms` is over. Steps
    // are planned from the entry rather than from the frame in which the step before ended,
    // so that whole frames do not add up along a timetable of short waits.
    double leftOf(double ms) { return std::max(0.0, m_plannedMs + ms - (parts().engine.timeMs() - m_enteredAtMs)); }

    void runFrom(size_t first) {
        for (size_t i = first; i < m_def.steps.size(); ++i) {
            const Step& step = m_def.steps[i];
            auto next = [this, i, end = m_plannedMs + step.ms] {
                m_plannedMs = end;
                runFrom(i + 1);
            };
            switch (step.kind) {
                case Step::Kind::wait: after(leftOf(step.ms), next); return;
                case Step::Kind::fadeIn: {
                    engine::TweenDef fade;
                    fade.time = leftOf(step.ms);
                    fade.alpha = 1;
                    fade.onComplete = next;
                    m_fadeIns.push_back(tween(object(step.object), std::move(fade)));
                    return;
                }
                case Step::Kind::startFadeOut: {
                    engine::TweenDef fade;
                    fade.time = step.ms;
                    fade.alpha = 0;
                    tween(object(step.object), std::move(fade));
                    break;
                }
                case Step::Kind::show:
                    if (auto shown = object(step.object)) shown->isVisible = true;
                    break;
                case Step::Kind::music: startMusic(step.music, step.musicMode); break;
                case Step::Kind::shown: m_shown = true; break;
                case Step::Kind::startEffect: startEffect(); break;
            }
        }
        goOnInChain(m_def.key);
    }

    void touched() {
        if (m_shown) {
            goOnInChain(m_def.key);
            return;
        }
        cancelTimers();
        for (engine::TweenHandle fade : m_fadeIns) cancel(fade);
        m_fadeIns.clear();
        for (const Step& step : m_def.steps)
            if (step.kind == Step::Kind::fadeIn)
                if (auto faded = object(step.object)) faded->alpha = 1;
        m_shown = true;
        if (!m_def.skip.listensDuringWait) stopListening();
        after(m_def.skip.waitMs, [this] { goOnInChain(m_def.key); });
    }

    GameNetworkClient& m_gameNetwork;
    StoryDef m_def;
    double m_enteredAtMs = 0;
    double m_plannedMs = 0;  // when the running step began, by the timetable, from the entry
    std::vector<engine::TweenHandle> m_fadeIns;
    bool m_shown = false;  // the text-shown flag: set by the timetable or by a skip
};

}  // namespace

std::unique_ptr<engine::Scene> makeStoryCutscene(const ScreenParts& parts, StoryDef def) {
    return std::make_unique<StoryCutscene>(parts, std::move(def));
}

}  // namespace game
