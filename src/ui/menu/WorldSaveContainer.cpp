/*
 * Draws one world's card: thumbnail, caption, mode, play time and the buttons to delete, play and
 * upload it. The constructor copies the name and the mode out of the world's data, so the card
 * does not need that data afterwards. The buttons act on the stored name, never on the caption,
 * through WorldSelect or WorldSaveManager.
 */
#include "ui/menu/WorldSaveContainer.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Typesetter.h"
#include "engine/widgets/Widgets.h"
#include "save/WorldFiles.h"
#include "ui/PlayTime.h"
#include "ui/menu/CloudButton.h"
#include "ui/menu/WorldSelect.h"

namespace brindlecot {
namespace {

constexpr Colour kNormalSaveColour = Colour::Hex(0xe2f3d3);
constexpr Colour kCreativeSaveColour = Colour::Hex(0xeadffb);
constexpr float kMargin = 14;
// The card's inner width is 310 - 2 * 14 = 282, and the height follows from the saved thumbnail's
// proportions: one of 4 by 3 would stand 211.5 high. The product comes before the division, so the
// sum stays in floating point.
constexpr float kThumbnailHeight = (WorldSaveContainer::kWidth - 2 * kMargin) *
                                   WorldSaveManager::kThumbnailHeight / WorldSaveManager::kThumbnailWidth;

}  // namespace

WorldSaveContainer::WorldSaveContainer(const WorldSaveManager::WorldData& data, WorldSelect& worldSelect)
    : Picture("ui_card"),
      m_worldSelect(worldSelect),
      m_saveName(data.worldName),
      m_isCreative(data.worldSaveMode == WorldSaveMode::CREATIVE) {
    SetPlace(Place::Width(kWidth));
    SetTint(m_isCreative ? kCreativeSaveColour : kNormalSaveColour);
    auto& column = Add<Column>(Place::Fill(kMargin), 8.0f);
    AddThumbnail(column);
    column.Add<Label>(Place::Fill(), CaptionOf(m_saveName), Theme::kText.Sized(28)).SetId(IdOf("name"));
    AddFacts(column, data.playTime);
    AddButtons(column);
}

Text WorldSaveContainer::CaptionOf(const std::string& saveName) {
    // Only these two names are translated. The card goes on using the real name for its ids and
    // its actions.
    if (saveName == WorldFiles::kLegacySurvivalWorld) return Tr("Survival Save");
    if (saveName == WorldFiles::kLegacyCreativeWorld) return Tr("Creative Save");
    return saveName;
}

void WorldSaveContainer::AddThumbnail(Widget& column) const {
    auto& picture = column.Add<Picture>(Place::Height(kThumbnailHeight), "ui_world_thumbnail");
    // Without a readable picture the card keeps the stock sprite given above.
    if (auto image = Image::ReadPng(WorldFiles::GetThumbnailPath(m_saveName))) {
        picture.SetTexture(std::make_shared<Texture>(std::move(*image)));
    }
    picture.SetStretched(true);
    picture.Add<Picture>(Place::Fill(), "ui_picture_frame");
}

// The play time is short in every language, and the mode's name can be long ("SOBREVIVÊNCIA"). A
// right-to-left language reads the row from the right: the mode there, and the play time at the far end.
void WorldSaveContainer::AddFacts(Widget& column, double playTime) const {
    auto& facts = column.Add<Row>(Place::Size(-2 * Theme::kGap, 40));
    const Text mode = Tr(m_isCreative ? "CREATIVE" : "SURVIVAL");
    // Decided from the text as resolved now, so the order of the two labels is fixed until the
    // card is built again.
    const bool fromTheRight = IsRightToLeft(mode.Resolve());
    const auto addMode = [&] {
        facts.Add<Label>(Place::Fill(), mode, Theme::kCaption.Left()).SetId(IdOf("mode"));
    };
    if (!fromTheRight) addMode();
    facts.Add<Label>(Place::Width(kFit), PlayTimeText(playTime), Theme::kCaption.Right()).SetId(IdOf("time"));
    if (fromTheRight) addMode();
}

void WorldSaveContainer::AddButtons(Widget& column) {
    auto& row = column.Add<Row>(Place::Height(Theme::kTouchSize), 8.0f);
    row.Add<Button>(IdOf("delete"), Icon{"icon_bin"}, [this] { m_worldSelect.PromptDelete(m_saveName); });
    row.Add<Button>(Place::Fill(), IdOf("play"), Tr("Play"), [this] { PlaySave(); }, ButtonStyle::Primary);
    row.Add<CloudButton>(Place::Width(Theme::kTouchSize), IdOf("upload"), Icon{"icon_cloud_up"},
                         [this] { WorldSaveManager::instance->UploadSaveToCloud(m_saveName); });
}

// An id is one word to the driver. No world's name holds a slash, so ids stay distinct.
std::string WorldSaveContainer::IdOf(std::string_view part, std::string worldName) {
    // "My World" gives "worlds.play.My/World" for the part "play".
    std::ranges::replace(worldName, ' ', '/');
    return fmt::format("worlds.{}.{}", part, worldName);
}

void WorldSaveContainer::PlaySave() {
    WorldSaveManager::instance->PlaySave(m_saveName, m_isCreative);
    // Closing the window clears the list, and this card with it, so nothing may use a member after
    // this call.
    m_worldSelect.CloseWindow();
}

}  // namespace brindlecot
