#include "dispositivo_cli.h"

#include "device/protocol/tarvik.h"

namespace travenix {

bool LocalizaDispositivoCli(TClass_Tarvik& tarvik, const TOpcoesCli& opcoes, QTextStream& erros) {
    if (opcoes.Rastro) {
        auto mostra = [&erros](const HexaString& texto) {
            erros << texto << '\n';
            erros.flush();
        };
        tarvik.SetEvent_BytesEnviados(mostra);
        tarvik.SetEvent_BytesRecebidos(mostra);
    }
    auto localiza = [&] {
        return opcoes.Varre ? tarvik.LocalizarTarvikEmTodasPortasUSB()
                            : tarvik.LocalizarTarvikNaUSB(opcoes.Porta);
    };
    // A device hard-reset a moment ago (by the previous run, for one) ignores commands for
    // about a second: one more try covers it.
    if (localiza() || localiza())
        return true;
    erros << "travenix-cli: no Tarvik device answered on "
          << (opcoes.Varre ? QStringLiteral("any listed port") : opcoes.Porta) << '\n';
    return false;
}

void EscreveDadosFalhas(QTextStream& saida, quint8 codigo, const HexaString& dados) {
    saida << IntToHexa(codigo, 2) << ' ' << dados << '\n';
    saida.flush();
}

} // namespace travenix
