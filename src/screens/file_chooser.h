#pragma once
// The game's own file chooser, used where a tool asks the player for a file
// (the chassis creator's script and picture). It lists the files of one
// content folder and nothing else: no parent folder, no sub-folders, no typed
// paths, so whatever is chosen is a plain file name inside the folder it was
// opened on. A filter text in the form "Label:ext;All Files:*" gives the
// filters the player can switch between.
//
// Mouse: a click on a name chooses it, the wheel scrolls, FILTER switches
// filters, CANCEL leaves. Keys: Up/Down, Page Up/Down, Home/End move the
// highlight, Enter chooses, Tab switches filters, Escape leaves. Joystick:
// the stick moves the highlight, button 0 chooses, button 1 leaves.

#include <string>
#include <vector>

// The files of `folder` (ending in "/") that pass the filter's extension
// ("*" for every file), sorted; only plain file names.
std::vector<std::string> filesForChooser(const std::string& folder, const std::string& extension);

// Runs the chooser; the chosen file name (without the folder), or "" when the
// player left it.
std::string chooseContentFile(const std::string& title, const std::string& filter,
                              const std::string& folder);
