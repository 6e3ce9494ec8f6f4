// Parallel batch translation: one engine per thread, sentences handed out in order and collected
// in a ring of fixed size, so memory stays bounded however long the text.
#include "app/batch_translation.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>

#include "app/dictionary_lifecycle.h"
#include "app/engine.h"
#include "app/sentence_translator.h"

namespace esp {

namespace {

// What an engine reported while translating one sentence, passed on when the sentence is.
struct Report {
    bool isFailure = false;
    Message message{};
    std::u16string text;
    std::optional<long long> number;
    std::u16string title;
};

void passOn(Reporter& reporter, const std::vector<Report>& reports)
{
    for (const Report& r : reports) {
        Detail detail(r.text);
        detail.number = r.number;
        if (r.isFailure) {
            reporter.fail(r.message, detail);
        } else {
            reporter.inform(r.message, detail, r.title);
        }
    }
}

// An engine's reporter: keeps what it is told for the calling thread to pass on. A batch has
// nobody to ask, so a question is answered No.
class DeferringReporter : public Reporter {
public:
    void fail(Message message, const Detail& detail = {}) override { keep(true, message, detail, {}); }
    void inform(Message message, const Detail& detail = {}, std::u16string_view title = {}) override
    {
        keep(false, message, detail, title);
    }
    bool confirm(Message, std::u16string_view) override { return false; }

    std::vector<Report>* into = nullptr;

private:
    void keep(bool isFailure, Message message, const Detail& detail, std::u16string_view title)
    {
        if (into != nullptr) {
            into->push_back(
                {isFailure, message, std::u16string(detail.text), detail.number, std::u16string(title)});
        }
    }
};

// One sentence on its way through: extracted, translated, written.
struct Pending {
    std::u16string source;
    TranslatedSentence result;
    std::vector<Report> reports;
    std::exception_ptr failure;
    bool isDone = false;
};

}  // namespace

class BatchTranslation::Worker {
public:
    explicit Worker(Paths paths) : engine(reporter, std::move(paths)) {}

    // The sentence as the batch run takes it from the source box.
    void translate(Pending& p)
    {
        reporter.into = &p.reports;
        try {
            SentenceResult result = engine.translator().translate(p.source);
            p.result.source = std::move(p.source);
            p.result.gloss = std::move(result.gloss);
            p.result.translation = std::move(result.translation);
        } catch (...) {
            p.failure = std::current_exception();
        }
        reporter.into = nullptr;
    }

    DeferringReporter reporter;
    Engine engine;
};

namespace {

// Sentences are handed to and taken back from the engines a few at a time: one lock and one
// wake-up per sentence cost about as much as translating a short one.
constexpr long long kHandful = 16;

// The sentences between extraction and output. The calling thread fills free places and empties
// finished ones in order; the workers take the filled ones in order. A place is touched by one
// thread at a time, handed over under the lock.
class Ring {
public:
    explicit Ring(std::size_t size) : places_(size) {}

    std::size_t size() const { return places_.size(); }
    Pending& at(long long n) { return places_[static_cast<std::size_t>(n) % places_.size()]; }

    // `count` more sentences were put into the places after the last published.
    void publish(long long count)
    {
        {
            std::lock_guard lock(mutex_);
            added_ += count;
        }
        workReady_.notify_all();
    }

    // The next sentences for a worker, at most `most` of them: [first, end), or first == -1 when
    // there will be none.
    std::pair<long long, long long> claim(long long most)
    {
        std::unique_lock lock(mutex_);
        workReady_.wait(lock, [&] { return isStopping_ || claimed_ < added_ || isClosed_; });
        if (isStopping_ || claimed_ >= added_) {
            return {-1, -1};
        }
        const long long first = claimed_;
        claimed_ = std::min(added_, claimed_ + most);
        return {first, claimed_};
    }

    void finish(long long first, long long end)
    {
        {
            std::lock_guard lock(mutex_);
            for (long long n = first; n < end; ++n) {
                at(n).isDone = true;
            }
        }
        done_.notify_all();
    }

