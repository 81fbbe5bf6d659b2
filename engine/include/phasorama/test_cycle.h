// The rules of the test cycle: the main button's caption is the state of the test.
#pragma once

#include "phasorama/model.h"

#include <string>
#include <string_view>

namespace phasorama {

inline constexpr std::string_view kCaptionStart = "Start";
inline constexpr std::string_view kCaptionCheck = "Check";
inline constexpr std::string_view kCaptionView = "View";
inline constexpr std::string_view kCaptionNext = "Next";

enum class ButtonAction : std::uint8_t {
    Refuse,   // no kind enabled: the "Invalid settings" box, nothing else
    Generate, // a new exercise
    Check,    // check the entries
    View,     // show the whole solution
};

ButtonAction ActionFor(std::string_view caption, const KindSet& kindEnabled);

// The caption that generation leaves for the next press.
std::string_view CaptionAfterGeneration(bool viewMode);

struct ViewToggle {
    std::string caption;
    // Whether the correct count and the success box are emptied.
    bool clearScore = false;
};

// What switching view mode does, given the caption before and whether the mode is now on.
ViewToggle ToggleView(std::string_view caption, bool viewModeOn);

} // namespace phasorama
