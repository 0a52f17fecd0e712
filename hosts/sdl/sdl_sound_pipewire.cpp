// The speaker's stream on a PipeWire server, spoken to natively: where the
// session's sound is PipeWire's (reached through its pulse server or its
// own), the stream stays open while the game waits for a click, made
// inactive, so that neither the game nor the server does anything for it,
// and a press reaches the speaker without the 10-20 ms a new stream's set-up
// and link would cost. libpipewire is loaded when first needed, so the game
// also runs where it is not installed.
#include "hosts/sdl/sdl_host.h"

#if KALUNDO_PIPEWIRE
#include <dlfcn.h>
#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>
#include <atomic>
#include <cstring>

// How long opening waits for the server's answers and for the stream to be
// linked to a sink (ns).
static const int64_t OpenWaitNs = 1000000000;

// The library's calls the speaker uses, looked up once.
static struct {
    bool Tried, Loaded;
    decltype(&pw_init) Init;
    decltype(&pw_thread_loop_new) LoopNew;
    decltype(&pw_thread_loop_destroy) LoopDestroy;
    decltype(&pw_thread_loop_start) LoopStart;
    decltype(&pw_thread_loop_stop) LoopStop;
    decltype(&pw_thread_loop_lock) Lock;
    decltype(&pw_thread_loop_unlock) Unlock;
    decltype(&pw_thread_loop_signal) Signal;
    decltype(&pw_thread_loop_get_time) GetTime;
    decltype(&pw_thread_loop_timed_wait_full) TimedWait;
    decltype(&pw_thread_loop_get_loop) GetLoop;
    decltype(&pw_context_new) ContextNew;
    decltype(&pw_context_destroy) ContextDestroy;
    decltype(&pw_context_connect) Connect;
    decltype(&pw_core_disconnect) Disconnect;
    decltype(&pw_proxy_destroy) ProxyDestroy;
    decltype(&pw_properties_new) PropertiesNew;
    decltype(&pw_stream_new) StreamNew;
    decltype(&pw_stream_destroy) StreamDestroy;
    decltype(&pw_stream_add_listener) StreamListen;
    decltype(&pw_stream_connect) StreamConnect;
    decltype(&pw_stream_dequeue_buffer) Dequeue;
    decltype(&pw_stream_queue_buffer) Queue;
    decltype(&pw_stream_set_active) SetActive;
} Pw;

template <typename Call>
static bool Find(void *library, const char *name, Call *call)
{
    *call = reinterpret_cast<Call>(dlsym(library, name));
    return *call != nullptr;
}