    // Waits until sentence n is translated.
    void waitFor(long long n)
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return at(n).isDone; });
    }

    bool isDone(long long n)
    {
        std::lock_guard lock(mutex_);
        return at(n).isDone;
    }

    // No more sentences will come; the workers finish those given.
    void close()
    {
        {
            std::lock_guard lock(mutex_);
            isClosed_ = true;
        }
        workReady_.notify_all();
    }

    // The workers stop after the sentence in hand.
    void stop()
    {
        {
            std::lock_guard lock(mutex_);
            isStopping_ = true;
        }
        workReady_.notify_all();
    }

private:
    std::vector<Pending> places_;
    std::mutex mutex_;
    std::condition_variable workReady_;
    std::condition_variable done_;
    long long added_ = 0;
    long long claimed_ = 0;
    bool isClosed_ = false;
    bool isStopping_ = false;
};

// The worker threads, stopped and joined on every way out, an exception included.
class Crew {
public:
    Crew(Ring& ring, std::vector<std::unique_ptr<BatchTranslation::Worker>>& workers) : ring_(ring)
    {
        for (auto& worker : workers) {
            threads_.emplace_back([&ring, w = worker.get()] {
                for (auto [first, end] = ring.claim(kHandful); first >= 0;
                     std::tie(first, end) = ring.claim(kHandful)) {
                    for (long long n = first; n < end; ++n) {
                        w->translate(ring.at(n));
                    }
                    ring.finish(first, end);
                }
            });
        }
    }
    ~Crew()
    {
        ring_.stop();
        for (std::thread& t : threads_) {
            t.join();
        }
    }
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

private:
    Ring& ring_;
    std::vector<std::thread> threads_;
};

}  // namespace

int defaultEngineCount()
{
    const unsigned cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(std::min<unsigned>(cores, BatchTranslation::kMaxEngines));
}

BatchTranslation::BatchTranslation(Reporter& reporter, Paths paths, int engines)
    : reporter_(reporter), paths_(std::move(paths)), engineCount_(std::clamp(engines, 1, kMaxEngines))
{
}

BatchTranslation::~BatchTranslation()
{
    for (auto& worker : workers_) {
        releaseDictionary(worker->engine);
    }
}

int BatchTranslation::open()
{
    while (static_cast<int>(workers_.size()) < engineCount_) {
        auto worker = std::make_unique<Worker>(paths_);
        std::vector<Report> reports;
        worker->reporter.into = &reports;
        const int result = ensureDictionaryOpen(worker->engine);
        worker->reporter.into = nullptr;
        passOn(reporter_, reports);
        if (result != 0) {
            return -1;
        }
        workers_.push_back(std::move(worker));
    }
    return 0;
}

void BatchTranslation::translate(const SentenceSource& next, const SentenceSink& sink)
{
    std::u16string sentence;
    if (workers_.empty() || !next(sentence)) {
        return;
    }

    // Enough sentences ahead that no engine waits for another's long sentence.
    Ring ring(64 * workers_.size());
    long long written = 0;
    // Writes the finished sentences at the head, in order; with `wait`, until sentence `upTo`.
    const auto writeOut = [&](long long upTo, bool wait) {
        while (written < upTo) {
            if (wait) {
                ring.waitFor(written);
            } else if (!ring.isDone(written)) {
                return;
            }
            Pending& p = ring.at(written);
            if (p.failure) {
                std::rethrow_exception(p.failure);
            }
            passOn(reporter_, p.reports);
            sink(p.result);
            p = Pending{};
            ++written;
        }
    };

    Crew crew(ring, workers_);
    long long added = 0;
    long long published = 0;
    const auto publish = [&] {
        if (added > published) {
            ring.publish(added - published);
            published = added;
        }
    };
    do {
        if (added - written == static_cast<long long>(ring.size())) {
            publish();
            writeOut(written + 1, true);
        }
        ring.at(added).source = std::move(sentence);
        ++added;
        if (added - published >= kHandful) {
            publish();
            writeOut(added, false);
        }
    } while (next(sentence));
    publish();
    ring.close();
    writeOut(added, true);
}

}  // namespace esp
