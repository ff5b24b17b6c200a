/*
 * Opens a share sheet from the reply queue and, when the player presses the button, writes the
 * picture and its text to disk. The caller hears of success once the sheet is open, whether or not
 * a copy is saved. The time hold doubles as the mark of an open sheet: while it exists, a further
 * request is refused.
 */
#include "services/local/LocalShareService.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Files.h"
#include "engine/widgets/Widgets.h"
#include "services/local/ReplyQueue.h"
#include "services/local/ServiceDialog.h"

namespace brindlecot {

void LocalShareService::Share(ShareRequest request, StatusCallback done) {
    replies.Post(ServiceCall::Share, std::move(done),
                 [this, request = std::move(request)] { return OpenSheet(request); });
}

ServiceStatus LocalShareService::OpenSheet(const ShareRequest& request) {
    if (hold) return ServiceStatus::Refused;
    const std::string png = Files::Read(request.image).value_or("");
    std::optional<Image> image = Image::DecodePng(png);
    if (!image) return ServiceStatus::NotFound;

    // Taken only once the picture has decoded: an earlier return leaves no dialog whose closing
    // would release it.
    hold.emplace();
    auto& sheet =
        screen.Add<ServiceDialog>("share", request.subject, Vec2{860, 680}, [this] { hold.reset(); });
    auto& column = sheet.GetBody().Add<Column>(8.0f);
    column.Add<Picture>(Place::Fill(), "ui_inset")
        .Add<Picture>(Place::Fill(Theme::kGap))
        .SetTexture(std::make_shared<Texture>(std::move(*image)));
    column.Add<Label>(Place::Height(56), request.text, Theme::kText.Sized(22)).SetId("share.text");
    auto& save = column.Add<Button>(Place::Size(380, 68), "share.save", Tr("Save a copy"));
    auto& result = column.Add<Label>(Place::Height(40), "", Theme::kCaption.Sized(16));
    result.SetId("share.result");
    // Holds its own copies of the bytes and the request, because a press comes long after this
    // call has returned.
    save.SetStyle(ButtonStyle::Primary).SetIcon("icon_save").onClick = [this, &save, &result, png, request] {
        const auto path = SaveCopy(png, request.text);
        result.SetText(path ? Tr("Saved as {0}", path->string()) : Tr("The copy could not be saved."));
        save.SetInteractable(!path);
    };
    return ServiceStatus::Success;
}

std::optional<std::filesystem::path> LocalShareService::SaveCopy(std::string_view png,
                                                                 std::string_view text) const {
    // Takes the lowest free number: with 1 and 3 present, the copy becomes "Brindlecot 2.png" with
    // "Brindlecot 2.txt" beside it.
    for (int number = 1;; ++number) {
        std::filesystem::path path = folder / fmt::format("Brindlecot {}.png", number);
        std::error_code ignored;
        if (std::filesystem::exists(path, ignored)) continue;
        // The result is an error code, so true means that the write failed.
        if (Files::WriteAtomically(path, png)) return std::nullopt;
        if (Files::WriteAtomically(std::filesystem::path(path).replace_extension(".txt"), text))
            return std::nullopt;
        return path;
    }
}

}  // namespace brindlecot
