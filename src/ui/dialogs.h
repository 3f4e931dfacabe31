#pragma once
// The modal dialogs: each freezes the current picture, runs its own frame
// loop (frame timing at the top, present at the bottom, the cursor updated
// and drawn) until answered, and returns the answer.

#include <string>
#include <vector>

// A yes/no question: 1 for yes, 0 for no. For the first 50 ms only YES
// counts; after that the escape action answers yes when escapeMeansYes is 1.
int askYesNo(const std::string& question, int escapeMeansYes);

// A text prompt with a text box (letters and digits only when strict, at most
// maxLength characters, 0 for no limit): the text, or "" when cancelled.
std::string askText(const std::string& prompt, int strict, int maxLength);

// A paged list of choices: the chosen one, or `fallback` on Escape (or when
// there is nothing to choose from).
std::string chooseFromList(const std::vector<std::string>& choices, const std::string& fallback,
                           const std::string& prompt);

// A message with an OKAY button, closed by it or by the escape action.
void showMessageBox(const std::string& text);
