/*
 * Turns control lines into fault settings on the server's TFalhasNuvem and its offline flag.
 * Executa passes each name and value that ExecutaLinhaControle extracts to Aplica. Aplica
 * dispatches on the name and throws Falha for an unknown command, a value where none belongs, or a
 * bad target or delay. All commands except estado answer "ok".
 */
#include "comandos_servico_nuvem.h"

#include "common/falha.h"
#include "linha_controle.h"
#include "servidor_nuvem.h"
#include "valores_opcao.h"

namespace travenix {

namespace {

// The upper bound for a lento delay is ten minutes in milliseconds.
constexpr int LentoMaximoMs = 10 * 60 * 1000;

void SemValor(const QString& nome, const QString& valor) {
    if (!valor.isEmpty())
        throw Falha(nome + QStringLiteral(" não leva valor"));
}

// A call's name, or "*": one path segment.
QString Alvo(const QString& nome, const QString& valor) {
    // The target must be one path segment: it cannot be empty or contain a slash or a space. "*"
    // passes as is.
    if (valor.isEmpty() || valor.contains(QLatin1Char('/')) || valor.contains(QLatin1Char(' ')))
        throw Falha(nome + QStringLiteral(" leva o nome de uma chamada ou *"));
    return valor;
}

} // namespace

QString TComandosServicoNuvem::Executa(const QString& linha) {
    return ExecutaLinhaControle(
        linha, [this](const QString& nome, const QString& valor) { return Aplica(nome, valor); });
}

QString TComandosServicoNuvem::Aplica(const QString& nome, const QString& valor) {
    TFalhasNuvem& falhas = FServidor.Falhas();
    if (nome == QLatin1String("estado")) {
        SemValor(nome, valor);
        // estado returns the state line at once, instead of "ok".
        return falhas.Estado(FServidor.Offline());
    }
    if (nome == QLatin1String("offline") || nome == QLatin1String("online")) {
        SemValor(nome, valor);
        FServidor.SetOffline(nome == QLatin1String("offline"));
    } else if (nome == QLatin1String("limpa")) {
        SemValor(nome, valor);
        // limpa clears every fault and also brings the server back online.
        falhas.LimpaTodas();
        FServidor.SetOffline(false);
    } else if (nome == QLatin1String("erro")) {
        falhas.LigaErro(Alvo(nome, valor));
    } else if (nome == QLatin1String("json-quebrado")) {
        falhas.LigaJsonQuebrado(Alvo(nome, valor));
    } else if (nome == QLatin1String("lento")) {
        // For "lento LoginCliente 2000", the first field is the target and the rest is the delay.
        // The delay must lie between 1 and 600000, which also keeps it within int for the cast.
        const QString alvo = Alvo(nome, valor.section(QLatin1Char(' '), 0, 0));
        falhas.LigaLento(alvo, static_cast<int>(LeInteiro(nome, valor.section(QLatin1Char(' '), 1),
                                                          1, LentoMaximoMs)));
    } else {
        throw Falha(QStringLiteral("comando desconhecido: ") + nome);
    }
    return QStringLiteral("ok");
}

} // namespace travenix
