// The pictures of a data folder drawn as the game draws them (the program's
// check only: it needs a device, the null host's).
#pragma once
#include <string>
#include "lists/lists.h"

// Called by kalundo-lists check and by make's reading back, after
// CheckFolder: adds a problem for each of the five pictures of `folder` that
// the game cannot read, with the error that would stop the run. A missing
// picture is CheckFolder's to name, not this.
void CheckPicturesAsTheGameDraws(const std::string &folder, FolderCheck *check);
