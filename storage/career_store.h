#pragma once
// The career's progress kept in career.json in the data folder, under the
// kept files' rules (kept_store.h): every medal is written at once, merged
// into the file as read again (the better medal of a sea wins). Problems
// are told as the records' notices, in the career's words.
#include "storage/career_file.h"
#include "storage/kept_store.h"

class CareerStore : public KeptStore<CareerMedals, CareerMedals> {
public:
    explicit CareerStore(const QString &folder);

    // Keeps the medal won on the sea (the better one, if it holds one) and writes at once; true when saved.
    bool win(const QString &seaKey, Medal medal);

    Medal medalOn(const QString &seaKey) const;
    const CareerMedals &medals() const { return view_; }

private:
    KeptRead<CareerMedals> readFile(const QString &path) const override;
    CareerMedals withChanges(CareerMedals medals) const override;
    QByteArray bytesOf(CareerMedals &merged) const override;
};
