#pragma once

// The selection screen on a copy of the generated demo catalogue, in a host window that also
// carries the dialogs, against the device simulator program on a pty (or only on its
// simulated Bluetooth radio), with its control socket. Shared by the screens' road test and
// the program that takes their pictures.
#include "context/program_context.h"
#include "database/banco_programa.h"
#include "gerador_demo.h"
#include "i18n/dicionario.h"
#include "processo_tarvik_sim.h"
#include "selection/selecao_atual.h"
#include "settings/conf_locais.h"
#include "settings/json_ini.h"
#include "support/dialogo_mensagem.h"
#include "support/espera_eventos.h"
#include "trace/debug.h"
#include "ui/images/dm_images.h"
#include "ui/selection/frm_selecao.h"
#include "ui/toolkit/controller_mensagens.h"
#include "ui/toolkit/frm_mensagem.h"
#include "ui/toolkit/frm_mensagem_status.h"
#include "ui/toolkit/frm_status.h"
#include "ui/toolkit/overlay.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <memory>
#include <stdexcept>

namespace travenix::teste {

class TAmbienteDiagnosticoPty {
public:
    // Generates the scale-1 demo under pasta + "/base" (seconds: do it once per run).
    static void GeraDemoEm(const QString& pasta) {
        GeraDemo(pasta + QStringLiteral("/base"), QStringLiteral(TRAVENIX_DEMO_TEXTOS), 1);
    }

    // The program set up on a copy of the demo generated in pastaDemo.
    explicit TAmbienteDiagnosticoPty(const QString& pastaDemo) {
        Base = FTemp.path() + QStringLiteral("/base/");
        CopiaPasta(pastaDemo + QStringLiteral("/base/"), Base);
        QFile::copy(QStringLiteral(TRAVENIX_SOURCE_DIR "/data/i18n/dic_travenix_msgs.ini"),
                    Base + QStringLiteral("dic_travenix_msgs.ini"));
        qputenv("TRAVENIX_BASE_DIR", Base.toUtf8());
        Contexto() = TContextoPrograma{};
        CalculaPastasPrincipais(Contexto());
        CalculaPastasComplementares(Contexto());
        QDir().mkpath(Contexto().PastaLogs);
        // The trace shows what happened when a step does not come.
        Contexto().DebugAtivo = true;
        TDicionario::Inicializa(Base + QStringLiteral("dic_travenix_msgs.ini"),
                                QStringLiteral("PT"));
        DefineConfLocais(std::make_unique<TClass_JsonIni>());
        CriaDmTravenix();
        QString mensagem;
        if (!AbreBancoDados(Contexto().PastaDados, mensagem))
            throw std::runtime_error(mensagem.toStdString());
        CriaDmImages();
        SelecaoAtual() = TSelecaoAtual{};
    }
    ~TAmbienteDiagnosticoPty() {
        ControllerHideMensagens();
        Janela.reset();
        Sim.Para();
        LiberaDmImages();
        LiberaDmTravenix();
        DebugPrograma().LiberaObjetoDebug();
        DefineConfLocais(nullptr);
        TDicionario::Finaliza();
        Contexto() = TContextoPrograma{};
        for (const char* nome : {"TRAVENIX_BASE_DIR", "TRAVENIX_EXTRA_PORTS",
                                 "TRAVENIX_BLUETOOTH_SIM_SOCKET", "TRAVENIX_BLUETOOTH"})
            qunsetenv(nome);
    }
    TAmbienteDiagnosticoPty(const TAmbienteDiagnosticoPty&) = delete;
    TAmbienteDiagnosticoPty& operator=(const TAmbienteDiagnosticoPty&) = delete;

    // The device on a pty (listed after the system's ports) or, with bluetooth, only on the
    // simulated radio's socket. False when the simulator did not start.
    bool IniciaSimulador(bool bluetooth = false, const QStringList& extras = {}) {
        const QString pasta = FTemp.path() + QStringLiteral("/sim");
        QDir().mkpath(pasta + QStringLiteral("/storage"));
        const QString socketBT = pasta + QStringLiteral("/bt.sock");
        const QString link =
            Sim.Inicia(pasta + QStringLiteral("/tarvik0"),
                       QStringList{"--armazenamento", pasta + "/storage", "--socket-bt", socketBT,
                                   "--controle", pasta + QStringLiteral("/controle.sock")} +
                           extras);
        qputenv("TRAVENIX_EXTRA_PORTS", bluetooth ? QByteArray() : link.toUtf8());
        qputenv("TRAVENIX_BLUETOOTH_SIM_SOCKET", socketBT.toUtf8());
        qputenv("TRAVENIX_BLUETOOTH", "sim");
        return !link.isEmpty();
    }

