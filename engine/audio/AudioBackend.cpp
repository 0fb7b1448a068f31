/*
 * Hands out voice ids from one atomic counter, starting at 1.
 */
#include "engine/audio/AudioBackend.h"

#include <atomic>

namespace eng {

VoiceId AudioBackend::NextVoiceId() {
    static std::atomic<VoiceId> next{1};
    return next++;
}

}  // namespace eng
