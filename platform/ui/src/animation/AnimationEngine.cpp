/*
 * Runs all layer animations and progress tracks from one list of tracks. Layer setters report
 * every change through the observer set in the constructor, and inside an animating block those
 * changes become from-to animations. Each frame tick advances the tracks, writes presentation
 * states and takes out ended tracks. Ended tracks leave the list and their layers are refreshed
 * before any delegate or group completion runs, so callbacks see settled state. Groups count their
 * live tracks to fire a block's completion once, and frame callbacks are held only while some
 * track runs on the clock.
 */
#include "animation/AnimationEngine.h"

#include <algorithm>
#include <cmath>

#include "animation/AnimationTimeline.h"
#include "animation/VisibleChange.h"
#include "foundation/MainQueue.h"
#include "ui/animation/BasicAnimation.h"
#include "ui/animation/FrameScheduler.h"
#include "ui/animation/SpringAnimation.h"
#include "ui/views/Layer.h"
#include "ui/views/View.h"
#include "ui/views/Window.h"
#include "views/LayerKeyPath.h"

namespace ui {

namespace {

// A track within a microsecond of its end counts as ended.
constexpr double kTimeTolerance = 1e-6;

// Sets the model value under `key` (a part of the transform sets the whole transform) from `state`.
void commitModel(Layer& layer, const std::string& key, const LayerState& state) {
    // Any transform sub-key writes the whole transform, and keys not listed here write nothing.
    if (key.starts_with("transform")) return layer.setTransform(state.transform);
    if (key == "position") return layer.setPosition(state.position);
    if (key == "bounds") return layer.setBounds(state.bounds);
    if (key == "anchorPoint") return layer.setAnchorPoint(state.anchorPoint);
    if (key == "opacity") return layer.setOpacity(state.opacity);
    if (key == "backgroundColor") return layer.setBackgroundColor(state.backgroundColor);
    if (key == "cornerRadius") return layer.setCornerRadius(state.cornerRadius);
    if (key == "borderWidth") return layer.setBorderWidth(state.borderWidth);
    if (key == "borderColor") return layer.setBorderColor(state.borderColor);
    if (key == "shadowColor") return layer.setShadowColor(state.shadowColor);
    if (key == "shadowOpacity") return layer.setShadowOpacity(state.shadowOpacity);
    if (key == "shadowRadius") return layer.setShadowRadius(state.shadowRadius);
    if (key == "shadowOffset") return layer.setShadowOffset(state.shadowOffset);
}

// A spring comes to rest once what is left of its motion can no longer be seen: under half a
// device pixel (or half a colour level) on its layer's window and moving less than that within a
// frame. The toolkit's springs die down to a thousandth of the change by their duration, so a small
// change (a popup's scale, a fade) rests well before; nothing waits for the invisible remainder.
// Other animations, and springs on a timeline of their own or repeating, run their whole duration.
double restTime(const Animation& animation, const Layer& layer) {
    // The default is the full active duration, so other animations and the excluded springs end
    // only there.
    double whole = animation.activeDuration();
    auto* spring = dynamic_cast<const SpringAnimation*>(&animation);
    if (!spring || spring->timeline() || spring->repeatCount() > 1 || !spring->fromValue() ||
        !spring->toValue())
        return whole;
    // Without a window, there is no pixel scale to measure the change against.
    const Window* window = layer.view() ? layer.view()->window() : nullptr;
    if (!window) return whole;
    double change = visibleChange(spring->keyPath(), *spring->fromValue(), *spring->toValue(),
                                  layer.model().bounds.size, window->scale());
    // A zero change rests at once; a negative, NaN or infinite measure falls back to the full
    // duration.
    if (!(change > 0) || std::isinf(change)) return change == 0 ? 0 : whole;
    // Here 0.5 / change is the fraction of the motion equal to half a unit; a change of 100 units
    // asks when only 0.005 of it remains.
    return spring->restTime(0.5 / change);
}

}  // namespace

// Group ----------------------------------------------------------------------------------------

void AnimationEngine::Group::release(bool finished) {
    // A single track that did not finish makes the whole group report false.
    allFinished_ = allFinished_ && finished;
    // Completion waits for seal, so tracks that end while the block still runs cannot fire it
    // early.
    if (--pending_ == 0 && sealed_) complete();
}

void AnimationEngine::Group::seal() {
    sealed_ = true;
    // A group whose tracks all ended during the block completes here. One that never had a track
    // still completes, one turn later.
    if (pending_ == 0) {
        if (used_) {
            complete();
        } else if (completion_) {
            // Nothing animates: the completion still comes after the block, on the next turn.
            auto completion = std::move(completion_);
            completion_ = nullptr;
            foundation::MainQueue::main()->async([completion = std::move(completion)] { completion(true); });
        }
    }
}

void AnimationEngine::Group::complete() {
    if (!completion_) return;
    // The completion is moved out and cleared before it runs, so it fires at most once even if it
    // re-enters release or seal.
    auto completion = std::move(completion_);
    completion_ = nullptr;
    completion(allFinished_);
}

// Context --------------------------------------------------------------------------------------

std::shared_ptr<Animation> AnimationEngine::Context::makeAnimation(std::string keyPath) const {
    std::shared_ptr<BasicAnimation> animation;
    // A damping value chooses a spring; the timing function is used only for plain animations.
    if (springDamping) {
        auto spring = std::make_shared<SpringAnimation>(std::move(keyPath));
        spring->setDampingRatio(*springDamping);
        spring->setInitialVelocity(springVelocity);
        animation = spring;
    } else {
        animation = std::make_shared<BasicAnimation>(std::move(keyPath));
        animation->setTimingFunction(timing);
    }
    // The delay becomes the begin time, which add and addProgressTrack add to the clock time when
    // the track is created.
    animation->setDuration(duration);
    animation->setBeginTime(delay);
    animation->setTimeline(timeline);
    return animation;
}

// Engine ---------------------------------------------------------------------------------------

AnimationEngine& AnimationEngine::shared() {
    // The engine is never deleted, so the `this` captured by the layer change observer stays
    // valid.
    static AnimationEngine* engine = new AnimationEngine();  // lives for the process
    return *engine;
}

AnimationEngine::AnimationEngine() {
    // Every change to a layer value arrives here along with the layer's state before the change.
    Layer::setChangeObserver([this](Layer& layer, LayerProperty property, const LayerState& before) {
        layerDidChange(layer, property, before);
    });
}

double AnimationEngine::now() const {
    return foundation::MainQueue::main()->now();
}

bool AnimationEngine::Track::isOn(const Layer& l) const {
    // A layer that died may leave its address to a new one before its tracks are swept.
    return layerKey == &l && !layer.expired();
}

double AnimationEngine::Track::endTime() const {
    // A negative end means no early rest time was set; a spring that rests at 0.4 of a 1-second
    // duration ends at 0.4.
    return end >= 0 ? end : animation->activeDuration();
}

double AnimationEngine::Track::timeAt(double now) const {
    // Timeline-driven tracks take their time from the timeline, not from their clock start.
    if (const auto& timeline = animation->timeline())
        return timeline->localTime(now) - animation->beginTime();
    return now - start;
}

void AnimationEngine::perform(Context context, const std::function<void()>& changes) {
    // Contexts nest as a stack: the innermost one governs the changes, and it is popped once they
    // have run.
    contexts_.push_back(std::move(context));
    if (changes) changes();
    contexts_.pop_back();
}

const AnimationEngine::Context* AnimationEngine::animatingContext() const {
    // Only the innermost context counts, so a non-animating block inside an animating one applies
    // its changes at once.
    if (contexts_.empty() || !contexts_.back().animates()) return nullptr;
    return &contexts_.back();
}

void AnimationEngine::layerDidChange(Layer& layer, LayerProperty property, const LayerState& before) {
    // stopTimeline raises suppress_ while it commits values, so those writes start no animations.
    // Outside a block, a change to a layer that has tracks refreshes its presentation to follow
    // the new model.
    if (suppress_ > 0) return;
    // Inside a block, a view's values animate; the layers of views only, as the toolkit's blocks.
    if (const Context* context = animatingContext(); context && layer.view())
        animateChange(layer, property, before, *context);
    else if (std::any_of(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.isOn(layer); }))
        refresh(layer, now());
}

