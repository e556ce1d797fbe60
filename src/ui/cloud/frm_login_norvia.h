#pragma once

#include "cloud/login/logica_login_norvia.h"
#include "common/eventos.h"
#include "ui/cloud/dialogos_norvia.h"

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace travenix {

class TChaveLiga;

// What the login form works with: the service client, the saved login, the connected device
// (read when a page is opened) and the internet check.
struct TAmbienteLoginNorvia {
    const TClass_RestLib* Rest = nullptr;
    TLoginSalvo* Salvo = nullptr;
    std::function<TEquipamentoNorvia()> Equipamento;
    std::function<bool()> Conectado;
    std::function<bool()> TemInternet;
};

// The Norvia login form over the whole of its parent: terms of use, registration and login
// pages, tab headers hidden. TLogicaLoginNorvia decides; the form shows and forwards. It frees
// itself (later) once its result or close event has fired.
class TfrmLoginNorvia : public QWidget, private TVistaComDialogos<TVistaLoginNorvia> {
    Q_OBJECT
public:
    TfrmLoginNorvia(const TAmbienteLoginNorvia& ambiente, QWidget* parent);
    ~TfrmLoginNorvia() override;

    void AbreLogin(const QString& email);
    void AbreTermoDeUso();
    void SetEventResultado(std::function<void(int)> evento) { FEventResultado = std::move(evento); }
    void SetEventClose(TNotifyEvent evento) { FEventClose = std::move(evento); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* NovaPagina(const QString& nome);
    void CriaTermo();
    void CriaCadastro();
    void CriaLogin();
    void AplicaEstilo();
    void Mostra();
    void MostraSenha();
    // Hides the form and frees it once the running call has returned.
    void Encerra();

    // TVistaLoginNorvia
    void MostraPagina(TPaginaLoginNorvia pagina) override;
    void Foco(TCampoLoginNorvia campo) override;
    void PreencheLogin(const QString& email, bool manterConectado) override;
    void LimpaCadastro() override;
    bool EquipamentoConectado() override;
    void Resultado(int codigo) override;
    void Fecha() override;

    TAmbienteLoginNorvia FAmbiente;
    TLogicaLoginNorvia FLogica;
    std::function<void(int)> FEventResultado;
    TNotifyEvent FEventClose;

    QStackedWidget* tbcLogin;
    QWidget* tbiVazio;
    QWidget* tbiTermo;
    QWidget* tbiCadastro;
    QWidget* tbiLogin;
    QLabel* imgLogo;
    QLabel* lblTermoTitulo;
    QPlainTextEdit* memTermo;
    QPushButton* btnAceitar;
    QPushButton* btnRecusar;
    QLineEdit* edtCadastroEmail;
    QLineEdit* edtConfirmaEmail;
    QLabel* lblAvisoCadastro;
    QPushButton* btnCadastrar;
    QPushButton* btnCancelarCadastro;
    QLineEdit* edtLoginEmail;
    QLineEdit* edtSenha;
    QPushButton* imgOlho;
    TChaveLiga* swtManter;
    QPushButton* btnEntrar;
    QPushButton* btnEsqueciSenha;
    QPushButton* btnCancelarLogin;
    QTimer* tmrSenha;
};

// The program's one login form, created over the parent when none is open: at its terms page
// (the registration), or at its login page with the e-mail (or none).
TfrmLoginNorvia* AbreTermoDeUsoNorvia(QWidget* parent, const TAmbienteLoginNorvia& ambiente,
                                      TNotifyEvent aoFechar);
TfrmLoginNorvia* AbreLoginNorvia(QWidget* parent, const TAmbienteLoginNorvia& ambiente,
                                 const QString& email, std::function<void(int)> aoResultado,
                                 TNotifyEvent aoFechar);

} // namespace travenix
