#pragma once

#include <string>

namespace engine {

// The persistent key-value store: integers by key, durable once flushed.
//
// A write that cannot be made now (the file locked by another program, the disk full) is
// kept pending: it reads back in this run and every flush tries it again, so a failed write
// never loses or lowers what the game sees.
class KeyValueStore {
public:
    // Whether what the game set is kept beyond this run.
    enum class SaveState {
        Saved,    // everything set is in the file
        Pending,  // a write failed and is being retried
        NotSaved  // no file can be used now: values live in memory (opening may be retried)
    };

    virtual ~KeyValueStore() = default;
    virtual int getIntegerForKey(const std::string& key, int defaultValue) = 0;
    virtual void setIntegerForKey(const std::string& key, int value) = 0;
    // The value under `key` becomes the larger of itself and `value` (an absent key takes
    // `value`), as one atomic step: nothing read earlier takes part, so neither a failed read
    // nor another process writing meanwhile can make it lower anything.
    virtual void raiseIntegerForKey(const std::string& key, int value) = 0;
    // Tries the pending writes again (all of them in one go). Cheap when nothing is pending;
    // never waits for a lock, so it is called on every frame.
    virtual void flush() = 0;
    // A store that keeps nothing on disk (a stand-in) has nothing to warn about.
    virtual SaveState saveState() const { return SaveState::Saved; }
};

}  // namespace engine
