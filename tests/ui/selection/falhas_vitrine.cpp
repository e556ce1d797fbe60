// Not a test: pictures of the hub's faults tab on the demo catalogue against the device
// simulator, for a person to look at: the list with many faults, the countdown while the
// device keeps silent, the list after the erase and requested again, the report (its PDF kept
// beside the pictures) and a vehicle without faults.
// Usage (under Xvfb): falhas_vitrine OUT_DIR WIDTH HEIGHT
#include "ambiente_diagnostico_pty.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <cstdio>

using namespace travenix;
using namespace travenix::teste;

namespace {

using A = TAmbienteDiagnosticoPty;

void Foto(QWidget& janela, const QString& arquivo) {
    ProcessaEventos(300);
    janela.grab().save(arquivo);
}

bool Falhou(const QString& passo) {
    std::fprintf(stderr, "%s\n%s\n", qPrintable(passo), qPrintable(A::Tela()));
    return true;
}

// FIAT PALIO 1.0 FIRE's system up to the vehicle link, questions answered with their first
// button; false when it did not come.
bool AteOHub(A& ambiente, int largura, int altura, const QString& categoria,
             const QString& sistema) {
    if (!ambiente.IniciaSimulador() || !ambiente.AbreTela(largura, altura))
        return !Falhou(QStringLiteral("início"));
    CalculaEscala(Contexto(), largura, altura);
    if (auto erro = ambiente.AteSistema(categoria, sistema))
        return !Falhou(*erro);
    // The link's notice goes away by itself.
    return ambiente.AteComunicar() ? EsperaAte([] { return A::Informacao().isEmpty(); }, 10000)
                                   : !Falhou(QStringLiteral("comunicação"));
}

QListWidget* Lista(A& ambiente) {
    return ambiente.Hub()->findChild<QListWidget*>(QStringLiteral("ltvFalhas"));
}

void Clica(A& ambiente, const char* botao) {
    A::Clica(ambiente.Hub()->findChild<QPushButton*>(QString::fromLatin1(botao)));
}

bool Solicita(A& ambiente) {
    Clica(ambiente, "retSolicitaFalhas");
    return EsperaAte([&] { return Lista(ambiente)->count() > 0 && A::Status().isEmpty(); }, 10000);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString pasta = QString::fromLocal8Bit(argv[1]);
    const int largura = atoi(argv[2]);
    const int altura = atoi(argv[3]);
    const QString tamanho = QStringLiteral("%1x%2").arg(largura).arg(altura);
    const auto arquivo = [&](const char* nome) {
        return pasta + QStringLiteral("/falhas_") + QString::fromLatin1(nome) + u'_' + tamanho +
               QStringLiteral(".png");
    };
    QTemporaryDir demo;
    A::GeraDemoEm(demo.path());

    {
        // Nine faults of every frame kind.
        A ambiente(demo.path());
        if (!AteOHub(ambiente, largura, altura, QStringLiteral("INJEÇÃO ELETRÔNICA"),
                     QStringLiteral("SIEMENS SIM32")))
            return 1;
        // The device ignores the request: the wait counts down.
        ambiente.Sim.Comando(QStringLiteral("sem-resposta 13"));
        Clica(ambiente, "retSolicitaFalhas");
        ProcessaEventos(2500);
        Foto(*ambiente.Janela, arquivo("aguardando"));
        ambiente.Sim.Comando(QStringLiteral("sem-resposta"));
        if (!Solicita(ambiente))
            return Falhou(QStringLiteral("lista de falhas"));
        Foto(*ambiente.Janela, arquivo("lista"));
        Clica(ambiente, "retApagaFalhas");
        if (!EsperaAte(
                [&] {
                    return Lista(ambiente)->count() == 1 && A::Mensagem().isEmpty() &&
                           Lista(ambiente)->item(0)->data(Qt::UserRole + 1).toString().isEmpty();
                },
                10000))
            return Falhou(QStringLiteral("apagar"));
        Foto(*ambiente.Janela, arquivo("apagadas"));
        // Requested again: what is still there, what is new, what is gone.
        if (!Solicita(ambiente))
            return Falhou(QStringLiteral("depois de apagar"));
        Foto(*ambiente.Janela, arquivo("depois"));
        // The report, kept beside the pictures (no viewer here: the message names the file).
        Clica(ambiente, "retRelatorioFalhas");
        if (!EsperaAte([] { return !A::Mensagem().isEmpty(); }, 10000))
            return Falhou(QStringLiteral("relatório"));
        Foto(*ambiente.Janela, arquivo("relatorio"));
        const QStringList pdfs =
            QDir(Contexto().PastaDados + QStringLiteral("relatorios")).entryList({"*.pdf"});
        if (pdfs.size() != 1)
            return Falhou(QStringLiteral("relatório gravado"));
        const QString destino =
            pasta + QStringLiteral("/falhas_relatorio_") + tamanho + QStringLiteral(".pdf");
        QFile::remove(destino);
        QFile::copy(Contexto().PastaDados + QStringLiteral("relatorios/") + pdfs[0], destino);
    }
    {
        A ambiente(demo.path());
        if (!AteOHub(ambiente, largura, altura, QStringLiteral("AC/AQUECIMENTO"),
                     QStringLiteral("AR CONDICIONADO DIGITAL")))
            return 1;
        if (!Solicita(ambiente))
            return Falhou(QStringLiteral("nenhuma falha"));
        Foto(*ambiente.Janela, arquivo("nenhuma"));
    }
    return 0;
}
