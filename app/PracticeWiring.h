#pragma once
// The window's side of the pane "Ход работы" (practice/PracticePane.h): its toolbar button and
// keys, its place beside the parameter panel, and the window's services it uses — the command
// line's commits for a step's parameters, the last redraw's model, the export's picture.

class Canvas;
class TfrmMain;
class PracticePane;

// Creates the pane (hidden), its toolbar button after the panel's button, F6 to show or hide it
// and Ctrl+R for its "Записать".
PracticePane* AddPracticePane(TfrmMain& window);

// The width of the graph area's right side taken by the shown parameter panel and pane
// together, as the cell layout takes a panel's width; 0 with neither shown.
int RightColumnsWidth(const TfrmMain& window);

// Places the pane at the right, left of the panel while that is shown.
void PlacePracticePane(TfrmMain& window);

// Follows entering and leaving a work: the pane lists the open work's steps, the button is
// enabled while a work is open, and leaving hides the pane.
void FollowWorkInPractice(TfrmMain& window);

// Shows or hides the pane as its button does; the graphs are laid out again.
void TogglePracticePane(TfrmMain& window);

// After the open work is drawn: the target of the pane's step or training, its ghost over the
// picture while the pane is shown, and its match figure.
void DrawPracticeTarget(TfrmMain& window, Canvas& canvas);

// Shows the pane with the steps of the variant (0 … 99) for the open work, as --variant asks.
void ShowPracticeVariant(TfrmMain& window, int variant);
