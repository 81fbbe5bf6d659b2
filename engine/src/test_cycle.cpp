/*
 * Works out what the button does and says from its caption and the view mode alone; it holds no
 * state, so the caller passes the current caption in and keeps the one returned.
 */
#include "phasorama/test_cycle.h"

namespace phasorama {

ButtonAction ActionFor(std::string_view caption, const KindSet& kindEnabled) {
    if (!AnyKindEnabled(kindEnabled)) {
        return ButtonAction::Refuse;
    }
    if (caption == kCaptionStart || caption == kCaptionNext) {
        return ButtonAction::Generate;
    }
    if (caption == kCaptionView) {
        return ButtonAction::View;
    }
    return ButtonAction::Check;
}

std::string_view CaptionAfterGeneration(bool viewMode) {
    return viewMode ? kCaptionNext : kCaptionCheck;
}

ViewToggle ToggleView(std::string_view caption, bool viewModeOn) {
    if (viewModeOn) {
        return {std::string(caption == kCaptionCheck ? kCaptionView : caption), true};
    }
    // View turns into Next, not back into Check.
    return {std::string(caption == kCaptionView ? kCaptionNext : caption), false};
}

} // namespace phasorama
