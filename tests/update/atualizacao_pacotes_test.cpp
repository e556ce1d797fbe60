/*
 * Tests of the package, firmware and picture downloads done by the update manager. Each test
 * publishes zips on the loopback server through the shared fixture and writes a list file into the
 * zips folder. A fresh manager then loads the new lists and downloads. The checks cover which
 * files land unpacked, how the list marks change, which titles the recorded events carry, and
 * whether the local size of a picture keeps it from being fetched again.
 */
#include "atualizacao_teste.h"

#include <QFileInfo>

namespace travenix {
namespace {

using teste::CriaZip;
using teste::GravaArquivo;
using teste::LeArquivo;

// Every package listed here gets crc text "7", so its zip name has a fixed form the assertions can
// spell out: 00001.flx becomes 00001_flx_7.zip.
class AtualizacaoPacotes : public teste::AtualizacaoTeste {
protected:
    // Publishes a package zipped under its zip name and lists it, marked when baixar.
    void Publica(TLista_ZipInfo& lista, const QString& arquivo, bool baixar) {
        TClass_ZipInfo info;
        info.Farquivo = arquivo;
        info.Fcrc = QStringLiteral("7");
        info.Fbaixar = baixar;
        // The zip holds a single entry named like the package, with the package name's bytes as
        // its content, so a test checks the unpacked file by comparing it with its own name.
        CriaZip(PastaServidor() + "zips/" + info.GetZipName(), {{arquivo, arquivo.toUtf8()}});
        // The item is only appended in memory; the caller must still save the list to the zips
        // folder before a manager loads it.
        lista.FItens.push_back(info);
    }
};

// Two of the three items are marked. Only those are downloaded and unpacked, the downloaded zip
// stays beside the unpacked file, and the unmarked 00002.flx never appears.
TEST_F(AtualizacaoPacotes, BaixaEDescompactaOsMarcados) {
    TLista_ZipInfo lista;
    Publica(lista, "00001.flx", true);
    Publica(lista, "00002.flx", false);
    Publica(lista, "m000.mnu", true);
    lista.SaveToFile(FCtx.PastaZips + ArquivoZinfoCrcNew);
    auto gerente = NovoGerente();
    gerente->CarregarListasNew();
    EXPECT_TRUE(gerente->BaixarZips());
    EXPECT_EQ(LeArquivo(FCtx.PastaZips + "00001.flx"), "00001.flx");
    EXPECT_TRUE(QFile::exists(FCtx.PastaZips + "00001_flx_7.zip"));
    EXPECT_EQ(LeArquivo(FCtx.PastaZips + "m000.mnu"), "m000.mnu");
    EXPECT_FALSE(QFile::exists(FCtx.PastaZips + "00002.flx"));
    // After a run with no failure, no item is left marked for download.
    EXPECT_FALSE(gerente->Lista_Zips()->TemArquivoPraBaixar());
    // Exactly one update title is sent for the whole run, even with two marked packages.
    EXPECT_EQ(FEventos.TitulosAtualizacao, QStringList{"BaixandoArquivoFLX 1 3"});
    EXPECT_TRUE(FEventos.TitulosDownload.contains("BaixandoNomeArquivo 00001_flx_7.zip"));
}

// All three are marked, but the second zip is removed from the server. The run stops there: the
// first is unpacked, the second is flagged, and the third keeps its mark and is never requested.
TEST_F(AtualizacaoPacotes, ParaNaPrimeiraEntradaQueFalha) {
    TLista_ZipInfo lista;
    Publica(lista, "00001.flx", true);
    Publica(lista, "00002.flx", true);
    Publica(lista, "00003.flx", true);
    QFile::remove(PastaServidor() + "zips/00002_flx_7.zip");
    lista.SaveToFile(FCtx.PastaZips + ArquivoZinfoCrcNew);
    auto gerente = NovoGerente();
    gerente->CarregarListasNew();
    EXPECT_FALSE(gerente->BaixarZips());
    EXPECT_TRUE(QFile::exists(FCtx.PastaZips + "00001.flx"));
    EXPECT_FALSE(QFile::exists(FCtx.PastaZips + "00003.flx"));
    const auto& itens = gerente->Lista_Zips()->FItens;
    // A finished item loses its Fbaixar mark, while the failed one keeps FErro set instead.
    EXPECT_FALSE(itens[0].Fbaixar);
    EXPECT_TRUE(itens[1].FErro);
    EXPECT_TRUE(itens[2].Fbaixar);
    // No download title for the third zip shows that the loop did not go on after the failure.
    EXPECT_FALSE(FEventos.TitulosDownload.contains("BaixandoNomeArquivo 00003_flx_7.zip"));
}

// The firmware item is saved without setting Fbaixar, and no local copy exists, so the manager
// treats it as missing before the download.
TEST_F(AtualizacaoPacotes, FirmwareAusenteEMarcadoEBaixadoSemDescompactar) {
    TLista_ZipInfo lista;
    TClass_ZipInfo info;
    info.Farquivo = QStringLiteral("00700.app");
    info.Fcrc = QStringLiteral("5");
    lista.FItens = {info};
    lista.SaveToFile(FCtx.PastaZips + ArquivoZfirmwareCrcNew);
    // Firmware zips keep the dot and append the crc, so 00700.app with crc 5 becomes
    // 00700.app_5.zip, unlike the package form.
    CriaZip(PastaServidor() + "zips/00700.app_5.zip", {{"00700.app", "fw"}});
    auto gerente = NovoGerente();
    gerente->CarregarListasNew();
    EXPECT_FALSE(gerente->FirmwareBaixado());
    EXPECT_TRUE(gerente->BaixarFirmware());
    EXPECT_TRUE(QFile::exists(FCtx.PastaZips + "00700.app_5.zip"));
    // The firmware zip is kept as downloaded and is not unpacked, yet FirmwareBaixado then reports
    // true.
    EXPECT_FALSE(QFile::exists(FCtx.PastaZips + "00700.app"));
    EXPECT_TRUE(gerente->FirmwareBaixado());
}

// Pictures the catalogue names are fetched unless the local copy has the announced size.
class ImagensAtualizacao : public teste::AtualizacaoTeste {};

// Three pictures end up with new content: P2, ad1.png and OBD.png. The three download titles
// therefore mean that P1 was kept and the rows holding '+', '--', '0' or NULL added no picture
// title.
TEST_F(ImagensAtualizacao, TamanhoDoHeadDecideOQueBaixar) {
    Executa("INSERT INTO ASSOCIACAO_MODELO_SISTEMA VALUES (1, 'P1'), (2, 'P2'), (3, '+'), "
            "(4, '--'), (5, '0'), (6, NULL)");
    // The second adapter row has no file name. OBD.png is named by no row, but the assertions
    // below show it still arrives.
    Executa("INSERT INTO ADAPTADORES VALUES (1, 'ad1.png'), (2, NULL)");
    QDir().mkpath(PastaServidor() + "localizacao");
    QDir().mkpath(PastaServidor() + "adaptadores");
    for (const char* nome : {"localizacao/LOC_GEN_P1.png", "localizacao/LOC_GEN_P2.png",
                             "adaptadores/ad1.png", "adaptadores/OBD.png"})
        GravaArquivo(PastaServidor() + nome, QByteArray("novo:") + nome);
    // P1 is local with the server's size: kept. P2 is local but empty: fetched again.
    QDir().mkpath(FCtx.PastaDados + "localizacao");
    // The local P1 has the server copy's byte count but different bytes ('x'), so its staying
    // unchanged shows the decision rests on size alone.
    const QByteArray mesmoTamanho(QFileInfo(PastaServidor() + "localizacao/LOC_GEN_P1.png").size(),
                                  'x');
    GravaArquivo(FCtx.PastaDados + "localizacao/LOC_GEN_P1.png", mesmoTamanho);
    // An empty local copy has a different size from the server's, so P2 is fetched again.
    GravaArquivo(FCtx.PastaDados + "localizacao/LOC_GEN_P2.png", "");
    // A file list without tables: the run goes straight to the pictures.
    GravaListaTabelas(ArquivoListaFileCrc, {});
    auto gerente = NovoGerente();
    QString erros;
    ASSERT_TRUE(gerente->AtualizaTabelas(erros));
    EXPECT_EQ(LeArquivo(FCtx.PastaDados + "localizacao/LOC_GEN_P1.png"), mesmoTamanho);
    EXPECT_EQ(LeArquivo(FCtx.PastaDados + "localizacao/LOC_GEN_P2.png"),
              "novo:localizacao/LOC_GEN_P2.png");
    EXPECT_EQ(LeArquivo(FCtx.PastaDados + "adaptadores/ad1.png"), "novo:adaptadores/ad1.png");
    EXPECT_EQ(LeArquivo(FCtx.PastaDados + "adaptadores/OBD.png"), "novo:adaptadores/OBD.png");
    EXPECT_EQ(FEventos.TitulosDownload.filter("BaixandoImagem").size(), 3);
    EXPECT_TRUE(FEventos.TitulosAtualizacao.contains("VerificandoLocalizacoes"));
    EXPECT_TRUE(FEventos.TitulosAtualizacao.contains("VerificandoAdaptadores"));
}

// An adapter picture absent from the server does not fail the run. No file is created for it, and
// the trace still reports success.
TEST_F(ImagensAtualizacao, ImagemQueFaltaNoServidorNaoFalhaAExecucao) {
    Executa("INSERT INTO ADAPTADORES VALUES (1, 'falta.png')");
    GravaListaTabelas(ArquivoListaFileCrc, {});
    auto gerente = NovoGerente();
    QString erros;
    EXPECT_TRUE(gerente->AtualizaTabelas(erros));
    EXPECT_FALSE(QFile::exists(FCtx.PastaDados + "adaptadores/falta.png"));
    EXPECT_TRUE(FRastro.Linhas().contains("resultado ok atualização de tabelas"));
}

} // namespace
} // namespace travenix