void AnimationEngine::animateChange(Layer& layer, LayerProperty property, const LayerState& before,
                                    const Context& context) {
    std::string key(LayerKeyPath::name(property));
    auto current = std::find_if(tracks_.begin(), tracks_.end(),
                                [&](const Track& t) { return t.isOn(layer) && t.key == key; });
    auto to = LayerKeyPath::value(layer.model(), key);
    // A second change of the same value in the same block moves only the end.
    if (current != tracks_.end() && current->group && current->group == context.group) {
        if (auto* basic = dynamic_cast<BasicAnimation*>(current->animation.get())) {
            basic->setToValue(to);
            current->end = restTime(*basic, layer);
            refresh(layer, now());
            return;
        }
    }
    // beginFromCurrentState starts from what is on screen mid-animation; otherwise, the animation
    // starts from the value before the change.
    const LayerState& start =
        context.beginFromCurrentState && layer.hasPresentation() ? layer.presentation() : before;
    auto animation = context.makeAnimation(key);
    // makeAnimation only builds BasicAnimation or SpringAnimation objects, so this cast holds.
    auto* basic = static_cast<BasicAnimation*>(animation.get());
    basic->setFromValue(LayerKeyPath::value(start, key));
    basic->setToValue(to);
    add(layer, std::move(animation), key, context.group);
}