    bool AbreTela(int largura = 600, int altura = 900) {
        Janela = std::make_unique<QWidget>();
        Janela->resize(largura, altura);
        auto* layout = new QVBoxLayout(Janela.get());
        layout->setContentsMargins(0, 0, 0, 0);
        Frm = new TfrmSelecao(Janela.get());
        layout->addWidget(Frm);
        Janela->show();
        DefineHospedeOverlays(Janela.get());
        Frm->ShowModalidades();
        return QTest::qWaitForWindowExposed(Janela.get());
    }

    static void Clica(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // A real click on the first entry whose text holds the given text or whose tag starts
    // with it; the error names the entries there are.
    std::optional<QString> ClicaEntrada(const QString& lista, const QString& chave) {
        auto* widget = Frm->findChild<QListWidget*>(lista);
        if (!widget)
            return QStringLiteral("sem a lista ") + lista;
        QStringList textos;
        for (int i = 0; i < widget->count(); ++i) {
            QListWidgetItem* item = widget->item(i);
            if (item->text().contains(chave) ||
                item->data(Qt::UserRole).toString().startsWith(chave)) {
                widget->scrollToItem(item);
                QTest::mouseClick(widget->viewport(), Qt::LeftButton, {},
                                  widget->visualItemRect(item).center());
                return std::nullopt;
            }
            textos << item->text();
        }
        return QStringLiteral("sem %1 em %2: %3").arg(chave, lista, textos.join(" | "));
    }
    // Light vehicles, FIAT PALIO, then the model, category and system given.
    std::optional<QString> AteSistema(const QString& categoria, const QString& sistema,
                                      const QString& modelo = QStringLiteral("1.0 FIRE")) {
        const QList<QPair<QString, QString>> passos = {
            {QStringLiteral("lstModalidades"), QStringLiteral("icon_auto")},
            {QStringLiteral("lstMontadoras"), QStringLiteral("FIAT")},
            {QStringLiteral("lstGrupos"), QStringLiteral("PALIO")},
            {QStringLiteral("lstModelos"), modelo},
            {QStringLiteral("lstCategorias"), categoria},
            {QStringLiteral("lstSistemas"), sistema}};
        for (const auto& [lista, chave] : passos)
            if (auto erro = ClicaEntrada(lista, chave))
                return erro;
        return std::nullopt;
    }

    // "Executar Diagnóstico" on the system chosen, each question answered with its first
    // button, up to the vehicle link's notice; false when it did not come.
    bool AteComunicar() {
        Clica(Frm->findChild<QPushButton*>(QStringLiteral("btnExecutarDiagnostico")));
        return EsperaAte(
            [] {
                if (ControllerMensagemVisivel() && Mensagem().contains(u'?'))
                    Responde("retBtn01");
                return Informacao() == Traduz(QStringLiteral("ProtocoloAtivo"));
            },
            20000);
    }

    static QString Informacao() {
        return FormMensagemStatus().Visivel()
                   ? FormMensagemStatus().findChild<QLabel*>(QStringLiteral("lblMensagem"))->text()
                   : QString();
    }
    static QString Status() {
        return FormStatus().Visivel()
                   ? FormStatus().findChild<QLabel*>(QStringLiteral("lblStatus"))->text()
                   : QString();
    }
    // What is on screen and the last lines of the trace, for a failure message.
    static QString Tela() {
        const QStringList linhas = DebugPrograma().LinhasEmMemoria();
        return QStringLiteral("mensagem [%1] status [%2] informação [%3]\n%4")
            .arg(Mensagem(), Status(), Informacao(), linhas.mid(linhas.size() - 60).join(u'\n'));
    }
    static bool Ve(const QString& texto, int ms = 20000) {
        return EsperaAte([&] { return Mensagem().contains(texto); }, ms);
    }
    QWidget* Hub() const { return Frm->findChild<QWidget*>(QStringLiteral("frmDiagnostico")); }
    QString Aba() const { return Frm->TabAtual()->objectName(); }

    QTemporaryDir FTemp;
    QString Base;
    TProcessoTarvikSim Sim{QStringLiteral(TARVIK_SIM_EXE)};
    std::unique_ptr<QWidget> Janela;
    TfrmSelecao* Frm = nullptr;

private:
    static void CopiaPasta(const QString& de, const QString& para) {
        QDir().mkpath(para);
        for (const QFileInfo& item :
             QDir(de).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (item.isDir())
                CopiaPasta(item.filePath() + u'/', para + item.fileName() + u'/');
            else
                QFile::copy(item.filePath(), para + item.fileName());
        }
    }
};

} // namespace travenix::teste
