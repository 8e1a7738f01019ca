// The fuzz target's corpus, run through the same check as part of the ordinary suite: pasted
// and typed texts that once were or could be trouble for the field commit.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "state/NumberFormat.h"
#include "tests/fuzz/FieldCommitCheck.h"

namespace {

class FieldCommitCorpus : public ::testing::TestWithParam<QChar> {
 protected:
  void SetUp() override { SetDecimalSeparator(GetParam()); }
  void TearDown() override { SetDecimalSeparator(QChar()); }
};

TEST_P(FieldCommitCorpus, EveryInputStoresWithinLimitsOrFailsCleanly) {
  const QDir corpus(QStringLiteral(LAB_FUZZ_CORPUS_DIR));
  const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
  ASSERT_GE(names.size(), 20) << "corpus missing at " << LAB_FUZZ_CORPUS_DIR;
  for (const QString& name : names) {
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(CheckFieldCommits(QString::fromUtf8(bytes)), "") << name.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Separators, FieldCommitCorpus, ::testing::Values(QChar(','), QChar('.')),
                         [](const auto& info) {
                           return info.param == QChar(',') ? std::string("Comma")
                                                           : std::string("FullStop");
                         });

}  // namespace