void AnimationEngine::add(Layer& layer, std::shared_ptr<Animation> animation, const std::string& key,
                          std::shared_ptr<Group> group) {
    if (!animation) return;
    double time = now();
    // Open ends of a from-to animation come from the layer as it is now.
    if (auto* basic = dynamic_cast<BasicAnimation*>(animation.get())) {
        if (!basic->fromValue())
            basic->setFromValue(LayerKeyPath::value(layer.presentation(), animation->keyPath()));
        if (!basic->toValue()) basic->setToValue(LayerKeyPath::value(layer.model(), animation->keyPath()));
    }
    // An animation already under the key is stopped as unfinished before the new track's group is
    // retained.
    removeWhere([&](const Track& t) { return t.isOn(layer) && t.key == key; }, false);
    // Each track holds one count on its group, released when the track ends.
    if (group) group->retain();
    Track track;
    track.id = nextId_++;
    // The track keeps only a weak reference, so a layer that dies is swept on the next tick.
    track.layer = std::static_pointer_cast<Layer>(layer.shared_from_this());
    // The raw address speeds up lookups, and isOn pairs it with the weak pointer.
    track.layerKey = &layer;
    track.key = key;
    track.animation = std::move(animation);
    // Example: a delay of 0.2 added at clock 10 starts at 10.2, and until then timeAt is negative.
    track.start = time + track.animation->beginTime();
    track.group = std::move(group);
    track.end = restTime(*track.animation, layer);
    tracks_.push_back(std::move(track));
    // The first frame is shown at once rather than on the next tick.
    refresh(layer, time);
    scheduleFrames();
}

bool AnimationEngine::addProgressTrack(std::weak_ptr<const void> owner, std::function<void(double)> step) {
    // Without an animating block, false tells the caller to set its value directly.
    const Context* context = animatingContext();
    if (!context) return false;
    if (context->group) context->group->retain();
    Track track;
    track.id = nextId_++;
    // The empty key path means this animation only supplies progress, driving no layer value.
    track.animation = context->makeAnimation("");
    track.owner = std::move(owner);
    track.step = std::move(step);
    track.start = now() + track.animation->beginTime();
    track.group = context->group;
    double time = track.timeAt(now());
    // The owner gets its starting progress now; a delayed track reads progress at time 0, since
    // progressAt clamps negative times.
    track.step(track.animation->progressAt(time));
    tracks_.push_back(std::move(track));
    scheduleFrames();
    return true;
}

void AnimationEngine::remove(const Layer& layer, const std::string& key) {
    removeWhere([&](const Track& t) { return t.isOn(layer) && t.key == key; }, false);
}

