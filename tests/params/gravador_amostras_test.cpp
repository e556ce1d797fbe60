// The recording of live values: the lines written and read back from the file, the decimal
// comma whatever the program's locale, the file on disk within a second, and "Exportar".
#include "common/falha.h"
#include "device/protocol/codigos_tarvik.h"
#include "diagnosis/model/valores_teste.h"
#include "params/gravador_amostras.h"
#include "support/temp_base.h"
#include "support/temporizadores_virtuais.h"

#include <gtest/gtest.h>

using namespace travenix;
using namespace travenix::teste;

namespace {

// The UTF-8 byte order mark NoDisco expects before the first line.
const QByteArray Bom = "\xEF\xBB\xBF";
const QString Cabecalho = QStringLiteral("Tempo (s);Parâmetro;Valor;Unidade");

// A timer that never comes: the values alone must keep the file current.
class TTemporizadorParado : public ITemporizador {
public:
    // Liga does nothing and Ligado stays false, so no callback ever comes from this timer.
    void Liga() override {}
    void Desliga() override {}
    bool Ligado() const override { return false; }
    int Intervalo() const override { return 1000; }
};

class GravadorAmostrasTest : public ::testing::Test {
protected:
    // Builds a parameter with the given title and format, its unit stored under key 1.
    static std::unique_ptr<TClassParametro> Parametro(const QString& titulo, quint8 formato,
                                                      const QString& unidade = {}) {
        auto p = std::make_unique<TClassParametro>();
        p->SetTitulo(titulo);
        p->SetFormato(formato);
        p->AddUnidade(1, unidade);
        return p;
    }
    // The recorder's clock is Agora, so the times written come from the fixture. Without a factory
    // it gets the virtual timers, which fire as Timers.Roda moves Agora forward.
    std::unique_ptr<TGravadorAmostras> Gravador(TFabricaTemporizador fabrica = {}) {
        return std::make_unique<TGravadorAmostras>(
            Arquivo, [this] { return Agora; }, fabrica ? fabrica : Timers.Fabrica());
    }
    // The lines on disk now, read by another reader, after the BOM.
    QStringList NoDisco() const {
        const QByteArray bytes = LeBytes(Arquivo);
        EXPECT_TRUE(bytes.startsWith(Bom));
        QStringList linhas = QString::fromUtf8(bytes.mid(Bom.size())).split(QStringLiteral("\r\n"));
        // Splitting on CRLF leaves an empty last piece only when the file ends with CRLF.
        EXPECT_EQ(linhas.takeLast(), "") << "every line ends";
        return linhas;
    }

