#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "save/IWorldList.h"

namespace brindlecot {

class Dialog;
class Label;
class Widget;

/// The world list: an entry for each world and one for a new world, with the delete confirmation and the
/// blocker that covers it during a pull from the cloud. `WorldSaveManager` does the work, and must exist
/// first.
class WorldSelect final : public Component, public IWorldList {
public:
    explicit WorldSelect(Widget& parent) : parent(parent) {}

    void Open();
    void CloseWindow();

    void PopulateWorldSelectWindow();
    void ClearList();
    void RefreshList() override;

    void PromptNewSave();
    void PromptDelete(const std::string& saveName);
    void OpenDeleteCheck(bool open);
    void OnDeleteConfirmed();

    void PullCloudData();
    /// Shows the blocker with this text, or hides it when it is shown.
    void ToggleBlocker(const std::string& text);
    void UpdateBlockerAndCloseAfterX(const std::string& text, float closeAfterX) override;

private:
    void OnCreate() override;
    void AddDeleteCheck();
    void AddBlocker();

    Widget& parent;
    Dialog* window = nullptr;
    Widget* m_containerParent = nullptr;
    Dialog* m_deleteCheckWindow = nullptr;
    Label* deleteCheckName = nullptr;
    Widget* m_blockerObject = nullptr;
    Label* m_loadingText = nullptr;
    std::string m_deleteSavePromptName;
};

}  // namespace brindlecot
