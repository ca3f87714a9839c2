#ifndef VORBIX_TESTS_SUPPORT_GUI_HOOKS_H_
#define VORBIX_TESTS_SUPPORT_GUI_HOOKS_H_

// The window layer's test hooks (gui/testing.h) by their short names, for
// the tests that drive windows and dialogs as a person would: every such test
// uses most of them, on every backend.

#include "gui/testing.h"

namespace vorbix::testing {

using gui::testing::Answer;
using gui::testing::AnswerDialog;
using gui::testing::ClickCounter;
using gui::testing::Key;
using gui::testing::LoopDeadline;
using gui::testing::Modal;
using gui::testing::ModalWatch;
using gui::testing::Post;
using gui::testing::PressKey;
using gui::testing::Type;

}  // namespace vorbix::testing

#endif  // VORBIX_TESTS_SUPPORT_GUI_HOOKS_H_
