#pragma once

#include "engine/widgets/Button.h"

namespace brindlecot {

/// A button that opens a list of options; the one at index 2 of "language" has the id "language.2".
class DropDown : public Button {
public:
    DropDown(std::string id, std::vector<Text> options, int selected = 0,
             std::function<void(int)> onChange = {});

    /// Does not call `onChange`. An index that has no option is ignored.
    void SetChoice(int index);

    std::function<void(int)> onChange;

private:
    void Open();
    void Choose(int index);
    Place PlaceOfList();

    std::vector<Text> options;
    int selected = 0;
};

}  // namespace brindlecot
