#include "app/context/internet_check.h"
#include "app/context/program_context.h"
#include "common/falha.h"
#include "i18n/dicionario.h"
#include "trace/debug.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace travenix;

namespace {

const QString ArquivoDicionario = QStringLiteral("dic_travenix_msgs.ini");

void MostraContexto(const TContextoPrograma& ctx, QTextStream& saida) {
    const auto simNao = [](bool v) {
        return v ? QStringLiteral("sim") : QStringLiteral("não");
    };
    saida << "Travenix " << QCoreApplication::applicationVersion() << "\n"
          << "  Idioma:            " << ctx.Idioma << "\n"
          << "  Internet:          " << simNao(ctx.InternetDisponivel) << "\n"
          << "  Modo teste:        " << simNao(ctx.ModoTeste) << "\n"
          << "  Edição parceiro:   " << simNao(ctx.EdicaoParceiro) << "\n"
          << "  Debug ativo:       " << simNao(ctx.DebugAtivo) << "\n"
          << "  Pasta base:        " << ctx.PastaBase << "\n"
          << "  Pasta logs:        " << ctx.PastaLogs << "\n"
          << "  Pasta dados:       " << ctx.PastaDados << "\n"
          << "  Scripts de teste:  " << ctx.PastaScriptsTeste << "\n"
          << "  Pasta zips:        " << ctx.PastaZips << "\n"
          << "  Pasta autoupdate:  " << ctx.PastaAutoUpdate << "\n"
          << "  Pasta comum:       " << ctx.PastaComum << "\n"
          << "  Catálogo:          " << ctx.EnderecoCatalogo << "\n"
          << "  Programas:         " << ctx.EnderecoProgramas << "\n"
          << "  Dicionário:        " << TDicionario::IdiomaAtual() << " - "
          << Traduz(QStringLiteral("Aguarde")) << "\n";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Travenix"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TRAVENIX_VERSION));
    QTextStream saida(stdout);
    QTextStream erro(stderr);

    TContextoPrograma& ctx = Contexto();
    try {
        ctx.InternetDisponivel = TemInternet();
        CalculaPastasPrincipais(ctx);
        VerificaEdicaoParceiro(ctx);
        CalculaPastasComplementares(ctx);
        CriaPastas(ctx);
        ctx.DebugTotal = QFileInfo::exists(ctx.PastaBase + ArquivoMarcadorDebug);
        ctx.DebugAtivo = ctx.DebugTotal;
    } catch (const Falha& falha) {
        DebugText(falha.Texto());
        DebugSave(QStringLiteral("CreateErro"));
        erro << falha.Texto() << "\n";
        return 1;
    }

    const QString dicionario = ctx.PastaBase + ArquivoDicionario;
    if (!QFileInfo::exists(dicionario)) {
        erro << "Falha ao acessar Dicionário\n";
        return 1;
    }
    try {
        TDicionario::Inicializa(dicionario, ctx.Idioma);
    } catch (const Falha& falha) {
        DebugText(falha.Texto());
        DebugSave(QStringLiteral("TDicionarioErro"));
        erro << falha.Texto() << "\n";
        return 1;
    }

    MostraContexto(ctx, saida);
    DebugPrograma().LiberaObjetoDebug();
    return 0;
}
