/*
 * Gathers the faults of the game's content as lines of text. `CheckDefinitions` loads the
 * definitions, shares one `Findings` among the checks and runs them in two stages; `CheckTexts`
 * holds the other languages against the English texts.
 */
#include "content_check/ContentCheck.h"

#include "content_check/Checks.h"
#include "core/text/Languages.h"
#include "engine/platform/AssetError.h"
#include "text_tables/LocalisationConstructor.h"

namespace brindlecot {

std::vector<std::string> CheckDefinitions(const DataFileTexts& files) {
    try {
        const DataManager data(LoadDefinitions(files, MissingSprites::Refuse));
        Findings findings(data);
        CheckFixedItems(data, findings);
        CheckTrees(data, findings);
        // The remaining checks take the fixed items and the trees for granted.
        if (!findings.GetFaults().empty()) return findings.GetFaults();
        for (const auto check : {CheckItems, CheckRecipes, CheckCraftingLoops, CheckReach, CheckProgress}) {
            check(data, findings);
        }
        // Called apart from the loop because it reads the raw file texts, not the loaded data.
        CheckEffects(files, findings);
        return findings.GetFaults();
    } catch (const AssetError& error) {
        // Without loaded definitions there is nothing to check, so the loader's message is then
        // the only line.
        return {error.what()};
    }
}

std::vector<std::string> CheckTexts(const std::filesystem::path& assets) {
    const std::string_view englishCode = kLanguages[kEnglish].code;
    const LocalisationConstructor english = LocalisationConstructor::ForEnglish(assets);

    std::vector<std::string> faults;
    for (const Language& language : kLanguages) {
        // English is the yardstick, so it is not compared with itself.
        if (language.code == englishCode) continue;
        for (const auto& missing : english.FindMissing(TextSources::ReadLanguage(assets, language.code))) {
            faults.push_back(
                fmt::format("Localisation/{}: \"{}\": expected a translation", language.code, missing.key));
        }
    }
    return faults;
}

}  // namespace brindlecot
