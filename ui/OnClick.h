#pragma once

#include <QAbstractButton>
#include <QObject>

#include "Failure.h"

namespace havlo {

// Connects a click handler so that no failure escapes into the event loop.
template <class Receiver> void OnClick(QAbstractButton& button, Receiver* receiver, void (Receiver::*handler)())
{
    QObject::connect(&button, &QAbstractButton::clicked, receiver,
                     [receiver, handler] { RunHandler([&] { (receiver->*handler)(); }); });
}

} // namespace havlo