void AnimationEngine::removeAll(const Layer& layer) {
    removeWhere([&](const Track& t) { return t.isOn(layer); }, false);
}

std::shared_ptr<Animation> AnimationEngine::animation(const Layer& layer, const std::string& key) const {
    for (const auto& t : tracks_)
        if (t.isOn(layer) && t.key == key) return t.animation;
    return nullptr;
}

std::vector<std::string> AnimationEngine::keys(const Layer& layer) const {
    std::vector<std::string> keys;
    for (const auto& t : tracks_)
        if (t.isOn(layer)) keys.push_back(t.key);
    return keys;
}

void AnimationEngine::removeWhere(const std::function<bool(const Track&)>& match, bool finished) {
    // Matching tracks are moved out and erased first, so callbacks run only after the list is
    // settled.
    std::vector<Ended> ended;
    std::vector<std::shared_ptr<Layer>> touched;
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (!match(*it)) {
            ++it;
            continue;
        }
        if (auto layer = it->layer.lock()) touched.push_back(std::move(layer));
        ended.push_back({std::move(*it), finished});
        it = tracks_.erase(it);
    }
    // When nothing matched, there is no refresh, no callback and no change to frame scheduling.
    if (ended.empty()) return;
    double time = now();
    // Each layer is refreshed after the erase, so it shows its remaining animations or its model.
    for (auto& layer : touched) refresh(*layer, time);
    notifyEnded(std::move(ended));
    scheduleFrames();
}

void AnimationEngine::refresh(const Layer& layer, double time) {
    // The state starts from the model, and every track on the layer is applied in list order, so
    // later tracks win where their keys overlap.
    LayerState state = layer.model();
    bool any = false;
    for (const auto& t : tracks_) {
        if (t.layerKey != &layer) continue;
        t.animation->apply(state, layer.model(), t.timeAt(time));
        any = true;
    }
    auto& mutableLayer = const_cast<Layer&>(layer);
    // With no tracks left, the presentation is cleared and the layer shows its model.
    if (any)
        mutableLayer.setPresentation(state);
    else if (layer.hasPresentation())
        mutableLayer.setPresentation(std::nullopt);
}

void AnimationEngine::update() {
    tick(now());
}

void AnimationEngine::tick(double time) {
    std::vector<Ended> ended;
    std::vector<std::shared_ptr<Layer>> layers;
    std::vector<std::shared_ptr<AnimationTimeline>> holding;
    std::vector<std::shared_ptr<Animation>> starting;
    // One pass decides for each track whether it started, ended or keeps running; all
    // notifications wait until the pass is done.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        bool isLayerTrack = it->layerKey != nullptr;
        auto layer = it->layer.lock();
        // A layer track is gone when its layer died, and a progress track when its owner died.
        bool gone = isLayerTrack ? !layer : it->owner.expired();
        double t = it->timeAt(time);
        double active = it->endTime();
        const auto& timeline = it->animation->timeline();
        // Clock times near the epoch carry a fraction of a microsecond of rounding.
        bool atEnd = t >= active - kTimeTolerance;
        // A timeline that holds at its end keeps its tracks at their last frame instead of
        // removing them, and it is collected once per tick.
        bool holds = timeline && timeline->holdsAtEnd();
        if (atEnd && holds && std::find(holding.begin(), holding.end(), timeline) == holding.end())
            holding.push_back(timeline);
        // started flags the first tick at or after the begin time, so animationDidStart fires once
        // per track.
        if (!it->started && t >= 0 && !gone) {
            it->started = true;
            starting.push_back(it->animation);
        }
        if (layer && std::find(layers.begin(), layers.end(), layer) == layers.end()) layers.push_back(layer);
        if (gone || (atEnd && !holds)) {
            // A live progress track gets its final progress before removal; a track whose owner
            // died gets none.
            if (!isLayerTrack && !gone) it->step(it->animation->progressAt(active));
            ended.push_back({std::move(*it), !gone});
            it = tracks_.erase(it);
            continue;
        }
        if (!isLayerTrack) it->step(it->animation->progressAt(t));
        ++it;
    }
    // Presentations update first, then start and stop callbacks, then holding timelines, each
    // seeing the finished state of the steps before.
    for (auto& layer : layers) refresh(*layer, time);
    for (auto& animation : starting)
        if (auto& delegate = animation->delegate()) delegate->animationDidStart(*animation);
    notifyEnded(std::move(ended));
    for (auto& timeline : holding) timeline->didReachEnd();
    scheduleFrames();
}

