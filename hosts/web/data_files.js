// The page's data files for the game (an emscripten JS library): the word
// lists, ALPHA.TXT and the pictures, read from kalundo.data into memory
// before the run starts, and served read-only to the C library's file calls
// by name in the current directory. The table of names and byte ranges is
// KalundoFileTable, which the build writes (web/pack_data.cmake). The page
// may hand the bytes over itself (Module.getPreloadedPackage, as for
// emscripten's own packages); otherwise they are fetched here. Errors are the
// C library's numbers (emscripten's, as its <errno.h> has them).

var KalundoDataFiles = {
  $KalundoFiles__postset: 'KalundoFiles.load();',
  $KalundoFiles: {
    bytes: null,  // kalundo.data
    byName: {},   // name -> { start, end }
    streams: [],  // fd -> { start, end, position }
    ENOENT: 44, EBADF: 8, EACCES: 2, EINVAL: 28, ESPIPE: 70, ENOTTY: 59, EISDIR: 31,

    // Called as the program's script runs: the run waits for the bytes.
    load: function () {
      var table = KalundoFileTable, size = table['remote_package_size'];
      table['files'].forEach(function (file, index) {
        KalundoFiles.byName[file['filename'].slice(1)] = { start: file['start'], end: file['end'], inode: 2 + index };
      });
      addRunDependency('kalundo.data');
      var failed = function (error) {
        try {
          abort(String(error));
        } catch (e) {
          // abort() has told the page (Module.onAbort) and throws to stop its caller
        }
      };
      var loaded = function (buffer) {
        if (buffer.byteLength !== size) return failed('kalundo.data holds ' + buffer.byteLength + ' bytes, not ' + size);
        KalundoFiles.bytes = new Uint8Array(buffer);
        removeRunDependency('kalundo.data');
      };
      var given = Module['getPreloadedPackage'] ? Module['getPreloadedPackage']('kalundo.data', size) : null;
      if (given) {
        loaded(given);
        return;
      }
      fetch(locateFile('kalundo.data'), { credentials: 'same-origin' }).then(function (response) {
        if (!response.ok) throw new Error('kalundo.data: HTTP ' + response.status);
        return response.arrayBuffer();
      }).then(loaded, failed);
    },

    // A path in the current directory (the root): its name, or null.
    name: function (path) {
      var name = UTF8ToString(path);
      while (name.startsWith('./') || name.startsWith('/')) name = name.slice(name[0] === '/' ? 1 : 2);
      return name;
    },

    // Fills a struct stat at buf (emscripten's layout) for a file of `mode`
    // and `size` bytes.
    stat: function (buf, mode, size, inode) {
      HEAPU8.fill(0, buf, buf + 88);
      HEAP32[(buf + 8) >> 2] = inode;
      HEAP32[(buf + 12) >> 2] = mode;
      HEAP32[(buf + 16) >> 2] = 1;
      HEAP32[(buf + 40) >> 2] = size;
      HEAP32[(buf + 48) >> 2] = 4096;
      HEAP32[(buf + 52) >> 2] = Math.ceil(size / 512);
      HEAP32[(buf + 80) >> 2] = inode;
    },

    // stat() of a name: 0, or minus an error number.
    statName: function (name, buf) {
      if (name === '' || name === '.') {
        KalundoFiles.stat(buf, 0x41ED, 4096, 1);  // the directory, drwxr-xr-x
        return 0;
      }
      var file = KalundoFiles.byName[name];
      if (!file) return -KalundoFiles.ENOENT;
      KalundoFiles.stat(buf, 0x8124, file.end - file.start, file.inode);  // -r--r--r--
      return 0;
    }
  },

  __syscall_open__deps: ['$KalundoFiles'],
  __syscall_open: function (path, flags, varargs) {
    var name = KalundoFiles.name(path);
    if (flags & 3) return -KalundoFiles.EACCES;  // written to: the files are read-only
    if (name === '' || name === '.') return -KalundoFiles.EISDIR;
    var file = KalundoFiles.byName[name];
    if (!file) return -KalundoFiles.ENOENT;
    var fd = 3;
    while (KalundoFiles.streams[fd]) ++fd;
    KalundoFiles.streams[fd] = { start: file.start, end: file.end, position: 0, name: name };
    return fd;
  },

  __syscall_fcntl64__deps: ['$KalundoFiles'],
  __syscall_fcntl64: function (fd, cmd, varargs) {
    return fd < 3 || KalundoFiles.streams[fd] ? 0 : -KalundoFiles.EBADF;
  },

  // Only the console streams are terminals.
  __syscall_ioctl__deps: ['$KalundoFiles'],
  __syscall_ioctl: function (fd, op, varargs) {
    if (fd < 3) return 0;
    return KalundoFiles.streams[fd] ? -KalundoFiles.ENOTTY : -KalundoFiles.EBADF;
  },

  __syscall_fstat64__deps: ['$KalundoFiles'],
  __syscall_fstat64: function (fd, buf) {
    if (fd < 3) {
      KalundoFiles.stat(buf, 0x21B6, 0, 100 + fd);  // a character device, crw-rw-rw-
      return 0;
    }
    var stream = KalundoFiles.streams[fd];
    return stream ? KalundoFiles.statName(stream.name, buf) : -KalundoFiles.EBADF;
  },

  __syscall_stat64__deps: ['$KalundoFiles'],
  __syscall_stat64: function (path, buf) {
    return KalundoFiles.statName(KalundoFiles.name(path), buf);
  },

  __syscall_fstatat64__deps: ['$KalundoFiles'],
  __syscall_fstatat64: function (dirfd, path, buf, flags) {
    return KalundoFiles.statName(KalundoFiles.name(path), buf);
  },

  fd_read__deps: ['$KalundoFiles'],
  fd_read: function (fd, iov, iovcnt, pnum) {
    var stream = KalundoFiles.streams[fd];
    if (!stream) {
      if (fd !== 0) return KalundoFiles.EBADF;
      HEAP32[pnum >> 2] = 0;  // stdin: at its end
      return 0;
    }
    var total = 0;
    for (var i = 0; i < iovcnt; ++i) {
      var at = HEAP32[(iov + i * 8) >> 2], length = HEAP32[(iov + i * 8 + 4) >> 2];
      var from = stream.start + stream.position, count = Math.max(0, Math.min(length, stream.end - from));
      HEAPU8.set(KalundoFiles.bytes.subarray(from, from + count), at);
      stream.position += count;
      total += count;
      if (count < length) break;
    }
    HEAP32[pnum >> 2] = total;
    return 0;
  },

  fd_seek__deps: ['$KalundoFiles'],
  fd_seek: function (fd, offset_low, offset_high, whence, newOffset) {
    var stream = KalundoFiles.streams[fd];
    if (!stream) return fd < 3 ? KalundoFiles.ESPIPE : KalundoFiles.EBADF;
    var offset = offset_high * 4294967296 + (offset_low >>> 0);
    var base = whence === 0 ? 0 : whence === 1 ? stream.position : whence === 2 ? stream.end - stream.start : NaN;
    var position = base + offset;
    if (!(position >= 0)) return KalundoFiles.EINVAL;
    stream.position = position;
    HEAP32[newOffset >> 2] = position >>> 0;
    HEAP32[(newOffset + 4) >> 2] = Math.floor(position / 4294967296);
    return 0;
  },

  fd_close__deps: ['$KalundoFiles'],
  fd_close: function (fd) {
    if (fd < 3) return 0;
    if (!KalundoFiles.streams[fd]) return KalundoFiles.EBADF;
    KalundoFiles.streams[fd] = null;
    return 0;
  }
};

mergeInto(LibraryManager.library, KalundoDataFiles);
