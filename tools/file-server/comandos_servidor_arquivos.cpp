/*
 * Turns one control line into a change of the shared TFalhasServidor. ExecutaLinhaControle splits
 * the line into a name and a value and hands them to Aplica. Aplica checks the command and its
 * value and throws Falha on any misuse.
 */
#include "comandos_servidor_arquivos.h"

#include "common/falha.h"
#include "linha_controle.h"
#include "valores_opcao.h"

namespace travenix {

namespace {

// Upper bound of lento-intervalo, ten minutes; the lower bound is 1 ms.
constexpr int IntervaloLentoMaximoMs = 10 * 60 * 1000;

void SemValor(const QString& nome, const QString& valor) {
    if (!valor.isEmpty())
        throw Falha(nome + QStringLiteral(" não leva valor"));
}

} // namespace

QString TComandosServidorArquivos::Executa(const QString& linha) {
    return ExecutaLinhaControle(
        linha, [this](const QString& nome, const QString& valor) { return Aplica(nome, valor); });
}

QString TComandosServidorArquivos::Aplica(const QString& nome, const QString& valor) {
    if (nome == QLatin1String("estado")) {
        SemValor(nome, valor);
        return FFalhas.Estado();
    }
    if (nome == QLatin1String("lento-intervalo")) {
        FFalhas.SetIntervaloLentoMs(
            static_cast<int>(LeInteiro(nome, valor, 1, IntervaloLentoMaximoMs)));
        return QStringLiteral("ok");
    }
    // Filled only by a successful FalhaPorNome.
    TTipoFalha tipo{};
    if (nome == QLatin1String("limpa")) {
        if (valor.isEmpty())
            FFalhas.LimpaTodas();
        else if (FalhaPorNome(valor, tipo))
            FFalhas.Limpa(tipo);
        else
            throw Falha(QStringLiteral("falha desconhecida: ") + valor);
        return QStringLiteral("ok");
    }
    if (!FalhaPorNome(nome, tipo))
        throw Falha(QStringLiteral("comando desconhecido: ") + nome);
    // A target is a bare file name matched against the last part of the requested path, so a value
    // with a slash could never match.
    if (valor.isEmpty() || valor.contains(QLatin1Char('/')))
        throw Falha(nome + QStringLiteral(" leva um nome de arquivo ou *"));
    FFalhas.Liga(tipo, valor);
    return QStringLiteral("ok");
}

} // namespace travenix