void AnimationEngine::notifyEnded(std::vector<Ended> ended) {
    // Delegates and completions may add or remove animations; the tracks are settled by now.
    for (auto& e : ended)
        if (auto& delegate = e.track.animation->delegate())
            delegate->animationDidStop(*e.track.animation, e.finished);
    // All delegates hear first and groups release after, so a completion runs after every stop in
    // the batch was reported.
    for (auto& e : ended)
        if (e.track.group) e.track.group->release(e.finished);
}

void AnimationEngine::stopTimeline(const AnimationTimeline& timeline, bool commit) {
    std::vector<Track> stopped;
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        // These tracks leave without delegate calls or group releases.
        if (it->animation->timeline().get() == &timeline) {
            stopped.push_back(std::move(*it));
            it = tracks_.erase(it);
        } else {
            ++it;
        }
    }
    double time = now();
    for (auto& track : stopped) {
        auto layer = track.layer.lock();
        if (!layer) continue;
        if (commit) {
            // The on-screen value comes from the model with only this track applied; it is written
            // back with change observation suppressed.
            LayerState shown = layer->model();
            track.animation->apply(shown, layer->model(), track.timeAt(time));
            ++suppress_;
            commitModel(*layer, track.key, shown);
            --suppress_;
        }
        // The refresh then shows any other tracks on the layer, or its new model.
        refresh(*layer, time);
    }
    scheduleFrames();
}

bool AnimationEngine::hasRunningAnimations() const {
    return std::any_of(tracks_.begin(), tracks_.end(), [](const Track& t) {
        const auto& timeline = t.animation->timeline();
        // Tracks whose timeline is not running do not keep frames going.
        return !timeline || timeline->isRunning();
    });
}

namespace {

// The layer `layer` draws in: its superlayer, or for a view's own layer the superview's.
const Layer* parentOf(const Layer& layer) {
    if (layer.superlayer()) return layer.superlayer();
    if (layer.view() && layer.view()->superview()) return &layer.view()->superview()->layer();
    return nullptr;
}

bool isUnder(const Layer& layer, const Layer& root) {
    // The walk climbs superlayers and, for a view's own layer, the superview's layer, so it
    // crosses view boundaries.
    for (const Layer* l = &layer; l; l = parentOf(*l))
        if (l == &root) return true;
    return false;
}

}  // namespace

bool AnimationEngine::movesAt(const Layer& root, Point point) const {
    for (const auto& t : tracks_) {
        auto layer = t.layer.lock();
        if (!layer || !t.isOn(*layer) || !isUnder(*layer, root)) continue;
        // Where it is shown now: its bounds through the shown places of it and its ancestors.
        Rect shown = layer->presentation().bounds;
        for (const Layer* l = layer.get(); l && l != &root; l = parentOf(*l))
            shown = Layer::transformOf(l->presentation()).apply(shown);
        if (shown.contains(point)) return true;
    }
    return false;
}

void AnimationEngine::finishUnder(const Layer& root) {
    removeWhere(
        [&](const Track& t) {
            auto layer = t.layer.lock();
            // Only clock-driven animations with a finite duration are finished here, as finished;
            // timeline-driven and endless ones keep running.
            return layer && t.isOn(*layer) && !t.animation->timeline() &&
                   std::isfinite(t.animation->activeDuration()) && isUnder(*layer, root);
        },
        true);
}

void AnimationEngine::scheduleFrames() {
    bool running = hasRunningAnimations();
    // Frames are requested only while a track runs on the clock and are dropped by clearing
    // frames_.
    if (running && !frames_)
        frames_ = FrameScheduler::shared().addCallback([this](double time) { tick(time); });
    else if (!running && frames_)
        frames_ = reactive::AnyCancellable();
}

}  // namespace ui
