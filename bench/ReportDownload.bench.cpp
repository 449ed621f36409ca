// A 200 MB report downloaded from the fake back end on loopback by the report service, which
// writes it to its file as it arrives, beside the same bytes fetched with bare libcurl into a file
// and, as the download was before, read whole into memory and then written. Each iteration times
// the three one after the other on the same server; the counters give the service's time over
// bare libcurl's (ratio) and each way's peak memory growth (the process's peak resident size
// reset before each way, in MB). The fake back end runs in a child process, so its own copy of
// the report is not counted.

#include "App.Base.ServiceReport.h"
#include "App.Lib.Service.Connection.h"
#include "FakeBackend.h"
#include "RestRequest.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::size_t ReportBytes = 200u * 1024u * 1024u;

class TCarneServiceReport final : public TBaseServiceReport
{
public:
    TCarneServiceReport()
        : TBaseServiceReport(QStringLiteral("TCobrancaServiceReport"))
    { }
};

// The fake back end, started in a child before the parent starts any thread; it ends when the
// parent closes its end of the pipe.
struct Server
{
    unsigned short port = 0;
    int keepAlive = -1;
    pid_t child = -1;
};

Server &server()
{
    static Server instance;
    return instance;
}

void startServer()
{
    int portPipe[2];
    int alivePipe[2];
    if (pipe(portPipe) != 0 || pipe(alivePipe) != 0)
        std::abort();
    const pid_t child = fork();
    if (child == 0) {
        close(portPipe[0]);
        close(alivePipe[1]);
        {
            FakeBackend backend;
            backend.on("GET", "/acesso", FakeReply::json(R"({"id":7})"));
            FakeReply report;
            report.body.assign(ReportBytes, 'x');
            report.contentType = "application/pdf";
            backend.on("GET", "/report/cobranca/carne", report);
            const unsigned short port = backend.port();
            if (write(portPipe[1], &port, sizeof port) != sizeof port)
                _exit(1);
            char byte;
            while (read(alivePipe[0], &byte, 1) > 0) { }
        }
        _exit(0);
    }
    close(portPipe[1]);
    close(alivePipe[0]);
    if (read(portPipe[0], &server().port, sizeof server().port) != sizeof server().port)
        std::abort();
    close(portPipe[0]);
    server().keepAlive = alivePipe[1];
    server().child = child;
}

void stopServer()
{
    close(server().keepAlive);
    waitpid(server().child, nullptr, 0);
}

// One configured connection for the whole run.
struct Environment
{
    QTemporaryDir folder;
    std::string token;
    std::string url;

    Environment()
    {
        TRestRequest::GlobalInit();
        const std::string port = std::to_string(server().port);
        std::string ini;
        for (const char *section : { "API-AUTH", "WEBSERVICE" })
            ini += std::string("[") + section + "]\nHost=http://127.0.0.1\nPort=" + port
                + "\nBase_URI=/\n\n";
        ini += "[API-REPORT]\nHost=http://127.0.0.1\nPort=" + port + "\nBase_URI=/report\n";
        std::ofstream(folder.filePath(QStringLiteral("zunta_conf.ini")).toStdString()) << ini;
        qputenv("ZUNTA_HOME", folder.path().toUtf8());
        TServiceConnection::ResetInstance();
        TServiceConnection::GetInstance().Logar(QStringLiteral("demo"), QStringLiteral("x"));
        TRestRequest request;
        TServiceConnection::GetInstance().SetInfoRequestReport(request);
        for (const auto &[name, value] : request.Headers())
            if (name == u"Authorization")
                token = (name + QStringLiteral(": ") + value).toStdString();
        url = "http://127.0.0.1:" + port + "/report/cobranca/carne";
    }
};

Environment &environment()
{
    static Environment instance;
    return instance;
}

long statusKb(const char *AField)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string field = std::string(AField) + ":";
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    return 0;
}

// Runs the step and gives its seconds and the growth of the peak resident size over the resident
// size before it, in MB.
template<class TStep>
std::pair<double, double> measure(TStep AStep)
{
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = statusKb("VmRSS");
    const auto start = std::chrono::steady_clock::now();
    AStep();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return { seconds.count(), double(statusKb("VmHWM") - before) / 1024.0 };
}

size_t writeToFile(char *data, size_t size, size_t count, void *user)
{
    return std::fwrite(data, size, count, static_cast<std::FILE *>(user)) * size;
}

void bareCurl(const std::string &APath)
{
    const Environment &env = environment();
    CURL *curl = curl_easy_init();
    std::FILE *file = std::fopen(APath.c_str(), "wb");
    curl_slist *headers = curl_slist_append(nullptr, env.token.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, env.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file);
    if (curl_easy_perform(curl) != CURLE_OK)
        std::abort();
    std::fclose(file);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
}

// The download as it was: the whole reply in memory, then written.
void inMemory(const std::string &APath)
{
    TRestRequest request;
    TServiceConnection::GetInstance().SetInfoRequestReport(request);
    request.SetResource(QStringLiteral("/cobranca/carne"));
    const auto response = request.Get();
    QFile file(QString::fromStdString(APath));
    if (!file.open(QIODevice::WriteOnly) || file.write(response->RawBytes) != qint64(ReportBytes))
        std::abort();
}

void BM_ReportDownload(benchmark::State &state)
{
    const Environment &env = environment();
    const std::string curlFile = env.folder.filePath(QStringLiteral("curl.pdf")).toStdString();
    const std::string memoryFile = env.folder.filePath(QStringLiteral("memory.pdf")).toStdString();
    double service = 0, curl = 0, memory = 0, serviceGrowth = 0, memoryGrowth = 0;
    for (auto _ : state) {
        {
            TCarneServiceReport report;
            const auto [seconds, growth]
                = measure([&report] { report.ChangeReport(QStringLiteral("carne"), nullptr); });
            if (QFile(report.FilePath()).size() != qint64(ReportBytes))
                state.SkipWithError("the report file is incomplete");
            service += seconds;
            serviceGrowth = std::max(serviceGrowth, growth);
        }
        curl += measure([&curlFile] { bareCurl(curlFile); }).first;
        const auto [seconds, growth] = measure([&memoryFile] { inMemory(memoryFile); });
        memory += seconds;
        memoryGrowth = std::max(memoryGrowth, growth);
    }
    state.counters["service_s"] = service / double(state.iterations());
    state.counters["curl_s"] = curl / double(state.iterations());
    state.counters["in_memory_s"] = memory / double(state.iterations());
    state.counters["ratio"] = service / curl;
    state.counters["service_peak_MB"] = serviceGrowth;
    state.counters["in_memory_peak_MB"] = memoryGrowth;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(ReportBytes));
}
BENCHMARK(BM_ReportDownload)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    startServer();
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stopServer();
    return 0;
}
