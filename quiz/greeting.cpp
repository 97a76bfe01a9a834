#include "greeting.h"

#include "about.h"

namespace quendrilo {

namespace {

const QString kThanks = QStringLiteral("「Quendrilo」をご利用いただき，まことにありがとうございます。");

} // namespace

std::optional<Greeting> versionGreeting(int storedCount, int storedVersion)
{
    const int current = versionNumber();
    if (current > storedVersion || storedCount == 0) {
        return Greeting{kThanks + QStringLiteral("本ソフトのバージョンは最新の") + versionText()
                            + QStringLiteral("です。どうぞお楽しみください・・・・・・・・・・Orvalt"),
                        true};
    }
    if (current < storedVersion) {
        return Greeting{kThanks + QStringLiteral("本ソフトのバージョンは") + versionText()
                            + QStringLiteral("で、最新のものではありません。・・・・・・・・・・Orvalt"),
                        false};
    }
    return std::nullopt;
}

std::optional<QString> hiddenProgramHint(int storedCount)
{
    if (storedCount == 10) {
        return kThanks
            + QStringLiteral("今回の立ち上げで，ご利用回数が10回に達しました。記念に，隠しプログラムをご紹介します。")
            + QStringLiteral("「中級」ラベルの上にポインタを置き，1998年度のＪＷの最高数をキー入力し、"
                             "ラベルをクリックしてみましょう。");
    }
    if (storedCount == 20) {
        return kThanks
            + QStringLiteral("おかげさまで，ご利用回数が20回に達しました。記念に，隠しプログラムをご紹介します。")
            + QStringLiteral("「中級」ラベルの上にポインタを置き，1998年度の日本のＪＷの最高数をキー入力し、"
                             "ラベルをクリックしてみましょう。");
    }
    return std::nullopt;
}

} // namespace quendrilo
