#pragma once

#include <array>
#include <string_view>

// The languages and the shape of their files: what the bake and the game must agree on.

struct Language {
    int id;                ///< As the save holds it.
    std::string_view tag;  ///< BCP 47; also the name of its file in content/texts.
};

/// In the order of the language picker.
inline constexpr std::array<Language, 24> languages{{
    {0, "en"},  {2, "es"},  {1, "pt"},  {4, "ar"},  {3, "fr"},  {5, "ja"},  {6, "de"},  {7, "ko"},
    {8, "hi"},  {9, "zh"},  {10, "ru"}, {21, "it"}, {13, "nl"}, {17, "tr"}, {22, "id"}, {53, "sv"},
    {20, "hu"}, {31, "pl"}, {45, "ro"}, {62, "el"}, {65, "ms"}, {66, "vi"}, {67, "th"}, {68, "zh-Hant"},
}};

/// English for an unknown id.
constexpr std::string_view languageTag(int id) {
    for (const Language& language : languages) {
        if (language.id == id) return language.tag;
    }
    return languages.front().tag;
}

struct TextFiles {
    /// One row for each text id, one tab-separated column for each language id below `columns`.
    static constexpr std::string_view texts = "ancient/earlier.csv";
    /// For each further language, one text a line; numbered by its id less `columns`.
    static constexpr std::string_view furtherTexts = "ancient/earlier%d.csv";
    static constexpr std::string_view nameTexts = "ancient/earlier_name.csv";
    /// "width<tab>height" for each text id; scrambled like the texts.
    static constexpr std::string_view boxes = "ancient/boxes.csv";
    /// Slots of `resourceNameBytes`, each a name that ends in a zero byte.
    static constexpr std::string_view resourceNames = "ancient/resource_names.bin";

    static constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    /// Stands for a line break within a text.
    static constexpr char lineBreak = '#';

    static constexpr int columns = 24;
    static constexpr int textCount = 500;
    static constexpr int nameTextCount = 61;
    static constexpr int resourceNameCount = 2000;
    static constexpr int resourceNameBytes = 64;
};
