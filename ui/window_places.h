// Where the options window and the drawing window open: at their usual places where the screen
// has room for both, else both whole and apart with the picture zoomed down; on later starts where
// the user left them.
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace opaltint {

class DrawWindow;
class OptionsWindow;

// Shows the options window, then the drawing window: where the user left each of them if that
// still lies on a screen (pulled inside it as far as the whole frame needs), else where startLayout
// puts them; placed again once the window system has framed them. On Wayland, where the compositor
// places windows, at the sizes of startLayout and wherever the compositor puts them.
void showWindowsInPlace(OptionsWindow& options, DrawWindow& draw);

// Keeps where both windows are and the zoom for the next start; nothing on Wayland.
void rememberWindowPlaces(const OptionsWindow& options, const DrawWindow& draw);

}  // namespace opaltint
