#pragma once

#include "ZorvikCore/Contacts/ContactScan.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The rows point into a scan and keep it alive, so that thousands are made without copying a card.
using SharedScan = std::shared_ptr<const ContactScan>;

/// A ContactCard as views see it.
struct ShownCard {
    Q_GADGET
    QML_VALUE_TYPE(shownCard)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString badge MEMBER badge)
    Q_PROPERTY(QString details MEMBER details)
    Q_PROPERTY(bool hasPhoto MEMBER hasPhoto)

public:
    [[nodiscard]] static ShownCard of(const ContactCard &card, const ContactScan &scan);

    QString name;
    QString badge;
    QString details;
    bool hasPhoto = false;

    bool operator==(const ShownCard &) const = default;
};

struct DuplicatesEntry {
    Q_GADGET
    Q_PROPERTY(QString groupID MEMBER id)
    Q_PROPERTY(QString name READ name)
    Q_PROPERTY(QString reasons READ reasons)
    Q_PROPERTY(bool isCertain READ isCertain)
    Q_PROPERTY(QVariantList cards READ cards)
    Q_PROPERTY(bool hasReadOnlyCard READ hasReadOnlyCard)
    Q_PROPERTY(bool canMerge READ canMerge)

public:
    QString id;
    SharedScan scan;
    const DuplicateContacts *group = nullptr;

    [[nodiscard]] QString name() const { return group->cards.front().displayName(); }
    [[nodiscard]] QString reasons() const { return group->reasons.join(", "); }
    [[nodiscard]] bool isCertain() const { return group->isCertain; }
    [[nodiscard]] QVariantList cards() const;
    [[nodiscard]] bool hasReadOnlyCard() const { return editableCards().size() < group->cards.size(); }
    [[nodiscard]] bool canMerge() const { return editableCards().size() >= 2; }
    [[nodiscard]] std::vector<ContactCard> editableCards() const;

    [[nodiscard]] QString key() const { return id; }
    bool operator==(const DuplicatesEntry &) const = default;
};

struct JunkEntry {
    Q_GADGET
    Q_PROPERTY(QString cardID READ key)
    Q_PROPERTY(ShownCard card READ card)
    Q_PROPERTY(QString reason READ reason)
    Q_PROPERTY(int safety READ safety)
    Q_PROPERTY(bool isReadOnly READ isReadOnly)
    Q_PROPERTY(bool isMarked MEMBER isMarked)

public:
    SharedScan scan;
    const JunkContact *junk = nullptr;
    bool isMarked = false;

    [[nodiscard]] ShownCard card() const { return ShownCard::of(junk->card, *scan); }
    [[nodiscard]] QString reason() const { return junk->reason; }
    [[nodiscard]] int safety() const;
    [[nodiscard]] bool isReadOnly() const { return scan->isReadOnly(junk->card); }

    [[nodiscard]] QString key() const { return junk->card.id; }
    bool operator==(const JunkEntry &) const = default;
};