    QTemporaryDir Pasta;
    QString Arquivo = Pasta.path() + QStringLiteral("/amostras.csv");
    // Times in the file count from the first value, so starting at 50000 ms still writes 0,000
    // first.
    qint64 Agora = 50000;
    TTemporizadoresVirtuais Timers{[this] { return Agora; },
                                   [this](qint64 ms) {
                                       Agora += ms;
                                   }};
};

// Trace: values at Agora 50000, 50250 and 53750 write 0,000, 0,250 and 3,750. The titles with a
// semicolon or quotes come back quoted. The file is read only after reset destroys the recorder.
TEST_F(GravadorAmostrasTest, EachValueIsALineWithItsTimeAndDecimalCommas) {
    // The program's locale writes points: the file keeps its commas.
    TLocaleFixo local(QLocale::c());
    auto rotacao = Parametro(QStringLiteral("rotação"), 0x82, QStringLiteral("RPM"));
    auto bateria = Parametro(QStringLiteral("tensão; bateria"), 0x12, QStringLiteral("V"));
    auto codigo = Parametro(QStringLiteral("código \"UCE\""), DadoTarvik::FormatoTexto);
    auto gravador = Gravador();

    rotacao->SetValue(HexaDeSingle(812.4f));
    gravador->Registra(*rotacao);
    Agora += 250;
    bateria->SetValue(HexaDeSingle(-1234.567f));
    gravador->Registra(*bateria);
    Agora += 3500;
    codigo->SetValue(QStringLiteral("41 42 43 00"));
    gravador->Registra(*codigo);
    gravador.reset();

    EXPECT_EQ(NoDisco(), (QStringList{Cabecalho, QStringLiteral("0,000;rotação;812;RPM"),
                                      QStringLiteral("0,250;\"tensão; bateria\";-1234,57;V"),
                                      QStringLiteral("3,750;\"código \"\"UCE\"\"\";ABC;")}));
}

TEST_F(GravadorAmostrasTest, ValuesReachTheDiskWithinASecondEvenWhenTheyStop) {
    auto rotacao = Parametro(QStringLiteral("rotação"), 0x82);
    auto gravador = Gravador();
    EXPECT_EQ(NoDisco(), QStringList{Cabecalho}) << "a new recording is a valid file at once";
    for (int i = 0; i < 3; ++i) {
        rotacao->SetValue(HexaDeSingle(800.0f + static_cast<float>(i)));
        gravador->Registra(*rotacao);
        Timers.Roda(300);
    }
    // Three steps of 300 ms make 900 ms, and 100 more reach one second after the first value. By
    // then the header and all three values must be on disk.
    Timers.Roda(1000 - 900);
    EXPECT_EQ(NoDisco().size(), 4);
}

TEST_F(GravadorAmostrasTest, AStreamOfValuesKeepsTheDiskCurrentWithoutItsTimer) {
    auto rotacao = Parametro(QStringLiteral("rotação"), 0x82);
    // This factory gives the recorder a timer that never fires, so only Registra can write.
    auto gravador = Gravador([](int, std::function<void()>) -> std::unique_ptr<ITemporizador> {
        return std::make_unique<TTemporizadorParado>();
    });
    rotacao->SetValue(HexaDeSingle(800.0f));
    // Eleven values go in at 0, 100, ... 1000 ms, and the file then holds the header and all
    // eleven.
    for (int i = 0; i <= 10; ++i) {
        gravador->Registra(*rotacao);
        Agora += 100;
    }
    EXPECT_EQ(NoDisco().size(), 1 + 11) << "the value at the full second wrote out all before it";
}

TEST_F(GravadorAmostrasTest, ExportCopiesTheRecordingSoFarAndRecordingGoesOn) {
    auto rotacao = Parametro(QStringLiteral("rotação"), 0x82, QStringLiteral("RPM"));
    rotacao->SetValue(HexaDeSingle(800.0f));
    auto gravador = Gravador();
    gravador->Registra(*rotacao);
    const QString destino = Pasta.path() + QStringLiteral("/exportado.csv");
    // The destination starts with other bytes, so a byte-equal result shows Exportar replaced
    // them.
    GravaArquivo(destino, "antigo");

    gravador->Exportar(destino);
    const QByteArray exportado = LeBytes(destino);
    EXPECT_EQ(exportado, LeBytes(Arquivo));
    EXPECT_TRUE(exportado.endsWith("0,000;rotação;800;RPM\r\n")) << exportado.constData();

    Agora += 100;
    gravador->Registra(*rotacao);
    // Onto the recording itself: it is already there, and goes on.
    gravador->Exportar(Pasta.path() + QStringLiteral("/./amostras.csv"));
    Agora += 100;
    gravador->Registra(*rotacao);
    gravador.reset();
    // Values recorded after the export do not reach the exported copy, while the recording itself
    // ends with the header and three values.
    EXPECT_EQ(LeBytes(destino), exportado);
    EXPECT_EQ(NoDisco().size(), 4);
}

TEST_F(GravadorAmostrasTest, PlacesThatCannotBeWrittenFail) {
    auto gravador = Gravador();
    const QString semPasta = Pasta.path() + QStringLiteral("/nao/existe.csv");
    // A missing folder throws Falha and leaves no file behind.
    EXPECT_THROW(gravador->Exportar(semPasta), Falha);
    EXPECT_FALSE(QFile::exists(semPasta));
    Arquivo = semPasta;
    // Constructing a recorder on that unwritable path throws too.
    EXPECT_THROW(Gravador(), Falha);
}

} // namespace
