#include "Sequence.h"

#include "FrameClock.h"

void Sequence::schedule(SequenceStep next) {
    switch (next.kind) {
    case SequenceStep::Kind::NextFrame: framesToWait_ = 1; break;
    case SequenceStep::Kind::Wait: framesToWait_ = FrameClock::framesFor(next.seconds); break;
    case SequenceStep::Kind::Done: finished_ = true; break;
    }
    // A wait of no time still resumes on the next frame, never within this one.
    if (!finished_ && framesToWait_ < 1) framesToWait_ = 1;
}
