// The file of kept unsaved work: what it holds comes back exactly, and any
// file that is not exactly one whole, unchanged file of this version is
// refused with a reason, whatever its bytes.
#include "document/format/arena_code.h"
#include "document/kept_work.h"
#include "document/recovery_file.h"
#include "support/document_fixture.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <functional>
#include <variant>

namespace vorlath::test {
namespace {

using record_layout::RecordSize;

// Where the fields lie in a file with a path of pathBytes bytes.
constexpr std::size_t VersionAt = 8;
constexpr std::size_t RecordAt = 12;
constexpr std::size_t PathLengthAt = RecordAt + RecordSize;
constexpr std::size_t PathAt = PathLengthAt + 4;

KeptWork SampleWork(const QString& path) {
    KeptWork work;
    work.Record.SetFormatVersion(7);
    work.Record.SetTerrainStyle(5);
    work.Record.SetPillarStyle(2);
    for (int i = 0; i < CodeLength; ++i)
        work.Record.Code()[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(32 + 10 * (i % 7) + i % 5);
    for (std::size_t i = CodeLength; i < record_layout::CodeAreaSize; ++i)
        work.Record.Code()[i] = 0xEE;
    std::memcpy(work.Record.Description().data(), "\x80 caf\xE9\r\nx", 10);
    work.Record.Raw()[RecordSize - 1] = 0x5A;
    work.Status = {path, !path.isEmpty(), true};
    work.DescriptionEdited = true;
    work.KeptAtMs = 1'800'000'000'123;
    return work;
}

// The file with a change, and the CRC made right again when fixCrc is set, so
// that the check after it is reached.
QByteArray Changed(QByteArray bytes, const std::function<void(QByteArray&)>& change, bool fixCrc) {
    change(bytes);
    if (fixCrc && bytes.size() >= 4) {
        const auto size = static_cast<std::size_t>(bytes.size()) - 4;
        const std::uint32_t crc = Crc32(bytes.constData(), size);
        for (int i = 0; i < 4; ++i)
            bytes[static_cast<qsizetype>(size) + i] = static_cast<char>(crc >> (8 * i));
    }
    return bytes;
}

QString Refusal(const QByteArray& bytes) {
    const auto result = DecodeKeptWork(bytes);
    return std::holds_alternative<QString>(result) ? std::get<QString>(result) : QString();
}

TEST(RecoveryFileTest, WhatIsKeptComesBackExactly) {
    for (const QString& path : {QString(), QStringLiteral("/home/ü/arenas/a&b <i>.vrl"),
                                QStringLiteral("C:\\Users\\x\\Documents\\日本.vrl")}) {
        const KeptWork work = SampleWork(path);
        const QByteArray bytes = EncodeKeptWork(work);
        EXPECT_EQ(bytes.left(8), QByteArray("VRLKEEP\0", 8));
        EXPECT_EQ(bytes.mid(RecordAt, RecordSize),
                  QByteArray(reinterpret_cast<const char*>(work.Record.Raw().data()), RecordSize));
        const auto decoded = DecodeKeptWork(bytes);
        ASSERT_TRUE(std::holds_alternative<KeptWork>(decoded)) << Refusal(bytes).toStdString();
        EXPECT_TRUE(std::get<KeptWork>(decoded) == work);
    }
}

TEST(RecoveryFileTest, CrcIsTheCommonOne) {
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
}

TEST(RecoveryFileTest, EveryShortenedOrLengthenedFileIsRefused) {
    const QByteArray bytes = EncodeKeptWork(SampleWork(QStringLiteral("/a/b.vrl")));
    for (qsizetype size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(Refusal(bytes.left(size)).isEmpty()) << size;
    EXPECT_FALSE(Refusal(bytes + '\0').isEmpty());
}

TEST(RecoveryFileTest, EveryChangedBitIsRefused) {
    const QByteArray bytes = EncodeKeptWork(SampleWork(QStringLiteral("/a/b.vrl")));
    // One bit of each byte, a different one from byte to byte.
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        QByteArray changed = bytes;
        changed[at] = static_cast<char>(changed[at] ^ (1 << (at % 8)));
        ASSERT_FALSE(Refusal(changed).isEmpty()) << at;
    }
}

// Fields that hold what no writer gives, behind a right CRC.
TEST(RecoveryFileTest, FieldsOutOfRangeAreRefusedEvenWithARightChecksum) {
    const QByteArray good = EncodeKeptWork(SampleWork(QStringLiteral("/a/b.vrl")));
    const std::size_t tail = PathAt + 8;
    const struct {
        const char* what;
        std::function<void(QByteArray&)> change;
    } cases[] = {
        {"another magic", [](QByteArray& b) { b[0] = 'W'; }},
        {"another version", [](QByteArray& b) { b[VersionAt] = 2; }},
        {"a path longer than the file",
         [](QByteArray& b) { b[PathLengthAt] = static_cast<char>(b[PathLengthAt] + 1); }},
        {"a huge path length", [](QByteArray& b) { b[PathLengthAt + 3] = '\x7F'; }},
        {"a path that is no UTF-8", [](QByteArray& b) { b[PathAt + 1] = '\xFF'; }},
        {"a zero in the path", [](QByteArray& b) { b[PathAt + 1] = '\0'; }},
        {"unknown status bits", [](QByteArray& b) { b[tail] = static_cast<char>(b[tail] | 4); }},
        {"a path without the has-path bit",
         [](QByteArray& b) { b[tail] = static_cast<char>(b[tail] & ~1); }},
        {"an edited flag of 2", [](QByteArray& b) { b[tail + 1] = 2; }},
        {"a code character of no terrain type", [](QByteArray& b) { b[RecordAt + 12 + 5] = 'z'; }},
    };
    for (const auto& each : cases)
        EXPECT_FALSE(Refusal(Changed(good, each.change, true)).isEmpty()) << each.what;
    const QByteArray noPath = EncodeKeptWork(SampleWork(QString()));
    EXPECT_FALSE(Refusal(Changed(
                             noPath, [](QByteArray& b) { b[PathAt] = 1; }, true))
                     .isEmpty())
        << "the has-path bit without a path";
}

TEST(RecoveryFileTest, TheReasonSaysWhatIsWrong) {
    const QByteArray good = EncodeKeptWork(SampleWork(QString()));
    EXPECT_EQ(Refusal("an arena file"), QStringLiteral("it is not a file of unsaved work"));
    EXPECT_EQ(Refusal(Changed(
                  good, [](QByteArray& b) { b[VersionAt] = 9; }, true)),
              QStringLiteral("it was kept by another version of the editor"));
    EXPECT_EQ(Refusal(good.left(100)), QStringLiteral("the file is cut short"));
    EXPECT_EQ(Refusal(Changed(
                  good, [](QByteArray& b) { b[RecordAt] = 1; }, false)),
              QStringLiteral("the file is damaged"));
}

class KeptWorkTest : public DocumentFixture {};

// Work put back gives the document that was kept: the record Save would have
// written, the status, the description and whether it was edited.
TEST_F(KeptWorkTest, PutBackGivesTheKeptDocument) {
    arena.SetCell(3, 4, Revive);
    document.ChangeTerrainStyle(4);
    document.ChangeDescription(QStringLiteral("a\nb \u00E9"));
    ASSERT_TRUE(document.SaveArena(PathOf("kept.vrl")));
    arena.SetCell(10, 10, Ice);
    const KeptWork work = WorkToKeep(CopyOfWork(document, 42));
    EXPECT_TRUE(work.Record.Raw() == document.Doc().RecordToSave().Raw());

    ArenaEditor other;
    other.New();
    ASSERT_TRUE(other.Restore(work));
    EXPECT_EQ(other.Cells().Cell(10, 10), Ice);
    EXPECT_EQ(other.Cells().Cell(3, 4), Revive);
    EXPECT_EQ(other.Status(), work.Status);
    EXPECT_EQ(other.Description(), QStringLiteral("a\nb \u00E9"));
    EXPECT_TRUE(other.Doc().RecordToSave().Raw() == work.Record.Raw());
}

TEST_F(KeptWorkTest, OnlyWorkNoFileHoldsIsUnsaved) {
    EXPECT_FALSE(IsUnsavedWork(document)) << "a fresh New";
    document.ChangePillarStyle(1);
    EXPECT_TRUE(IsUnsavedWork(document)) << "a new document with a style";
    document.ChangePillarStyle(0);
    EXPECT_FALSE(IsUnsavedWork(document)) << "back to what New makes";
    arena.SetCell(0, 0, Platform);
    EXPECT_TRUE(IsUnsavedWork(document)) << "a new document with a cell";
    ASSERT_TRUE(document.SaveArena(PathOf("saved.vrl")));
    EXPECT_FALSE(IsUnsavedWork(document)) << "saved";
    arena.SetCell(0, 0, Lava);
    EXPECT_TRUE(IsUnsavedWork(document)) << "modified";
}

TEST_F(KeptWorkTest, AWriteThatCannotBeDoneGivesItsReason) {
    const QString file = PathOf("sub/deeper/kept.vrlkeep");
    EXPECT_FALSE(WriteKeptFile(file, "bytes").has_value()) << "the folders are made";
    EXPECT_EQ(ReadFile(file), QByteArray("bytes"));
    // A file where the folder should be stops any writer, also root.
    WriteFile(PathOf("blocked"), "a file");
    const auto reason = WriteKeptFile(PathOf("blocked/kept.vrlkeep"), "other");
    ASSERT_TRUE(reason.has_value());
    EXPECT_TRUE(reason->contains(QStringLiteral("blocked"))) << reason->toStdString();
}

} // namespace
} // namespace vorlath::test
