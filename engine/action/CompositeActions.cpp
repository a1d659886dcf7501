// Sequence, spawn and the repeats. They are stepped with exact carry-over: time left when
// one part finishes goes on to the next part in the same frame. Under an easing they are
// driven through update(t) instead, which moves forward only.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/action/ActionSupport.h"
#include "engine/scene/NodeRuntime.h"

namespace engine {

namespace {

// Runs while the base class is being initialised, before the constructor moves the vector into its
// member, so the list is still full here.
double totalDuration(const std::vector<ActionPtr>& steps) {
    double d = 0;
    for (const auto& s : steps)
        d += s->getDuration();
    return d;
}

double longestDuration(const std::vector<ActionPtr>& actions) {
    double d = 0;
    for (const auto& a : actions)
        d = std::max(d, a->getDuration());
    return d;
}

std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& actions) {
    std::vector<ActionPtr> copies;
    copies.reserve(actions.size());
    for (const auto& a : actions)
        copies.push_back(detail::cloneFinite(a));
    return copies;
}

// Plays its steps one after another. A step is started only when its turn comes, so it reads the
// node's state as the earlier steps left it.
class Sequence : public FiniteTimeAction {
public:
    explicit Sequence(std::vector<ActionPtr> steps)
        : FiniteTimeAction(totalDuration(steps)), steps_(std::move(steps)) {}

    void start(Node* target) override {
        FiniteTimeAction::start(target);
        index_ = 0;
        current_ = false;
        currentBegins_ = 0;
    }

    // With steps of 0.2 s and 0.5 s and dt = 0.3, the first step returns 0.1, then the second is
    // started and stepped by 0.1 in the same call. An empty sequence finishes at once and returns
    // all of dt.
    double step(double dt) override {
        double remaining = dt;
        while (index_ < steps_.size()) {
            FiniteTimeAction* s = steps_[index_].get();
            if (!current_) {
                s->start(target_);
                current_ = true;
            }
            const double left = s->step(remaining);
            if (done_) return 0;  // stopped from inside the step
            if (left < 0) return -1;
            remaining = left;
            // Reached only when the step has finished; clearing current_ makes the loop start the
            // next one before stepping it.
            ++index_;
            current_ = false;
        }
        done_ = true;
        return remaining;
    }

    // With steps of 1 s and 3 s, t = 0.5 means at = 2: the first step gets update(1),
    // currentBegins_ becomes 1 and the second gets 1/3. A step of zero length is completed as soon
    // as its start time is reached. At t = 1 every remaining step is completed, whatever rounding
    // did to the sums.
    void update(float t) override {
        const double at = static_cast<double>(t) * duration_;
        while (index_ < steps_.size()) {
            FiniteTimeAction* s = steps_[index_].get();
            if (!current_) {
                s->start(target_);
                current_ = true;
            }
            const double d = s->getDuration();
            if (t >= 1.0f || at + kTimeEpsilon >= currentBegins_ + d) {
                s->update(1.0f);
                // Only stop() sets done_ on this path, so this ends the walk when a step's
                // callback stopped the sequence.
                if (done_) return;
                ++index_;
                current_ = false;
                currentBegins_ += d;
                continue;
            }
            s->update(static_cast<float>((at - currentBegins_) / d));
            return;
        }
    }

    void stop() override {
        // Only a step already started is told to stop; later ones have no run to end.
        if (current_ && index_ < steps_.size()) steps_[index_]->stop();
        FiniteTimeAction::stop();
    }

    Ref<Action> clone() const override { return Ref<Action>(new Sequence(cloneAll(steps_))); }

private:
    std::vector<ActionPtr> steps_;
    std::size_t index_ = 0;
    bool current_ = false;      // steps_[index_] has been started
    double currentBegins_ = 0;  // update(t) path: start time of steps_[index_]
};

class Spawn : public FiniteTimeAction {
public:
    explicit Spawn(std::vector<ActionPtr> actions)
        : FiniteTimeAction(longestDuration(actions)), actions_(std::move(actions)) {}

    void start(Node* target) override {
        FiniteTimeAction::start(target);
        for (auto& a : actions_)
            a->start(target);
    }

    // Each unfinished part gets the full dt. With parts of 0.2 s and 0.5 s, a step of 0.4 returns
    // -1 because the second still runs; a following step of 0.3 skips the first and returns the
    // second's unused 0.2.
    double step(double dt) override {
        bool running = false;
        double left = dt;
        for (auto& a : actions_) {
            // Stepping a finished part again would repeat its final update.
            if (a->isDone()) continue;
            const double l = a->step(dt);
            if (done_) return 0;
            if (l < 0) {
                running = true;
            } else {
                left = std::min(left, l);  // the part finishing last leaves the least
            }
        }
        if (running) return -1;
        done_ = true;
        return left;
    }

