#pragma once

#include "engine/text/Text.h"
#include "engine/widgets/Picture.h"
#include "save/WorldSaveManager.h"

namespace brindlecot {

class WorldSelect;

/// One world's card in the world list. Its widgets' ids end in the world's name: "worlds.play.Home".
class WorldSaveContainer final : public Picture {
public:
    static constexpr float kWidth = 310;

    WorldSaveContainer(const WorldSaveManager::WorldData& data, WorldSelect& worldSelect);

    /// What a world is called on screen; never markup.
    static Text CaptionOf(const std::string& saveName);

    /// The id of one part of a world's entry, such as its "play" button.
    static std::string IdOf(std::string_view part, std::string worldName);

private:
    void AddThumbnail(Widget& column) const;
    /// The mode and the play time, in one row.
    void AddFacts(Widget& column, double playTime) const;
    void AddButtons(Widget& column);
    std::string IdOf(std::string_view part) const { return IdOf(part, m_saveName); }
    void PlaySave();

    WorldSelect& m_worldSelect;
    std::string m_saveName;
    bool m_isCreative;
};

}  // namespace brindlecot
