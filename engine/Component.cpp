#include "Component.h"

#include <algorithm>

#include "World.h"

Component::~Component() = default;

EngineContext& Component::context() const { return object_->world().context(); }

Sequence& Component::startSequence(Sequence::StepFunction step) {
    sequences_.push_back(std::make_unique<Sequence>(std::move(step)));
    Sequence& sequence = *sequences_.back();
    sequence.begin();
    return sequence;
}

void Component::stopAllSequences() {
    for (auto& sequence : sequences_) sequence->stop();
}

void Component::tickSequences() {
    // A step may start a new sequence, so walk by index and tick only those that existed.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) sequences_[i]->tick();
    std::erase_if(sequences_, [](const auto& sequence) { return sequence->finished(); });
}

void Component::runStart() {
    if (started_) return;
    started_ = true;
    start();
}
