#pragma once

#include "app/locale/vantrel_locale.h"

#include <QObject>
#include <QTranslator>
#include <array>

namespace vantrel {

class VantrelLocaleController;

// Qt's own words in the interface language: the buttons and labels Qt draws itself (its dialogs where the
// desktop has no portal), and the default QLocale their dates and numbers follow. English needs nothing; a
// language Qt has no catalogue for keeps Qt's English.
class QtTranslations final : public QObject {
    Q_OBJECT
public:
    explicit QtTranslations(const VantrelLocaleController& locale, QObject* parent = nullptr);

    // Where Qt's catalogues are looked for: Qt's own translations folder unless told otherwise.
    [[nodiscard]] static QString folder();

private:
    void follow(VantrelLocale locale);

    // qtbase's and qtdeclarative's (its dialogs): the two catalogues a window of ours shows words of. Each
    // takes itself out of the application when it goes.
    std::array<QTranslator, 2> translators_;
};

} // namespace vantrel
