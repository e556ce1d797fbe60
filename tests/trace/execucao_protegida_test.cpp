#include "common/falha.h"
#include "support/rastro_teste.h"
#include "support/temp_base.h"
#include "trace/execucao_protegida.h"

#include <gtest/gtest.h>

using namespace travenix;

namespace {

struct CasoExecucao {
    const char* nome;
    std::function<void()> trabalho;
    std::optional<QString> falha;
};

// Work that goes through leaves no trace; any failure, ours or foreign, is traced, saved under
// the tag and handed back as text instead of escaping.
TEST(ExecucaoProtegidaTest, FailuresAreTracedSavedAndReturned) {
    const std::vector<CasoExecucao> casos{
        {"ok", [] {}, std::nullopt},
        {"falha", [] { throw Falha(QStringLiteral("Porta fechada")); },
         QStringLiteral("Porta fechada")},
        {"estrangeira", [] { throw 42; }, QStringLiteral("Falha desconhecida")},
    };
    for (const auto& caso : casos) {
        teste::RastroTeste rastro;
        const auto falha = ExecutaProtegido(QStringLiteral("PassoErro"), caso.trabalho);
        EXPECT_EQ(falha, caso.falha) << caso.nome;
        const QStringList salvos = teste::ArquivosDe(Contexto().PastaLogs, "*_PassoErro.dbg");
        EXPECT_EQ(salvos.size(), caso.falha ? 1 : 0) << caso.nome;
        if (caso.falha && salvos.size() == 1) {
            EXPECT_TRUE(
                teste::LeArquivo(Contexto().PastaLogs + salvos.first()).contains(*caso.falha))
                << caso.nome;
        }
    }
}

} // namespace
