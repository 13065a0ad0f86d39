#pragma once
// Process-wide set-up shared by kx9monitor and whatever else hosts the window.

class QString;

namespace kx9 {

// The languages the program's texts come in. The Japanese texts are the
// source texts in the code; English comes from translations/kx9monitor_en.ts.
enum class UiLanguage { Japanese, English };

// "ja" or "en" (as in `[Option] Language` and `--lang`); false for anything else.
bool ParseUiLanguage(const QString &text, UiLanguage *language);

// Installs the translators of a language before any window is made: Japanese
// gets Qt's own Japanese texts for its standard buttons ("キャンセル",
// "はい", "いいえ"), English the program's English texts and Qt's built-in
// English. False when a translation it needs is missing (the program still
// runs, with the source texts). Called again, it replaces the language.
bool InstallLanguage(UiLanguage language);

// The language installed last (Japanese before any call).
UiLanguage CurrentUiLanguage();

} // namespace kx9