    // With parts of 1 s and 4 s, t = 0.5 means at = 2: the first gets 1 and the second 0.5. A
    // finished part keeps getting update(1) on later calls, so a part must bear repeats, as
    // instant actions do by remembering that they fired.
    void update(float t) override {
        const double at = static_cast<double>(t) * duration_;
        for (auto& a : actions_) {
            const double d = a->getDuration();
            const bool finished = t >= 1.0f || at + kTimeEpsilon >= d;
            a->update(finished ? 1.0f : static_cast<float>(at / d));
            if (done_) return;
        }
    }

    void stop() override {
        for (auto& a : actions_)
            a->stop();
        FiniteTimeAction::stop();
    }

    Ref<Action> clone() const override { return Ref<Action>(new Spawn(cloneAll(actions_))); }

private:
    std::vector<ActionPtr> actions_;
};

// Runs one inner object again and again rather than copies. Each start() makes it read the node
// afresh, so a repeated moveBy goes on from where the last round ended.
class Repeat : public FiniteTimeAction {
public:
    Repeat(ActionPtr inner, int times)
        : FiniteTimeAction(inner->getDuration() * std::max(0, times)), inner_(std::move(inner)), times_(times) {}

    void start(Node* target) override {
        FiniteTimeAction::start(target);
        count_ = 0;
        inner_->start(target);
    }

    double step(double dt) override {
        // With times at zero or below the inner action is started but never stepped, and all of dt
        // is handed on.
        if (count_ >= times_) {
            done_ = true;
            return dt;
        }
        double remaining = dt;
        // With an inner action of 0.3 s, three rounds and dt = 0.7, two rounds finish in this call
        // and the third is 0.1 s in.
        for (;;) {
            const double left = inner_->step(remaining);
            if (done_) return 0;
            if (left < 0) return -1;
            if (++count_ >= times_) {
                done_ = true;
                return left;
            }
            inner_->start(target_);
            remaining = left;
        }
    }

    void update(float t) override {
        const double d = inner_->getDuration();
        // Counted in rounds, not seconds: with 4 rounds, t = 0.6 gives at = 2.4, so two rounds are
        // completed and the third gets 0.4. An inner action without duration has all its rounds
        // due at once.
        const double at = t >= 1.0f ? times_ : (d > 0 ? static_cast<double>(t) * times_ : times_);
        while (count_ < times_ && at + kTimeEpsilon >= count_ + 1) {
            inner_->update(1.0f);
            if (done_) return;
            // No restart after the last round, so the inner action stays in its finished state.
            if (++count_ < times_) inner_->start(target_);
        }
        if (count_ < times_) inner_->update(static_cast<float>(at - count_));
    }

    void stop() override {
        inner_->stop();
        FiniteTimeAction::stop();
    }

    Ref<Action> clone() const override { return Ref<Action>(new Repeat(detail::cloneFinite(inner_), times_)); }

private:
    ActionPtr inner_;
    int times_;
    int count_ = 0;
};

// Derives from Action, not FiniteTimeAction: it has no duration, so it cannot be passed as a part
// of a sequence, spawn or ease.
class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr inner) : inner_(std::move(inner)) {}

    void start(Node* target) override {
        Action::start(target);
        inner_->start(target);
    }

    double step(double dt) override {
        double remaining = dt;
        for (;;) {
            const double left = inner_->step(remaining);
            // Both cases return -1; the action runner retires a stopped action by isDone(), not by
            // this value.
            if (done_ || left < 0) return -1;
            // Restarted before the duration check below, so an inner action that takes no time is
            // ready for its next round on the next frame.
            inner_->start(target_);
            // An inner action that takes no time would loop without end: once per frame then.
            if (inner_->getDuration() <= kTimeEpsilon) return -1;
            remaining = left;
        }
    }

    void stop() override {
        inner_->stop();
        Action::stop();
    }

    Ref<Action> clone() const override { return Ref<Action>(new RepeatForever(detail::cloneFinite(inner_))); }

private:
    ActionPtr inner_;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    // The duration sums and the step loops use each entry without a null check, so nulls must go
    // first.
    std::erase_if(steps, [](const ActionPtr& a) { return !a; });
    return detail::makeAction<Sequence>(std::move(steps));
}

ActionPtr spawn(std::vector<ActionPtr> actions) {
    std::erase_if(actions, [](const ActionPtr& a) { return !a; });
    return detail::makeAction<Spawn>(std::move(actions));
}

ActionPtr repeat(ActionPtr action, int times) {
    // A null action becomes an empty sequence, which finishes on its first step, so the result is
    // never null.
    if (!action) return sequence({});
    return detail::makeAction<Repeat>(std::move(action), times);
}

Ref<Action> repeatForever(ActionPtr action) {
    // An empty sequence has no duration, so this runs one idle round per frame until stopped.
    if (!action) action = sequence({});
    return autorelease(Ref<Action>(new RepeatForever(std::move(action))));
}

}  // namespace engine
