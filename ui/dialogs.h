#pragma once

#include <string>

namespace velmora::ui {

enum class Answer { Yes, No, Retry, Closed };
enum class ConfirmButtons { YesNo, YesRetry };

// The program's message boxes. A plain box has one OK button; a confirmation box has the question icon,
// the title "Bestätigen" and the buttons "&Ja" with "&Nein" or "&Wiederholen".
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual void message(const std::string& text) = 0;
    // `defaultAnswer` is Yes, No or Retry, one of the box's buttons. Closing the box otherwise answers
    // Closed.
    virtual Answer confirm(const std::string& text, ConfirmButtons buttons, Answer defaultAnswer) = 0;
};

inline constexpr const char* messageTitle = "Velmora";
inline constexpr const char* confirmTitle = "Bestätigen";
inline constexpr const char* yesCaption = "&Ja";
inline constexpr const char* noCaption = "&Nein";
inline constexpr const char* retryCaption = "&Wiederholen";

} // namespace velmora::ui
