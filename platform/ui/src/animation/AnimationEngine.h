#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "reactive/AnyCancellable.h"
#include "ui/animation/Animation.h"
#include "ui/animation/TimingFunction.h"
#include "ui/views/LayerState.h"

namespace ui {

class AnimationTimeline;
class Layer;

// Runs every animation of the process on the run loop's clock: layer animations by key, progress
// tracks of views' own values, and the contexts of animation blocks that turn changes of layer
// values into animations. Steps on the frames of the host (FrameScheduler) while something runs
// on the clock, and not otherwise. Main thread only.
class AnimationEngine {
public:
    static AnimationEngine& shared();

    // Waits for the animations of one block and then runs its completion once, with whether all
    // of them ran to their end.
    class Group {
    public:
        explicit Group(std::function<void(bool)> completion) : completion_(std::move(completion)) {}
        void retain() {
            ++pending_;
            used_ = true;
        }
        void release(bool finished);
        // The block has run; completes now if nothing is pending.
        void seal();
        bool isEmpty() const { return !used_; }

    private:
        void complete();
        std::function<void(bool)> completion_;
        int pending_ = 0;
        bool used_ = false;
        bool sealed_ = false;
        bool allFinished_ = true;
    };

    // How changes made inside an animation block animate.
    struct Context {
        double duration = 0;
        double delay = 0;
        TimingFunction timing;
        std::optional<double> springDamping;
        double springVelocity = 0;
        bool beginFromCurrentState = false;
        std::shared_ptr<Group> group;
        std::shared_ptr<AnimationTimeline> timeline;
        bool animates() const { return duration > 0 || delay > 0 || timeline; }
        // A new animation paced as this context says, for `keyPath`.
        std::shared_ptr<Animation> makeAnimation(std::string keyPath) const;
    };
    // Runs `changes` with the changes of view values in it animating as `context` says (at once
    // for a context that does not animate).
    void perform(Context context, const std::function<void()>& changes);
    // The innermost block that animates, if any.
    const Context* animatingContext() const;

    double now() const;

    // Layer animations, in the order they were added. Adding under a key replaces (and stops)
    // the animation under that key.
    void add(Layer& layer, std::shared_ptr<Animation> animation, const std::string& key,
             std::shared_ptr<Group> group = nullptr);
    void remove(const Layer& layer, const std::string& key);
    void removeAll(const Layer& layer);
    std::shared_ptr<Animation> animation(const Layer& layer, const std::string& key) const;
    std::vector<std::string> keys(const Layer& layer) const;

    // A value of a view's own that an animation block moves: `step` gets the progress (0 to 1,
    // beyond while a spring overshoots) each frame while `owner` lives. False when no block
    // animates now; the caller then sets its value at once.
    bool addProgressTrack(std::weak_ptr<const void> owner, std::function<void(double)> step);

    // Brings every presentation up to date with the clock and ends what has ended.
    void update();
    // Ends the animations of a timeline without completions; with `commit`, the values on
    // screen become the model values of their layers.
    void stopTimeline(const AnimationTimeline& timeline, bool commit);

    bool hasRunningAnimations() const;

    // Whether a layer under `root` (or root itself) that an animation drives covers `point`, in
    // root's coordinates, where it is shown now.
    bool movesAt(const Layer& root, Point point) const;
    // Ends at once, as finished, every animation under `root` that runs for a set time on the
    // clock: its layers show their model values and the completions run.
    void finishUnder(const Layer& root);

private:
    struct Track {
        std::uint64_t id;
        std::weak_ptr<Layer> layer;  // empty for a progress track
        const Layer* layerKey = nullptr;
        std::string key;
        std::shared_ptr<Animation> animation;
        std::weak_ptr<const void> owner;
        std::function<void(double)> step;
        double start = 0;  // clock time of the start (for clock-driven tracks)
        double end = -1;   // when it ends, if before its active duration (a spring at rest)
        std::shared_ptr<Group> group;
        bool started = false;
        double timeAt(double now) const;
        bool isOn(const Layer& layer) const;
        double endTime() const;
    };
    struct Ended {
        Track track;
        bool finished;
    };

    AnimationEngine();
    void layerDidChange(Layer& layer, LayerProperty property, const LayerState& before);
    void animateChange(Layer& layer, LayerProperty property, const LayerState& before,
                       const Context& context);
    void refresh(const Layer& layer, double now);
    void tick(double now);
    void removeWhere(const std::function<bool(const Track&)>& match, bool finished);
    void notifyEnded(std::vector<Ended> ended);
    void scheduleFrames();

    std::vector<Track> tracks_;
    std::vector<Context> contexts_;
    std::uint64_t nextId_ = 1;
    int suppress_ = 0;
    reactive::AnyCancellable frames_;
};

}  // namespace ui
