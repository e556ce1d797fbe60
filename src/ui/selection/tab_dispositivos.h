#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace travenix {

// The selection screen's list of Bluetooth devices found (tbiDispositivos): a caption, one
// entry per device and a reload button. Clicks are forwarded by the entry's index.
class TTabDispositivos : public QWidget {
    Q_OBJECT
public:
    explicit TTabDispositivos(QWidget* parent);

    void SetEvent_Clique(std::function<void(int)> evento) { FEvent_Clique = std::move(evento); }
    void SetEvent_Recarrega(std::function<void()> evento) { FEvent_Recarrega = std::move(evento); }

    void Mostra(const QString& titulo, const QStringList& itens);
    void Limpa();

private:
    QLabel* lblDispositivos;
    QListWidget* lstDispositivos;
    QPushButton* btnRecarregar;
    std::function<void(int)> FEvent_Clique;
    std::function<void()> FEvent_Recarrega;
};

} // namespace travenix
