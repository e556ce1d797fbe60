// Every fault the file server can inject, met by the update run: a database file that does not
// arrive whole leaves the database and the installed list as they were; a package that does
// not arrive whole is found again by the next package check.
#include "atualizacao_teste.h"
#include "common/falha.h"
#include "update/crc_arquivo.h"

namespace travenix {
namespace {

using teste::CriaZip;
using teste::GravaArquivo;
using teste::LeArquivo;

struct CasoFalha {
    const char* Nome;
    TTipoFalha Tipo;
};

void PrintTo(const CasoFalha& caso, std::ostream* os) {
    *os << caso.Nome;
}

class FalhaServidor : public teste::AtualizacaoTeste,
                      public ::testing::WithParamInterface<CasoFalha> {
protected:
    // Aims the case's fault at one file; a trickle waits longer than the read limit between
    // two pieces.
    void LigaFalha(const QString& arquivo) {
        FServidor.Falhas().SetIntervaloLentoMs(3000);
        FServidor.Falhas().Liga(GetParam().Tipo, arquivo);
    }
};

TEST_P(FalhaServidor, DatabaseFileLeavesTheCatalogueAsItWas) {
    Executa(QStringLiteral("INSERT INTO TABELA_A VALUES (1, 'velha'), (2, 'velha')"));
    InstalaSqlLocal(QStringLiteral("A_1"), Insercoes("TABELA_A", 2));
    GravaListaTabelas(ArquivoListaFileCrcAtual,
                      {Tabela(QStringLiteral("TABELA_A"), {Arquivo("A_1.sql", "1", true)})});
    GravaListaTabelas(ArquivoListaFileCrc,
                      {Tabela(QStringLiteral("TABELA_A"), {Arquivo("A_1.sql", "2")})});
    PublicaSql(QStringLiteral("A_1"), Insercoes("TABELA_A", 5, 10));
    const QString instalada = LeArquivo(FCtx.PastaDados + ArquivoListaFileCrcAtual);
    LigaFalha(QStringLiteral("A_1.zip"));

    auto gerente = NovoGerente();
    ASSERT_FALSE(gerente->TabelasAtualizadas());
    QString erros;
    EXPECT_FALSE(gerente->AtualizaTabelas(erros));
    EXPECT_EQ(erros, QStringLiteral("A_1.zip"));
    EXPECT_EQ(Conta(QStringLiteral("TABELA_A")), 2);
    EXPECT_EQ(LeArquivo(FCtx.PastaDados + ArquivoListaFileCrcAtual), instalada);
}

TEST_P(FalhaServidor, PackageIsFoundAgainByTheNextCheck) {
    TClass_ZipInfo info;
    info.Farquivo = QStringLiteral("00001.flx");
    const QByteArray conteudo(4000, 'p');
    GravaArquivo(FCtx.PastaZips + QStringLiteral("00001.flx"), conteudo);
    info.Fcrc = CrcArquivo(FCtx.PastaZips + QStringLiteral("00001.flx"));
    QFile::remove(FCtx.PastaZips + QStringLiteral("00001.flx"));
    CriaZip(PastaServidor() + QStringLiteral("zips/") + info.GetZipName(),
            {{info.Farquivo, conteudo}});
    TLista_ZipInfo lista;
    lista.FItens = {info};
    lista.SaveToFile(FCtx.PastaZips + ArquivoZinfoCrcNew);
    LigaFalha(info.GetZipName());

    auto gerente = NovoGerente();
    gerente->CarregarListasNew();
    ASSERT_FALSE(gerente->ZipsBaixados());
    bool baixou = false;
    try {
        baixou = gerente->BaixarZips();
    } catch (const Falha&) {
        // A zip that arrived whole but does not unpack is the run's unexpected error.
    }
    EXPECT_FALSE(baixou);

    FServidor.Falhas().LimpaTodas();
    auto seguinte = NovoGerente();
    seguinte->CarregarListasNew();
    EXPECT_FALSE(seguinte->ZipsBaixados());
    EXPECT_TRUE(seguinte->BaixarZips());
    EXPECT_TRUE(seguinte->ZipsBaixados());
}

INSTANTIATE_TEST_SUITE_P(Falhas, FalhaServidor,
                         ::testing::Values(CasoFalha{"NotFound", TTipoFalha::NaoEncontrado},
                                           CasoFalha{"CutHalfway", TTipoFalha::Corta},
                                           CasoFalha{"WrongLength", TTipoFalha::TamanhoErrado},
                                           CasoFalha{"NoHead", TTipoFalha::SemHead},
                                           CasoFalha{"TricklePastTheReadLimit", TTipoFalha::Lento},
                                           CasoFalha{"CorruptZip", TTipoFalha::ZipCorrompido}),
                         [](const ::testing::TestParamInfo<CasoFalha>& parametro) {
                             return std::string(parametro.param.Nome);
                         });

} // namespace
} // namespace travenix