static bool LoadPipeWire()
{
    if (Pw.Tried) return Pw.Loaded;
    Pw.Tried = true;
    void *library = dlopen("libpipewire-0.3.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!library) return false;
    Pw.Loaded = Find(library, "pw_init", &Pw.Init) && Find(library, "pw_thread_loop_new", &Pw.LoopNew) &&
                Find(library, "pw_thread_loop_destroy", &Pw.LoopDestroy) &&
                Find(library, "pw_thread_loop_start", &Pw.LoopStart) &&
                Find(library, "pw_thread_loop_stop", &Pw.LoopStop) && Find(library, "pw_thread_loop_lock", &Pw.Lock) &&
                Find(library, "pw_thread_loop_unlock", &Pw.Unlock) &&
                Find(library, "pw_thread_loop_signal", &Pw.Signal) &&
                Find(library, "pw_thread_loop_get_time", &Pw.GetTime) &&
                Find(library, "pw_thread_loop_timed_wait_full", &Pw.TimedWait) &&
                Find(library, "pw_thread_loop_get_loop", &Pw.GetLoop) &&
                Find(library, "pw_context_new", &Pw.ContextNew) &&
                Find(library, "pw_context_destroy", &Pw.ContextDestroy) &&
                Find(library, "pw_context_connect", &Pw.Connect) &&
                Find(library, "pw_core_disconnect", &Pw.Disconnect) &&
                Find(library, "pw_proxy_destroy", &Pw.ProxyDestroy) &&
                Find(library, "pw_properties_new", &Pw.PropertiesNew) && Find(library, "pw_stream_new", &Pw.StreamNew) &&
                Find(library, "pw_stream_destroy", &Pw.StreamDestroy) &&
                Find(library, "pw_stream_add_listener", &Pw.StreamListen) &&
                Find(library, "pw_stream_connect", &Pw.StreamConnect) &&
                Find(library, "pw_stream_dequeue_buffer", &Pw.Dequeue) &&
                Find(library, "pw_stream_queue_buffer", &Pw.Queue) &&
                Find(library, "pw_stream_set_active", &Pw.SetActive);
    if (Pw.Loaded) Pw.Init(nullptr, nullptr);
    return Pw.Loaded;
}

// The open stream and what the loop thread has learnt about it.
static pw_thread_loop *Loop;
static pw_context *Context;
static pw_core *Core;
static pw_registry *Registry;
static pw_stream *Stream;
static spa_hook CoreHook, RegistryHook, StreamHook;
static SDL_AudioCallback Render;
static int Chunk;              // samples a buffer when the server asks for none in particular
static int SyncSeq;            // the sequence number of the server's answer awaited
static bool Synced;            // it came
static bool SinkSeen;          // the server has an audio sink: it is the session's sound server
static bool StreamReady;       // the stream is linked, its format settled
static std::atomic<bool> Lost; // the server went away, or the stream failed

static void OnCoreDone(void *, uint32_t id, int seq)
{
    if (id == PW_ID_CORE && seq == SyncSeq) {
        Synced = true;
        Pw.Signal(Loop, false);
    }
}


static void OnGlobal(void *, uint32_t, uint32_t, const char *type, uint32_t, const spa_dict *props)
{
    if (std::strcmp(type, PW_TYPE_INTERFACE_Node) != 0 || !props) return;
    const char *kind = spa_dict_lookup(props, PW_KEY_MEDIA_CLASS);
    if (kind && std::strcmp(kind, "Audio/Sink") == 0) SinkSeen = true;
}


// A server that goes away takes the stream to its error state (or
// unconnected): the device is lost.
static void OnStreamState(void *, pw_stream_state, pw_stream_state state, const char *)
{
    if (state == PW_STREAM_STATE_PAUSED || state == PW_STREAM_STATE_STREAMING) StreamReady = true;
    if (state == PW_STREAM_STATE_ERROR || state == PW_STREAM_STATE_UNCONNECTED) Lost.store(true);
    Pw.Signal(Loop, false);
}

// On PipeWire's real-time thread: fills the buffer the graph asks for.
static void OnProcess(void *)
{
    pw_buffer *buffer = Pw.Dequeue(Stream);
    if (!buffer) return;
    spa_data *data = &buffer->buffer->datas[0];
    if (!data->data) return;
    uint32_t samples = data->maxsize / sizeof(int16_t);
    uint64_t wanted = buffer->requested ? buffer->requested : static_cast<uint64_t>(Chunk);
    if (wanted < samples) samples = static_cast<uint32_t>(wanted);
    Render(nullptr, static_cast<Uint8 *>(data->data), static_cast<int>(samples * sizeof(int16_t)));
    data->chunk->offset = 0;
    data->chunk->stride = sizeof(int16_t);
    data->chunk->size = samples * sizeof(int16_t);
    Pw.Queue(Stream, buffer);
}


// The events listened to, the others left empty.
static pw_core_events CoreEvents;
static pw_registry_events RegistryEvents;
static pw_stream_events StreamEvents;

static void SetEvents()
{
    CoreEvents.version = PW_VERSION_CORE_EVENTS;
    CoreEvents.done = OnCoreDone;
    RegistryEvents.version = PW_VERSION_REGISTRY_EVENTS;
    RegistryEvents.global = OnGlobal;
    StreamEvents.version = PW_VERSION_STREAM_EVENTS;
    StreamEvents.state_changed = OnStreamState;
    StreamEvents.process = OnProcess;
}

// Waits on the loop (locked) until `*done`, the server is lost, or the
// deadline: true when done.
static bool WaitFor(const bool *done, timespec *deadline)
{
    while (!*done && !Lost.load())
        if (Pw.TimedWait(Loop, deadline) != 0) break;
    return *done && !Lost.load();
}

bool OpenPipeWireStream(SDL_AudioCallback render, int rate, int chunk)
{
    if (!LoadPipeWire()) return false;
    SetEvents();
    Render = render;
    Chunk = chunk;
    Lost.store(false);
    Synced = SinkSeen = StreamReady = false;
    Loop = Pw.LoopNew("kalundo-sound", nullptr);
    if (!Loop) return false;
    Context = Pw.ContextNew(Pw.GetLoop(Loop), nullptr, 0);
    if (!Context || Pw.LoopStart(Loop) != 0) {
        ClosePipeWireStream();
        return false;
    }
    Pw.Lock(Loop);
    timespec deadline;
    Pw.GetTime(Loop, &deadline, OpenWaitNs);
    Core = Pw.Connect(Context, nullptr, 0);
    bool open = Core != nullptr;
    if (open) {
        // The server answers with every node it has, then with the sync:
        // one that has no audio sink is there for video alone, and the
        // session's sound is another server's.
        spa_zero(CoreHook);
        spa_zero(RegistryHook);
        spa_zero(StreamHook);
        pw_core_add_listener(Core, &CoreHook, &CoreEvents, nullptr);
        Registry = pw_core_get_registry(Core, PW_VERSION_REGISTRY, 0);
        if (Registry) pw_registry_add_listener(Registry, &RegistryHook, &RegistryEvents, nullptr);
        SyncSeq = pw_core_sync(Core, PW_ID_CORE, 0);
        open = Registry && WaitFor(&Synced, &deadline) && SinkSeen;
    }
    if (open) {
        char latency[32];
        SDL_snprintf(latency, sizeof latency, "%d/%d", chunk, rate);
        pw_properties *props = Pw.PropertiesNew(PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback",
                                                PW_KEY_MEDIA_ROLE, "Game", PW_KEY_APP_NAME, "Kalundo",
                                                PW_KEY_NODE_LATENCY, latency, nullptr);
        Stream = Pw.StreamNew(Core, "Kalundo", props);
        open = Stream != nullptr;
    }
    if (open) {
        Pw.StreamListen(Stream, &StreamHook, &StreamEvents, nullptr);
        spa_audio_info_raw format;
        std::memset(&format, 0, sizeof format);
        format.format = SPA_AUDIO_FORMAT_S16;
        format.rate = static_cast<uint32_t>(rate);
        format.channels = 1;
        format.position[0] = SPA_AUDIO_CHANNEL_MONO;
        uint8_t bytes[1024];
        spa_pod_builder builder;
        spa_pod_builder_init(&builder, bytes, sizeof bytes);
        const spa_pod *params[1] = {spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &format)};
        auto flags = static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                                  PW_STREAM_FLAG_RT_PROCESS | PW_STREAM_FLAG_INACTIVE);
        open = Pw.StreamConnect(Stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1) == 0 &&
               WaitFor(&StreamReady, &deadline);
    }
    Pw.Unlock(Loop);
    if (!open) ClosePipeWireStream();
    return open;
}

void SetPipeWireStreamActive(bool active)
{
    if (!Stream) return;
    Pw.Lock(Loop);
    Pw.SetActive(Stream, active);
    Pw.Unlock(Loop);
}

bool PipeWireStreamLost() { return Lost.load(); }

void ClosePipeWireStream()
{
    if (Loop) Pw.LoopStop(Loop);
    if (Stream) Pw.StreamDestroy(Stream);
    if (Registry) Pw.ProxyDestroy(reinterpret_cast<pw_proxy *>(Registry));
    if (Core) Pw.Disconnect(Core);
    if (Context) Pw.ContextDestroy(Context);
    if (Loop) Pw.LoopDestroy(Loop);
    Stream = nullptr;
    Registry = nullptr;
    Core = nullptr;
    Context = nullptr;
    Loop = nullptr;
}

#else

bool OpenPipeWireStream(SDL_AudioCallback, int, int) { return false; }
void SetPipeWireStreamActive(bool) {}
bool PipeWireStreamLost() { return false; }
void ClosePipeWireStream() {}

#endif
